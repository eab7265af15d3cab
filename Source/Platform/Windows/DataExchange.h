#pragma once

// Dialog data exchange: each DDX_ function moves one field to its control (showing) or from it
// (saving and validating). A control text that is not a valid value shows the framework's
// prompt and fails the exchange, which ends the dialog's UpdateData with FALSE.

#include "CString.h"
#include "WindowsExport.h"
#include "WindowsTypes.h"

class CWnd;
class DialogItem;

// What a failed exchange throws; UpdateData catches it.
class WINDOWS_PLATFORM_API CUserException
{
};

class WINDOWS_PLATFORM_API CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // The dialog's control with the id, noted as the control being exchanged. A missing control
    // is a fault of the dialog's code: std::logic_error.
    DialogItem& PrepareCtrl(int nIDC);
    DialogItem& PrepareEditCtrl(int nIDC);
    // Ends the exchange as failed.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

// Text of an edit control as a number: shown as "%d" or as "%.15g"; saved when the whole text
// (blanks around it aside) is a decimal number of the field's type, else the prompt "Please
// enter an integer." or "Please enter a number." and a failed exchange.
WINDOWS_PLATFORM_API void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
WINDOWS_PLATFORM_API void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
WINDOWS_PLATFORM_API void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Check state of a check box: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE; any other value
// is shown unchecked.
WINDOWS_PLATFORM_API void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked radio button in the group that starts at the control (radio buttons
// counted up to the next control that starts a group), or -1 when none is checked.
WINDOWS_PLATFORM_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// The index of a combo box's selected item, or -1.
WINDOWS_PLATFORM_API void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& value);
