/*
 * Keeps the bitmap id and display time; nothing else is done.
 */
#include "LmrSplashScreen.h"

LmrSplashScreen::LmrSplashScreen(UINT bitmapId, UINT displayMilliseconds)
    : m_bitmapId(bitmapId), m_displayMilliseconds(displayMilliseconds)
{
}

LmrSplashScreen::~LmrSplashScreen() = default;
