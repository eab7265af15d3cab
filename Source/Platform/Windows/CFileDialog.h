#pragma once

#include "CDialog.h"
#include "FileChooser.h"
#include "WindowsExport.h"

// The system's file dialog, shown by the desktop's file chooser. The filter text is pairs of
// description and patterns separated by '|' and ended by "||" ("Text (*.txt)|*.txt||").
class WINDOWS_PLATFORM_API CFileDialog : public CDialog
{
public:
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr,
                         LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         LPCTSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    // IDOK with a file chosen, IDCANCEL. A chosen name without an extension gets the default
    // extension; a relative path is taken from the current directory.
    INT_PTR DoModal() override;

    // The full path of the chosen file; empty before a file was chosen.
    CString GetPathName() const { return m_pathName; }
    // The chosen file's name with its extension, and its extension without the dot.
    CString GetFileName() const;
    CString GetFileExt() const;

private:
    FileChooserRequest m_request;
    CString m_pathName;
};
