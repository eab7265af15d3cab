/*
 * Turns lines, polylines and general curves into point samples, and tests curves for being lines,
 * arcs, circles or polylines. ExtractPointsFromCurve dispatches on the curve's type to the line,
 * polyline or NURBS sampler. The polyline sampler calls the line sampler for long stretches, and a
 * degree-1 NURBS curve goes back through the polyline sampler. Every sampler appends to out and
 * reports failure through ErrorText. The recognisers build on one another: IsCircle and IsArcCurve
 * on IsArc, IsLineCurve on IsLine, IsPolylineCurve on IsPolyline.
 */
#include "LmrCurve.h"

#include "LmrNurbsCurve.h"
#include "LmrVector.h"

#include <cmath>

namespace
{
// Lines and arcs are recognised with openNURBS's zero tolerance, its strictest test.
const double recognitionTolerance = 1e-12;
// The fractional tolerance handed to the openNURBS length and arc-length point queries.
const double arcLengthTolerance = 1e-8;
// Point counts are ints.
const double largestCount = 2147483647.0;

// Whether the turn from one direction to the other exceeds the limit in degrees. A zero vector
// has no angle: its quotient is not a number, which exceeds nothing.
bool TurnsMoreThan(const ON_3dVector& from, const ON_3dVector& to, double limit)
{
    const int inDegrees = 1;
    return LmrVector::Angle(from, to, inDegrees) > limit;
}
} // namespace

int LmrCurve::ExtractPointsFromLine(const ON_Line& line, ON_3dPointArray& out, double maxDist)
{
    if (maxDist <= 0.0)
    {
        ErrorText = L"Maximum distance must be greater than zero";
        return 0;
    }
    if (!line.IsValid())
    {
        ErrorText = L"Line is invalid";
        return 0;
    }
    const double length = line.Length();
    if (maxDist >= length)
    {
        out.Append(line.from);
        out.Append(line.to);
        return 1;
    }

    // Worked: length 10 and maxDist 3 give count ceil(3.33) = 4, so five points 2.5 apart, at 0,
    // 2.5, 5, 7.5 and 10.
    const double count = std::ceil(length / maxDist);
    // Written as a negation so that a NaN count, which a NaN maxDist produces, also fails.
    if (!(count < largestCount))
    {
        ErrorText = L"Maximum distance is too small";
        return 0;
    }
    ON_3dVector direction = line.Direction();
    direction.Unitize();
    const int last = static_cast<int>(count);
    // Each point is placed at i * length / last from the start rather than by adding steps, so i =
    // last lands at the full length with no rounding piling up.
    for (int i = 0; i <= last; ++i)
        out.Append(line.from + (i * length / last) * direction);
    return 1;
}

int LmrCurve::ExtractPointsFromPolyline(const ON_Polyline& polyline, ON_3dPointArray& out,
                                        double maxDist, double minDist, double angle)
{
    if (maxDist <= 0.0)
    {
        ErrorText = L"Maximum distance must be greater than zero";
        return 0;
    }
    const int count = polyline.Count();
    // Every vertex is checked before anything is appended, so a failure leaves out as it was.
    for (int i = 0; i < count; ++i)
    {
        if (!polyline[i].IsValid())
        {
            ErrorText = L"Polyline has a point that is not valid";
            return 0;
        }
    }
    if (count == 0)
        return 1;

    // The curve form of the polyline is used only to snap subdivided points back onto the
    // polyline.
    const ON_PolylineCurve curve(polyline);
    ON_3dPoint last = polyline[0];
    out.Append(last);
    ON_3dPointArray stretch;
    for (int i = 1; i < count; ++i)
    {
        const ON_3dPoint& current = polyline[i];
        // The incoming direction runs from the last kept point, not from the previous vertex.
        const bool corner =
            i == count - 1 || TurnsMoreThan(current - last, polyline[i + 1] - current, angle);
        // The distance is measured from the last kept point, so skipped vertices count towards the
        // next stretch.
        const double distance = last.DistanceTo(current);
        if (distance >= maxDist)
        {
            // Subdivided points are put back onto the polyline; the first is the last kept one.
            stretch.Empty();
            // Only a stretch with unset ends, or with more points than an int counts, fails.
            if (!ExtractPointsFromLine(ON_Line(last, current), stretch, maxDist))
                return 0;
            for (int j = 0; j < stretch.Count(); ++j)
            {
                double t = 0.0;
                out.Append(curve.GetClosestPoint(stretch[j], &t) ? curve.PointAt(t) : stretch[j]);
            }
            // The last appended, snapped point becomes the reference for later distances and
            // turns.
            last = out[out.Count() - 1];
        }
        else if (corner && distance >= minDist)
        {
            // A corner closer than minDist to the last kept point is dropped, as is every vertex
            // that is neither a corner nor maxDist away.
            out.Append(current);
            last = current;
        }
    }
    // Appended in every case, so out always ends with the polyline's final vertex.
    out.Append(polyline[count - 1]);
    return 1;
}

