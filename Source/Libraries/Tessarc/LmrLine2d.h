#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Line segments in the XY plane.
class TESSARC_API LmrLine2d
{
    TESSARC_CLASS_MEMBERS(LmrLine2d)

    // As LmrLine::Equal with distances on x and y.
    static int Equal(const ON_Line& line1, const ON_Line& line2, int allowReversed,
                     double tolerance);
    // The distance on x and y from the point to the line's carrying line (to `from` when the
    // ends share x and y).
    static double Distance(const ON_3dPoint& point, const ON_Line& line);
    // 1 with out the crossing on x and y when it lies strictly inside both segments; 0 for
    // touching, parallel or apart segments, and, when allowSharedEnds is 0, for segments with
    // ends within tolerance of each other. out untouched on 0.
    static int IntersectSegments(const ON_Line& segment1, const ON_Line& segment2, ON_2dPoint& out,
                                 int allowSharedEnds, double tolerance);
    // As the other overload; pointOn1 and pointOn2 are the points of each segment, in its own
    // z, above or below the crossing. On 0 pointOn1 may have been written.
    static int IntersectSegments(const ON_Line& segment1, const ON_Line& segment2,
                                 ON_3dPoint& pointOn1, ON_3dPoint& pointOn2, int allowSharedEnds,
                                 double tolerance);
    // 1 when the point lies within tolerance of the carrying line and between the ends' x and
    // y values (inclusive, without tolerance), else 0.
    static int PointOnSegment(const ON_3dPoint& point, const ON_Line& segment, double tolerance);
    // 0 when the cross product of the line's direction and the point's offset from `from` is
    // at most tolerance in magnitude, 1 when the point lies to the left, 2 to the right.
    static int PointOnWhichSideOfLine(const ON_3dPoint& point, const ON_Line& line,
                                      double tolerance);
    // Sets z of both ends to 0.
    static void Make2d(ON_Line& line);
    // Moves the line by distance along its left normal in the XY plane (side 1) or against it
    // (side 2); any other side leaves it; z is kept.
    static void Offset(ON_Line& line, double distance, int side);
    // Trims line1 (arriving at the corner) and line2 (leaving it) to the tangent points of a
    // fillet of the given radius, all ends at line1's start z, and sets arc to the fillet; 1
    // when the arc is valid. Returns 0 with all three untouched when the corner cannot be
    // filleted, and 0 after trimming when the arc is not valid (radius 0).
    static int Fillet(ON_Line& line1, ON_Line& line2, double radius, ON_Arc& arc);
};
