#pragma once

// A part document as a holder of bodies. Conventions as in HostApp.h.

#include "Com.h"

struct HostBody;

struct HostPart : IDispatch
{
    virtual HRESULT NewBody(HostBody** body) = 0;

protected:
    ~HostPart() = default;
};

inline constexpr IID IID_HostPart = {
    0xC9B4A14D, 0x3019, 0x4F6B, {0x8B, 0xE8, 0xA6, 0xA6, 0x6E, 0x23, 0xF1, 0x8F}};
