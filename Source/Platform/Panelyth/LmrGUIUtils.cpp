/*
 * Shows the about box through the current desktop; the parent is ignored.
 */
#include "LmrGUIUtils.h"

void LmrGUIUtils::About(const CString& caption, HWND*)
{
    CurrentDesktop().ShowAbout(caption);
}
