#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// A closed polyline as a polygon in the XY plane: classification, convexity, area,
// orientation. Only x and y are read; closure is assumed, never tested. No function writes the
// last-error text.
class TESSARC_API LmrPolygon2d
{
    TESSARC_CLASS_MEMBERS(LmrPolygon2d)

    // 1 when the point lies on an edge: within tolerance of its line and inside the box of its
    // ends with no tolerance; else 0.
    static int PointOnPolygon(const ON_3dPoint& point, const ON_Polyline& polygon,
                              double tolerance);

    // 1 when some edge equals the segment by LmrLine2d::Equal, else 0.
    static int IsSegment(const ON_Line& segment, const ON_Polyline& polygon, int allowReversed,
                         double tolerance);

    // 0 inside, 1 on the boundary, 2 outside (also for fewer than two vertices). Off the
    // boundary the corners 0 to n-2 are crossed with the half-open rule: a corner at the point's
    // height counts as below it.
    static int PointAndPolygon(const ON_3dPoint& point, const ON_Polyline& polygon,
                               double tolerance);

    // 0 inside, 1 an edge, 2 outside, 3 inside touching the boundary, 4 outside touching it,
    // 5 crossing it; only proper crossings of an edge count as crossings.
    static int SegmentAndPolygon(const ON_Line& segment, const ON_Polyline& polygon,
                                 double tolerance);

    // 1 when every corner turns the same way; corners within tolerance of straight make it
    // not convex, or are passed over when allowCollinear is nonzero. 1 for n <= 1.
    static int IsConvex(const ON_Polyline& polygon, int allowCollinear, double tolerance);

    // The signed area, counter-clockwise positive; 0 for fewer than two vertices.
    static double Area(const ON_Polyline& polygon);

    // 0 clockwise, 1 counter-clockwise, 2 neither (zero area).
    static int Orientation(const ON_Polyline& polygon);

    // 1 when the triangle abc overlaps the polygon: a corner strictly inside, a side properly
    // crossing the boundary, or the polygon's mean point in the triangle; else 0.
    static int FacetUnderPolygon(const ON_Polyline& polygon, const ON_3dPoint& a,
                                 const ON_3dPoint& b, const ON_3dPoint& c, double tolerance);
};
