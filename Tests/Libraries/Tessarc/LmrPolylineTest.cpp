/*
 * Checks the static polyline helpers of LmrPolyline against small fixed polylines, mostly through
 * case tables whose entries each run under SCOPED_TRACE, so a failure names its case. Helpers that
 * change their argument always get a copy of the case's polyline, so the shared Staircase and each
 * table entry keep their vertices. The cases cover segment lookup, collinear merging, flatness and
 * z setting, vertex moves, resampling, averaging, closing, curve conversion and point-on-polyline
 * tests. They also cover empty, one-vertex, zero-length and out-of-tolerance input.
 */
#include "LmrPolyline.h"

#include "PolylineFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// Three segments of lengths 1, 1 and sqrt(2), one along each of x and y and one rising in z, so
// each test can tell a 3D comparison from a plan one.
const ON_Polyline Staircase =
    MakePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 1}}); // segments along x, y, then xz

// A segment counts only when its ends match two consecutive vertices within the tolerance. Both
// ends are compared in 3D, so "same in plan, other z" fails by a z difference of 1. The chord from
// vertex 0 to vertex 2 fails because those vertices are not neighbours. A reversed segment counts
// only when allowReversed is nonzero.
TEST(LmrPolylineIsSegment, FindsSegmentsInSpace)
{
    struct Case
    {
        std::string name;
        ON_Line segment;
        int allowReversed;
        double tolerance;
        int expected;
    };
    const std::vector<Case> cases = {
        {"first segment", {{0, 0, 0}, {1, 0, 0}}, 0, 0.0, 1},
        {"last segment", {{1, 1, 0}, {2, 1, 1}}, 0, 0.0, 1},
        {"reversed, allowed", {{2, 1, 1}, {1, 1, 0}}, 1, 0.0, 1},
        {"reversed, not allowed", {{2, 1, 1}, {1, 1, 0}}, 0, 0.0, 0},
        {"ends within tolerance", {{0, 0, 1e-5}, {1, 1e-5, 0}}, 0, 1e-4, 1},
        {"ends beyond tolerance", {{0, 0, 1e-3}, {1, 0, 0}}, 0, 1e-4, 0},
        {"same in plan, other z", {{1, 1, 0}, {2, 1, 0}}, 1, 1e-4, 0},
        {"chord across two segments", {{0, 0, 0}, {1, 1, 0}}, 1, 1e-4, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LmrPolyline::IsSegment(c.segment, Staircase, c.allowReversed, c.tolerance),
                  c.expected);
    }
    // With no vertices there is no segment to match, however wide the tolerance.
    EXPECT_EQ(LmrPolyline::IsSegment(ON_Line({0, 0, 0}, {1, 0, 0}), ON_Polyline(), 1, 1.0), 0);
}

