#pragma once

// The C run-time's wide-text helpers for paths and numbers.

#include "WindowsExport.h"
#include "WindowsTypes.h"

// Buffer sizes of path components, terminator included.
constexpr int _MAX_PATH = 260;
constexpr int _MAX_DRIVE = 3;
constexpr int _MAX_DIR = 256;
constexpr int _MAX_FNAME = 256;
constexpr int _MAX_EXT = 256;

// Splits a path into its drive ("C:" or empty), directory (up to and with the last '/' or '\'),
// file name and extension (from the last '.' of the name). Each output may be null; none is
// written past its documented buffer size (_MAX_DRIVE, ...), a longer component being cut.
WINDOWS_PLATFORM_API void _wsplitpath(LPCWSTR path, LPWSTR drive, LPWSTR dir, LPWSTR fname,
                                      LPWSTR ext);

// The integer at the start of the text: blanks, a sign and decimal digits, up to the first other
// character; 0 when there is none. Values beyond an int give INT_MAX or INT_MIN.
WINDOWS_PLATFORM_API int _wtoi(LPCWSTR text);
