#pragma once

// The entry of a shared library that has one: the system calls it when the library is loaded
// (process attach) and before it is unloaded (process detach), with the library's module handle.
// A library gets these calls by linking the DllEntry object library (see DllEntry/).

#include "WindowsTypes.h"

#define WINAPI
#define APIENTRY WINAPI

typedef void* LPVOID;

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

// reserved: null on both calls here. The answer to the attach call is not used: the library is
// loaded by then.
extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved);
