/*
 * Gives the identifier layout and its aliases, with equality that compares the three leading
 * fields and then all eight trailing bytes, usable in constant expressions.
 */
#pragma once

// Globally unique identifiers: interface and class ids, compared by value.

#include "WindowsTypes.h"

struct GUID
{
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
typedef GUID IID;
typedef GUID CLSID;
typedef const GUID& REFGUID;
typedef const IID& REFIID;
typedef const CLSID& REFCLSID;

constexpr bool IsEqualGUID(REFGUID first, REFGUID second)
{
    if (first.Data1 != second.Data1 || first.Data2 != second.Data2 || first.Data3 != second.Data3)
        return false;
    for (int i = 0; i < 8; ++i)
        if (first.Data4[i] != second.Data4[i])
            return false;
    return true;
}
constexpr bool IsEqualIID(REFIID first, REFIID second)
{
    return IsEqualGUID(first, second);
}
// Makes == and != mean value equality for every alias, IID and CLSID included.
constexpr bool operator==(REFGUID first, REFGUID second)
{
    return IsEqualGUID(first, second);
}
constexpr bool operator!=(REFGUID first, REFGUID second)
{
    return !IsEqualGUID(first, second);
}

// The all-zero identifier; IID_NULL is what IDispatch::Invoke takes as its iid.
inline constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr IID IID_NULL = GUID_NULL;
