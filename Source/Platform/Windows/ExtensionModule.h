#pragma once

#include "CCmdTarget.h"
#include "ModuleState.h"
#include "WindowsExport.h"
#include "WindowsTypes.h"

// The record an extension library keeps of itself: filled at load, released at unload.
struct AFX_EXTENSION_MODULE
{
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
};

// Fills the record for the module; FALSE for a null module. A record filled already stays.
WINDOWS_PLATFORM_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);

// An extension library in the resource chain of the module state in force when it is built; it
// leaves the chain when destroyed.
class WINDOWS_PLATFORM_API CDynLinkLibrary : public CCmdTarget
{
public:
    // bSystem: a library of the framework itself rather than of the application.
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    ~CDynLinkLibrary() override;
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;

private:
    AFX_MODULE_STATE* m_pChainState;
};

// Deletes the library objects built for the module (every library object of the chain when bAll
// is set) and marks the record released.
WINDOWS_PLATFORM_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);
