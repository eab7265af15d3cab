#pragma once

// Resources: constant data that a module carries, named by type and by name (a text or a 16-bit
// id), found through the module's handle. A module declares its table with one static
// ModuleResources object; the table belongs to the module whose memory holds it, so a library's
// resources are found by that library's handle and by no other.

#include "WindowsExport.h"
#include "WindowsTypes.h"

#include <cstddef>

DECLARE_HANDLE(HRSRC);
typedef void* HGLOBAL;
typedef void* LPVOID;

// Resource types.
#define RT_DIALOG MAKEINTRESOURCEW(5)
#define RT_DLGINIT MAKEINTRESOURCEW(240)

struct ResourceEntry
{
    LPCWSTR type;
    LPCWSTR name;
    const void* data;
    DWORD size;
};

class WINDOWS_PLATFORM_API ModuleResources
{
public:
    // Registers the table (which must outlive the object) for the module that holds it.
    ModuleResources(const ResourceEntry* entries, std::size_t count);
    ~ModuleResources();
    ModuleResources(const ModuleResources&) = delete;
    ModuleResources& operator=(const ModuleResources&) = delete;

private:
    HMODULE m_module;
};

// The resource of the type and name in the module, or null. Names and types given as texts are
// compared without regard to case.
WINDOWS_PLATFORM_API HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
WINDOWS_PLATFORM_API HGLOBAL LoadResource(HMODULE module, HRSRC resource);
WINDOWS_PLATFORM_API LPVOID LockResource(HGLOBAL loaded);
WINDOWS_PLATFORM_API DWORD SizeofResource(HMODULE module, HRSRC resource);

// The module whose resources hold the name and type: the application's own first, then the
// extension libraries of the current module state's resource chain in the order they joined it.
// Null when none has it.
WINDOWS_PLATFORM_API HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type);
