#pragma once

// ON_BoundingBox: an axis-aligned box given by its minimum and maximum corners.

#include "opennurbs_array.h"
#include "opennurbs_point.h"

class ON_CLASS ON_BoundingBox
{
public:
    ON_3dPoint m_min;
    ON_3dPoint m_max;

    // The empty box: minimum (1,0,0), maximum (-1,0,0); not valid.
    ON_BoundingBox() : m_min(1.0, 0.0, 0.0), m_max(-1.0, 0.0, 0.0) {}
    ON_BoundingBox(const ON_3dPoint& min_pt, const ON_3dPoint& max_pt)
        : m_min(min_pt), m_max(max_pt)
    {
    }

    static const ON_BoundingBox EmptyBoundingBox; // the default box

    // Minimum <= maximum on every axis and all six numbers ON_IsValid. A point box is valid.
    bool IsValid() const;
    void Destroy() { *this = ON_BoundingBox(); } // back to the empty box

    ON_3dPoint Min() const { return m_min; }
    ON_3dPoint Max() const { return m_max; }
    ON_3dPoint Center() const { return 0.5 * (m_min + m_max); }
    ON_3dVector Diagonal() const { return m_max - m_min; }

    // Both corners become P, or, when growing a valid box, the box grows to include P. True.
    bool Set(const ON_3dPoint& P, int bGrowBox = false);
    // The box of the points (grown from a valid box when bGrowBox). Without points and without
    // growing it becomes the empty box and the result is false.
    bool Set(const ON_SimpleArray<ON_3dPoint>& points, int bGrowBox = false);

    // Grows this box to include a. An invalid box takes a; an invalid a changes nothing. The
    // result is IsValid().
    bool Union(const ON_BoundingBox& a);
    // This box becomes the union of a and b, ignoring an invalid one (both invalid: the empty
    // box). The result is IsValid().
    bool Union(const ON_BoundingBox& a, const ON_BoundingBox& b);
};

// Box of count points of dim coordinates (plus a weight when is_rat), stride doubles apart,
// written to boxmin[0..dim-1] and boxmax[0..dim-1]. With bGrowBox and a box with
// boxmin <= boxmax on every axis, that box is grown. Rational points are boxed in Euclidean
// coordinates; a point with weight 0 is skipped and makes the result false. The result is also
// false when no point was boxed and nothing was grown.
ON_DECL bool ON_GetPointListBoundingBox(int dim, bool is_rat, int count, int stride,
                                        const double* points, double* boxmin, double* boxmax,
                                        bool bGrowBox);
