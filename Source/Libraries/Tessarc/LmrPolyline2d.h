#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Polylines in the XY plane: offset, first crossing, flattening. Only x and y are read; z is
// never changed except by Make2d. No function writes the last-error text.
class TESSARC_API LmrPolyline2d
{
    TESSARC_CLASS_MEMBERS(LmrPolyline2d)

    // Moves every vertex by exactly distance along the left normal of its corner's bisector
    // (side 1) or the right one (side 2); a closed polyline stays closed, a vertex where the
    // polyline doubles back or a lone vertex stays. 1 done (also for distance 0 and any side);
    // 0 with the polyline unchanged for a side other than 1 or 2.
    static int Offset(ON_Polyline& polyline, double distance, int side);

    // 1 at the first polyline segment that the segment crosses properly in XY: crossed is that
    // segment, onPolyline and onSegment its and the segment's points above the crossing, each
    // with its own z. 0 when none crosses, with the outputs unwritten.
    static int IntersectSegment(const ON_Polyline& polyline, const ON_Line& segment,
                                ON_Line& crossed, ON_3dPoint& onPolyline, ON_3dPoint& onSegment,
                                int allowSharedEnds, double tolerance);

    // 1 at the first polyline segment that the segment crosses properly in XY, with the
    // crossing in point; 0 when none crosses, with point unwritten.
    static int IntersectSegment(const ON_Polyline& polyline, const ON_Line& segment,
                                ON_2dPoint& point, int allowSharedEnds, double tolerance);

    // Sets the z of every vertex to 0. Always 1.
    static int Make2d(ON_Polyline& polyline);
};
