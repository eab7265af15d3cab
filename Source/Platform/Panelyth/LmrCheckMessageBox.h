#pragma once

#include "PanelythExport.h"
#include "afxwin.h"

// A message box with a check box under its text ("Do not show again" unless told otherwise).
class PANELYTH_CLASS LmrCheckMessageBox
{
public:
    LmrCheckMessageBox() : LmrCheckMessageBox(nullptr, CString(L"Do not show again")) {}
    LmrCheckMessageBox(CWnd* parent, CString checkText);

    CWnd* GetParentWindow() const { return m_parent; }
    const CString& GetCheckText() const { return m_checkText; }

private:
    CWnd* m_parent;
    CString m_checkText;
};
