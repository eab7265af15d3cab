#include "LmrPolyline.h"

#include "LmrLine.h"
#include "LmrNurbsCurve.h"
#include "LmrPoint.h"
#include "LmrVector.h"

#include <cmath>
#include <limits>

namespace
{
// How near a vertex must lie to the point that names it to be moved.
constexpr double VertexMatchTolerance = 1e-4;
} // namespace

int LmrPolyline::IsSegment(const ON_Line& segment, const ON_Polyline& polyline, int allowReversed,
                           double tolerance)
{
    for (int i = 1; i < polyline.Count(); ++i)
    {
        if (LmrLine::Equal(segment, ON_Line(polyline[i - 1], polyline[i]), allowReversed,
                           tolerance))
            return 1;
    }
    return 0;
}

int LmrPolyline::MergeCollinearSegments(ON_Polyline& polyline, double angleTolerance)
{
    const int count = polyline.Count();
    if (count <= 2)
        return 1;

    // Compacts in place: a removed vertex's successor is then measured from the last vertex
    // kept, as if the vertices were removed one at a time. A zero-length segment gives an angle
    // that is not a number, which never passes the test, so its vertices stay.
    int kept = 1;
    for (int i = 1; i < count - 1; ++i)
    {
        const ON_3dVector incoming = polyline[i] - polyline[kept - 1];
        const ON_3dVector outgoing = polyline[i + 1] - polyline[i];
        if (LmrVector::Angle(incoming, outgoing, 1) <= angleTolerance)
            continue;
        polyline[kept++] = polyline[i];
    }
    polyline[kept++] = polyline[count - 1];
    polyline.SetCount(kept);
    return 1;
}

int LmrPolyline::Is2d(const ON_Polyline& polyline, double tolerance)
{
    for (int i = 0; i < polyline.Count(); ++i)
    {
        if (std::fabs(polyline[i].z) > tolerance)
            return 0;
    }
    return 1;
}

int LmrPolyline::MoveVertexTo(ON_Polyline& polyline, const ON_3dPoint& from, const ON_3dPoint& to,
                              double /*tolerance*/)
{
    bool moved = false;
    for (int i = 0; i < polyline.Count(); ++i)
    {
        if (LmrPoint::Equal(polyline[i], from, VertexMatchTolerance))
        {
            polyline[i] = to;
            moved = true;
        }
    }
    if (!moved)
        return 0;
    polyline.Clean(0.0);
    return 1;
}

int LmrPolyline::ExtractPoints(const ON_Polyline& polyline, double spacing, ON_3dPointArray& out)
{
    if (static_cast<const ON_3dPointArray*>(&polyline) == &out)
    {
        const ON_Polyline source(polyline);
        return ExtractPoints(source, spacing, out);
    }

    out.Empty();
    ON_3dPointArray segmentPoints;
    for (int i = 0; i + 1 < polyline.Count(); ++i)
    {
        // Each segment's end is the next segment's start: keep it once.
        LmrLine::ExtractPoints(ON_Line(polyline[i], polyline[i + 1]), spacing, segmentPoints);
        if (segmentPoints.Count() > 0)
            out.Append(segmentPoints.Count() - 1, segmentPoints.Array());
    }
    if (segmentPoints.Count() > 0)
        out.Append(segmentPoints[segmentPoints.Count() - 1]);
    return out.Count();
}

ON_3dPoint LmrPolyline::Average(const ON_Polyline& polyline)
{
    // The last vertex is left out: for a polygon it repeats the first.
    const int count = polyline.Count() - 1;
    if (count < 1)
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return ON_3dPoint(nan, nan, nan);
    }
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    for (int i = 0; i < count; ++i)
    {
        x += polyline[i].x;
        y += polyline[i].y;
        z += polyline[i].z;
    }
    return ON_3dPoint(x / count, y / count, z / count);
}

int LmrPolyline::Close(ON_Polyline& polyline)
{
    if (!polyline.IsValid(0.0) || polyline.IsClosed(0.0))
        return 0;
    polyline.Append(polyline[0]);
    return 1;
}

void LmrPolyline::SetZ(ON_Polyline& polyline, double z)
{
    for (int i = 0; i < polyline.Count(); ++i)
        polyline[i].z = z;
}

int LmrPolyline::GetPolylineFromCurve(const ON_Curve* curve, ON_Polyline& out)
{
    if (curve == nullptr)
        return 0;
    if (const ON_PolylineCurve* polylineCurve = ON_PolylineCurve::Cast(curve))
    {
        out = polylineCurve->m_pline;
        return 1;
    }
    if (curve->Degree() != 1)
        return 0;
    ON_NurbsCurve nurbs;
    if (curve->NurbsCurve(&nurbs, 0.0, nullptr) == nullptr)
        return 0;
    LmrNurbsCurve::CreatePolylineFromControlPoints(nurbs, out);
    return 1;
}

int LmrPolyline::IsPointOnPolyline(const ON_3dPoint& point, const ON_Polyline& polyline,
                                   double tolerance)
{
    for (int i = 0; i + 1 < polyline.Count(); ++i)
    {
        if (LmrLine::IsPointOnSegment(point, ON_Line(polyline[i], polyline[i + 1]), tolerance))
            return 1;
    }
    return 0;
}
