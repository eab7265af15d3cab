/*
 * Table-driven tests fix the results of the LmrPolygon2d queries on plane polygons. They cover
 * point classification with its tolerance and half-open crossing rule, edge and segment
 * classification, convexity, signed area with orientation, and triangle overlap. Each test builds
 * a vector of named cases from the shared fixtures and the polygons below, then loops over them
 * under SCOPED_TRACE so that a failing check names its case. Several cases give z other values to
 * show that only x and y count.
 */
#include "LmrPolygon2d.h"

#include "PolylineFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Passed to every call that takes a tolerance unless a test needs another value; it is wide enough
// to catch the 5e-5 offsets below and narrow enough to miss the 5e-4 ones.
constexpr double Tolerance = 1e-4;

// Its hypotenuse runs from (4,0) to (0,3).
const ON_Polyline RightTriangle = MakePolyline({{0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {0, 0, 0}});

// Concave: a square with a notch cut down to (1,1) from its top side.
const ON_Polyline Notched =
    MakePolyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 1, 0}, {0, 2, 0}, {0, 0, 0}});

// A square whose bottom edge dips to a corner (2,1) halfway: corners at the heights 0, 1 and 3.
const ON_Polyline Valley =
    MakePolyline({{0, 0, 0}, {2, 1, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}, {0, 0, 0}});

// Each case is checked by two functions: PointOnPolygon gives 1 on the boundary and 0 otherwise,
// and PointAndPolygon gives 0 inside, 1 on the boundary and 2 outside; onPolygon and expected hold
// the two answers.
TEST(LmrPolygon2dPointAndPolygon, ClassifiesInsideOnAndOutside)
{
    struct Case
    {
        std::string name;
        ON_Polyline polygon;
        ON_3dPoint point;
        int onPolygon;
        int expected;
    };
    const std::vector<Case> cases = {
        {"centre of the square", UnitSquare(), {0.5, 0.5, 0}, 0, 0},
        {"on the right edge", UnitSquare(), {1, 0.5, 0}, 1, 1},
        {"right of the square", UnitSquare(), {2, 0.5, 0}, 0, 2},
        {"on a corner", UnitSquare(), {1, 1, 0}, 1, 1},
        {"clockwise square, centre", ClockwiseUnitSquare(), {0.5, 0.5, 0}, 0, 0},
        {"z is not read", UnitSquare(), {0.5, 0.5, 9}, 0, 0},
        {"within tolerance of a slanted edge", RightTriangle, {2, 1.5 - 5e-5, 0}, 1, 1},
        {"beyond tolerance of a slanted edge", RightTriangle, {2, 1.5 - 5e-4, 0}, 0, 0},
        // The box of an edge parallel to an axis has no tolerance: close by is not on it, and
        // the crossing count decides.
        {"5e-5 inside the right edge", UnitSquare(), {1 - 5e-5, 0.5, 0}, 0, 0},
        {"1e-6 above the bottom edge", UnitSquare(), {0.5, 1e-6, 0}, 0, 0},
        {"1e-6 below the bottom edge", UnitSquare(), {0.5, -1e-6, 0}, 0, 2},
        {"in the notch", Notched, {1, 1.5, 0}, 0, 2},
        {"below the notch", Notched, {1, 0.5, 0}, 0, 0},
        {"too few vertices", MakePolyline({{0, 0, 0}}), {0, 0, 0}, 0, 2},
        {"no vertex", ON_Polyline(), {0, 0, 0}, 0, 2},
        // The ring is closed from the last corner back to vertex 0, whatever the last vertex.
        {"open polyline read as closed",
         MakePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {7, 7, 0}}),
         {0.5, 0.5, 0},
         0,
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every row with onPolygon 1 also expects 1 from PointAndPolygon, so the two functions
        // must agree on what the boundary is.
        EXPECT_EQ(LmrPolygon2d::PointOnPolygon(c.point, c.polygon, Tolerance), c.onPolygon);
        EXPECT_EQ(LmrPolygon2d::PointAndPolygon(c.point, c.polygon, Tolerance), c.expected);
    }
}

