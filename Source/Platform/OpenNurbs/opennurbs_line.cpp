/*
 * Line segment operations: construction with a validity check, the unit direction, projection of a
 * point onto the infinite line through both ends, distance to that line, and transformation of
 * both ends.
 */
#include "opennurbs_line.h"

bool ON_Line::Create(const ON_3dPoint& from_pt, const ON_3dPoint& to_pt)
{
    from = from_pt;
    to = to_pt;
    return IsValid();
}

bool ON_Line::IsValid() const
{
    return from != to && from.IsValid() && to.IsValid();
}

ON_3dVector ON_Line::Tangent() const
{
    ON_3dVector tangent = Direction();
    tangent.Unitize();
    return tangent;
}

bool ON_Line::ClosestPointTo(const ON_3dPoint& P, double* t) const
{
    if (t == nullptr)
        return false;
    const ON_3dVector D = Direction();
    const double DD = D * D;
    // A zero or NaN squared length leaves no direction to project on.
    if (!(DD > 0.0))
    {
        *t = 0.0;
        return false;
    }
    // Measuring from the nearer end keeps the result accurate for long lines.
    if (P.DistanceTo(from) <= P.DistanceTo(to))
        *t = ((P - from) * D) / DD;
    else
        *t = 1.0 + ((P - to) * D) / DD;
    return true;
}

ON_3dPoint ON_Line::ClosestPointTo(const ON_3dPoint& P) const
{
    double t = 0.0;
    // When there is no direction the result falls back to from.
    return ClosestPointTo(P, &t) ? PointAt(t) : from;
}

double ON_Line::DistanceTo(ON_3dPoint P) const
{
    // Measures to the infinite line, since ClosestPointTo does not clamp t.
    return ClosestPointTo(P).DistanceTo(P);
}

bool ON_Line::Transform(const ON_Xform& xform)
{
    from.Transform(xform);
    to.Transform(xform);
    return true;
}
