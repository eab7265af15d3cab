/*
 * Checks the ON_Intersect overloads for two lines, a line and a plane, and three planes. Outputs
 * start at 99, or at (7, 7, 7), so a failed call can be seen to leave them alone, or in the
 * line-plane case to write 0.5. A successful call writes parameters on the infinite lines, which
 * may fall outside the segments.
 */
#include "opennurbs_test_support.h"

namespace
{
ON_Line Line(double x0, double y0, double z0, double x1, double y1, double z1)
{
    return ON_Line(ON_3dPoint(x0, y0, z0), ON_3dPoint(x1, y1, z1));
}

// ta and tb are the parameters of the closest points on a and b, with 0 at from and 1 at to; rows
// whose call fails expect both to stay 99.
struct LineLineCase
{
    const char* name;
    ON_Line a;
    ON_Line b;
    bool rc;
    double ta;
    double tb;
};

class LineLine : public ::testing::TestWithParam<LineLineCase>
{
};

TEST_P(LineLine, FindsTheClosestPointsOfTheInfiniteLines)
{
    const LineLineCase& c = GetParam();
    double a = 99;
    double b = 99;
    EXPECT_EQ(ON_Intersect(c.a, c.b, &a, &b), c.rc) << c.name;
    EXPECT_DOUBLE_EQ(a, c.ta) << c.name;
    EXPECT_DOUBLE_EQ(b, c.tb) << c.name;
}

// Crossing: a runs along x from 0 to 2 and b crosses it at x = 1, so ta = 0.5, while b runs y from
// -1 to 3 and meets y = 0 a quarter of the way along, so tb = 0.25. Skew: the closest points are 3
// along a and halfway along b. Beyond: t along a gives (t, t) and s along b gives (4 + s, 1 - s),
// which meet at t = 2.5, s = -1.5.
INSTANTIATE_TEST_SUITE_P(
    Table, LineLine,
    ::testing::Values(
        LineLineCase{"crossing", Line(0, 0, 0, 2, 0, 0), Line(1, -1, 0, 1, 3, 0), true, 0.5, 0.25},
        LineLineCase{"crossing, first line shorter", Line(1, -1, 0, 1, 3, 0),
                     Line(0, 0, 0, 2, 0, 0), true, 0.25, 0.5},
        LineLineCase{"skew", Line(0, 0, 0, 1, 0, 0), Line(3, -1, 1, 3, 1, 1), true, 3.0, 0.5},
        LineLineCase{"beyond the segments", Line(0, 0, 0, 1, 1, 0), Line(4, 1, 0, 5, 0, 0), true,
                     2.5, -1.5},
        LineLineCase{"parallel: untouched", Line(0, 0, 0, 1, 0, 0), Line(0, 1, 0, 1, 1, 0), false,
                     99, 99},
        LineLineCase{"nearly parallel counts as parallel", Line(0, 0, 0, 1, 0, 0),
                     Line(0, 1, 0, 1, 1 + 1e-9, 0), false, 99, 99},
        LineLineCase{"identical", Line(0, 0, 0, 1, 2, 3), Line(0, 0, 0, 1, 2, 3), false, 99, 99},
        LineLineCase{"zero length", Line(1, 1, 1, 1, 1, 1), Line(0, 0, 0, 1, 0, 0), false, 99, 99},
        LineLineCase{"shared end to-from", Line(0, 0, 0, 1, 0, 0), Line(1, 0, 0, 1, 5, 0), true, 1,
                     0},
        LineLineCase{"shared end from-to", Line(0.1, 0.2, 0, 0.7, 0.3, 0),
                     Line(0.3, 0.9, 0, 0.1, 0.2, 0), true, 0, 1},
        LineLineCase{"shared end to-to", Line(0, 0, 0, 0.3, 0.3, 0), Line(0.9, 0, 0, 0.3, 0.3, 0),
                     true, 1, 1},
        LineLineCase{"shared start", Line(0.3, 0.1, 0, 0.7, 0.9, 0), Line(0.3, 0.1, 0, 0.2, 0.8, 0),
                     true, 0, 0}));

// When an end of one line is an end of the other, the parameters must be exactly 0 and 1, bit for
// bit, not merely close to them.
TEST(LineLine, SharedEndParametersAreExact)
{
    double a = 0;
    double b = 0;
    EXPECT_TRUE(
        ON_Intersect(Line(0.1, 0.2, 0, 0.7, 0.3, 0), Line(0.3, 0.9, 0, 0.1, 0.2, 0), &a, &b));
    EXPECT_TRUE(SameBits(a, 0.0));
    EXPECT_TRUE(SameBits(b, 1.0));
}

// Either output pointer may be null; the other output is still written and the return value does
// not change.
TEST(LineLine, NullOutputsAreSkipped)
{
    double b = 0;
    EXPECT_TRUE(ON_Intersect(Line(0, 0, 0, 2, 0, 0), Line(1, -1, 0, 1, 3, 0), nullptr, &b));
    EXPECT_EQ(b, 0.25);
    EXPECT_TRUE(ON_Intersect(Line(0, 0, 0, 2, 0, 0), Line(1, -1, 0, 1, 3, 0), nullptr, nullptr));
}

TEST(LineLine, NearlyParallelLinesThatMeetAreAccepted)
{
    // 1e-7 rad apart: past the rank test but inside the near-parallel band. The lines meet at
    // (4, 0, 0), so the solution passes its check, though only to a few digits.
    double a = 0;
    double b = 0;
    EXPECT_TRUE(ON_Intersect(Line(0, 0, 0, 2, 0, 0), Line(3, -1e-7, 0, 4, 0, 0), &a, &b));
    EXPECT_NEAR(a, 2.0, 0.05);
    EXPECT_NEAR(b, 1.0, 0.05);
}

struct LinePlaneCase
{
    const char* name;
    ON_Line line;
    bool rc;
    double t;
};

class LinePlane : public ::testing::TestWithParam<LinePlaneCase>
{
};

TEST_P(LinePlane, CrossesTheWorldXYPlane)
{
    const LinePlaneCase& c = GetParam();
    double t = 99;
    EXPECT_EQ(ON_Intersect(c.line, ON_xy_plane, &t), c.rc) << c.name;
    EXPECT_EQ(t, c.t) << c.name;
}

// t is where the line meets z = 0. From z = -1 to 1 that is 0.5, and from z = 1 to 3 it is -0.5,
// before the start. The failing rows still expect t to become 0.5 rather than stay at 99.
INSTANTIATE_TEST_SUITE_P(
    Table, LinePlane,
    ::testing::Values(LinePlaneCase{"through", Line(0, 0, -1, 0, 0, 1), true, 0.5},
                      LinePlaneCase{"beyond the end", Line(5, 5, 1, 5, 5, 3), true, -0.5},
                      LinePlaneCase{"parallel above", Line(0, 0, 1, 1, 0, 1), false, 0.5},
                      LinePlaneCase{"in the plane", Line(0, 0, 0, 1, 0, 0), false, 0.5},
                      LinePlaneCase{"zero length below", Line(0, 0, -2, 0, 0, -2), false, 0.5}));

TEST(LinePlane, DegeneratePlaneReportsParallel)
{
    // A plane from collinear points has a zero equation: every line is "parallel" to it.
    ON_Plane degenerate;
    degenerate.CreateFromPoints(ON_origin, ON_xaxis, ON_3dPoint(2, 0, 0));
    double t = 99;
    EXPECT_FALSE(ON_Intersect(Line(0, 0, 0, 0, 0, 1), degenerate, &t));
    EXPECT_EQ(t, 0.5);
    EXPECT_FALSE(ON_Intersect(Line(0, 0, 0, 0, 0, 1), degenerate, nullptr));
}

// The planes x = 1, y = 2 and z = 3, passed in the order z, x, y, meet exactly at (1, 2, 3). The
// second set are three oblique planes through (1, 1, 1), and their result is checked only to
// within 1e-15.
TEST(ThreePlanes, MeetInOnePoint)
{
    const ON_Plane x(ON_3dPoint(1, 0, 0), ON_3dVector(1, 0, 0));
    const ON_Plane y(ON_3dPoint(0, 2, 0), ON_3dVector(0, 1, 0));
    const ON_Plane z(ON_3dPoint(0, 0, 3), ON_3dVector(0, 0, 1));
    ON_3dPoint P;
    EXPECT_TRUE(ON_Intersect(z, x, y, P));
    EXPECT_EQ(P, ON_3dPoint(1, 2, 3));

    const ON_Plane a(ON_3dPoint(1, 1, 1), ON_3dVector(1, 1, 0));
    const ON_Plane b(ON_3dPoint(1, 1, 1), ON_3dVector(0, 1, 1));
    const ON_Plane c(ON_3dPoint(1, 1, 1), ON_3dVector(1, 0, 1));
    EXPECT_TRUE(ON_Intersect(a, b, c, P));
    EXPECT_TRUE(Near3(P, 1, 1, 1, 1e-15));
}

// Two parallel planes, or a plane built from collinear points, leave no single meeting point. The
// call fails, and the first failure leaves P as it was.
TEST(ThreePlanes, FailWithoutFullRank)
{
    const ON_Plane x0(ON_3dPoint(0, 0, 0), ON_3dVector(1, 0, 0));
    const ON_Plane x1(ON_3dPoint(1, 0, 0), ON_3dVector(1, 0, 0));
    const ON_Plane y(ON_3dPoint(0, 2, 0), ON_3dVector(0, 1, 0));
    ON_3dPoint P(7, 7, 7);
    EXPECT_FALSE(ON_Intersect(x0, x1, y, P));
    EXPECT_EQ(P, ON_3dPoint(7, 7, 7));
    ON_Plane degenerate;
    degenerate.CreateFromPoints(ON_origin, ON_xaxis, ON_3dPoint(2, 0, 0));
    EXPECT_FALSE(ON_Intersect(x0, y, degenerate, P));
}
} // namespace
