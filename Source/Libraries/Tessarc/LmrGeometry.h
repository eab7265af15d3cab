#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Scaling of any geometry about a base point.
class TESSARC_API LmrGeometry
{
    TESSARC_CLASS_MEMBERS(LmrGeometry)

    // Moves every point p of the geometry to base + S (p - base), S the diagonal matrix of the
    // factors. A base at the origin scales without translating.
    static void Scale(ON_Geometry& geometry, const ON_3dVector& factors, const ON_3dPoint& base);
};