int LmrCurve::ExtractPointsFromNurbsCurve(const ON_NurbsCurve& curve, ON_3dPointArray& out,
                                          double maxDist, double minDist, double angle)
{
    if (maxDist <= 0.0)
    {
        ErrorText = L"Maximum distance must be greater than zero";
        return 0;
    }
    if (minDist <= 0.0)
    {
        ErrorText = L"Minimum distance must be greater than zero";
        return 0;
    }
    // A degree-1 curve is resampled exactly along its control polygon instead of by arc length.
    if (curve.Degree() == 1)
    {
        ON_Polyline controlPolygon;
        LmrNurbsCurve::CreatePolylineFromControlPoints(curve, controlPolygon);
        return ExtractPointsFromPolyline(controlPolygon, out, maxDist, minDist, angle);
    }

    // A length that cannot be measured stays 0: one step, so the start and the end alone.
    double length = 0.0;
    curve.GetLength(&length, arcLengthTolerance);
    // Each step walks at most minDist along the curve.
    const double steps = std::trunc(length / minDist) + 1.0;
    if (!(steps <= largestCount))
    {
        ErrorText = L"Minimum distance is too small";
        return 0;
    }
    const double step = 1.0 / steps;
    const double start = curve.Domain()[0];
    ON_3dVector lastTangent(0.0, 0.0, 0.0);
    double walked = 0.0;
    double s = 0.0;
    do
    {
        double t = start;
        curve.GetNormalizedArcLengthPoint(s, &t, arcLengthTolerance);
        const ON_3dVector tangent = curve.TangentAt(t);
        walked += step * length;
        // With maxDist 3 and minDist 1, walked passes 2 on the third step (2.73), so kept samples
        // stay under maxDist apart. s == 0 always keeps the start, and the first turn test
        // compares with a zero tangent, which never passes.
        if (s == 0.0 || walked > maxDist - minDist || TurnsMoreThan(tangent, lastTangent, angle))
        {
            out.Append(curve.PointAt(t));
            lastTangent = tangent;
            walked = 0.0;
        }
        s += step;
    } while (s < 1.0);
    // The loop stops while s is still below 1, so the end point is added here.
    out.Append(curve.PointAtEnd());
    return 1;
}

int LmrCurve::ExtractPointsFromCurve(const ON_Curve* curve, ON_3dPointArray& out, double maxDist,
                                     double minDist, double angle)
{
    if (!curve)
        return 0;
    // Lines and polylines are recognised before the NURBS test, so each goes to its exact sampler.
    if (const ON_LineCurve* lineCurve = ON_LineCurve::Cast(curve))
        return ExtractPointsFromLine(lineCurve->m_line, out, maxDist);
    if (const ON_PolylineCurve* polylineCurve = ON_PolylineCurve::Cast(curve))
        return ExtractPointsFromPolyline(polylineCurve->m_pline, out, maxDist, minDist, angle);
    if (const ON_PolyCurve* polyCurve = ON_PolyCurve::Cast(curve))
    {
        // Segments are sampled in order into the same out. The first failing segment ends the walk
        // and keeps what the earlier ones appended; a null segment gives 0 and sets no new
        // message.
        for (int i = 0; i < polyCurve->Count(); ++i)
            if (!ExtractPointsFromCurve(polyCurve->SegmentCurve(i), out, maxDist, minDist, angle))
                return 0;
        return 1;
    }
    if (const ON_NurbsCurve* nurbsCurve = ON_NurbsCurve::Cast(curve))
        return ExtractPointsFromNurbsCurve(*nurbsCurve, out, maxDist, minDist, angle);
    // Any other curve type is sampled through its NURBS form.
    ON_NurbsCurve nurbsForm;
    curve->NurbsCurve(&nurbsForm);
    return ExtractPointsFromNurbsCurve(nurbsForm, out, maxDist, minDist, angle);
}

