#pragma once

// Internal to the curve classes: the last step every closest-point search shares, a line
// curve's domain and points, and the closure test on a curve's points.

#include "opennurbs_curve.h"
#include "opennurbs_line.h"

namespace ON_CurveDetail
{
// Accepts t_curve as the closest point of curve to P: clamped into part when one is given, refused
// when farther from P than maximum_distance (when that is positive), stored in t when asked for.
inline bool AcceptClosestPoint(const ON_Curve& curve, const ON_3dPoint& P, double t_curve,
                               const ON_Interval* part, double maximum_distance, double* t)
{
    if (part)
    {
        if (t_curve < part->Min())
            t_curve = part->Min();
        else if (t_curve > part->Max())
            t_curve = part->Max();
    }
    if (maximum_distance > 0.0 && curve.PointAt(t_curve).DistanceTo(P) > maximum_distance)
        return false;
    if (t)
        *t = t_curve;
    return true;
}

// The domain of a line curve: [0, length], or [0, 1] for a line no longer than
// ON_ZERO_TOLERANCE.
inline ON_Interval LineDomain(const ON_Line& line)
{
    const double length = line.Length();
    return length > ON_ZERO_TOLERANCE ? ON_Interval(0.0, length) : ON_Interval(0.0, 1.0);
}

// A line curve's point at t: the line's point at t's place in the domain, the domain's end
// giving 1 exactly.
inline ON_3dPoint LinePointAt(const ON_Line& line, const ON_Interval& domain, double t)
{
    return line.PointAt(t == domain[1] ? 1.0 : (t - domain[0]) / (domain[1] - domain[0]));
}

// A curve through these points of its domain is closed when its start and end coincide and the
// points at a third and two thirds of the domain coincide with neither (ON_ComparePoint).
inline bool IsClosedThrough(int dim, const double* start, const double* third,
                            const double* two_thirds, const double* end)
{
    if (ON_ComparePoint(dim, false, start, end) != 0)
        return false;
    for (const double* inner : {third, two_thirds})
    {
        if (ON_ComparePoint(dim, false, inner, start) == 0 ||
            ON_ComparePoint(dim, false, inner, end) == 0)
            return false;
    }
    return true;
}
} // namespace ON_CurveDetail
