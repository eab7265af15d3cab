#pragma once

#include "WindowsExport.h"

#include <vector>

class CDynLinkLibrary;

// What MFC keeps per module: here, the chain of extension libraries whose resources the module
// searches. An extension library has no state of its own; it joins the state of the module that
// loaded it, the application's.
struct WINDOWS_PLATFORM_API AFX_MODULE_STATE
{
    std::vector<CDynLinkLibrary*> m_libraryList;
};

// The state in force on this thread: the one set last by AFX_MANAGE_STATE, else the
// application's.
WINDOWS_PLATFORM_API AFX_MODULE_STATE* AfxGetModuleState();
WINDOWS_PLATFORM_API AFX_MODULE_STATE* AfxGetAppModuleState();

// Puts a module state in force for a scope and restores the one before at its end.
class WINDOWS_PLATFORM_API AFX_MAINTAIN_STATE2
{
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* moduleState);
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

private:
    AFX_MODULE_STATE* m_pPrevModuleState;
};

// One per line, so that nested scopes each keep their own.
#define AFX_MANAGE_STATE_NAME2(line) afxManagedState##line
#define AFX_MANAGE_STATE_NAME(line) AFX_MANAGE_STATE_NAME2(line)
#define AFX_MANAGE_STATE(moduleState)                                                              \
    AFX_MAINTAIN_STATE2 AFX_MANAGE_STATE_NAME(__LINE__)(moduleState)
