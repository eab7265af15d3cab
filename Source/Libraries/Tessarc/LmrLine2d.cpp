/*
 * Implements LmrLine2d's segment queries in the XY plane, measuring on x and y and ignoring or
 * flattening z. The queries build on LmrPoint2d comparisons, openNURBS line intersection and the
 * helpers in the unnamed namespace. The 3-D IntersectSegments overload first calls the 2-D one.
 * Fillet flattens both lines and finds their corner. It offsets each line toward the inside by the
 * radius with Offset, then intersects the offsets for the arc centre. All direction checks share
 * directionTolerance.
 */
#include "LmrLine2d.h"

#include "LmrGeoUtils.h"
#include "LmrLine.h"
#include "LmrPoint2d.h"

#include <cmath>

namespace
{
// This bounds each component of unit directions. Fillet also uses it on its unnormalised turn
// cross product.
const double directionTolerance = 1e-4;

// The line with z = 0 at both ends.
ON_Line Flattened(const ON_Line& line)
{
    ON_Line flat = line;
    LmrLine2d::Make2d(flat);
    return flat;
}

// The unit direction from `from` to `to` (zero for a line of no length).
ON_3dVector UnitDirection(const ON_Line& line)
{
    ON_3dVector direction = line.Direction();
    direction.Unitize();
    return direction;
}

// Whether the line still runs along the unit direction, within the tolerance in x and in y.
bool RunsAlong(const ON_Line& line, const ON_3dVector& direction)
{
    // Only x and y are compared. A reversed direction, such as (1, 0) against (-1, 0), differs by
    // 2 and fails.
    const ON_3dVector now = UnitDirection(line);
    return std::fabs(direction.x - now.x) <= directionTolerance &&
           std::fabs(direction.y - now.y) <= directionTolerance;
}
} // namespace

int LmrLine2d::Equal(const ON_Line& line1, const ON_Line& line2, int allowReversed,
                     double tolerance)
{
    if (LmrPoint2d::Equal(line1.from, line2.from, tolerance) &&
        LmrPoint2d::Equal(line1.to, line2.to, tolerance))
        return 1;
    if (allowReversed == 0)
        return 0;
    return LmrPoint2d::Equal(line1.from, line2.to, tolerance) &&
                   LmrPoint2d::Equal(line1.to, line2.from, tolerance)
               ? 1
               : 0;
}

double LmrLine2d::Distance(const ON_3dPoint& point, const ON_Line& line)
{
    // Exact equality on x and y: there is no direction to divide by.
    if (line.from.x == line.to.x && line.from.y == line.to.y)
        return LmrPoint2d::Distance(point, line.from);
    const double dx = line.to.x - line.from.x;
    const double dy = line.to.y - line.from.y;
    // The numerator is |cross product| of the direction and the offset to the point, twice the
    // triangle area; dividing by the base gives the height. Example: line (0,0)-(2,0), point
    // (1,3): |(0-3)·2 - 0| / 2 = 3.
    return std::fabs((line.from.y - point.y) * dx - dy * (line.from.x - point.x)) /
           std::sqrt(dx * dx + dy * dy);
}

int LmrLine2d::IntersectSegments(const ON_Line& segment1, const ON_Line& segment2, ON_2dPoint& out,
                                 int allowSharedEnds, double tolerance)
{
    // Shared ends are rejected on x and y alone, before any intersection is computed.
    if (allowSharedEnds == 0 && (LmrPoint2d::Equal(segment1.from, segment2.from, tolerance) ||
                                 LmrPoint2d::Equal(segment1.to, segment2.from, tolerance) ||
                                 LmrPoint2d::Equal(segment1.from, segment2.to, tolerance) ||
                                 LmrPoint2d::Equal(segment1.to, segment2.to, tolerance)))
        return 0;

    // Flattening makes ON_Intersect find the plan crossing; lines skew in space would otherwise
    // give only their nearest points.
    const ON_Line flat1 = Flattened(segment1);
    const ON_Line flat2 = Flattened(segment2);
    double t1 = 0.0;
    double t2 = 0.0;
    if (!ON_Intersect(flat1, flat2, &t1, &t2))
        return 0;
    // Strictly inside both: segments that touch at an end or end on each other do not cross.
    const ON_Interval inside(0.0, 1.0);
    // true selects the open interval, so parameters 0 and 1 are excluded.
    const bool openTest = true;
    if (!inside.Includes(t1, openTest) || !inside.Includes(t2, openTest))
        return 0;
    const ON_3dPoint crossing = flat1.PointAt(t1);
    out = ON_2dPoint(crossing.x, crossing.y);
    return 1;
}

int LmrLine2d::IntersectSegments(const ON_Line& segment1, const ON_Line& segment2,
                                 ON_3dPoint& pointOn1, ON_3dPoint& pointOn2, int allowSharedEnds,
                                 double tolerance)
{
    ON_2dPoint crossing;
    if (!IntersectSegments(segment1, segment2, crossing, allowSharedEnds, tolerance))
        return 0;

    // Each segment's parameter where it passes directly above or below the crossing comes from
    // meeting this unit-height vertical line; the vertical parameter is discarded.
    const ON_Line vertical(ON_3dPoint(crossing.x, crossing.y, 0.0),
                           ON_3dPoint(crossing.x, crossing.y, 1.0));
    double height = 0.0;
    double t = 0.0;
    if (!ON_Intersect(vertical, segment1, &height, &t))
        return 0;
    pointOn1 = segment1.PointAt(t);
    if (!ON_Intersect(vertical, segment2, &height, &t))
        return 0;
    pointOn2 = segment2.PointAt(t);
    return 1;
}

