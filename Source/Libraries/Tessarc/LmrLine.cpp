/*
 * Implements LmrLine's segment helpers on openNURBS lines and curves, using LmrPoint for point
 * comparison and averaging. The functions are stateless. ClosestDistanceToSegment depends on
 * ClosestPointToSegment, which depends on IsPointOnSegment, so a change to tolerance handling in
 * one carries through that chain.
 */
#include "LmrLine.h"

#include "LmrPoint.h"

#include <cmath>

void LmrLine::Unset(ON_Line& line)
{
    LmrPoint::Unset(line.from);
    LmrPoint::Unset(line.to);
}

int LmrLine::Equal(const ON_Line& line1, const ON_Line& line2, int allowReversed, double tolerance)
{
    // The forward match is tried first; the reversed one only when allowed.
    if (LmrPoint::Equal(line1.from, line2.from, tolerance) &&
        LmrPoint::Equal(line1.to, line2.to, tolerance))
        return 1;
    if (allowReversed == 0)
        return 0;
    return LmrPoint::Equal(line1.from, line2.to, tolerance) &&
                   LmrPoint::Equal(line1.to, line2.from, tolerance)
               ? 1
               : 0;
}

int LmrLine::Intersect(const ON_Line& line1, const ON_Line& line2, ON_3dPoint& out)
{
    double t1 = 0.0;
    double t2 = 0.0;
    // ON_Intersect gives the parameters of the nearest pair of points on the two infinite lines,
    // so t1 may lie outside 0..1.
    if (!ON_Intersect(line1, line2, &t1, &t2))
        return 0;
    out = line1.PointAt(t1);
    return 1;
}

int LmrLine::IsPointOnSegment(const ON_3dPoint& point, const ON_Line& segment, double tolerance)
{
    // Wrapping the segment as a curve limits the closest-point search to the curve's domain, that
    // is, to the segment itself.
    const ON_LineCurve curve(segment);
    double t = 0.0;
    // A segment of zero length has no closest parameter: its one point is the nearest.
    const ON_3dPoint nearest = curve.GetClosestPoint(point, &t) ? curve.PointAt(t) : segment.from;
    return point.DistanceTo(nearest) <= tolerance ? 1 : 0;
}

ON_3dPoint LmrLine::ClosestPointToSegment(const ON_3dPoint& point, const ON_Line& segment,
                                          double tolerance)
{
    const ON_3dPoint projection = segment.ClosestPointTo(point);
    if (IsPointOnSegment(projection, segment, tolerance))
        return projection;
    // Ties go to `to`: `from` is chosen only when strictly nearer.
    return projection.DistanceTo(segment.to) > projection.DistanceTo(segment.from) ? segment.from
                                                                                   : segment.to;
}

double LmrLine::ClosestDistanceToSegment(const ON_3dPoint& point, const ON_Line& segment,
                                         double tolerance)
{
    return point.DistanceTo(ClosestPointToSegment(point, segment, tolerance));
}

ON_3dPoint LmrLine::MidPoint(const ON_Line& segment)
{
    return LmrPoint::Average(segment.from, segment.to);
}

int LmrLine::ExtractPoints(const ON_Line& segment, double spacing, ON_3dPointArray& out)
{
    out.Empty();
    const double length = segment.Length();
    // This also takes a zero-length segment with any spacing of 0 or more, giving the same point
    // twice.
    if (spacing >= length)
    {
        out.Append(segment.from);
        out.Append(segment.to);
        return 2;
    }
    // With spacing 0 the quotient is infinite or NaN; the negated comparisons reject both, as NaN
    // compares false.
    const double quotient = length / spacing;
    // A spacing of zero or below, or one that would need more points than an int counts.
    if (!(spacing > 0.0) || !(quotient < 2147483647.0))
        return 0;

    // Rounding up keeps gaps at most spacing. Example: length 10, spacing 3 gives quotient 3.33,
    // count 4, step 2.5, and points at 0, 2.5, 5, 7.5 and 10.
    int count = static_cast<int>(quotient);
    if (count != quotient)
        ++count;
    const double step = length / count;
    ON_3dVector direction = segment.Direction();
    direction.Unitize();
    // count + 1 points, because the loop includes both ends.
    out.Reserve(count + 1);
    for (int i = 0; i <= count; ++i)
        out.Append(segment.from + (i * step) * direction);
    return out.Count();
}

int LmrLine::GetLineFromGeometry(const ON_Geometry* geometry, ON_Line& out)
{
    // Cast gives null for a null pointer or another type, so a null geometry gives 0.
    if (const ON_LineCurve* lineCurve = ON_LineCurve::Cast(geometry))
    {
        out = lineCurve->m_line;
        return 1;
    }
    const ON_NurbsCurve* nurbsCurve = ON_NurbsCurve::Cast(geometry);
    if (nurbsCurve && nurbsCurve->Degree() == 1)
    {
        // A degree-1 NURBS curve may have several spans; only its start and end are kept, so
        // interior vertices are dropped.
        out = ON_Line(nurbsCurve->PointAtStart(), nurbsCurve->PointAtEnd());
        return 1;
    }
    return 0;
}

void LmrLine::SetZ(ON_Line& line, double z)
{
    line.from.z = z;
    line.to.z = z;
}

void LmrLine::AppendLines(ON_ClassArray<ON_Line>& target, const ON_ClassArray<ON_Line>& source)
{
    // The count is taken once, so that a target that is the source gets its lines once more.
    const int count = source.Count();
    for (int i = 0; i < count; ++i)
        target.Append(source[i]);
}
