/*
 * Declares a plain value holder for a bitmap resource id and a display time in milliseconds, both
 * fixed at construction and copied together.
 */
#pragma once

#include "PanelythExport.h"
#include "afxwin.h"

// A splash screen: a bitmap resource shown for a time while a program starts.
class PANELYTH_CLASS LmrSplashScreen
{
public:
    LmrSplashScreen(UINT bitmapId, UINT displayMilliseconds);
    // Virtual, so an object of a derived class is destroyed completely through a pointer to this
    // one.
    virtual ~LmrSplashScreen();
    LmrSplashScreen(const LmrSplashScreen& other)
        : m_bitmapId(other.m_bitmapId), m_displayMilliseconds(other.m_displayMilliseconds)
    {
    }
    LmrSplashScreen& operator=(const LmrSplashScreen& other)
    {
        m_bitmapId = other.m_bitmapId;
        m_displayMilliseconds = other.m_displayMilliseconds;
        return *this;
    }

    UINT GetBitmapId() const { return m_bitmapId; }
    UINT GetDisplayTime() const { return m_displayMilliseconds; }

private:
    UINT m_bitmapId;
    UINT m_displayMilliseconds;
};