TEST(LmrPolygon2dPointAndPolygon, CountsCornersAtThePointsHeightHalfOpen)
{
    // Points left of the polygon whose rightward ray runs through corners or along edges; a
    // closed rule on both ends of an edge would count the corner twice or not at all.
    struct Case
    {
        std::string name;
        ON_Polyline polygon;
        ON_3dPoint point;
        int expected;
    };
    // In Valley the ray from (-1,1) meets the left side at (0,1), the corner (2,1) whose two edges
    // both lie below, and the right side at (4,1). The corner adds an even count and the two sides
    // keep it even, so the point is outside. From (1,1) only the corner and the right side remain,
    // so the count is odd and the point is inside.
    const std::vector<Case> cases = {
        {"level with the bottom edge", UnitSquare(), {-1, 0, 0}, 2},
        {"level with the top edge", UnitSquare(), {-1, 1, 0}, 2},
        {"level with a valley corner, outside", Valley, {-1, 1, 0}, 2},
        {"level with a valley corner, left of it", Valley, {1, 1, 0}, 0},
        {"level with a valley corner, right of it", Valley, {3, 1, 0}, 0},
        {"level with the notch corner, left", Notched, {-1, 1, 0}, 2},
        {"level with the notch corner, inside", Notched, {0.5, 1, 0}, 0},
        {"level with the notch tips, between", Notched, {1, 2, 0}, 2},
        {"level with a peak corner",
         MakePolyline({{0, 0, 0}, {4, 0, 0}, {2, 2, 0}, {0, 0, 0}}),
         {-1, 2, 0},
         2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LmrPolygon2d::PointAndPolygon(c.point, c.polygon, Tolerance), c.expected);
    }
}

