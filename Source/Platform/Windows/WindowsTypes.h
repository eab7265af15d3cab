#pragma once

// The Win32 base types, as the Windows headers define them for a Unicode build. Sizes are those
// of Windows on both widths: LONG and DWORD are 32 bits, the _PTR types follow the pointer.

#include <cstdint>

typedef int BOOL;
#define TRUE 1
#define FALSE 0

typedef std::uint8_t BYTE;
typedef std::uint16_t WORD;
typedef std::uint32_t DWORD;
typedef std::int32_t LONG;
typedef std::uint32_t ULONG;
typedef int INT;
typedef unsigned int UINT;
typedef std::intptr_t INT_PTR;
typedef std::uintptr_t UINT_PTR;
typedef std::intptr_t LONG_PTR;
typedef std::uintptr_t ULONG_PTR;

typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;

typedef wchar_t WCHAR;
typedef WCHAR TCHAR;
typedef const WCHAR* LPCWSTR;
typedef WCHAR* LPWSTR;
typedef const TCHAR* LPCTSTR;
typedef TCHAR* LPTSTR;
typedef const char* LPCSTR;
typedef char* LPSTR;

// Text literals of the Unicode build: _T("x") and TEXT("x") are L"x".
#define __T(text) L##text
#define _T(text) __T(text)
#define TEXT(text) __T(text)

// Handles are distinct opaque pointer types, so that one kind cannot be passed for another.
#define DECLARE_HANDLE(name)                                                                       \
    struct name##__;                                                                               \
    typedef struct name##__* name
DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HKEY);
DECLARE_HANDLE(HINSTANCE);
typedef HINSTANCE HMODULE;

#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(LONG(0x80000001u))))

typedef DWORD COLORREF;
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue)
{
    return COLORREF(red) | (COLORREF(green) << 8) | (COLORREF(blue) << 16);
}

// A resource named by a 16-bit integer instead of a text.
inline LPWSTR MAKEINTRESOURCEW(UINT_PTR id)
{
    return reinterpret_cast<LPWSTR>(id & 0xFFFFu);
}
#define MAKEINTRESOURCE MAKEINTRESOURCEW
inline bool IS_INTRESOURCE(LPCWSTR name)
{
    return (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0;
}

struct POINT
{
    LONG x;
    LONG y;
};
struct SIZE
{
    LONG cx;
    LONG cy;
};
struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
