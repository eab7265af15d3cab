#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Resampling of lines, polylines and curves into points; recognition of lines, arcs,
// circles and polylines among curves.
class TESSARC_API LmrCurve
{
    TESSARC_CLASS_MEMBERS(LmrCurve)

    // Appends points evenly spaced from `from` to `to`, at most maxDist apart (the two ends
    // alone when maxDist covers the line). 0 with a message, nothing appended, for maxDist <= 0,
    // an invalid line, or a maxDist so small that the points would not fit an int count.
    static int ExtractPointsFromLine(const ON_Line& line, ON_3dPointArray& out, double maxDist);
    // Appends the start, the corners sharper than angle (degrees) at least minDist past the last
    // kept point, the subdivisions of every stretch of maxDist or more, and the final vertex.
    // 0 with a message, nothing appended, for maxDist <= 0 or a point that is not valid (unset,
    // NaN or infinite); an empty polyline appends nothing.
    // A stretch whose points ExtractPointsFromLine cannot count ends the walk with its message.
    static int ExtractPointsFromPolyline(const ON_Polyline& polyline, ON_3dPointArray& out,
                                         double maxDist, double minDist, double angle);
    // Appends samples at most maxDist apart in arc length, closer where the tangent turns by more
    // than angle (degrees), then the end point; a degree-1 curve goes as the polyline of its
    // control points. 0 with a message, nothing appended, for maxDist <= 0 or minDist <= 0, or a
    // minDist so small that the steps along the curve would not fit an int count.
    static int ExtractPointsFromNurbsCurve(const ON_NurbsCurve& curve, ON_3dPointArray& out,
                                           double maxDist, double minDist, double angle);
    // Resamples a line, polyline, poly curve (segment by segment) or any other curve (through
    // its NURBS form) with the functions above; passes on their result and message. A null curve
    // gives 0.
    static int ExtractPointsFromCurve(const ON_Curve* curve, ON_3dPointArray& out, double maxDist,
                                      double minDist, double angle);
    // Appends the polyline's points, without the closing point of a closed polyline.
    static void AddPolylineToPointArray(const ON_Polyline& polyline,
                                        ON_SimpleArray<ON_3dPoint>& out);
    // Appends one line per segment of the polyline.
    static void AddPolylineToLineArray(const ON_Polyline& polyline, ON_ClassArray<ON_Line>& out);

    // 1 with out the line from start to end when the curve is linear within 1e-12; else 0, out
    // untouched.
    static int IsLine(const ON_Curve* curve, ON_Line& out);
    // As IsLine, replacing only the line held by out.
    static int IsLineCurve(const ON_Curve* curve, ON_LineCurve& out);
    // 1 when the curve is a circle within 1e-12, with out that circle; else 0, out untouched.
    static int IsCircle(const ON_Curve* curve, ON_Circle& out);
    // The curve's own arc test with 1e-12 into out: 1 or 0, out as that test left it.
    static int IsArc(const ON_Curve* curve, ON_Arc& out);
    // As IsArc, replacing only the arc held by out, and only on 1.
    static int IsArcCurve(const ON_Curve* curve, ON_ArcCurve& out);
    // 1 with out replaced by the polyline's points when the curve has degree 1 (its control
    // points) or reports itself a polyline; else 0, out untouched.
    static int IsPolyline(const ON_Curve* curve, ON_Polyline& out);
    // As IsPolyline, replacing only the point list held by out.
    static int IsPolylineCurve(const ON_Curve* curve, ON_PolylineCurve& out);
};
