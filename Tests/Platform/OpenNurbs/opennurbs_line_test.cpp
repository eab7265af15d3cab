/*
 * Checks ON_Line against exact expectations: most comparisons are bit-for-bit, not within a
 * tolerance. A zero-length line counts as invalid, and checks on it cover tangent and
 * closest-point behaviour. Points along the line come from blending the two ends by a parameter,
 * which may fall outside [0, 1]. The closest-point checks pin down whether the parameter is
 * clamped and which end it is measured from.
 */
#include "opennurbs_test_support.h"

namespace
{
TEST(Line, DefaultIsAZeroLengthLineAtTheOrigin)
{
    const ON_Line line;
    EXPECT_EQ(line.from, ON_origin);
    EXPECT_EQ(line.to, ON_origin);
    EXPECT_FALSE(line.IsValid());
}

TEST(Line, ValidityIsExact)
{
    EXPECT_FALSE(ON_Line(ON_3dPoint(0, 0, 0), ON_3dPoint(0, 0, 0)).IsValid());
    // Ends one ulp apart in z already make a valid line, so validity uses no tolerance.
    EXPECT_TRUE(ON_Line(ON_3dPoint(1, 1, 1), ON_3dPoint(1, 1, std::nextafter(1.0, 2.0))).IsValid());
    EXPECT_FALSE(ON_Line(ON_3dPoint(0, 0, 0), ON_UNSET_POINT).IsValid());
    ON_Line line;
    EXPECT_TRUE(line.Create(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0)));
    // Create fails on equal ends yet still stores them, as the next check shows.
    EXPECT_FALSE(line.Create(ON_3dPoint(2, 0, 0), ON_3dPoint(2, 0, 0)));
    EXPECT_EQ(line.from, ON_3dPoint(2, 0, 0));
}

TEST(Line, Measures)
{
    ON_Line line(ON_3dPoint(1, 1, 1), ON_3dPoint(4, 5, 1));
    EXPECT_EQ(line.Length(), 5.0);
    EXPECT_EQ(line.Direction(), ON_3dVector(3, 4, 0));
    // The tangent is the direction times the reciprocal of the length, so 3 * (1.0 / 5) rather
    // than 3.0 / 5 must match to the bit.
    EXPECT_TRUE(SameBits3(line.Tangent(), 3 * (1.0 / 5), 4 * (1.0 / 5), 0));
    EXPECT_TRUE(ON_Line().Tangent().IsZero());
    EXPECT_EQ(line[0], line.from);
    EXPECT_EQ(line[1], line.to);
    // Index 5 writes `to`, so any index other than 0 selects `to`.
    line[5] = ON_3dPoint(1, 1, 2);
    EXPECT_EQ(line.to, ON_3dPoint(1, 1, 2));
    line.Reverse();
    EXPECT_EQ(line.from, ON_3dPoint(1, 1, 2));
}

TEST(Line, PointAtKeepsEndsAndSharedCoordinatesExact)
{
    const ON_Line line(ON_3dPoint(0.1, 0.3, 7), ON_3dPoint(0.7, 0.9, 7));
    EXPECT_TRUE(SameBits3(line.PointAt(0.0), 0.1, 0.3, 7));
    EXPECT_TRUE(SameBits3(line.PointAt(1.0), 0.7, 0.9, 7));
    EXPECT_TRUE(SameBits(line.PointAt(0.37).z, 7.0)); // shared by both ends
    // Interior points blend the ends as (1 - t) * from + t * to, and the expected value repeats
    // that formula to match to the bit.
    EXPECT_TRUE(SameBits(line.PointAt(0.37).x, (1 - 0.37) * 0.1 + 0.37 * 0.7));
    // At t = 2: 0.1 + 2 * 0.6 = 1.3, beyond `to`.
    EXPECT_TRUE(Near3(line.PointAt(2.0), 1.3, 1.5, 7, 1e-15)); // extrapolates
}

// P is the probed point and t the parameter expected on the line from the origin to (10, 0, 0).
struct ClosestCase
{
    ON_3dPoint P;
    double t;
};

class LineClosestPoint : public ::testing::TestWithParam<ClosestCase>
{
};

TEST_P(LineClosestPoint, ProjectsOnTheInfiniteLine)
{
    const ON_Line line(ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0));
    double t = -1;
    EXPECT_TRUE(line.ClosestPointTo(GetParam().P, &t));
    EXPECT_EQ(t, GetParam().t);
}

// (15, 3, 0) gives 1.5 and (-5, 0, 2) gives -0.5: the parameter is not clamped to the segment.
INSTANTIATE_TEST_SUITE_P(Table, LineClosestPoint,
                         ::testing::Values(ClosestCase{{15, 3, 0}, 1.5},
                                           ClosestCase{{-5, 0, 2}, -0.5},
                                           ClosestCase{{2.5, 9, 9}, 0.25},
                                           ClosestCase{{10, 1, 0}, 1.0},
                                           ClosestCase{{0, 0, 0}, 0.0}));

TEST(Line, ClosestPointMeasuresFromTheNearerEnd)
{
    // Near `to` the parameter is 1 + (P - to).D / D.D, exact at the end itself.
    const ON_Line line(ON_3dPoint(0.1, 0, 0), ON_3dPoint(0.7, 0, 0));
    double t = 0;
    EXPECT_TRUE(line.ClosestPointTo(ON_3dPoint(0.7, 1, 0), &t));
    EXPECT_TRUE(SameBits(t, 1.0));
    EXPECT_TRUE(line.ClosestPointTo(ON_3dPoint(0.1, 1, 0), &t));
    EXPECT_TRUE(SameBits(t, 0.0));
    EXPECT_EQ(line.ClosestPointTo(ON_3dPoint(0.7, 3, 4)), ON_3dPoint(0.7, 0, 0));
    EXPECT_EQ(line.DistanceTo(ON_3dPoint(0.7, 3, 4)), 5.0);
}

TEST(Line, ZeroLengthLineHasNoClosestParameter)
{
    const ON_Line line(ON_3dPoint(1, 1, 1), ON_3dPoint(1, 1, 1));
    double t = 5;
    EXPECT_FALSE(line.ClosestPointTo(ON_3dPoint(3, 1, 1), &t));
    // On failure the parameter is reset to 0, and the point form falls back to the start point.
    EXPECT_EQ(t, 0.0);
    EXPECT_EQ(line.ClosestPointTo(ON_3dPoint(3, 1, 1)), ON_3dPoint(1, 1, 1));
    EXPECT_EQ(line.DistanceTo(ON_3dPoint(3, 1, 1)), 2.0);
    EXPECT_FALSE(ON_Line(ON_origin, ON_xaxis).ClosestPointTo(ON_origin, nullptr));
}

TEST(Line, TransformMovesBothEnds)
{
    ON_Line line(ON_3dPoint(1, 0, 0), ON_3dPoint(2, 0, 0));
    ON_Xform x;
    x.Translation(0, 1, 0);
    EXPECT_TRUE(line.Transform(x));
    EXPECT_EQ(line.from, ON_3dPoint(1, 1, 0));
    EXPECT_EQ(line.to, ON_3dPoint(2, 1, 0));
}
} // namespace
