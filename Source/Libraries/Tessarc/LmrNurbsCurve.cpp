#include "LmrNurbsCurve.h"

#include "LmrVector.h"

#include <cmath>

namespace
{
const double arcLengthTolerance = 1e-8;
const double knotSpacing = 1.0;
const wchar_t* const createFailure = L"Unable to create Nurbs Curve";

// The curve's length, or 0 where it cannot be measured.
double Length(const ON_NurbsCurve& curve)
{
    double length = 0.0;
    curve.GetLength(&length, arcLengthTolerance);
    return length;
}

// Appends the points at the arc-length fractions 0, step, 2 step, ... below 1 (added up, not
// recomputed), then the end point: points at most spacing apart along a curve of the given
// length, in floor(length / spacing) + 1 equal steps. False, nothing appended, for a spacing of
// zero or below or one that would take the count of steps past an int.
bool AppendArcLengthSamples(const ON_NurbsCurve& curve, double length, double spacing,
                            ON_3dPointArray& out)
{
    const double steps = std::trunc(length / spacing) + 1.0;
    if (!(spacing > 0.0) || !(steps <= 2147483647.0))
        return false;
    const double step = 1.0 / steps;
    const double start = curve.Domain()[0];
    for (double s = 0.0; s < 1.0; s += step)
    {
        double t = start;
        curve.GetNormalizedArcLengthPoint(s, &t, arcLengthTolerance);
        out.Append(curve.PointAt(t));
    }
    out.Append(curve.PointAtEnd());
    return true;
}
} // namespace

void LmrNurbsCurve::GetControlPoints(const ON_NurbsCurve& curve, ON_3dPointArray& out)
{
    out.Empty();
    const int count = curve.CVCount();
    out.Reserve(count);
    for (int i = 0; i < count; ++i)
    {
        // A control point of weight 0 has no Euclidean form.
        ON_3dPoint point = ON_3dPoint::UnsetPoint;
        curve.GetCV(i, point);
        out.Append(point);
    }
}

void LmrNurbsCurve::CreatePolylineFromControlPoints(const ON_NurbsCurve& curve, ON_Polyline& out)
{
    GetControlPoints(curve, out);
}

void LmrNurbsCurve::CreatePolyline(const ON_NurbsCurve& curve, double spacing, ON_Polyline& out)
{
    if (curve.Degree() == 1)
    {
        CreatePolylineFromControlPoints(curve, out);
        return;
    }
    out.Empty();
    const double length = Length(curve);
    if (spacing >= length)
    {
        out.Append(curve.PointAtStart());
        out.Append(curve.PointAtEnd());
        return;
    }
    AppendArcLengthSamples(curve, length, spacing, out);
}

int LmrNurbsCurve::Create(ON_NurbsCurve& curve, const ON_3dPointArray& points, int dimension,
                          int /*unusedCount*/, int order)
{
    if (!curve.CreateClampedUniformNurbs(dimension, order, points.Count(), points.Array(),
                                         knotSpacing))
    {
        ErrorText = createFailure;
        return 0;
    }
    return 1;
}

void LmrNurbsCurve::Smoothen(ON_NurbsCurve& curve, double spacing)
{
    const double length = Length(curve);
    if (spacing >= length)
    {
        const ON_LineCurve chord(curve.PointAtStart(), curve.PointAtEnd());
        chord.NurbsCurve(&curve);
        return;
    }

    ON_3dPointArray samples;
    const int dimension = 3;
    const int order = 3;
    if (!AppendArcLengthSamples(curve, length, spacing, samples) ||
        !curve.CreateClampedUniformNurbs(dimension, order, samples.Count(), samples.Array(),
                                         knotSpacing))
        ErrorText = createFailure;
}

void LmrNurbsCurve::Make2D(ON_NurbsCurve& curve)
{
    const int count = curve.CVCount();
    for (int i = 0; i < count; ++i)
    {
        ON_3dPoint point;
        if (curve.GetCV(i, point))
        {
            point.z = 0.0;
            curve.SetCV(i, point);
        }
        else
        {
            // A control point of weight 0 has no Euclidean form: flatten it as it is stored.
            ON_4dPoint stored(0.0, 0.0, 0.0, 0.0);
            curve.GetCV(i, stored);
            stored.z = 0.0;
            curve.SetCV(i, stored);
        }
    }
}

int LmrNurbsCurve::GetPoints(const ON_NurbsCurve& curve, ON_3dPointArray& out, double angle)
{
    out.Destroy();
    double t0 = 0.0;
    double t1 = 0.0;
    if (!curve.GetDomain(&t0, &t1))
        return 1;

    const int inDegrees = 1;
    const double step = (t1 - t0) / 100.0;
    ON_3dVector lastCurvature(0.0, 0.0, 0.0);
    // The parameters are running sums; far from zero a narrow domain's hundredth can vanish in
    // the sum, and the walk ends where it stops advancing.
    double t = t0;
    while (t < t1)
    {
        const ON_3dVector curvature = curve.CurvatureAt(t);
        // A zero curvature vector has no angle (its quotient is not a number) and exceeds
        // nothing, so a straight start keeps every later sample out.
        if (t == t0 || LmrVector::Angle(curvature, lastCurvature, inDegrees) > angle)
        {
            lastCurvature = curvature;
            out.Append(curve.PointAt(t));
        }
        const double next = t + step;
        if (next == t)
            break;
        t = next;
    }
    out.Append(curve.PointAt(t1));
    return 1;
}
