#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// The point-in-triangle test on x and y.
class TESSARC_API LmrFacet2d
{
    TESSARC_CLASS_MEMBERS(LmrFacet2d)

    // 1 when p lies within 1e-4 of a corner or the corners' angles at p add up to 360 degrees
    // within 1e-4, all measured on x and y; else 0, also when an x or y is unset, NaN or
    // infinite.
    static int IsPointInsideFacet(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                                  const ON_3dPoint& p);
};
