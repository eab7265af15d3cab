#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Line segments in space.
class TESSARC_API LmrLine
{
    TESSARC_CLASS_MEMBERS(LmrLine)

    // Sets every coordinate of both ends to ON_UNSET_VALUE.
    static void Unset(ON_Line& line);
    // 1 when the ends match within tolerance, also in reverse order when allowReversed is
    // nonzero; else 0.
    static int Equal(const ON_Line& line1, const ON_Line& line2, int allowReversed,
                     double tolerance);
    // 1 with out the point of line1's carrying line nearest to line2's; 0 for parallel lines,
    // out untouched.
    static int Intersect(const ON_Line& line1, const ON_Line& line2, ON_3dPoint& out);
    // 1 when the segment's nearest point to the point lies within tolerance of it, else 0.
    static int IsPointOnSegment(const ON_3dPoint& point, const ON_Line& segment, double tolerance);
    // The projection of the point onto the carrying line when that lies on the segment within
    // tolerance, else the end nearer to the projection.
    static ON_3dPoint ClosestPointToSegment(const ON_3dPoint& point, const ON_Line& segment,
                                            double tolerance);
    // The distance from the point to ClosestPointToSegment.
    static double ClosestDistanceToSegment(const ON_3dPoint& point, const ON_Line& segment,
                                           double tolerance);
    // (from + to) * 0.5.
    static ON_3dPoint MidPoint(const ON_Line& segment);
    // Replaces out by points evenly spaced from `from` to `to`, at most spacing apart; returns
    // their count (2 when spacing covers the segment, 0 for a spacing of zero or below).
    static int ExtractPoints(const ON_Line& segment, double spacing, ON_3dPointArray& out);
    // 1 with out the line of a line curve, or the chord of a degree-1 NURBS curve; else 0,
    // out untouched.
    static int GetLineFromGeometry(const ON_Geometry* geometry, ON_Line& out);
    // Gives both ends the z value.
    static void SetZ(ON_Line& line, double z);
    // Appends every line of source to target, in order.
    static void AppendLines(ON_ClassArray<ON_Line>& target, const ON_ClassArray<ON_Line>& source);
};
