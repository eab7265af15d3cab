#pragma once

// Loaded modules: the program and the shared libraries in its memory. A module's handle is the
// address it is loaded at.

#include "WindowsExport.h"
#include "WindowsTypes.h"

constexpr DWORD MAX_PATH = 260;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_MOD_NOT_FOUND = 126;

// The module of that name, or null. A null name is the program. Otherwise the name's folder and
// extension are ignored ("Corbelin.dll" finds the library Corbelin.so or libCorbelin.so), and
// names are compared without regard to case.
WINDOWS_PLATFORM_API HMODULE GetModuleHandleW(LPCWSTR moduleName);

// The real path of the module's file (the program's for null), null-terminated. A path that does
// not fit is cut to size - 1 characters and the result is size; 0 for a handle that names no
// module.
WINDOWS_PLATFORM_API DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);

// The module whose memory holds the address, or null.
WINDOWS_PLATFORM_API HMODULE ModuleHolding(const void* address);
