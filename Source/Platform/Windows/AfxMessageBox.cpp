/*
 * Shows a message box with no owner window, captioned with AfxGetAppName; the help id is ignored.
 */
#include "AfxMessageBox.h"
#include "CWinApp.h"

int AfxMessageBox(LPCTSTR text, UINT type, UINT)
{
    return MessageBoxW(nullptr, text, AfxGetAppName(), type);
}
