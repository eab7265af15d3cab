#pragma once

// The data of dialog resources in this layer: what a resource script says of a dialog, kept as
// constant structures (RT_DIALOG) and the strings that fill its list controls (RT_DLGINIT).
// Positions and sizes are dialog units.

#include "WindowsTypes.h"

#include <cstddef>

struct DialogItemTemplate
{
    int id;            // -1 for a control that is never addressed
    LPCWSTR className; // L"BUTTON", L"EDIT", L"COMBOBOX" or L"STATIC"
    DWORD style;
    LPCWSTR text;
    short x;
    short y;
    short cx;
    short cy;
};

struct DialogTemplate
{
    DWORD style;
    LPCWSTR caption;
    LPCWSTR fontName;
    WORD pointSize;
    short cx;
    short cy;
    const DialogItemTemplate* items; // in tab order
    std::size_t itemCount;
};

// One message sent to a control while the dialog starts (CB_ADDSTRING with its text).
struct DialogInitEntry
{
    int id;
    UINT message;
    LPCWSTR text;
};

struct DialogInitData
{
    const DialogInitEntry* entries;
    std::size_t count;
};
