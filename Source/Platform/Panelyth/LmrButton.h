#pragma once

#include "PanelythExport.h"
#include "afxwin.h"

// The maker's owner-drawn button; its version tells which look it draws.
class PANELYTH_CLASS LmrButton : public CWnd
{
public:
    static short GetVersionI() { return 39; }
    static CString GetVersionC() { return CString(L"3.9"); }
};
