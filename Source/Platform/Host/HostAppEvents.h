#pragma once

// The host application's default source interface: a dispatch interface whose members the host
// invokes on every advised sink. Each returns a VT_BOOL.

#include "Com.h"

enum HostAppEvent : DISPID
{
    // One VT_BSTR: the path of the opened file.
    HostEventFileOpen = 1,
    // VT_DISPATCH (the new document) and VT_I4 (its type).
    HostEventFileNew = 2,
    // No parameters: the host is ending.
    HostEventDestroy = 3,
    // No parameters.
    HostEventActiveDocChange = 5,
};

inline constexpr IID DIID_HostAppEvents = {
    0x9373A70A, 0x39C0, 0x47B9, {0xA6, 0xD0, 0x04, 0x55, 0xDB, 0xD9, 0x7D, 0x9C}};
