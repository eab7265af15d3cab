#pragma once

// Automation texts: wide, null-terminated, with their length stored in front of the first
// character. A BSTR comes only from the Sys* functions and goes back through SysFreeString.

#include "WindowsExport.h"
#include "WindowsTypes.h"

typedef WCHAR OLECHAR;
typedef OLECHAR* LPOLESTR;
typedef const OLECHAR* LPCOLESTR;
typedef OLECHAR* BSTR;

// A copy of a null-terminated text; null for a null text or when memory runs out.
WINDOWS_PLATFORM_API BSTR SysAllocString(LPCOLESTR text);
// A text of length characters, copied from text when it is not null (else left zeroed); it may
// hold null characters. Null when memory runs out.
WINDOWS_PLATFORM_API BSTR SysAllocStringLen(LPCOLESTR text, UINT length);
// Frees a BSTR; null is ignored.
WINDOWS_PLATFORM_API void SysFreeString(BSTR text);
// The stored length in characters; 0 for null.
WINDOWS_PLATFORM_API UINT SysStringLen(BSTR text);
