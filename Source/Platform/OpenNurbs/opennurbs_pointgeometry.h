/*
 * Declares a geometry object holding a single public 3-d point with a dimension of 3, so that a
 * lone point can be passed wherever other geometry is.
 */
#pragma once

// ON_Point: a single point as geometry.

#include "opennurbs_geometry.h"

class ON_CLASS ON_Point : public ON_Geometry
{
    ON_OBJECT_DECLARE(ON_Point, ON_Geometry);

public:
    ON_3dPoint point;

    ON_Point() = default;
    explicit ON_Point(const ON_3dPoint& P) : point(P) {}

    int Dimension() const override;                                   // 3
    ON_BOOL32 IsValid(ON_TextLog* text_log = nullptr) const override; // every coordinate valid
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox = false) const override;
    ON_BOOL32 Transform(const ON_Xform& xform) override;
};
