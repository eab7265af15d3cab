/*
 * Bounding boxes and in-place changes for an array of 3-d points. Each change moves every point
 * through ON_3dPoint's own operators, and Rotate builds one rotation transform about center and
 * hands it to Transform.
 */
#include "opennurbs_point_array.h"

ON_BoundingBox ON_3dPointArray::BoundingBox() const
{
    ON_BoundingBox box;
    box.Set(*this);
    return box;
}

bool ON_3dPointArray::GetBBox(double* boxmin, double* boxmax, bool bGrowBox) const
{
    // The points are read as one run of doubles with stride 3; an empty array passes no pointer at
    // all.
    return ON_GetPointListBoundingBox(3, false, m_count, 3, m_count > 0 ? &m_a[0].x : nullptr,
                                      boxmin, boxmax, bGrowBox);
}

bool ON_3dPointArray::Transform(const ON_Xform& xform)
{
    for (int i = 0; i < m_count; i++)
        m_a[i].Transform(xform);
    return true;
}

bool ON_3dPointArray::Translate(const ON_3dVector& delta)
{
    for (int i = 0; i < m_count; i++)
        m_a[i] += delta;
    return true;
}

bool ON_3dPointArray::Rotate(double angle_radians, const ON_3dVector& axis,
                             const ON_3dPoint& center)
{
    ON_Xform rotation;
    rotation.Rotation(angle_radians, axis, center);
    return Transform(rotation);
}
