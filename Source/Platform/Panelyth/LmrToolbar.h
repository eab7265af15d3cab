#pragma once

#include "PanelythExport.h"
#include "afxwin.h"

// A toolbar whose buttons show text labels and icons of a chosen size.
class PANELYTH_CLASS LmrToolbar : public CWnd
{
public:
    enum TextOptions
    {
        toTextLabels,
        toTextOnRight,
        toNoTextLabels
    };
    enum IconOptions
    {
        ioSmallIcons,
        ioLargeIcons
    };

    TextOptions GetTextOptions() const { return m_textOptions; }
    IconOptions GetIconOptions() const { return m_iconOptions; }
    // Change the look; an existing toolbar is redrawn.
    void SetTextOptions(TextOptions options);
    void SetIconOptions(IconOptions options);

    // Takes the buttons' bitmap from a resource named by its id (its low 16 bits).
    int LoadBitmapW(UINT resourceId) { return LoadBitmapW(MAKEINTRESOURCE(resourceId)); }
    // Takes the buttons' bitmap from a resource named by an integer id or a text; nonzero when
    // the name names a resource (a nonzero id, a non-empty text).
    int LoadBitmapW(LPCTSTR resourceName);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        return CWnd::OnChildNotify(message, wParam, lParam, result);
    }

private:
    TextOptions m_textOptions = toTextLabels;
    IconOptions m_iconOptions = ioSmallIcons;
};
