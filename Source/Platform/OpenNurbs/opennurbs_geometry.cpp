/*
 * Computes bounding boxes and applies basic motions for geometry objects, built on two virtual
 * calls. GetBBox fills a box in the object's own dimension. The three-point form adapts that box
 * to 3D points, and the ON_BoundingBox form and BoundingBox build on the three-point form.
 * Translate, Scale and Rotate each build an ON_Xform and hand it to Transform, but return true
 * without calling it when the motion changes nothing.
 */
#include "opennurbs_geometry.h"

ON_OBJECT_IMPLEMENT(ON_Geometry, ON_Object);

ON_BOOL32 ON_Geometry::GetBoundingBox(ON_BoundingBox& bbox, int bGrowBox) const
{
    ON_BoundingBox box = bbox;
    // Growing needs a valid incoming box; an invalid one is replaced. Working on a copy means a
    // failed call leaves bbox untouched when growing.
    if (!GetBoundingBox(box.m_min, box.m_max, bGrowBox && bbox.IsValid()))
    {
        if (!bGrowBox)
            bbox.Destroy();
        return false;
    }
    bbox = box;
    return true;
}

ON_BOOL32 ON_Geometry::GetBoundingBox(ON_3dPoint& boxmin, ON_3dPoint& boxmax, int bGrowBox) const
{
    const int dim = Dimension();
    if (dim < 1)
        return false;
    if (bGrowBox)
        bGrowBox = boxmin.x <= boxmax.x && boxmin.y <= boxmax.y && boxmin.z <= boxmax.z;

    // Starting from the origin gives z = 0 when a dimension-2 object writes only x and y.
    ON_3dPoint min_pt = bGrowBox ? boxmin : ON_origin;
    ON_3dPoint max_pt = bGrowBox ? boxmax : ON_origin;
    double* bmin = &min_pt.x;
    double* bmax = &max_pt.x;
    // Objects of more than three dimensions write more numbers than a point holds.
    ON_SimpleArray<double> wide;
    // For dim 4, wide holds 8 doubles: the minimum in slots 0..3 and the maximum in slots 4..7.
    // Only the first three of each are copied back.
    if (dim > 3)
    {
        wide.SetCapacity(2 * dim);
        wide.SetCount(2 * dim);
        for (int i = 0; i < 3; i++)
        {
            wide[i] = min_pt[i];
            wide[dim + i] = max_pt[i];
        }
        bmin = wide.Array();
        bmax = wide.Array() + dim;
    }
    if (!GetBBox(bmin, bmax, bGrowBox))
        return false;
    for (int i = 0; i < 3; i++)
    {
        boxmin[i] = bmin[i];
        boxmax[i] = bmax[i];
    }
    return true;
}

ON_BoundingBox ON_Geometry::BoundingBox() const
{
    ON_BoundingBox box;
    if (!GetBoundingBox(box.m_min, box.m_max, false))
        box.Destroy();
    return box;
}

ON_BOOL32 ON_Geometry::Transform(const ON_Xform&)
{
    return true;
}

bool ON_Geometry::Translate(const ON_3dVector& delta)
{
    if (delta.IsZero())
        return true;
    ON_Xform translation;
    translation.Translation(delta);
    return Transform(translation);
}

bool ON_Geometry::Scale(double scale_factor)
{
    if (scale_factor == 1.0)
        return true;
    ON_Xform scale;
    scale.Scale(scale_factor, scale_factor, scale_factor);
    return Transform(scale);
}

bool ON_Geometry::Rotate(double angle_radians, const ON_3dVector& rotation_axis,
                         const ON_3dPoint& rotation_center)
{
    return Rotate(std::sin(angle_radians), std::cos(angle_radians), rotation_axis, rotation_center);
}

bool ON_Geometry::Rotate(double sin_angle, double cos_angle, const ON_3dVector& rotation_axis,
                         const ON_3dPoint& rotation_center)
{
    // Exactly sin 0 and cos 1 means no rotation, so the object is left untouched.
    if (sin_angle == 0.0 && cos_angle == 1.0)
        return true;
    ON_Xform rotation;
    rotation.Rotation(sin_angle, cos_angle, rotation_axis, rotation_center);
    return Transform(rotation);
}
