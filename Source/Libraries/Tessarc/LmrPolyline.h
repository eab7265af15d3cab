#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Polylines in space. Segment i joins vertex i to vertex i+1; a closed polyline repeats its
// first vertex as its last. No function writes the last-error text.
class TESSARC_API LmrPolyline
{
    TESSARC_CLASS_MEMBERS(LmrPolyline)

    // 1 at the first segment that LmrLine::Equal finds equal to the segment, else 0.
    static int IsSegment(const ON_Line& segment, const ON_Polyline& polyline, int allowReversed,
                         double tolerance);

    // Removes every inner vertex where the polyline turns by at most angleTolerance degrees,
    // measured from the last vertex kept; the first and last vertex always stay. Always 1.
    static int MergeCollinearSegments(ON_Polyline& polyline, double angleTolerance);

    // 1 when every vertex has |z| <= tolerance (also for an empty polyline), else 0.
    static int Is2d(const ON_Polyline& polyline, double tolerance);

    // Moves every vertex within 1e-4 of from onto to, then drops exact duplicates of a
    // neighbour; 1 when a vertex moved, else 0 with the polyline unchanged. The tolerance
    // argument takes no part in the match.
    static int MoveVertexTo(ON_Polyline& polyline, const ON_3dPoint& from, const ON_3dPoint& to,
                            double tolerance);

    // Empties out and fills it with every segment cut into equal steps no longer than spacing,
    // shared vertices once; returns the point count. A segment that yields no points (spacing
    // <= 0) adds none, so no segment at all, or no points from the last, ends without a final
    // point.
    static int ExtractPoints(const ON_Polyline& polyline, double spacing, ON_3dPointArray& out);

    // The mean of every vertex but the last (the closing vertex of a polygon); not a number
    // for fewer than two vertices.
    static ON_3dPoint Average(const ON_Polyline& polyline);

    // Appends vertex 0 to a valid open polyline and returns 1; 0 with the polyline unchanged
    // when it is not valid or already closed.
    static int Close(ON_Polyline& polyline);

    // Sets the z of every vertex.
    static void SetZ(ON_Polyline& polyline, double z);

    // Copies the polyline of a polyline curve, or the control points of any other degree-1
    // curve, into out and returns 1; 0 with out unchanged for a null curve, another degree, or
    // a degree-1 curve that has no NURBS form.
    static int GetPolylineFromCurve(const ON_Curve* curve, ON_Polyline& out);

    // 1 when the point lies within tolerance of some segment (a zero-length segment is its
    // single point), else 0.
    static int IsPointOnPolyline(const ON_3dPoint& point, const ON_Polyline& polyline,
                                 double tolerance);
};
