#pragma once

// ON_Line: the segment from `from` to `to`; parameter 0 at from, 1 at to.

#include "opennurbs_point.h"
#include "opennurbs_xform.h"

class ON_CLASS ON_Line
{
public:
    ON_3dPoint from; // (0,0,0) by default
    ON_3dPoint to;   // (0,0,0) by default

    ON_Line() = default;
    ON_Line(const ON_3dPoint& from_pt, const ON_3dPoint& to_pt) : from(from_pt), to(to_pt) {}
    // Assigns the ends; the result is IsValid().
    bool Create(const ON_3dPoint& from_pt, const ON_3dPoint& to_pt);

    ON_3dPoint& operator[](int i) { return i <= 0 ? from : to; } // i <= 0: from, else to
    const ON_3dPoint& operator[](int i) const { return i <= 0 ? from : to; }

    // Ends differ (exact comparison) and are valid points.
    bool IsValid() const;
    double Length() const { return from.DistanceTo(to); }
    ON_3dVector Direction() const { return to - from; }
    ON_3dVector Tangent() const; // unit direction; zero for a zero-length line

    // (1-t)*from + t*to per coordinate, except that a coordinate the ends share is kept exactly;
    // so t = 0 and t = 1 give the ends exactly.
    ON_3dPoint PointAt(double t) const;
    // Parameter of the projection of P on the infinite line (not clamped), measured from the
    // nearer end. A zero-length line gives t = 0 and false; a null t gives false.
    bool ClosestPointTo(const ON_3dPoint& P, double* t) const;
    ON_3dPoint ClosestPointTo(const ON_3dPoint& P) const; // from, for a zero-length line
    double DistanceTo(ON_3dPoint P) const;                // from P to ClosestPointTo(P)

    void Reverse() { std::swap(from, to); }
    bool Transform(const ON_Xform& xform); // both ends; true
};

// Inline: curve evaluation and joining take the points of many lines.
inline ON_3dPoint ON_Line::PointAt(double t) const
{
    const double s = 1.0 - t;
    return ON_3dPoint(from.x == to.x ? from.x : s * from.x + t * to.x,
                      from.y == to.y ? from.y : s * from.y + t * to.y,
                      from.z == to.z ? from.z : s * from.z + t * to.z);
}
