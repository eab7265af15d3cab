#pragma once

// A body being built from surfaces or planar facets. Coordinates are in metres. Conventions as
// in HostApp.h.

#include "Com.h"

struct HostSurface;

struct HostBody : IDispatch
{
    // properties: order u, order v, control-point count v, control-point count u, periodic u,
    // periodic v (0 or 1), dimension (3), rational (0). Knot vectors: order + control-point
    // count values each. controlPoints: x, y, z of count u x count v points, u running fastest.
    virtual HRESULT MakeBsplineSurface(const LONG* properties, const double* uKnots,
                                       const double* vKnots, const double* controlPoints,
                                       HostSurface** surface) = 0;
    // origin and normal: three values each.
    virtual HRESULT MakePlaneSurface(const double* origin, const double* normal,
                                     HostSurface** surface) = 0;
    // Trims the surface made last by its trimming loops; trimmed tells whether it was.
    virtual HRESULT MakeTrimmedSurface(VARIANT_BOOL* trimmed) = 0;
    // Bounds the surface made last by a rectangle of its parameter space.
    virtual HRESULT MakeBoundedSurface(LONG uFlag, LONG vFlag, double uMin, double uMax,
                                       double vMin, double vMax) = 0;
    // cornerCount 3 or 4; corners: x, y, z of each; normal: three values.
    virtual HRESULT AddPlanarFacet(LONG cornerCount, const double* corners,
                                   const double* normal) = 0;
    // Knits the surfaces and facets into the body; made tells whether a body came out.
    virtual HRESULT MakeBodyFromSurfaces(VARIANT_BOOL* made) = 0;

protected:
    ~HostBody() = default;
};

inline constexpr IID IID_HostBody = {
    0x6533E0BF, 0xB871, 0x4E17, {0xA8, 0x36, 0x46, 0x85, 0x03, 0x42, 0xA0, 0x30}};
