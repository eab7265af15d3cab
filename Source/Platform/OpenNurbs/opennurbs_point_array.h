#pragma once

// Arrays of points and vectors.

#include "opennurbs_array.h"
#include "opennurbs_bounding_box.h"
#include "opennurbs_point.h"
#include "opennurbs_xform.h"

class ON_CLASS ON_3dPointArray : public ON_SimpleArray<ON_3dPoint>
{
public:
    ON_3dPointArray() = default;
    explicit ON_3dPointArray(int initial_capacity) : ON_SimpleArray<ON_3dPoint>(initial_capacity) {}
    ON_3dPointArray(const ON_SimpleArray<ON_3dPoint>& points) : ON_SimpleArray<ON_3dPoint>(points)
    {
    }
    ON_3dPointArray& operator=(const ON_SimpleArray<ON_3dPoint>& points)
    {
        ON_SimpleArray<ON_3dPoint>::operator=(points);
        return *this;
    }

    using ON_SimpleArray<ON_3dPoint>::Append;
    void Append(double x, double y, double z) { Append(ON_3dPoint(x, y, z)); }

    // Box of the points; the empty box when there are none.
    ON_BoundingBox BoundingBox() const;
    // Box of the points in boxmin[0..2], boxmax[0..2], grown from a valid box when bGrowBox.
    // False without points (and nothing to grow).
    bool GetBBox(double* boxmin, double* boxmax, bool bGrowBox = false) const;

    bool Transform(const ON_Xform& xform); // every point, as ON_3dPoint::Transform
    bool Translate(const ON_3dVector& delta);
    bool Rotate(double angle_radians, const ON_3dVector& axis, const ON_3dPoint& center);
};

class ON_CLASS ON_2dPointArray : public ON_SimpleArray<ON_2dPoint>
{
public:
    using ON_SimpleArray<ON_2dPoint>::ON_SimpleArray;
};

class ON_CLASS ON_3fPointArray : public ON_SimpleArray<ON_3fPoint>
{
public:
    using ON_SimpleArray<ON_3fPoint>::ON_SimpleArray;
};

class ON_CLASS ON_2fPointArray : public ON_SimpleArray<ON_2fPoint>
{
public:
    using ON_SimpleArray<ON_2fPoint>::ON_SimpleArray;
};

class ON_CLASS ON_3fVectorArray : public ON_SimpleArray<ON_3fVector>
{
public:
    using ON_SimpleArray<ON_3fVector>::ON_SimpleArray;
};
