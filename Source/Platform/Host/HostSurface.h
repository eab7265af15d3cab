#pragma once

// A surface of a body under construction. Conventions as in HostApp.h.

#include "Com.h"

struct HostSurface : IDispatch
{
    // A loop of curveCount NURBS curves. Per curve: order, dimension (3, or -3), periodic (0 or
    // 1), knot count (order + control-point count), control-point count. knots and
    // controlPoints (x, y, z each) hold the curves one after another. reserved: null.
    virtual HRESULT AddTrimLoop(LONG curveCount, const LONG* orders, const LONG* dimensions,
                                const LONG* periodicFlags, const LONG* knotCounts,
                                const LONG* controlPointCounts, const double* knots,
                                const double* controlPoints, const void* reserved) = 0;

protected:
    ~HostSurface() = default;
};

inline constexpr IID IID_HostSurface = {
    0xEA59058C, 0xCB78, 0x4CAF, {0xAC, 0x49, 0x2B, 0x1B, 0xAD, 0x50, 0x4A, 0xD9}};
