/*
 * Answers point and line questions about the triangle a, b, c, and every inside decision goes
 * through the shared angle-sum test. PlaneHit finds where a line meets the plane of the corners,
 * and its parameter range picks out a full line, a ray or a segment; the intersect functions then
 * apply the inside test to that hit. ClosestDistanceToPoint returns the perpendicular height when
 * the foot passes the test, otherwise the nearest edge distance.
 */
#include "LmrFacet.h"

#include "FacetInsideTest.h"
#include "LmrLine.h"

#include <cmath>
#include <limits>

namespace
{
// The point where the line's carrying line meets the plane of a, b, c, when it is not parallel
// to the plane and its parameter lies in [lowest, highest]; otherwise false, hit untouched.
bool PlaneHit(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c, const ON_Line& line,
              double lowest, double highest, ON_3dPoint& hit)
{
    const ON_Plane plane(a, b, c);
    double t = 0.0;
    if (!ON_Intersect(line, plane, &t))
        return false;
    if (t < lowest || t > highest)
        return false;
    // hit is written before the inside test runs, so out holds the plane hit even when an
    // intersect function returns 0.
    hit = line.PointAt(t);
    return true;
}

const double infinity = std::numeric_limits<double>::infinity();
} // namespace

int LmrFacet::IsPointInsideFacet(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                                 const ON_3dPoint& p)
{
    return IsInsideByAngleSum(a, b, c, p);
}

int LmrFacet::IsPointOnFacet(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                             const ON_3dPoint& p, double tolerance)
{
    const ON_Plane plane(a, b, c);
    // A point farther than the tolerance from the plane is rejected before the angle test.
    if (std::fabs(plane.DistanceTo(p)) > tolerance)
        return 0;
    return IsPointInsideFacet(a, b, c, p);
}

int LmrFacet::IntersectLine(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                            const ON_Line& line, ON_3dPoint& out)
{
    return PlaneHit(a, b, c, line, -infinity, infinity, out) ? IsPointInsideFacet(a, b, c, out) : 0;
}

int LmrFacet::IntersectRay(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                           const ON_Line& ray, ON_3dPoint& out)
{
    return PlaneHit(a, b, c, ray, 0.0, infinity, out) ? IsPointInsideFacet(a, b, c, out) : 0;
}

int LmrFacet::IntersectSegment(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                               const ON_Line& segment, ON_3dPoint& out)
{
    return PlaneHit(a, b, c, segment, 0.0, 1.0, out) ? IsPointInsideFacet(a, b, c, out) : 0;
}

ON_3dPoint LmrFacet::Centroid(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c)
{
    return ON_3dPoint((a.x + b.x + c.x) / 3.0, (a.y + b.y + c.y) / 3.0, (a.z + b.z + c.z) / 3.0);
}

double LmrFacet::ClosestDistanceToPoint(const ON_3dPoint& a, const ON_3dPoint& b,
                                        const ON_3dPoint& c, const ON_3dPoint& p)
{
    const double tolerance = 1e-4;
    const ON_Plane plane(a, b, c);
    const double height = std::fabs(plane.DistanceTo(p));
    const ON_3dPoint foot = plane.ClosestPointTo(p);
    // Worked: for corners (0,0,0), (1,0,0), (0,1,0) and p = (0.2, 0.2, 5), the foot (0.2, 0.2, 0)
    // is inside and the result is 5. For p = (2, 0, 0) the foot fails, and edges a-b and b-c both
    // give 1. A NaN distance fails the comparison and falls through to the edges.
    if (std::fabs(plane.DistanceTo(foot)) <= tolerance && IsPointInsideFacet(a, b, c, foot))
        return height;

    // If no edge distance compares below this, as when all are NaN, the largest double is
    // returned.
    double nearest = std::numeric_limits<double>::max();
    for (const ON_Line& edge : {ON_Line(a, b), ON_Line(b, c), ON_Line(c, a)})
    {
        const double distance = LmrLine::ClosestDistanceToSegment(p, edge, tolerance);
        if (distance < nearest)
            nearest = distance;
    }
    return nearest;
}