void LmrCurve::AddPolylineToPointArray(const ON_Polyline& polyline, ON_SimpleArray<ON_3dPoint>& out)
{
    // Closure is tested with tolerance 0, so only an exact repeat of the first point is dropped;
    // an empty polyline appends nothing.
    const int count = polyline.IsClosed(0.0) ? polyline.Count() - 1 : polyline.Count();
    for (int i = 0; i < count; ++i)
        out.Append(polyline[i]);
}

void LmrCurve::AddPolylineToLineArray(const ON_Polyline& polyline, ON_ClassArray<ON_Line>& out)
{
    // n points give n - 1 lines, and fewer than two points give none.
    for (int i = 1; i < polyline.Count(); ++i)
        out.Append(ON_Line(polyline[i - 1], polyline[i]));
}

int LmrCurve::IsLine(const ON_Curve* curve, ON_Line& out)
{
    if (!curve || !curve->IsLinear(recognitionTolerance))
        return 0;
    // The line joins the curve's end points, whatever its parameterisation.
    out = ON_Line(curve->PointAtStart(), curve->PointAtEnd());
    return 1;
}

int LmrCurve::IsLineCurve(const ON_Curve* curve, ON_LineCurve& out)
{
    ON_Line line;
    if (!IsLine(curve, line))
        return 0;
    out.m_line = line;
    return 1;
}

int LmrCurve::IsCircle(const ON_Curve* curve, ON_Circle& out)
{
    ON_Arc arc;
    if (!IsArc(curve, arc) || !arc.IsCircle())
        return 0;
    // ON_Arc derives from ON_Circle, so the assignment keeps only the circle.
    out = arc;
    return 1;
}

int LmrCurve::IsArc(const ON_Curve* curve, ON_Arc& out)
{
    // A null plane lets the arc lie in any plane.
    const ON_Plane* anyPlane = nullptr;
    return curve && curve->IsArc(anyPlane, &out, recognitionTolerance) ? 1 : 0;
}

int LmrCurve::IsArcCurve(const ON_Curve* curve, ON_ArcCurve& out)
{
    ON_Arc arc;
    if (!IsArc(curve, arc))
        return 0;
    out.m_arc = arc;
    return 1;
}

int LmrCurve::IsPolyline(const ON_Curve* curve, ON_Polyline& out)
{
    if (!curve)
        return 0;
    if (curve->Degree() == 1)
    {
        // Every degree-1 curve is its control polygon, also when no NURBS form can be made
        // (then it has no points).
        if (const ON_NurbsCurve* nurbsCurve = ON_NurbsCurve::Cast(curve))
        {
            LmrNurbsCurve::GetControlPoints(*nurbsCurve, out);
            return 1;
        }
        ON_NurbsCurve nurbsForm;
        curve->GetNurbForm(nurbsForm);
        LmrNurbsCurve::GetControlPoints(nurbsForm, out);
        return 1;
    }

    // Only these four curve types are asked whether they are polylines; any other type gives 0.
    if (!ON_LineCurve::Cast(curve) && !ON_PolylineCurve::Cast(curve) &&
        !ON_NurbsCurve::Cast(curve) && !ON_PolyCurve::Cast(curve))
        return 0;
    ON_SimpleArray<ON_3dPoint> points;
    // The curve reports the number of polyline points it found, 0 when it is not a polyline.
    if (curve->IsPolyline(&points) == 0)
        return 0;
    // out is replaced only after the test has succeeded.
    out.Destroy();
    out.Append(points.Count(), points.Array());
    return 1;
}

int LmrCurve::IsPolylineCurve(const ON_Curve* curve, ON_PolylineCurve& out)
{
    ON_Polyline polyline;
    if (!IsPolyline(curve, polyline))
        return 0;
    out.m_pline = polyline;
    return 1;
}
