#pragma once

// Internal to the curve classes: the last step every closest-point search shares.

#include "opennurbs_curve.h"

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
} // namespace ON_CurveDetail
