#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

class LmrMesh;

// One triangle in space given by three corners: point inside and on, intersection with lines,
// rays and segments, centroid, distance to a point.
class TESSARC_API LmrFacet
{
    TESSARC_CLASS_MEMBERS(LmrFacet)

    // 1 when p lies within tolerance of the plane of a, b, c and passes the inside test
    // (which sees p itself, not its projection), else 0.
    static int IsPointOnFacet(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                              const ON_3dPoint& p, double tolerance);
    // 1 when the infinite line meets the triangle; out is the plane hit whenever the line is
    // not parallel to the plane, also when the hit lies outside the triangle.
    static int IntersectLine(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                             const ON_Line& line, ON_3dPoint& out);
    // As IntersectLine for the ray from line.from through line.to (parameter 0 included);
    // out untouched when the plane hit lies behind the start.
    static int IntersectRay(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                            const ON_Line& ray, ON_3dPoint& out);
    // As IntersectLine for the segment, both ends included; out untouched when the plane hit
    // lies beyond an end.
    static int IntersectSegment(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                                const ON_Line& segment, ON_3dPoint& out);
    // (a + b + c) / 3.
    static ON_3dPoint Centroid(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c);
    // The distance from p to the triangle: its height over the plane when it projects inside,
    // else the distance to the nearest edge.
    static double ClosestDistanceToPoint(const ON_3dPoint& a, const ON_3dPoint& b,
                                         const ON_3dPoint& c, const ON_3dPoint& p);

private:
    // The mesh queries share the inside test; no other class reaches it.
    friend class LmrMesh;

    // 1 when p lies within 1e-4 of a corner or the angles that the corners subtend at p add up
    // to 360 degrees within 1e-4, else 0.
    static int IsPointInsideFacet(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                                  const ON_3dPoint& p);
};
