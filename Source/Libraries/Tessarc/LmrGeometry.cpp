/*
 * Scales geometry about a base point by moving it to the origin, applying a diagonal scale
 * transform and moving it back.
 */
#include "LmrGeometry.h"

void LmrGeometry::Scale(ON_Geometry& geometry, const ON_3dVector& factors, const ON_3dPoint& base)
{
    const bool moved = base.x != 0.0 || base.y != 0.0 || base.z != 0.0;
    if (moved)
    {
        geometry.Translate(-ON_3dVector(base));
    }
    ON_Xform scale;
    scale.Scale(factors);
    geometry.Transform(scale);
    if (moved)
    {
        geometry.Translate(ON_3dVector(base));
    }
}
