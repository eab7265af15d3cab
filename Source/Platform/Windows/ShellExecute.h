#pragma once

#include "WindowsExport.h"
#include "WindowsTypes.h"

// How a window is shown.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

// ShellExecuteW's failure codes (results of 32 or less).
constexpr int ERROR_FILE_NOT_FOUND = 2;
constexpr int ERROR_PATH_NOT_FOUND = 3;
constexpr int SE_ERR_NOASSOC = 31;

// Opens the document with the desktop's handler for it (verb null or "open"; parameters, the
// window and the show mode change nothing for a document). A relative path is taken from the
// directory, else from the current one. The result is a number above 32 on success, else
// ERROR_FILE_NOT_FOUND for a file that does not exist, SE_ERR_NOASSOC for another verb or when
// nothing can open it.
WINDOWS_PLATFORM_API HINSTANCE ShellExecuteW(HWND window, LPCWSTR operation, LPCWSTR file,
                                             LPCWSTR parameters, LPCWSTR directory,
                                             INT showCommand);
