#pragma once

// ON_Geometry: an object with a place in space that can be boxed and transformed.

#include "opennurbs_bounding_box.h"
#include "opennurbs_object.h"
#include "opennurbs_point.h"
#include "opennurbs_xform.h"

class ON_CLASS ON_Geometry : public ON_Object
{
    ON_OBJECT_DECLARE(ON_Geometry, ON_Object);

public:
    // Number of coordinates of the object's points (2 or 3 for curves and surfaces).
    virtual int Dimension() const = 0;

    // Writes the object's box to boxmin[0..Dimension()-1] and boxmax[0..Dimension()-1]. With
    // bGrowBox the arrays hold a box (minimum <= maximum on every axis) to grow. Classes define
    // which box (a box of control points need not be tight). False when there is none.
    virtual ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox = false) const = 0;

    // The box through GetBBox. With bGrowBox and a valid box, that box is grown; an invalid one
    // is replaced. Dimension-2 objects get z = 0. On failure the box is left as it was when
    // growing, else it becomes the empty box.
    ON_BOOL32 GetBoundingBox(ON_BoundingBox& bbox, int bGrowBox = false) const;
    ON_BOOL32 GetBoundingBox(ON_3dPoint& boxmin, ON_3dPoint& boxmax, int bGrowBox = false) const;
    // The object's box, or the empty (invalid) box when it has none.
    ON_BoundingBox BoundingBox() const;

    // Applies xform to the object. This base version changes nothing and returns true: it suits
    // objects that hold no coordinates of their own.
    virtual ON_BOOL32 Transform(const ON_Xform& xform);
    // Transform with a translation; a zero delta returns true without touching the object.
    bool Translate(const ON_3dVector& delta);
    // Transform with a uniform scale about the origin; 1 returns true without touching it.
    bool Scale(double scale_factor);
    // Transform with a rotation about axis through center; no rotation returns true untouched.
    bool Rotate(double angle_radians, const ON_3dVector& rotation_axis,
                const ON_3dPoint& rotation_center);
    bool Rotate(double sin_angle, double cos_angle, const ON_3dVector& rotation_axis,
                const ON_3dPoint& rotation_center);
};
