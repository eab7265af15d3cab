#pragma once

#include "PanelythExport.h"
#include "afxwin.h"

// Small GUI services of the maker's library.
class PANELYTH_CLASS LmrGUIUtils
{
public:
    // Shows the library's about box titled with the caption and waits until it is closed. The
    // parent window may be null; the desktop places the box.
    static void About(const CString& caption, HWND* parent);

    LmrGUIUtils& operator=(const LmrGUIUtils&) { return *this; }
};
