#pragma once

// Internal to poly curves and to what lays out their segments without building one: how the
// segments' parameters follow one another.

#include "opennurbs_interval.h"

namespace ON_PolyCurveDetail
{
// Where a segment of domain d placed after the parameter start ends: it keeps its own domain when
// that starts there, else its length.
inline double AppendedEnd(double start, const ON_Interval& d)
{
    const double length = d[1] - d[0];
    return d[0] == start ? d[1] : start + length;
}

// The parameter of a segment of domain segment, placed at own in the poly curve, at the poly
// curve's parameter t.
inline double SegmentParameter(const ON_Interval& own, const ON_Interval& segment, double t)
{
    return own == segment ? t : segment.ParameterAt(own.NormalizedParameterAt(t));
}
} // namespace ON_PolyCurveDetail
