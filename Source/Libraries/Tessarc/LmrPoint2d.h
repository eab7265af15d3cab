#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Points compared and measured on x and y; the overloads for 3-d points ignore z.
class TESSARC_API LmrPoint2d
{
    TESSARC_CLASS_MEMBERS(LmrPoint2d)

    // Sets x and y to ON_UNSET_VALUE.
    static void Unset(ON_2dPoint& point);

    // 1 when the distance on x and y is at most the tolerance.
    static int Equal(const ON_2dPoint& a, const ON_2dPoint& b, double tolerance);
    static int Equal(const ON_3dPoint& a, const ON_3dPoint& b, double tolerance);

    // The distance on x and y.
    static double Distance(const ON_3dPoint& a, const ON_3dPoint& b);
};
