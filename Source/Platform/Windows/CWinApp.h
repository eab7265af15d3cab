#pragma once

#include "CCmdTarget.h"
#include "CString.h"
#include "WindowsExport.h"
#include "WindowsTypes.h"

// The application object that MFC requires of every program and DLL; usually one static object.
// While it lives, AfxGetApp returns it (the one built last, when several live).
class WINDOWS_PLATFORM_API CWinApp : public CCmdTarget
{
public:
    // A null name takes the name of the module that holds the object: the shared library's or
    // program's file name without "lib" and extension.
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Start-up work of the application; nonzero to go on.
    virtual BOOL InitInstance();

    // The application's name, the caption of its message boxes.
    LPCTSTR m_pszAppName;

    DECLARE_MESSAGE_MAP()

private:
    CString m_appName;
};

// The current application object, or null when none lives.
WINDOWS_PLATFORM_API CWinApp* AfxGetApp();
// The current application's name, or null when no application lives.
WINDOWS_PLATFORM_API LPCTSTR AfxGetAppName();