TEST(LmrPolygon2dPointAndPolygon, LeavesBoundaryPointsToTheHalfOpenRuleWithoutTolerance)
{
    // A negative tolerance puts no point on the boundary, so the crossing count alone decides:
    // a corner at the point's height counts as below it, and an edge met exactly at the point
    // is not to its right. The bottom and left sides come out inside, the top and right ones
    // outside.
    struct Case
    {
        std::string name;
        ON_3dPoint point;
        int expected;
    };
    // At the bottom side (0.5,0) the right edge runs from (1,0), which counts as below, to (1,1)
    // above, so it crosses once to the right of the point. The bottom edge, with both ends at that
    // height, never crosses, so the count is odd and the point is inside. At the top side (0.5,1)
    // both ends of the right edge count as below, no edge crosses, and the point is outside.
    const std::vector<Case> cases = {
        {"bottom side", {0.5, 0, 0}, 0},     {"left side", {0, 0.5, 0}, 0},
        {"top side", {0.5, 1, 0}, 2},        {"right side", {1, 0.5, 0}, 2},
        {"lower left corner", {0, 0, 0}, 0}, {"lower right corner", {1, 0, 0}, 2},
        {"upper left corner", {0, 1, 0}, 2}, {"upper right corner", {1, 1, 0}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // With a negative tolerance not even a corner is reported as on the polygon.
        EXPECT_EQ(LmrPolygon2d::PointOnPolygon(c.point, UnitSquare(), -1.0), 0);
        EXPECT_EQ(LmrPolygon2d::PointAndPolygon(c.point, UnitSquare(), -1.0), c.expected);
    }
}

// IsSegment returns 1 when the line matches an edge in x and y, including the closing edge back to
// vertex 0. Third argument 0 demands the polygon's own direction, so the reversed right edge
// fails, while 1 accepts either direction; the diagonal matches no edge.
TEST(LmrPolygon2dIsSegment, FindsEdgesInThePlane)
{
    const ON_Polyline square = UnitSquare();
    EXPECT_EQ(LmrPolygon2d::IsSegment(ON_Line({1, 0, 0}, {1, 1, 0}), square, 0, Tolerance), 1);
    EXPECT_EQ(LmrPolygon2d::IsSegment(ON_Line({1, 1, 5}, {1, 0, -5}), square, 1, Tolerance), 1);
    EXPECT_EQ(LmrPolygon2d::IsSegment(ON_Line({1, 1, 0}, {1, 0, 0}), square, 0, Tolerance), 0);
    EXPECT_EQ(LmrPolygon2d::IsSegment(ON_Line({0, 0, 0}, {1, 1, 0}), square, 1, Tolerance), 0);
    EXPECT_EQ(LmrPolygon2d::IsSegment(ON_Line({0, 1, 0}, {0, 0, 0}), square, 0, Tolerance), 1);
}

// Each row ties one arrangement of segment and square, or the notched square, to a code from 0 to
// 5, so a change in classification shows as the rows it breaks. The two rows with both ends
// outside that run through corners or along an edge expect 2. The row crossing the square through
// the middle of two sides expects 5.
TEST(LmrPolygon2dSegmentAndPolygon, GivesEachSegmentCode)
{
    struct Case
    {
        std::string name;
        ON_Polyline polygon;
        ON_Line segment;
        int expected;
    };
    const std::vector<Case> cases = {
        {"inside", UnitSquare(), {{0.25, 0.25, 0}, {0.75, 0.75, 0}}, 0},
        {"an edge", UnitSquare(), {{0, 0, 0}, {1, 0, 0}}, 1},
        {"an edge reversed", UnitSquare(), {{0, 1, 0}, {1, 1, 0}}, 1},
        {"the closing edge", UnitSquare(), {{0, 1, 0}, {0, 0, 0}}, 1},
        {"outside", UnitSquare(), {{2, 2, 0}, {3, 3, 0}}, 2},
        {"through two corners, ends outside", UnitSquare(), {{-1, -1, 0}, {2, 2, 0}}, 2},
        {"along an edge and beyond, ends outside", UnitSquare(), {{-1, 0, 0}, {2, 0, 0}}, 2},
        {"the diagonal", UnitSquare(), {{0, 0, 0}, {1, 1, 0}}, 3},
        {"from the boundary inwards", UnitSquare(), {{0, 0.5, 0}, {0.5, 0.5, 0}}, 3},
        {"from inside to the boundary", UnitSquare(), {{0.5, 0.5, 0}, {1, 0.5, 0}}, 3},
        {"from a corner outwards", UnitSquare(), {{0, 0, 0}, {-1, -1, 0}}, 4},
        {"from outside to a corner", UnitSquare(), {{-1, -1, 0}, {0, 0, 0}}, 4},
        {"part of an edge", UnitSquare(), {{0.25, 0, 0}, {0.75, 0, 0}}, 4},
        {"across the notch", Notched, {{0, 2, 0}, {2, 2, 0}}, 4},
        {"across the square", UnitSquare(), {{-1, 0.5, 0}, {2, 0.5, 0}}, 5},
        {"from inside out", UnitSquare(), {{0.5, 0.5, 0}, {0.5, 3, 0}}, 5},
        {"from inside out through a corner", UnitSquare(), {{0.5, 0.5, 0}, {2, 2, 0}}, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LmrPolygon2d::SegmentAndPolygon(c.segment, c.polygon, Tolerance), c.expected);
    }
}

// A vertex lying on a straight side fails only the strict call, wherever it sits in the ring,
// including the start and the closing side. Direction does not matter, and one vertex or none
// counts as convex.
TEST(LmrPolygon2dIsConvex, TellsConvexFromConcave)
{
    struct Case
    {
        std::string name;
        ON_Polyline polygon;
        int strict;    // allowCollinear 0
        int collinear; // allowCollinear 1
    };
    const std::vector<Case> cases = {
        {"counter-clockwise square", UnitSquare(), 1, 1},
        {"clockwise square", ClockwiseUnitSquare(), 1, 1},
        {"triangle", RightTriangle, 1, 1},
        {"notched square", Notched, 0, 0},
        {"extra vertex on the first side",
         MakePolyline({{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}), 0, 1},
        {"extra vertex on the third side",
         MakePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.5, 1, 0}, {0, 1, 0}, {0, 0, 0}}), 0, 1},
        {"extra vertex on the closing side",
         MakePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0.5, 0}, {0, 0, 0}}), 0, 1},
        {"starting in the middle of a side",
         MakePolyline({{0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {0.5, 0, 0}}), 0,
         1},
        {"all in line", MakePolyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}}), 0, 1},
        {"one vertex", MakePolyline({{0, 0, 0}}), 1, 1},
        {"no vertex", ON_Polyline(), 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LmrPolygon2d::IsConvex(c.polygon, 0, Tolerance), c.strict);
        EXPECT_EQ(LmrPolygon2d::IsConvex(c.polygon, 1, Tolerance), c.collinear);
    }
}

