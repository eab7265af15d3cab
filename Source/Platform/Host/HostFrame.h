#pragma once

// The host's main window: menus added here go to the menu bar of the active document's type.
// Conventions as in HostApp.h.

#include "Com.h"

struct HostFrame : IDispatch
{
    virtual HRESULT AddMenu(LPCOLESTR menu, LONG position, VARIANT_BOOL* added) = 0;
    // callback: "module@export", optionally followed by ", " and a hint. Position -1 appends.
    virtual HRESULT AddMenuItem(LPCOLESTR menu, LPCOLESTR item, LONG position, LPCOLESTR callback,
                                VARIANT_BOOL* added) = 0;

protected:
    ~HostFrame() = default;
};

inline constexpr IID IID_HostFrame = {
    0xD1898D3A, 0x9D1D, 0x40D3, {0x93, 0x9F, 0x91, 0x1F, 0xBD, 0x87, 0xD0, 0x76}};
