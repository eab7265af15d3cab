/*
 * Tests the ear-clipping pieces in the XY plane. These are the signed area, an inclusive
 * point-in-triangle test, the ear test with its single-precision threshold, and the triangulation.
 * The triangulation walks a polygon either way round, appends counter-clockwise triangles and
 * returns false when it runs out of ears. Polygons are built from (x, y) pairs at z = 0, and the
 * parameterised cases name themselves through CaseName.
 */
#include "EarClipTriangulator.h"

#include "TessarcTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using TessarcTest::operator<<;

// Makes a polygon at z = 0 from (x, y) pairs, in the order given.
ON_3dPointArray XY(std::initializer_list<std::pair<double, double>> points)
{
    ON_3dPointArray result;
    for (const auto& p : points)
        result.Append(ON_3dPoint(p.first, p.second, 0.0));
    return result;
}

TEST(EarClipSignedArea, IsPositiveCounterClockwise)
{
    // Shoelace sums give +1 for the unit square counter-clockwise and -1 for it clockwise. The
    // triangle with base 4 and height 3 gives 6. Collinear points and an empty array give 0.
    EXPECT_EQ(EarClipSignedArea(XY({{0, 0}, {1, 0}, {1, 1}, {0, 1}})), 1.0);
    EXPECT_EQ(EarClipSignedArea(XY({{0, 0}, {0, 1}, {1, 1}, {1, 0}})), -1.0);
    EXPECT_EQ(EarClipSignedArea(XY({{2, 1}, {6, 1}, {2, 4}})), 6.0);
    EXPECT_EQ(EarClipSignedArea(XY({{0, 0}, {1, 1}, {2, 2}})), 0.0);
    EXPECT_EQ(EarClipSignedArea(ON_3dPointArray()), 0.0);
}

struct InsideCase
{
    std::string name;
    double px, py;
    bool inside;
};

class EarClipInsideTriangleTest : public ::testing::TestWithParam<InsideCase>
{
};

// The triangle (0, 0), (1, 0), (0, 1), counter-clockwise.
TEST_P(EarClipInsideTriangleTest, CountsSidesAndCornersAsInside)
{
    const InsideCase& c = GetParam();
    // The three corners are passed as x, y pairs, then the point tested.
    EXPECT_EQ(EarClipInsideTriangle(0, 0, 1, 0, 0, 1, c.px, c.py), c.inside);
}

// (2, 0) lies on the bottom side's line but beyond its end, so it is outside. (0.5, 0.5000001) is
// just past the slanted side x + y = 1.
INSTANTIATE_TEST_SUITE_P(Points, EarClipInsideTriangleTest,
                         ::testing::Values(InsideCase{"Interior", 0.25, 0.25, true},
                                           InsideCase{"OnTheBottomSide", 0.5, 0.0, true},
                                           InsideCase{"OnTheSlantedSide", 0.5, 0.5, true},
                                           InsideCase{"AtACorner", 0.0, 1.0, true},
                                           InsideCase{"BeyondTheSlantedSide", 0.5, 0.5000001,
                                                      false},
                                           InsideCase{"LeftOfIt", -0.1, 0.5, false},
                                           InsideCase{"OnTheLineOfASideBeyondIt", 2.0, 0.0, false}),
                         CaseName());

TEST(EarClipInsideTriangle, AClockwiseTriangleHoldsOnlyItsSides)
{
    // The same corners clockwise: the interior point (0.25, 0.25) is not counted as inside.
    EXPECT_FALSE(EarClipInsideTriangle(0, 0, 0, 1, 1, 0, 0.25, 0.25));
}

struct ThresholdCase
{
    std::string name;
    double cross; // of the corner at b
    bool ear;
};

class EarClipThreshold : public ::testing::TestWithParam<ThresholdCase>
{
};

// The corner (0, 0), (1, 0), (2, t) turns left by a cross product of t.
TEST_P(EarClipThreshold, ACornerMustTurnLeftByTheSinglePrecisionTenToTheMinusTen)
{
    const ThresholdCase& c = GetParam();
    // The cross of (1, 0) and (1, t) is t. The threshold is 1e-10 rounded to float,
    // 1.000000013351432e-10. The double 1e-10 falls just below it and is no ear; the float value
    // itself counts as one.
    const ON_3dPointArray points = XY({{0, 0}, {1, 0}, {2, c.cross}});
    const int list[3] = {0, 1, 2};
    // Positions 0, 1 and 2 of the list are the previous corner, the tip and the next corner; 3 is
    // how many list entries remain.
    EXPECT_EQ(EarClipIsEar(points, 0, 1, 2, 3, list), c.ear);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, EarClipThreshold,
    ::testing::Values(ThresholdCase{"Straight", 0.0, false},
                      ThresholdCase{"FiveTimesTenToTheMinusEleven", 5e-11, false},
                      ThresholdCase{"DoubleTenToTheMinusTen", 1e-10, false},
                      ThresholdCase{"TheThresholdItself", 1.000000013351432e-10, true},
                      ThresholdCase{"TwiceTenToTheMinusTen", 2e-10, true},
                      ThresholdCase{"ReflexCorner", -1.0, false}),
    CaseName());