// The helper works in place and returns 1 in every case here, including those where no vertex
// goes.
TEST(LmrPolylineMergeCollinearSegments, RemovesInnerVerticesOnStraightRuns)
{
    struct Case
    {
        std::string name;
        ON_Polyline polyline;
        double angleTolerance;
        std::vector<ON_3dPoint> expected;
    };
    const double shallow = 1.5; // degrees
    // In the closed case, the first vertex and the closing vertex sit in the middle of the
    // straight run along x through (0.5,0,0) and still stay. Only inner vertices are merged.
    const std::vector<Case> cases = {
        {"straight run before a corner",
         MakePolyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}}),
         1.0,
         {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}}},
        {"straight run in space",
         MakePolyline({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}),
         1e-3,
         {{0, 0, 0}, {3, 3, 3}}},
        {"two vertices stay", MakePolyline({{0, 0, 0}, {1, 0, 0}}), 180.0, {{0, 0, 0}, {1, 0, 0}}},
        // atan(0.02) = 1.15 degrees is removed; the next turn is then measured from the origin:
        // atan(0.04) - atan(0.01) = 1.72 degrees, kept (from (1,0,0) it would be 1.14).
        {"turn measured from the last vertex kept",
         MakePolyline({{0, 0, 0}, {1, 0, 0}, {2, 0.02, 0}, {3, 0.06, 0}}),
         shallow,
         {{0, 0, 0}, {2, 0.02, 0}, {3, 0.06, 0}}},
        {"first and closing vertex stay on a straight run",
         MakePolyline({{0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {0.5, 0, 0}}),
         1.0,
         {{0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {0.5, 0, 0}}},
        {"vertices beside a zero-length segment stay",
         MakePolyline({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}),
         180.0,
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {"180 degrees removes every inner vertex, doubling back too",
         MakePolyline({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {1, 0, 0}, {3, 1, 0}}),
         180.0,
         {{0, 0, 0}, {3, 1, 0}}},
        {"right angles kept", UnitSquare(), 89.0, ToVector(UnitSquare())},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The copy keeps the table's polyline intact for the expected values.
        ON_Polyline polyline = c.polyline;
        EXPECT_EQ(LmrPolyline::MergeCollinearSegments(polyline, c.angleTolerance), 1);
        ExpectPointsEqual(ToVector(polyline), c.expected);
    }
}

// Each z is compared with zero, not with the first vertex. In the 0.5 case the z values differ by
// 1, yet |z| = 0.5 equals the tolerance, so that case passes and the bound is inclusive.
TEST(LmrPolylineIs2d, ComparesEveryZWithTheTolerance)
{
    EXPECT_EQ(LmrPolyline::Is2d(ON_Polyline(), 0.0), 1);
    EXPECT_EQ(LmrPolyline::Is2d(UnitSquare(), 0.0), 1);
    EXPECT_EQ(LmrPolyline::Is2d(MakePolyline({{0, 0, 0.5}, {1, 0, -0.5}}), 0.5), 1);
    EXPECT_EQ(LmrPolyline::Is2d(MakePolyline({{0, 0, 0}, {1, 0, -2e-4}, {2, 0, 0}}), 1e-4), 0);
}

// Only z changes. The x and y of each vertex stay as they were.
TEST(LmrPolylineSetZ, SetsEveryVertex)
{
    ON_Polyline polyline = Staircase;
    LmrPolyline::SetZ(polyline, -3.0);
    ExpectPointsEqual(ToVector(polyline), {{0, 0, -3}, {1, 0, -3}, {1, 1, -3}, {2, 1, -3}});
}

// The last argument is 0.0, yet the vertex 5e-5 away is found and the one 2e-4 away is not, so
// matching uses a distance of 1e-4.
TEST(LmrPolylineMoveVertexTo, MovesEveryVertexWithin1e4)
{
    struct Case
    {
        std::string name;
        ON_Polyline polyline;
        ON_3dPoint from;
        ON_3dPoint to;
        int expected;
        std::vector<ON_3dPoint> result;
    };
    // When vertex 1 moves onto (1,1,0) it equals vertex 2, and one of the two goes, leaving three
    // vertices. In a closed polyline the first and closing vertices move as one.
    const std::vector<Case> cases = {
        {"match 5e-5 away",
         Staircase,
         {1, 5e-5, 0},
         {1, -1, 0},
         1,
         {{0, 0, 0}, {1, -1, 0}, {1, 1, 0}, {2, 1, 1}}},
        {"first and closing vertex move together",
         UnitSquare(),
         {0, 0, 0},
         {-1, -1, 0},
         1,
         {{-1, -1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, -1, 0}}},
        {"onto the neighbour drops the duplicate",
         Staircase,
         {1, 0, 0},
         {1, 1, 0},
         1,
         {{0, 0, 0}, {1, 1, 0}, {2, 1, 1}}},
        {"no vertex within 1e-4", Staircase, {1, 2e-4, 0}, {5, 5, 5}, 0, ToVector(Staircase)},
        {"empty polyline", ON_Polyline(), {0, 0, 0}, {1, 1, 1}, 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ON_Polyline polyline = c.polyline;
        EXPECT_EQ(LmrPolyline::MoveVertexTo(polyline, c.from, c.to, 0.0), c.expected);
        ExpectPointsEqual(ToVector(polyline), c.result);
    }
}

// Each segment is cut into ceil(length / spacing) equal steps, and a vertex shared by two segments
// appears only once. For 10 / 3 = 3.33 that is 4 steps of 2.5. The second segment of "shared
// vertices once" has length 4, so 4 / 3 rounds up to 2 steps of 2. The return value is the number
// of points written.
TEST(LmrPolylineExtractPoints, SubdividesEverySegmentEvenly)
{
    struct Case
    {
        std::string name;
        ON_Polyline polyline;
        double spacing;
        std::vector<ON_3dPoint> expected;
    };
    const ON_Polyline tenLong = MakePolyline({{0, 0, 0}, {10, 0, 0}});
    const std::vector<Case> cases = {
        {"spacing 3 rounds up to four steps",
         tenLong,
         3.0,
         {{0, 0, 0}, {2.5, 0, 0}, {5, 0, 0}, {7.5, 0, 0}, {10, 0, 0}}},
        {"spacing 2.5 is four steps exactly",
         tenLong,
         2.5,
         {{0, 0, 0}, {2.5, 0, 0}, {5, 0, 0}, {7.5, 0, 0}, {10, 0, 0}}},
        {"spacing longer than the segment", tenLong, 20.0, {{0, 0, 0}, {10, 0, 0}}},
        {"shared vertices once",
         MakePolyline({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}}),
         3.0,
         {{0, 0, 0}, {2.5, 0, 0}, {5, 0, 0}, {7.5, 0, 0}, {10, 0, 0}, {10, 2, 0}, {10, 4, 0}}},
        // No segment, or no step for any segment: nothing, and no final point either.
        {"no vertex", ON_Polyline(), 1.0, {}},
        {"one vertex", MakePolyline({{1, 2, 3}}), 1.0, {}},
        {"spacing 0", MakePolyline({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}}), 0.0, {}},
        {"negative spacing", tenLong, -3.0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ON_3dPointArray out;
        // The stale point must be gone afterwards, including in the cases that produce nothing.
        out.Append(ON_3dPoint(7, 7, 7)); // emptied first
        EXPECT_EQ(LmrPolyline::ExtractPoints(c.polyline, c.spacing, out),
                  static_cast<int>(c.expected.size()));
        // Interpolated coordinates may round, so they are compared within 1e-12 rather than
        // exactly.
        ExpectPointsNear(ToVector(out), c.expected, 1e-12);
    }
}

// The output array may be the polyline itself. Here a length of 4 at spacing 2 gives 2 steps and 3
// points.
TEST(LmrPolylineExtractPoints, MayWriteOverItsOwnPolyline)
{
    ON_Polyline polyline = MakePolyline({{0, 0, 0}, {0, 0, 4}});
    EXPECT_EQ(LmrPolyline::ExtractPoints(polyline, 2.0, polyline), 3);
    ExpectPointsNear(ToVector(polyline), {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}, 1e-12);
}

// The last vertex is left out of the mean. For the square this drops the closing copy of the
// origin, giving (0.5, 0.5, 0). In the open case only (0,0,3) and (2,0,1) are averaged, giving (1,
// 0, 2), and (100,100,100) is ignored.
TEST(LmrPolylineAverage, LeavesTheLastVertexOut)
{
    const ON_3dPoint square = LmrPolyline::Average(UnitSquare());
    EXPECT_EQ(square.x, 0.5);
    EXPECT_EQ(square.y, 0.5);
    EXPECT_EQ(square.z, 0.0);

    const ON_3dPoint open =
        LmrPolyline::Average(MakePolyline({{0, 0, 3}, {2, 0, 1}, {100, 100, 100}}));
    EXPECT_EQ(open.x, 1.0);
    EXPECT_EQ(open.y, 0.0);
    EXPECT_EQ(open.z, 2.0);

    // With fewer than two vertices nothing is averaged, and every coordinate is NaN.
    for (const ON_Polyline& tooShort : {ON_Polyline(), MakePolyline({{1, 2, 3}})})
    {
        const ON_3dPoint nothing = LmrPolyline::Average(tooShort);
        EXPECT_TRUE(std::isnan(nothing.x) && std::isnan(nothing.y) && std::isnan(nothing.z));
    }
}

// The first vertex is appended only when there are at least two vertices, the polyline is not
// already closed and no two neighbours are equal. A three-vertex list whose last vertex equals its
// first counts as closed.
TEST(LmrPolylineClose, AppendsTheFirstVertexToAValidOpenPolyline)
{
    struct Case
    {
        std::string name;
        ON_Polyline polyline;
        int expected;
    };
    const std::vector<Case> cases = {
        {"open triangle", MakePolyline({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), 1},
        {"two vertices", MakePolyline({{0, 0, 0}, {1, 0, 0}}), 1},
        {"already closed", UnitSquare(), 0},
        {"one vertex", MakePolyline({{0, 0, 0}}), 0},
        {"no vertex", ON_Polyline(), 0},
        {"two equal neighbours", MakePolyline({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}}), 0},
        {"three vertices, last equal to first", MakePolyline({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ON_Polyline polyline = c.polyline;
        EXPECT_EQ(LmrPolyline::Close(polyline), c.expected);
        std::vector<ON_3dPoint> expected = ToVector(c.polyline);
        // The expectation comes from the input: one more copy of the first vertex on success,
        // otherwise no change at all.
        if (c.expected == 1)
            expected.push_back(expected.front());
        ExpectPointsEqual(ToVector(polyline), expected);
    }
}

// Polyline curves, line curves and degree-1 NURBS curves become their vertices. Any other curve,
// and null, return 0 and leave the output as it was.
TEST(LmrPolylineGetPolylineFromCurve, ConvertsDegreeOneCurves)
{
    const ON_3dPoint corners[] = {{0, 0, 0}, {2, 0, 1}, {2, 3, 1}};
    const std::vector<ON_3dPoint> untouched = {{9, 9, 9}};

    ON_PolylineCurve polylineCurve(Staircase);
    ON_LineCurve lineCurve(ON_Line({1, 2, 3}, {4, 6, 3}));
    ON_NurbsCurve linear;
    // Dimension 3, order 2 (degree 1) and three control points, so the corners are the polyline's
    // vertices.
    ASSERT_TRUE(linear.CreateClampedUniformNurbs(3, 2, 3, corners));
    ON_NurbsCurve cubic;
    const ON_3dPoint controlPoints[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}};
    // Order 4 is a cubic, which the helper must refuse.
    ASSERT_TRUE(cubic.CreateClampedUniformNurbs(3, 4, 4, controlPoints));
    // A reversed domain leaves a line curve with no NURBS form.
    ON_LineCurve reversedLine(ON_Line({0, 0, 0}, {1, 0, 0}), 1.0, 0.0);

    struct Case
    {
        std::string name;
        const ON_Curve* curve;
        int expected;
        std::vector<ON_3dPoint> result;
    };
    const std::vector<Case> cases = {
        {"polyline curve", &polylineCurve, 1, ToVector(Staircase)},
        {"line curve", &lineCurve, 1, {{1, 2, 3}, {4, 6, 3}}},
        {"degree-1 NURBS curve", &linear, 1, {corners[0], corners[1], corners[2]}},
        {"cubic", &cubic, 0, untouched},
        {"no NURBS form", &reversedLine, 0, untouched},
        {"null", nullptr, 0, untouched},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The output starts as (9,9,9), so a refused curve can be seen to leave it untouched.
        ON_Polyline out = MakePolyline({untouched.front()});
        EXPECT_EQ(LmrPolyline::GetPolylineFromCurve(c.curve, out), c.expected);
        ExpectPointsEqual(ToVector(out), c.result);
    }
}

// The distance is measured to the nearest point of a bounded segment, and a distance equal to the
// tolerance still counts. The point (3,1,2) lies on the line through the last segment, beyond its
// end, and fails. The zero-length case passes at distance 0.5 with tolerance 0.5.
TEST(LmrPolylineIsPointOnPolyline, MeasuresToTheNearestSegmentPoint)
{
    struct Case
    {
        std::string name;
        ON_Polyline polyline;
        ON_3dPoint point;
        double tolerance;
        int expected;
    };
    const std::vector<Case> cases = {
        {"inside a segment", Staircase, {1, 0.5, 0}, 0.0, 1},
        {"on the slanted segment", Staircase, {1.5, 1, 0.5}, 1e-12, 1},
        {"beside a segment, within", Staircase, {0.5, 5e-5, 0}, 1e-4, 1},
        {"above a segment in z", Staircase, {0.5, 0, 1e-3}, 1e-4, 0},
        {"beyond the end, within", Staircase, {2, 1, 1 + 5e-5}, 1e-4, 1},
        {"on the extension beyond the end", Staircase, {3, 1, 2}, 1e-4, 0},
        {"no segment", MakePolyline({{0, 0, 0}}), {0, 0, 0}, 1.0, 0},
        // A segment of zero length is its single point.
        {"zero-length segment, near", MakePolyline({{1, 1, 1}, {1, 1, 1}}), {1, 1, 1.5}, 0.5, 1},
        {"zero-length segment, far", MakePolyline({{1, 1, 1}, {1, 1, 1}}), {1, 1, 2}, 0.5, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LmrPolyline::IsPointOnPolyline(c.point, c.polyline, c.tolerance), c.expected);
    }
}
} // namespace
