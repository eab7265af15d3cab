// LmrCurve, LmrNurbsCurve, LmrLine, LmrLine2d, LmrGeometry and LmrBrep on decoded NURBS curves,
// lines, arcs, polylines, poly curves and boxes. Contracts: no call hangs (arc length takes
// bounded work on any curve), and the curves that a call only reads stay as they were.

#include "FuzzInput.h"

#include <memory>

namespace
{
// A curve of any kind the resampling tells apart.
std::unique_ptr<ON_Curve> AnyCurve(FuzzInput& in)
{
    // Five kinds of curve. Once the bytes run out, Choice gives 0, so this yields a line curve.
    switch (in.Choice(5))
    {
    case 0:
        return std::make_unique<ON_LineCurve>(in.Point(), in.Point());
    case 1:
        return std::make_unique<ON_PolylineCurve>(in.Polyline());
    case 2:
        // The arc's angle is passed straight into ON_Arc's angle argument, hostile values
        // included.
        return std::make_unique<ON_ArcCurve>(
            ON_Arc(ON_Circle(in.Point(), in.Number()), in.Number()));
    case 3:
    {
        auto poly = std::make_unique<ON_PolyCurve>();
        // Zero to three segments, so an empty poly curve is possible.
        for (int k = in.Int(0, 3); k > 0; --k)
        {
            // Append takes the segment only when it fits.
            auto segment = std::make_unique<ON_NurbsCurve>(in.NurbsCurve());
            // The segment is released only after Append accepts it, so the poly curve then owns
            // it. A refused segment stays with the unique_ptr and is freed at the end of the loop
            // body.
            if (poly->Append(segment.get()))
                segment.release();
        }
        return poly;
    }
    default:
        return std::make_unique<ON_NurbsCurve>(in.NurbsCurve());
    }
}

// The size a spacing is chosen against. Resampling takes one arc-length step per spacing along
// the curve, so a curve much longer than its box (or one without a finite box) is measured by
// its length: the count of steps stays within what one input may cost.
double Extent(const ON_Curve& curve)
{
    const ON_BoundingBox box = curve.BoundingBox();
    // A box that is not valid (for example, from non-finite points) falls back to a diagonal of
    // 1.0.
    const double diagonal = box.IsValid() ? box.Diagonal().Length() : 1.0;
    double length = 0.0;
    // The length is used only when GetLength succeeds and exceeds the diagonal; a NaN length fails
    // the comparison. Example: a zig-zag with a box diagonal of 2 and a length of 40 gives extent
    // 40, and Spacing then divides 40 by 1 to 64.
    return curve.GetLength(&length, 1.0e-8) && length > diagonal ? length : diagonal;
}

void Resample(FuzzInput& in)
{
    ON_3dPointArray out;
    // Six resampling routes, each drawing its spacings from its own geometry's extent.
    switch (in.Choice(6))
    {
    case 0:
    {
        const ON_Line line = in.Line();
        // Each extractor draws its own spacing, so one may get a refused value while the other
        // gets a usable one.
        LmrCurve::ExtractPointsFromLine(line, out, in.Spacing(line.Length()));
        LmrLine::ExtractPoints(line, in.Spacing(line.Length()), out);
        break;
    }
    case 1:
    {
        const ON_Polyline polyline = in.Polyline();
        const double extent = polyline.Length();
        // Two spacings and an angle, all decoded separately from the same extent.
        LmrCurve::ExtractPointsFromPolyline(polyline, out, in.Spacing(extent), in.Spacing(extent),
                                            in.Angle());
        break;
    }
    case 2:
    {
        const ON_NurbsCurve curve = in.NurbsCurve();
        const double extent = Extent(curve);
        LmrCurve::ExtractPointsFromNurbsCurve(curve, out, in.Spacing(extent), in.Spacing(extent),
                                              in.Angle());
        break;
    }
    case 3:
    {
        const std::unique_ptr<ON_Curve> curve = AnyCurve(in);
        const double extent = Extent(*curve);
        // One time in eight the extractor is given a null curve. Extent is still taken from the
        // real curve, so the spacings stay bounded.
        LmrCurve::ExtractPointsFromCurve(in.Choice(8) == 0 ? nullptr : curve.get(), out,
                                         in.Spacing(extent), in.Spacing(extent), in.Angle());
        break;
    }
    case 4:
    {
        const ON_NurbsCurve curve = in.NurbsCurve();
        ON_Polyline polyline;
        LmrNurbsCurve::CreatePolyline(curve, in.Spacing(Extent(curve)), polyline);
        break;
    }
    default:
    {
        ON_NurbsCurve curve = in.NurbsCurve();
        // Smoothen edits the curve in place. The curve is a local copy, decoded fresh for this
        // step.
        LmrNurbsCurve::Smoothen(curve, in.Spacing(Extent(curve)));
        break;
    }
    }
}

void Recognise(FuzzInput& in)
{
    const std::unique_ptr<ON_Curve> curve = AnyCurve(in);
    // Because Choice returns 0 once the bytes run out, an exhausted input always passes null here.
    const ON_Curve* given = in.Choice(8) == 0 ? nullptr : curve.get();
    ON_Line line;
    ON_LineCurve lineCurve;
    ON_Circle circle;
    ON_Arc arc;
    ON_ArcCurve arcCurve;
    ON_Polyline polyline;
    ON_PolylineCurve polylineCurve;
    // Every recogniser gets the same curve, or null. No result is checked here; only a hang or a
    // crash shows.
    LmrCurve::IsLine(given, line);
    LmrCurve::IsLineCurve(given, lineCurve);
    LmrCurve::IsCircle(given, circle);
    LmrCurve::IsArc(given, arc);
    LmrCurve::IsArcCurve(given, arcCurve);
    LmrCurve::IsPolyline(given, polyline);
    LmrCurve::IsPolylineCurve(given, polylineCurve);
    LmrPolyline::GetPolylineFromCurve(given, polyline);
    LmrLine::GetLineFromGeometry(given, line);
    ON_SimpleArray<ON_3dPoint> points;
    ON_ClassArray<ON_Line> lines;
    // The polyline holds whatever the last of IsPolyline and GetPolylineFromCurve left in it.
    LmrCurve::AddPolylineToPointArray(polyline, points);
    LmrCurve::AddPolylineToLineArray(polyline, lines);
}

void NurbsCurve(FuzzInput& in)
{
    ON_NurbsCurve curve = in.NurbsCurve();
    ON_3dPointArray points;
    ON_Polyline polyline;
    switch (in.Choice(5))
    {
    case 0:
        LmrNurbsCurve::GetControlPoints(curve, points);
        LmrNurbsCurve::CreatePolylineFromControlPoints(curve, polyline);
        break;
    case 1:
    {
        const ON_3dPointArray given = in.Points(10);
        // Each integer range starts at -1, so a negative argument reaches Create.
        LmrNurbsCurve::Create(curve, given, in.Int(-1, 4), in.Int(-1, 3), in.Int(-1, 6));
        break;
    }
    case 2:
        LmrNurbsCurve::Make2D(curve);
        break;
    case 3:
        LmrNurbsCurve::GetPoints(curve, points, in.Angle());
        break;
    default:
        // The scale vector and the centre are decoded numbers, so they can be NaN, infinite or
        // zero.
        LmrGeometry::Scale(curve, in.Vector(), in.Point());
        break;
    }
}

void Lines(FuzzInput& in)
{
    ON_Line a = in.Line();
    // Half the time b copies a, which reaches the equal and coincident cases.
    ON_Line b = in.Bool() ? a : in.Line();
    const double tolerance = in.Tolerance();
    const ON_3dPoint p = in.Point();
    ON_3dPoint out;
    ON_3dPoint other;
    ON_2dPoint out2d;
    ON_Arc arc;
    ON_ClassArray<ON_Line> lines;
    ON_ClassArray<ON_Line> more;
    // more holds a, so AppendLines always has one line to append to the empty lines.
    more.Append(a);
    switch (in.Choice(4))
    {
    case 0:
        LmrLine::Equal(a, b, in.Int(0, 1), tolerance);
        LmrLine::Intersect(a, b, out);
        LmrLine::IsPointOnSegment(p, a, tolerance);
        LmrLine::ClosestPointToSegment(p, a, tolerance);
        LmrLine::ClosestDistanceToSegment(p, a, tolerance);
        LmrLine::MidPoint(a);
        break;
    case 1:
        LmrLine::SetZ(a, in.Number());
        LmrLine::AppendLines(lines, more);
        LmrLine::Unset(b);
        break;
    case 2:
        LmrLine2d::Equal(a, b, in.Int(0, 1), tolerance);
        LmrLine2d::Distance(p, a);
        LmrLine2d::IntersectSegments(a, b, out2d, in.Int(0, 1), tolerance);
        // The second overload also reports a second point, in other.
        LmrLine2d::IntersectSegments(a, b, out, other, in.Int(0, 1), tolerance);
        LmrLine2d::PointOnSegment(p, a, tolerance);
        LmrLine2d::PointOnWhichSideOfLine(p, a, tolerance);
        break;
    default:
        // a is flattened and b offset before both are filleted, so the fillet sees edited lines.
        LmrLine2d::Make2d(a);
        LmrLine2d::Offset(b, in.Number(), in.Int(-1, 2));
        LmrLine2d::Fillet(a, b, in.Number(), arc);
        break;
    }
}

void Brep(FuzzInput& in)
{
    ON_3dPoint corners[8];
    for (ON_3dPoint& corner : corners)
        corner =
            in.Choice(4) == 0 ? in.Point() : ON_3dPoint(in.Int(0, 1), in.Int(0, 1), in.Int(0, 1));
    ON_Brep brep;
    // When ON_BrepBox refuses the corners, the step ends with nothing scaled.
    if (!ON_BrepBox(corners, &brep))
        return;
    ON_ClassArray<ON_NurbsCurve> curves;
    LmrBrep::GetEdgeCurves(brep, curves);
    // The same array is reused, so GetUniqueEdgeCurves starts from what GetEdgeCurves left in it.
    LmrBrep::GetUniqueEdgeCurves(brep, curves);
    LmrGeometry::Scale(brep, in.Vector(), in.Point());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // At most four routes per input.
    FuzzInput in(data, size, 4);
    // Each step draws a route; the loop ends when the steps or the bytes run out.
    while (in.NextStep())
    {
        switch (in.Choice(5))
        {
        case 0:
            Resample(in);
            break;
        case 1:
            Recognise(in);
            break;
        case 2:
            NurbsCurve(in);
            break;
        case 3:
            Lines(in);
            break;
        default:
            Brep(in);
            break;
        }
    }
    return 0;
}
