#include "LmrPolygon2d.h"

#include "LmrFacet2d.h"
#include "LmrLine2d.h"
#include "LmrPolyline.h"
#include "LmrPolyline2d.h"

#include <cmath>

namespace
{
// Point classification codes.
constexpr int PointInside = 0;
constexpr int PointOnBoundary = 1;
constexpr int PointOutside = 2;

// Segment classification codes.
constexpr int SegmentInside = 0;
constexpr int SegmentIsEdge = 1;
constexpr int SegmentOutside = 2;
constexpr int SegmentInsideTouching = 3;
constexpr int SegmentOutsideTouching = 4;
constexpr int SegmentCrossing = 5;

// Orientation codes.
constexpr int Clockwise = 0;
constexpr int CounterClockwise = 1;
constexpr int NoOrientation = 2;

// The segment code from the point codes of its two ends, once no edge is crossed properly.
// Both ends on the boundary need a closer look and are not read from here.
constexpr int SegmentCodeOfEnds[3][3] = {
    {SegmentInside, SegmentInsideTouching, SegmentCrossing},
    {SegmentInsideTouching, SegmentInsideTouching, SegmentOutsideTouching},
    {SegmentCrossing, SegmentOutsideTouching, SegmentOutside},
};
} // namespace

int LmrPolygon2d::PointOnPolygon(const ON_3dPoint& point, const ON_Polyline& polygon,
                                 double tolerance)
{
    for (int i = 1; i < polygon.Count(); ++i)
    {
        if (LmrLine2d::PointOnSegment(point, ON_Line(polygon[i - 1], polygon[i]), tolerance))
            return 1;
    }
    return 0;
}

int LmrPolygon2d::IsSegment(const ON_Line& segment, const ON_Polyline& polygon, int allowReversed,
                            double tolerance)
{
    for (int i = 1; i < polygon.Count(); ++i)
    {
        if (LmrLine2d::Equal(segment, ON_Line(polygon[i - 1], polygon[i]), allowReversed,
                             tolerance))
            return 1;
    }
    return 0;
}

int LmrPolygon2d::PointAndPolygon(const ON_3dPoint& point, const ON_Polyline& polygon,
                                  double tolerance)
{
    if (PointOnPolygon(point, polygon, tolerance))
        return PointOnBoundary;

    // Crossings of the horizontal ray to the right of the point, over the corners without the
    // closing vertex. Half-open: an edge counts when exactly one end lies strictly above the
    // point, so a corner at the point's height is counted once and horizontal edges never.
    const int corners = polygon.Count() - 1;
    bool inside = false;
    for (int i = 0, j = corners - 1; i < corners; j = i++)
    {
        const ON_3dPoint& a = polygon[i];
        const ON_3dPoint& b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (point.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? PointInside : PointOutside;
}

int LmrPolygon2d::SegmentAndPolygon(const ON_Line& segment, const ON_Polyline& polygon,
                                    double tolerance)
{
    ON_2dPoint crossing;
    for (int i = 1; i < polygon.Count(); ++i)
    {
        if (LmrLine2d::IntersectSegments(segment, ON_Line(polygon[i - 1], polygon[i]), crossing, 0,
                                         tolerance))
            return SegmentCrossing;
    }

    const int start = PointAndPolygon(segment.from, polygon, tolerance);
    const int end = PointAndPolygon(segment.to, polygon, tolerance);
    if (start != PointOnBoundary || end != PointOnBoundary)
        return SegmentCodeOfEnds[start][end];

    // Both ends on the boundary: an edge, a chord through the inside, or one outside.
    if (IsSegment(segment, polygon, 1, tolerance))
        return SegmentIsEdge;
    const ON_3dPoint middle((segment.from.x + segment.to.x) * 0.5,
                            (segment.from.y + segment.to.y) * 0.5, 0.0);
    return PointAndPolygon(middle, polygon, tolerance) == PointInside ? SegmentInsideTouching
                                                                      : SegmentOutsideTouching;
}

int LmrPolygon2d::IsConvex(const ON_Polyline& polygon, int allowCollinear, double tolerance)
{
    // The corner triples run on past the closing vertex to vertex 1, so that the corner at
    // vertex 0 is the last one looked at.
    const int count = polygon.Count();
    int sense = 0; // 1 left, -1 right, 0 not fixed yet
    for (int i = 0; i <= count - 2; ++i)
    {
        const ON_3dPoint& a = polygon[i];
        const ON_3dPoint& b = polygon[i + 1];
        const ON_3dPoint& t = polygon[i == count - 2 ? 1 : i + 2];
        const double cross = (b.x - a.x) * (t.y - a.y) - (t.x - a.x) * (b.y - a.y);
        if (std::fabs(cross) <= tolerance)
        {
            if (!allowCollinear)
                return 0;
            continue;
        }
        const int turn = cross > 0.0 ? 1 : -1;
        if (sense == 0)
            sense = turn;
        else if (turn != sense)
            return 0;
    }
    return 1;
}

double LmrPolygon2d::Area(const ON_Polyline& polygon)
{
    // The shoelace sum over vertices 1 to n-1, with vertex 1 standing after the last.
    const int count = polygon.Count();
    double sum = 0.0;
    for (int i = 1; i < count; ++i)
    {
        const double nextY = polygon[i + 1 < count ? i + 1 : 1].y;
        sum += polygon[i].x * (nextY - polygon[i - 1].y);
    }
    return 0.5 * sum;
}

int LmrPolygon2d::Orientation(const ON_Polyline& polygon)
{
    const double area = Area(polygon);
    if (area < 0.0)
        return Clockwise;
    if (area > 0.0)
        return CounterClockwise;
    return NoOrientation;
}

int LmrPolygon2d::FacetUnderPolygon(const ON_Polyline& polygon, const ON_3dPoint& a,
                                    const ON_3dPoint& b, const ON_3dPoint& c, double tolerance)
{
    if (PointAndPolygon(a, polygon, tolerance) == PointInside ||
        PointAndPolygon(b, polygon, tolerance) == PointInside ||
        PointAndPolygon(c, polygon, tolerance) == PointInside)
        return 1;

    ON_2dPoint crossing;
    if (LmrPolyline2d::IntersectSegment(polygon, ON_Line(a, b), crossing, 0, tolerance) ||
        LmrPolyline2d::IntersectSegment(polygon, ON_Line(b, c), crossing, 0, tolerance) ||
        LmrPolyline2d::IntersectSegment(polygon, ON_Line(c, a), crossing, 0, tolerance))
        return 1;

    // No corner inside and no side across the boundary: the triangle overlaps only if it holds
    // the whole polygon or has every corner on its boundary; the polygon's mean point tells.
    return LmrFacet2d::IsPointInsideFacet(a, b, c, LmrPolyline::Average(polygon)) ? 1 : 0;
}