int LmrLine2d::PointOnSegment(const ON_3dPoint& point, const ON_Line& segment, double tolerance)
{
    // Distance is measured to the carrying line; the box test bounds the result to the segment.
    // Example: segment (0,0)-(4,0), point (5,0): distance 0, but x 5 lies outside 0..4, so 0.
    if (Distance(point, segment) > tolerance)
        return 0;
    const int inclusive = 1;
    return LmrGeoUtils::Between(point.x, segment.from.x, segment.to.x, inclusive) &&
                   LmrGeoUtils::Between(point.y, segment.from.y, segment.to.y, inclusive)
               ? 1
               : 0;
}

int LmrLine2d::PointOnWhichSideOfLine(const ON_3dPoint& point, const ON_Line& line,
                                      double tolerance)
{
    // The cross product is unnormalised, so the tolerance scales with the line's length. Example:
    // line (0,0)-(1,0), point (0,1): 1·1 - 0 = 1, so left (1).
    const double cross = (line.to.x - line.from.x) * (point.y - line.from.y) -
                         (line.to.y - line.from.y) * (point.x - line.from.x);
    if (std::fabs(cross) <= tolerance)
        return 0;
    return cross > 0.0 ? 1 : 2;
}

void LmrLine2d::Make2d(ON_Line& line)
{
    LmrLine::SetZ(line, 0.0);
}

void LmrLine2d::Offset(ON_Line& line, double distance, int side)
{
    if (side != 1 && side != 2)
        return;
    ON_3dVector direction = line.Direction();
    // z is dropped before Unitize so the shift is a plan distance. Example: direction (3,4) gives
    // (0.6,0.8); side 1, distance 5, moves by (-4, 3).
    direction.z = 0.0;
    direction.Unitize();
    // The direction turned a quarter turn about z: exactly (-y, x), as ON_3dVector::Rotate gives.
    const double along = side == 1 ? distance : -distance;
    const double dx = along * -direction.y;
    const double dy = along * direction.x;
    line.from.x += dx;
    line.from.y += dy;
    line.to.x += dx;
    line.to.y += dy;
}

int LmrLine2d::Fillet(ON_Line& line1, ON_Line& line2, double radius, ON_Arc& arc)
{
    // All results are put back at this z.
    const double z = line1.from.z;
    ON_Line in = Flattened(line1);
    ON_Line out = Flattened(line2);
    const ON_3dVector inDirection = UnitDirection(in);
    const ON_3dVector outDirection = UnitDirection(out);

    double t1 = 0.0;
    double t2 = 0.0;
    // Parallel lines have no corner.
    if (!ON_Intersect(in, out, &t1, &t2))
        return 0;
    const ON_3dPoint corner = in.PointAt(t1);
    in.to = corner;
    out.from = corner;
    // The corner must lie ahead of line1's start and before line2's end.
    if (!RunsAlong(in, inDirection) || !RunsAlong(out, outDirection))
        return 0;

    // The sign of the cross product of corner - start and end - start gives the turn. Example:
    // (0,0)->(10,0), then (10,0)->(10,10): 10·10 - 0·10 = 100 > 0, a left turn.
    const double turn = (corner.x - in.from.x) * (out.to.y - in.from.y) -
                        (corner.y - in.from.y) * (out.to.x - in.from.x);
    // Nearly collinear lines have no corner to round; the test is unnormalised, so it depends on
    // the lines' lengths.
    if (std::fabs(turn) <= directionTolerance)
        return 0;

    // Both offsets move towards the inside of the corner: left of a left turn, else right.
    const int side = turn > 0.0 ? 1 : 2;
    ON_Line inOffset = in;
    ON_Line outOffset = out;
    Offset(inOffset, radius, side);
    Offset(outOffset, radius, side);
    if (!ON_Intersect(inOffset, outOffset, &t1, &t2))
        return 0;
    // The centre lies radius away from both lines. Example above, radius 2: offsets y = 2 and x =
    // 8 give the centre (8,2), tangent points (8,0) and (10,2).
    const ON_3dPoint centre = inOffset.PointAt(t1);

    // The tangent points are the feet of the perpendiculars from the centre.
    in.to = in.ClosestPointTo(centre);
    out.from = out.ClosestPointTo(centre);
    // A tangent point behind line1's start or beyond line2's end turns the trimmed segment round.
    const double shortest = 1e-4;
    // Near-zero trims skip the direction test, where the unit direction means nothing; a tangent
    // point at line1's start is accepted.
    if (in.Length() > shortest && !RunsAlong(in, inDirection))
        return 0;
    if (out.Length() > shortest && !RunsAlong(out, outDirection))
        return 0;

    ON_3dVector towardsCorner = corner - centre;
    towardsCorner.Unitize();
    // The arc's midpoint lies on the bisector, radius from the centre toward the corner; in the
    // example (9.414, 0.586).
    ON_3dPoint middle = centre + radius * towardsCorner;
    middle.z = z;

    // The caller's lines are written only here, after every geometric check has passed.
    line1 = ON_Line(ON_3dPoint(in.from.x, in.from.y, z), ON_3dPoint(in.to.x, in.to.y, z));
    line2 = ON_Line(ON_3dPoint(out.from.x, out.from.y, z), ON_3dPoint(out.to.x, out.to.y, z));
    arc = ON_Arc(line1.to, middle, line2.from);
    return arc.IsValid() ? 1 : 0;
}