// A remaining vertex on the triangle's side y = x blocks the ear. (1, 1.5) has y > x and lies
// outside, so it does not block.
TEST(EarClipIsEar, ARemainingVertexInsideOrOnTheTriangleBlocksTheEar)
{
    const int list[4] = {0, 1, 2, 3};
    // The triangle (0, 0), (2, 0), (2, 2) with a fourth vertex on its slanted side, then off it.
    EXPECT_FALSE(EarClipIsEar(XY({{0, 0}, {2, 0}, {2, 2}, {1, 1}}), 0, 1, 2, 4, list));
    EXPECT_TRUE(EarClipIsEar(XY({{0, 0}, {2, 0}, {2, 2}, {1, 1.5}}), 0, 1, 2, 4, list));
    // Only the first n entries of the list remain.
    EXPECT_TRUE(EarClipIsEar(XY({{0, 0}, {2, 0}, {2, 2}, {1, 1}}), 0, 1, 2, 3, list));
}

TEST(EarClipIsEar, ReadsThePointsThroughTheWorkingList)
{
    const ON_3dPointArray points = XY({{1, 1}, {2, 2}, {0, 0}, {2, 0}});
    const int list[4] = {2, 3, 1, 0}; // (0, 0), (2, 0), (2, 2), then (1, 1) on the diagonal
    EXPECT_FALSE(EarClipIsEar(points, 0, 1, 2, 4, list));
    EXPECT_TRUE(EarClipIsEar(points, 0, 1, 2, 3, list));
}

// Copies into a vector so that gtest can compare and print whole point lists.
std::vector<ON_3dPoint> Points(const ON_3dPointArray& points)
{
    return std::vector<ON_3dPoint>(points.Array(), points.Array() + points.Count());
}

std::vector<ON_3dPoint> XYVector(std::initializer_list<std::pair<double, double>> points)
{
    return Points(XY(points));
}

TEST(EarClipTriangulate, ClipsTheSquareFromTheEarAtItsFirstCorner)
{
    // The earlier point (9, 9) must stay first; triangles are only appended.
    ON_3dPointArray triangles = XY({{9, 9}}); // appended to
    ASSERT_TRUE(EarClipTriangulate(XY({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), triangles));
    // Corner 0 is an ear, clipped as (previous, tip, next) = (0, 1), (0, 0), (1, 0). The remaining
    // three corners form the last triangle.
    EXPECT_EQ(Points(triangles),
              XYVector({{9, 9}, {0, 1}, {0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}));
}

TEST(EarClipTriangulate, WalksAClockwisePolygonBackwards)
{
    ON_3dPointArray triangles;
    ASSERT_TRUE(EarClipTriangulate(XY({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), triangles));
    // A clockwise polygon is walked in reverse, so its triangles come out counter-clockwise.
    EXPECT_EQ(Points(triangles), XYVector({{0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}}));
}

TEST(EarClipTriangulate, CutsAPolygonIntoOneTriangleFewerThanTwoLessThanItsCorners)
{
    // An L of six corners: the reflex corner at (1, 1) is never a tip.
    const ON_3dPointArray l = XY({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    ON_3dPointArray triangles;
    ASSERT_TRUE(EarClipTriangulate(l, triangles));
    // Six corners give 6 - 2 = 4 triangles of 3 points each. Their positive areas must add to the
    // L's 4 - 1 = 3.
    ASSERT_EQ(triangles.Count(), 12);
    double area = 0.0;
    for (int t = 0; t < 4; ++t)
    {
        ON_3dPointArray triangle;
        triangle.Append(3, triangles.Array() + 3 * t);
        EXPECT_GT(EarClipSignedArea(triangle), 0.0) << t;
        area += EarClipSignedArea(triangle);
    }
    EXPECT_EQ(area, 3.0);
}

TEST(EarClipTriangulate, FewerThanThreeCornersGiveNothing)
{
    ON_3dPointArray triangles;
    // Two corners cannot make a triangle, so the call fails and appends nothing.
    EXPECT_FALSE(EarClipTriangulate(XY({{0, 0}, {1, 0}}), triangles));
    EXPECT_EQ(triangles.Count(), 0);
}

TEST(EarClipTriangulate, GivesUpWhenNoEarIsLeftKeepingWhatItClipped)
{
    // A bow tie: one ear, then three corners that all turn right.
    ON_3dPointArray triangles;
    // The first clip succeeds. The three corners left all turn right, so the call fails but keeps
    // that triangle.
    EXPECT_FALSE(EarClipTriangulate(XY({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), triangles));
    EXPECT_EQ(Points(triangles), XYVector({{0, 2}, {2, 0}, {2, 2}}));

    ON_3dPointArray straight;
    // Three collinear corners have no ear at all, so nothing is appended.
    EXPECT_FALSE(EarClipTriangulate(XY({{0, 0}, {1, 0}, {2, 0}}), straight));
    EXPECT_EQ(straight.Count(), 0);
}
} // namespace
