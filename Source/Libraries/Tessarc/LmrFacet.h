#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

class LmrMesh;

// One triangle in space given by three corners: point inside and on, intersection with lines,
// rays and segments, centroid, distance to a point.
class TESSARC_API LmrFacet
{
    TESSARC_CLASS_MEMBERS(LmrFacet)

private:
    // The mesh queries share the inside test; no other class reaches it.
    friend class LmrMesh;

    // 1 when p lies within 1e-4 of a corner or the angles that the corners subtend at p add up
    // to 360 degrees within 1e-4, else 0.
    static int IsPointInsideFacet(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                                  const ON_3dPoint& p);
};
