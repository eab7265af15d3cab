/*
 * Geometry wrapper for one 3-d point: validity, bounding box and transform all act on the point
 * member, and the box is that of a one-point list.
 */
#include "opennurbs_pointgeometry.h"

ON_OBJECT_IMPLEMENT(ON_Point, ON_Geometry);

int ON_Point::Dimension() const
{
    return 3;
}

ON_BOOL32 ON_Point::IsValid(ON_TextLog*) const
{
    return point.IsValid();
}

ON_BOOL32 ON_Point::GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox) const
{
    return ON_GetPointListBoundingBox(3, false, 1, 3, &point.x, boxmin, boxmax, bGrowBox != 0);
}

ON_BOOL32 ON_Point::Transform(const ON_Xform& xform)
{
    point.Transform(xform);
    return true;
}
