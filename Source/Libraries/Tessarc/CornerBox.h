#pragma once

// The box around the corners of a triangle or the ends of a segment, used by the mesh queries to
// pass over most faces and edges cheaply. Each answer is a proof about the exact test it stands
// in front of, never an approximation of it, so the queries find what the exact tests alone
// would find. A box with a corner that is not finite rules out nothing.

#include "opennurbs.h"

class CornerBox
{
public:
    CornerBox(const ON_3dPoint& a, const ON_3dPoint& b);
    CornerBox(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c);

    // False only when the inside test of the corners (LmrFacet::IsPointInsideFacet) must
    // return 0 for the point.
    bool InsideTestMayPass(const ON_3dPoint& point) const;
    // InsideTestMayPass for a point of which only the coordinates k with known[k] are known.
    bool InsideTestMayPass(const bool known[3], const ON_3dPoint& point) const;

    // A value that LmrLine::ClosestDistanceToSegment of the point and the segment between the
    // two corners (tolerance 1e-4) cannot fall below; 0 when nothing is known.
    double SegmentDistanceBound(const ON_3dPoint& point) const;
    // A value that LmrFacet::ClosestDistanceToPoint of the three corners and the point cannot
    // fall below; 0 when nothing is known (also for a badly shaped triangle).
    double FacetDistanceBound(const ON_3dPoint& point) const;

    // Points whose coordinates are all within this bound in magnitude are "bounded": a hit of a
    // line between bounded points on any plane is finite, so the inside test sees real numbers.
    static bool IsBounded(const ON_3dPoint& point);

private:
    double DistanceTo(const ON_3dPoint& point) const;
    double LowerBound(const ON_3dPoint& point, double reach) const;

    bool IsWellShaped() const;

    // The corners, the third repeating the second for a segment.
    ON_3dPoint m_corner[3];
    double m_min[3];
    double m_max[3];
    // How far outside the box the inside test can still pass.
    double m_margin;
    bool m_finite;
};