TEST(LmrPolygon2dIsConvex, CornersWithinToleranceCountAsStraight)
{
    // The dent at (1, 2.5e-5) turns the wrong way with a cross product of -5e-5: straight
    // within a tolerance of 1e-4, a turn against the others within 1e-5.
    const ON_Polyline slightlyConcave =
        MakePolyline({{0, 0, 0}, {1, 2.5e-5, 0}, {2, 0, 0}, {1, 1, 0}, {0, 0, 0}});
    // Collinear corners are allowed here, so a dent within tolerance leaves the polygon convex;
    // the strict call then refuses that same straight corner.
    EXPECT_EQ(LmrPolygon2d::IsConvex(slightlyConcave, 1, 1e-4), 1);
    EXPECT_EQ(LmrPolygon2d::IsConvex(slightlyConcave, 0, 1e-4), 0);
    // At 1e-5 the dent is a real turn against the other corners even though collinear corners are
    // allowed.
    EXPECT_EQ(LmrPolygon2d::IsConvex(slightlyConcave, 1, 1e-5), 0);
}

// Area is the signed area in x and y, positive when counter-clockwise, and Orientation maps its
// sign to 1 or 0, or to 2 for zero area. The notched square gives 4 minus the notch triangle
// (2,2), (1,1), (0,2) of area 1, so 3. The off-origin square has side 2 and runs clockwise, giving
// -4 whatever its z values.
TEST(LmrPolygon2dArea, IsSignedCounterClockwisePositive)
{
    struct Case
    {
        std::string name;
        ON_Polyline polygon;
        double area;
        int orientation;
    };
    const std::vector<Case> cases = {
        {"counter-clockwise square", UnitSquare(), 1.0, 1},
        {"clockwise square", ClockwiseUnitSquare(), -1.0, 0},
        {"right triangle 4 by 3", RightTriangle, 6.0, 1},
        {"notched square", Notched, 3.0, 1},
        {"square off the origin, clockwise",
         MakePolyline({{10, 10, 1}, {10, 12, 2}, {12, 12, 3}, {12, 10, 4}, {10, 10, 1}}), -4.0, 0},
        {"all in line", MakePolyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}}), 0.0, 2},
        {"one vertex", MakePolyline({{3, 4, 0}}), 0.0, 2},
        {"no vertex", ON_Polyline(), 0.0, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Compared exactly: the test relies on integer coordinates giving areas with no rounding.
        EXPECT_EQ(LmrPolygon2d::Area(c.polygon), c.area);
        EXPECT_EQ(LmrPolygon2d::Orientation(c.polygon), c.orientation);
    }
}

// FacetUnderPolygon returns 1 when the triangle and the unit square share area, whether through a
// corner inside, a side across, or by holding the square. A triangle that only touches a corner or
// an edge from outside gives 0.
TEST(LmrPolygon2dFacetUnderPolygon, TellsWhetherATriangleOverlapsThePolygon)
{
    struct Case
    {
        std::string name;
        ON_3dPoint a, b, c;
        int expected;
    };
    const std::vector<Case> cases = {
        {"a corner inside", {0.5, 0.5, 0}, {3, 0, 0}, {3, 1, 0}, 1},
        {"a side across, no corner inside", {-1, 0.4, 0}, {2, 0.4, 0}, {2, 0.6, 0}, 1},
        {"holding the whole polygon", {-10, -10, 0}, {10, -10, 0}, {0, 10, 0}, 1},
        {"half the square, cut along its diagonal", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 1},
        {"touching one corner from outside", {1, 1, 0}, {2, 1, 0}, {1, 2, 0}, 0},
        {"along an edge from outside", {0, 0, 0}, {1, 0, 0}, {0.5, -1, 0}, 0},
        {"far away", {5, 5, 0}, {6, 5, 0}, {5, 6, 0}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LmrPolygon2d::FacetUnderPolygon(UnitSquare(), c.a, c.b, c.c, Tolerance),
                  c.expected);
    }
}
} // namespace
