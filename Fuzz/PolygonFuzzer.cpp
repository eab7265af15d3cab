// LmrPolygon2d, LmrPolyline, LmrPolyline2d, LmrMesh2d's triangulation, LmrPoint, LmrPoint2d,
// LmrVector, LmrVector2d and LmrGeoUtils on decoded polygons, points and vectors. Contracts:
// a triangulation that succeeds is a valid mesh; a failed one leaves the caller's mesh as it
// was; only the edited polyline changes.

#include "FuzzInput.h"

#include <string>

namespace
{
// Builds one decoded polyline, a tolerance, a plane point and a plane segment, then runs one of
// six groups. The query groups must keep the vertex count. The edit group returns early and skips
// that check.
void Polygons(FuzzInput& in)
{
    ON_Polyline polygon = in.Polyline();
    // before is used only for the vertex-count check at the end.
    const ON_Polyline before(polygon);
    const double tolerance = in.Tolerance();
    const ON_3dPoint p = in.PlanePoint();
    const ON_Line segment(in.PlanePoint(), in.PlanePoint());
    switch (in.Choice(6))
    {
    case 0:
        LmrPolygon2d::PointOnPolygon(p, polygon, tolerance);
        LmrPolygon2d::IsSegment(segment, polygon, in.Int(0, 1), tolerance);
        LmrPolygon2d::PointAndPolygon(p, polygon, tolerance);
        LmrPolygon2d::SegmentAndPolygon(segment, polygon, tolerance);
        break;
    case 1:
        LmrPolygon2d::IsConvex(polygon, in.Int(0, 1), tolerance);
        LmrPolygon2d::Area(polygon);
        LmrPolygon2d::Orientation(polygon);
        LmrPolygon2d::FacetUnderPolygon(polygon, in.PlanePoint(), in.PlanePoint(), in.PlanePoint(),
                                        tolerance);
        break;
    case 2:
    {
        LmrPolyline::IsSegment(segment, polygon, in.Int(0, 1), tolerance);
        LmrPolyline::Is2d(polygon, tolerance);
        LmrPolyline::Average(polygon);
        LmrPolyline::IsPointOnPolyline(p, polygon, tolerance);
        ON_3dPointArray out;
        // The spacing is drawn relative to the polyline's length, so it scales with the shape
        // being sampled.
        LmrPolyline::ExtractPoints(polygon, in.Spacing(polygon.Length()), out);
        break;
    }
    case 3:
    {
        ON_Line crossed;
        ON_3dPoint onPolyline;
        ON_3dPoint onSegment;
        ON_2dPoint point;
        LmrPolyline2d::IntersectSegment(polygon, segment, crossed, onPolyline, onSegment,
                                        in.Int(0, 1), tolerance);
        LmrPolyline2d::IntersectSegment(polygon, segment, point, in.Int(0, 1), tolerance);
        break;
    }
    case 4:
    {
        ON_Mesh mesh = in.Mesh();
        // A decoded mesh, rather than an empty one, lets the check tell whether a failed
        // triangulation touched existing content.
        const ON_Mesh meshBefore(mesh);
        if (LmrMesh2d::TriangulatePolygon(polygon, mesh))
            FUZZ_CHECK(mesh.IsValid());
        else
            FUZZ_CHECK(SameMesh(mesh, meshBefore));
        break;
    }
    default:
        // The edits.
        switch (in.Choice(6))
        {
        case 0:
            LmrPolyline::MergeCollinearSegments(polygon, in.Angle());
            break;
        case 1:
            // The vertex to move is either an existing vertex, so that a match exists, or a free
            // point that usually matches nothing.
            LmrPolyline::MoveVertexTo(
                polygon,
                polygon.Count() > 0 && in.Bool() ? polygon[in.Choice(polygon.Count())] : in.Point(),
                in.Point(), tolerance);
            break;
        case 2:
            LmrPolyline::Close(polygon);
            break;
        case 3:
            LmrPolyline::SetZ(polygon, in.Number());
            break;
        case 4:
            LmrPolyline2d::Offset(polygon, in.Number(), in.Int(-1, 2));
            break;
        default:
            LmrPolyline2d::Make2d(polygon);
            break;
        }
        return;
    }
    // Only the count is compared; the coordinates themselves are not checked.
    FUZZ_CHECK(polygon.Count() == before.Count());
}

void Points(FuzzInput& in)
{
    ON_3dPointArray points = in.Points(16);
    const double tolerance = in.Tolerance();
    ON_3dPoint a = in.Point();
    const ON_3dPoint b = in.Point();
    switch (in.Choice(5))
    {
    case 0:
        LmrPoint::Equal(a, b, tolerance);
        LmrPoint::Average(points);
        LmrPoint::Average(a, b);
        LmrPoint::ClosestPointIndex(a, points);
        LmrPoint::Unset(a);
        break;
    case 1:
    {
        ON_3dPointArray more = in.Points(4);
        LmrPoint::AppendPoints(points, more);
        LmrPoint::RemoveDuplicates(points, in.Int(0, 1));
        // The Count() test keeps points[0] from being read on an empty array.
        LmrPoint::DeletePoint(points, points.Count() > 0 && in.Bool() ? points[0] : a, tolerance);
        LmrPoint::DeletePoints(points, more, tolerance);
        break;
    }
    case 2:
    {
        ON_2dPoint a2 = in.Point2d();
        LmrPoint2d::Equal(a2, in.Point2d(), tolerance);
        LmrPoint2d::Equal(a, b, tolerance);
        LmrPoint2d::Distance(a, b);
        LmrPoint2d::Unset(a2);
        break;
    }
    case 3:
    {
        ON_3dVector u = in.Vector();
        const ON_3dVector v = in.Vector();
        LmrVector::Equal(u, v, tolerance);
        LmrVector::Angle(u, v);
        LmrVector::Angle(u, v, in.Int(0, 1));
        LmrVector::Angle(u, v, in.Vector(), in.Int(0, 1));
        LmrVector::Unset(u);
        ON_2dVector u2 = in.Vector2d();
        LmrVector2d::Equal(u2, in.Vector2d(), tolerance);
        LmrVector2d::Equal(u, v, tolerance);
        LmrVector2d::Angle(u2, in.Vector2d(), in.Int(0, 1));
        LmrVector2d::AngleWithXAxis(u2, in.Int(0, 1));
        LmrVector2d::Unset(u2);
        break;
    }
    default:
    {
        double x = in.Number();
        double y = in.Number();
        int i = in.Int(-3, 3);
        int j = in.Int(-3, 3);
        LmrGeoUtils::Between(x, y, in.Number(), in.Int(0, 2));
        LmrGeoUtils::Equal(x, y, tolerance);
        LmrGeoUtils::EqualAngles(x, y, tolerance);
        LmrGeoUtils::Swap(x, y);
        LmrGeoUtils::Swap(i, j);
        LmrGeoUtils::Distance(x, y, in.Number(), in.Number(), in.Number(), in.Number());
        std::wstring text;
        for (int k = in.Int(0, 12); k > 0; --k)
            text.push_back(static_cast<wchar_t>(L"0123456789.-+eEinfINFnaxX \t"[in.Choice(27)]));
        LmrGeoUtils::StringToDouble(text.c_str());
        // The null pointer is passed on purpose, as its own input case.
        LmrGeoUtils::StringToDouble(nullptr);
        // The buffer holds the text plus a terminator. The start and length drawn below can point
        // past the end of a text of at most 12 characters.
        std::wstring output(text.size() + 1, L'\0');
        LmrGeoUtils::SubString(text.c_str(), static_cast<unsigned int>(in.Int(0, 14)),
                               static_cast<unsigned int>(in.Int(0, 14)), &output[0]);
        // %ls matches the wide text and %g matches the double x.
        LmrGeoUtils::Message(L"%ls %g", text.c_str(), x);
        LmrGeoUtils::Show(a);
        LmrGeoUtils::Show(in.Polyline());
        LmrGeoUtils::Show(in.NurbsCurve());
        break;
    }
    }
}
} // namespace

// Choice 0 out of three runs the point and vector group; the other two run the polygon group.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size, 4);
    while (in.NextStep())
    {
        if (in.Choice(3) == 0)
            Points(in);
        else
            Polygons(in);
    }
    return 0;
}
