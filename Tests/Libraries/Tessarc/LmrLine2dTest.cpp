/*
 * Tests LmrLine2d, whose operations work on lines projected onto the xy plane: equality, distance,
 * segment crossing, point on segment, side of line, flattening, offset and fillet. Most cases give
 * the inputs unrelated heights to show that z never sways a 2d decision, while output points keep
 * or interpolate a height. The untouched point and copies of the inputs show which calls leave
 * their outputs alone when they fail.
 */
#include "TessarcTestSupport.h"

#include "PointMatchers.h"

#include <cmath>

namespace
{
const ON_3dPoint untouched(-7.0, -7.0, -7.0);
const ON_Line xAxis(ON_3dPoint(0.0, 0.0, 0.0), ON_3dPoint(10.0, 0.0, 0.0));

TEST(LmrLine2d, EqualIgnoresZ)
{
    const ON_Line high(ON_3dPoint(0.0, 0.0, 5.0), ON_3dPoint(10.0, 0.0, -5.0));
    const ON_Line highReversed(high.to, high.from);
    // A third argument of 0 demands the same direction, so the reversed copy fails until 1 allows
    // either orientation.
    EXPECT_EQ(LmrLine2d::Equal(xAxis, high, 0, 1e-9), 1);
    EXPECT_EQ(LmrLine2d::Equal(xAxis, highReversed, 0, 1e-9), 0);
    EXPECT_EQ(LmrLine2d::Equal(xAxis, highReversed, 1, 1e-9), 1);
    const ON_Line shifted(ON_3dPoint(0.0, 0.3, 0.0), ON_3dPoint(10.0, 0.0, 0.0));
    // shifted's start is 0.3 away, and a tolerance of 0.3 still passes, so the bound is inclusive.
    EXPECT_EQ(LmrLine2d::Equal(xAxis, shifted, 1, 0.3), 1);
    EXPECT_EQ(LmrLine2d::Equal(xAxis, shifted, 1, 0.2), 0);
}

TEST(LmrLine2d, DistanceToTheCarryingLineOnXAndY)
{
    EXPECT_DOUBLE_EQ(LmrLine2d::Distance(ON_3dPoint(5.0, 3.0, 9.0), xAxis), 3.0);
    // Beyond the ends the carrying line still counts.
    EXPECT_DOUBLE_EQ(LmrLine2d::Distance(ON_3dPoint(-20.0, -4.0, 0.0), xAxis), 4.0);
    const ON_Line diagonal(ON_3dPoint(0.0, 0.0, 0.0), ON_3dPoint(1.0, 1.0, 7.0));
    // The line y = x lies sqrt(0.5) from (1, 0).
    EXPECT_DOUBLE_EQ(LmrLine2d::Distance(ON_3dPoint(1.0, 0.0, 0.0), diagonal), std::sqrt(0.5));
    // A vertical line is its one point on x and y.
    const ON_Line vertical(ON_3dPoint(1.0, 1.0, 0.0), ON_3dPoint(1.0, 1.0, 5.0));
    EXPECT_DOUBLE_EQ(LmrLine2d::Distance(ON_3dPoint(4.0, 5.0, 2.0), vertical), 5.0);
}

struct CrossingCase
{
    const char* name;
    ON_Line second;
    // Passed as the fourth argument of IntersectSegments.
    int allowSharedEnds;
    int crosses;
};

class IntersectSegmentsTest : public ::testing::TestWithParam<CrossingCase>
{
};

TEST_P(IntersectSegmentsTest, AgainstTheDiagonal)
{
    const ON_Line diagonal(ON_3dPoint(0.0, 0.0, 0.0), ON_3dPoint(1.0, 1.0, 0.0));
    const CrossingCase& test = GetParam();
    ON_2dPoint out(untouched.x, untouched.y);
    EXPECT_EQ(LmrLine2d::IntersectSegments(diagonal, test.second, out, test.allowSharedEnds, 1e-4),
              test.crosses);
    // A failed call must leave out unwritten.
    if (!test.crosses)
    {
        EXPECT_EQ(out.x, untouched.x);
        EXPECT_EQ(out.y, untouched.y);
    }
}

// Touching is not crossing: a shared end, or an end lying on the diagonal, gives 0 even when
// allowed. A second segment that starts 5e-5 from the diagonal's start, inside the 1e-4 tolerance,
// and then truly crosses it is rejected unless allowSharedEnds is 1.
INSTANTIATE_TEST_SUITE_P(
    Segments, IntersectSegmentsTest,
    ::testing::Values(
        CrossingCase{"Crossing", ON_Line(ON_3dPoint(0, 1, 3), ON_3dPoint(1, 0, -3)), 0, 1},
        CrossingCase{"SharedEnd", ON_Line(ON_3dPoint(1, 1, 0), ON_3dPoint(2, 0, 0)), 0, 0},
        CrossingCase{"SharedEndAllowed", ON_Line(ON_3dPoint(1, 1, 0), ON_3dPoint(2, 0, 0)), 1, 0},
        CrossingCase{"EndingOnTheOther", ON_Line(ON_3dPoint(0.5, 0.5, 0), ON_3dPoint(1, 0, 0)), 1,
                     0},
        CrossingCase{"EndsCloseAndCrossing", ON_Line(ON_3dPoint(0, 5e-5, 0), ON_3dPoint(1, -1, 0)),
                     0, 0},
        CrossingCase{"EndsCloseAndCrossingAllowed",
                     ON_Line(ON_3dPoint(0, 5e-5, 0), ON_3dPoint(1, -1, 0)), 1, 1},
        CrossingCase{"Apart", ON_Line(ON_3dPoint(2, 3, 0), ON_3dPoint(3, 2, 0)), 1, 0},
        CrossingCase{"Parallel", ON_Line(ON_3dPoint(0, 1, 0), ON_3dPoint(1, 2, 0)), 1, 0},
        CrossingCase{"Collinear", ON_Line(ON_3dPoint(0.5, 0.5, 0), ON_3dPoint(2, 2, 0)), 1, 0}),
    CaseName());

TEST(LmrLine2d, CrossingPointOnXAndY)
{
    ON_2dPoint out;
    // y = x/2 and y = 3 - x meet at (2, 1); the heights 4, -1 and 8 play no part.
    ASSERT_EQ(LmrLine2d::IntersectSegments(ON_Line(ON_3dPoint(0, 0, 4), ON_3dPoint(4, 2, 4)),
                                           ON_Line(ON_3dPoint(1, 2, -1), ON_3dPoint(3, 0, 8)), out,
                                           0, 1e-4),
              1);
    EXPECT_DOUBLE_EQ(out.x, 2.0);
    EXPECT_DOUBLE_EQ(out.y, 1.0);
}

TEST(LmrLine2d, CrossingPointsOnEachSegmentInItsOwnHeight)
{
    ON_3dPoint on1 = untouched;
    ON_3dPoint on2 = untouched;
    // The crossing is halfway along each segment, so the heights interpolate to 1 on the first,
    // between 0 and 2, and to 6 on the second, between 5 and 7.
    ASSERT_EQ(LmrLine2d::IntersectSegments(ON_Line(ON_3dPoint(0, 0, 0), ON_3dPoint(2, 2, 2)),
                                           ON_Line(ON_3dPoint(0, 2, 5), ON_3dPoint(2, 0, 7)), on1,
                                           on2, 0, 1e-4),
              1);
    EXPECT_THAT(on1, IsPoint(1.0, 1.0, 1.0));
    EXPECT_THAT(on2, IsPoint(1.0, 1.0, 6.0));

    // Without a crossing both outputs stay.
    EXPECT_EQ(LmrLine2d::IntersectSegments(xAxis, ON_Line(ON_3dPoint(0, 1, 0), ON_3dPoint(5, 1, 0)),
                                           on1, on2, 1, 1e-4),
              0);
    EXPECT_THAT(on1, IsPoint(1.0, 1.0, 1.0));
    EXPECT_THAT(on2, IsPoint(1.0, 1.0, 6.0));
}

struct OnSegmentCase
{
    const char* name;
    ON_3dPoint point;
    int on;
};

class PointOnSegment2dTest : public ::testing::TestWithParam<OnSegmentCase>
{
};

TEST_P(PointOnSegment2dTest, OnTheXAxis)
{
    const OnSegmentCase& test = GetParam();
    EXPECT_EQ(LmrLine2d::PointOnSegment(test.point, xAxis, 1e-4), test.on);
}

// On the x axis the y range is [0, 0], so a point 1e-9 off the axis fails although it is within
// the 1e-4 distance tolerance.
INSTANTIATE_TEST_SUITE_P(
    XAxis, PointOnSegment2dTest,
    ::testing::Values(OnSegmentCase{"Inside", ON_3dPoint(5.0, 0.0, 0.0), 1},
                      OnSegmentCase{"InsideAtAnyHeight", ON_3dPoint(5.0, 0.0, 3.0), 1},
                      OnSegmentCase{"AnEnd", ON_3dPoint(10.0, 0.0, 0.0), 1},
                      // The range test has no tolerance.
                      OnSegmentCase{"AHairBeside", ON_3dPoint(5.0, 1e-9, 0.0), 0},
                      OnSegmentCase{"AHairBeyondTheEnd", ON_3dPoint(10.00001, 0.0, 0.0), 0},
                      OnSegmentCase{"Beside", ON_3dPoint(5.0, 1.0, 0.0), 0}),
    CaseName());

TEST(LmrLine2d, PointOnASlantedSegmentWithinTolerance)
{
    const ON_Line slanted(ON_3dPoint(0.0, 0.0, 0.0), ON_3dPoint(2.0, 1.0, 0.0));
    // The distance to the line x - 2y = 0 is |x - 2y| / sqrt(5): about 8.9e-6 for y = 0.50001,
    // inside 1e-4, and about 8.9e-4 for y = 0.501, outside.
    EXPECT_EQ(LmrLine2d::PointOnSegment(ON_3dPoint(1.0, 0.50001, 0.0), slanted, 1e-4), 1);
    EXPECT_EQ(LmrLine2d::PointOnSegment(ON_3dPoint(1.0, 0.501, 0.0), slanted, 1e-4), 0);
}

TEST(LmrLine2d, SideOfTheLine)
{
    const ON_Line unit(ON_3dPoint(0.0, 0.0, 0.0), ON_3dPoint(1.0, 0.0, 0.0));
    // 1 marks the left of the line's direction, 2 the right, and 0 the carrying line, even beyond
    // its end as at (2, 0).
    EXPECT_EQ(LmrLine2d::PointOnWhichSideOfLine(ON_3dPoint(0, 1, 0), unit, 1e-4), 1);
    EXPECT_EQ(LmrLine2d::PointOnWhichSideOfLine(ON_3dPoint(0, -1, 0), unit, 1e-4), 2);
    EXPECT_EQ(LmrLine2d::PointOnWhichSideOfLine(ON_3dPoint(2, 0, 0), unit, 1e-4), 0);
    // The tolerance bounds the cross product, which grows with the line's length.
    EXPECT_EQ(LmrLine2d::PointOnWhichSideOfLine(ON_3dPoint(5, 2e-5, 0), unit, 1e-4), 0);
    // The cross product with the unit line is 1 * 2e-5 = 2e-5, inside 1e-4; with the 10 long xAxis
    // it is 2e-4, outside.
    EXPECT_EQ(LmrLine2d::PointOnWhichSideOfLine(ON_3dPoint(5, 2e-5, 0), xAxis, 1e-4), 1);
}

TEST(LmrLine2d, Make2dZeroesZ)
{
    ON_Line line(ON_3dPoint(1, 2, 3), ON_3dPoint(4, 5, 6));
    LmrLine2d::Make2d(line);
    EXPECT_THAT(line.from, SamePoint(ON_3dPoint(1, 2, 0)));
    EXPECT_THAT(line.to, SamePoint(ON_3dPoint(4, 5, 0)));
}

struct OffsetCase
{
    const char* name;
    int side;
    ON_3dPoint from;
    ON_3dPoint to;
};

class OffsetTest : public ::testing::TestWithParam<OffsetCase>
{
};

TEST_P(OffsetTest, ByTwo)
{
    const OffsetCase& test = GetParam();
    ON_Line line(ON_3dPoint(0.0, 0.0, 3.0), ON_3dPoint(1.0, 0.0, 3.0));
    // Side 1 moves the line left of its direction, 2 right, and any other value leaves it as it
    // was; z is kept.
    LmrLine2d::Offset(line, 2.0, test.side);
    EXPECT_THAT(line.from, IsPoint(test.from.x, test.from.y, test.from.z));
    EXPECT_THAT(line.to, IsPoint(test.to.x, test.to.y, test.to.z));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, OffsetTest,
    ::testing::Values(OffsetCase{"Left", 1, ON_3dPoint(0, 2, 3), ON_3dPoint(1, 2, 3)},
                      OffsetCase{"Right", 2, ON_3dPoint(0, -2, 3), ON_3dPoint(1, -2, 3)},
                      OffsetCase{"None", 0, ON_3dPoint(0, 0, 3), ON_3dPoint(1, 0, 3)},
                      OffsetCase{"Unknown", 3, ON_3dPoint(0, 0, 3), ON_3dPoint(1, 0, 3)}),
    CaseName());

TEST(LmrLine2d, OffsetOfASlopedLineMovesByTheDistanceInThePlane)
{
    ON_Line line(ON_3dPoint(0.0, 0.0, 0.0), ON_3dPoint(3.0, 4.0, 12.0));
    // The xy direction (3, 4) has length 5, so the left unit normal (-0.8, 0.6) times 5 is (-4,
    // 3). The 3d length of 13 is not used, and the heights stay 0 and 12.
    LmrLine2d::Offset(line, 5.0, 1);
    EXPECT_THAT(line.from, IsPoint(-4.0, 3.0, 0.0));
    EXPECT_THAT(line.to, IsPoint(-1.0, 7.0, 12.0));
}

class FilletTest : public ::testing::Test
{
protected:
    // l1 arrives at the corner (10, 0) and l2 leaves it, turning left; their heights differ.
    ON_Line l1{ON_3dPoint(0, 0, 5), ON_3dPoint(10, 0, 7)};
    ON_Line l2{ON_3dPoint(10, 0, 1), ON_3dPoint(10, 10, 2)};
    // Starts far from any result, so a fillet that does not write the arc leaves this centre in
    // place.
    ON_Arc arc{ON_3dPoint(-50, -50, -50), 1.0, 1.0};

    void ExpectUntouched(const ON_Line& first, const ON_Line& second) const
    {
        EXPECT_THAT(l1.from, SamePoint(first.from));
        EXPECT_THAT(l1.to, SamePoint(first.to));
        EXPECT_THAT(l2.from, SamePoint(second.from));
        EXPECT_THAT(l2.to, SamePoint(second.to));
        EXPECT_THAT(arc.Center(), SamePoint(ON_3dPoint(-50, -50, -50)));
    }
};

TEST_F(FilletTest, LeftTurn)
{
    // At a right angle the tangent points lie one radius from the corner (10, 0), at (8, 0) and
    // (10, 2), around the centre (8, 2). Every result takes height 5, the start height of l1,
    // whatever l2's heights are.
    ASSERT_EQ(LmrLine2d::Fillet(l1, l2, 2.0, arc), 1);
    EXPECT_THAT(l1.from, IsPoint(0.0, 0.0, 5.0));
    EXPECT_THAT(l1.to, IsPoint(8.0, 0.0, 5.0));
    EXPECT_THAT(l2.from, IsPoint(10.0, 2.0, 5.0));
    EXPECT_THAT(l2.to, IsPoint(10.0, 10.0, 5.0));
    EXPECT_THAT(arc.Center(), IsNearPoint(8.0, 2.0, 5.0, 1e-12));
    EXPECT_NEAR(arc.Radius(), 2.0, 1e-12);
    EXPECT_THAT(arc.StartPoint(), IsNearPoint(8.0, 0.0, 5.0, 1e-12));
    EXPECT_THAT(arc.EndPoint(), IsNearPoint(10.0, 2.0, 5.0, 1e-12));
    // The midpoint is the centre plus the radius along the bisector toward the corner: (8, 2) + 2
    // * (1, -1) / sqrt(2).
    EXPECT_THAT(arc.MidPoint(),
                IsNearPoint(8.0 + std::sqrt(2.0), 2.0 - std::sqrt(2.0), 5.0, 1e-12));
    EXPECT_NEAR(arc.AngleRadians(), ON_PI / 2.0, 1e-12);
}

TEST_F(FilletTest, RightTurn)
{
    l2 = ON_Line(ON_3dPoint(10, 0, 0), ON_3dPoint(10, -10, 0));
    // Turning right puts the centre on the other side, at (8, -2).
    ASSERT_EQ(LmrLine2d::Fillet(l1, l2, 2.0, arc), 1);
    EXPECT_THAT(l1.to, IsPoint(8.0, 0.0, 5.0));
    EXPECT_THAT(l2.from, IsPoint(10.0, -2.0, 5.0));
    EXPECT_THAT(arc.Center(), IsNearPoint(8.0, -2.0, 5.0, 1e-12));
    EXPECT_THAT(arc.MidPoint(),
                IsNearPoint(8.0 + std::sqrt(2.0), -2.0 + std::sqrt(2.0), 5.0, 1e-12));
}

TEST_F(FilletTest, SegmentsThatStopShortOfTheCorner)
{
    l1.to = ON_3dPoint(9, 0, 7);
    l2.from = ON_3dPoint(10, 1, 1);
    // The corner comes from where the carrying lines cross, so ends short of it are still trimmed
    // to one radius from (10, 0).
    ASSERT_EQ(LmrLine2d::Fillet(l1, l2, 2.0, arc), 1);
    EXPECT_THAT(l1.to, IsPoint(8.0, 0.0, 5.0));
    EXPECT_THAT(l2.from, IsPoint(10.0, 2.0, 5.0));
}

TEST_F(FilletTest, FirstSegmentStartingAtTheCorner)
{
    // Reversed, l1 leaves the corner instead of arriving at it, and the call fails with every
    // input as it was.
    l1 = ON_Line(l1.to, l1.from);
    const ON_Line first = l1;
    const ON_Line second = l2;
    EXPECT_EQ(LmrLine2d::Fillet(l1, l2, 2.0, arc), 0);
    ExpectUntouched(first, second);
}

TEST_F(FilletTest, ParallelSegments)
{
    l2 = ON_Line(ON_3dPoint(0, 5, 0), ON_3dPoint(10, 5, 0));
    const ON_Line first = l1;
    const ON_Line second = l2;
    EXPECT_EQ(LmrLine2d::Fillet(l1, l2, 2.0, arc), 0);
    ExpectUntouched(first, second);
}

TEST_F(FilletTest, RadiusTooLargeForTheFirstSegment)
{
    const ON_Line first = l1;
    const ON_Line second = l2;
    // A radius of 12 needs 12 units of l1, which is only 10 long.
    EXPECT_EQ(LmrLine2d::Fillet(l1, l2, 12.0, arc), 0);
    ExpectUntouched(first, second);
}

TEST_F(FilletTest, RadiusTooLargeForTheSecondSegment)
{
    // Lengthening l1 moves the shortfall to l2, also 10 long.
    l1.from = ON_3dPoint(-100, 0, 5);
    const ON_Line first = l1;
    const ON_Line second = l2;
    EXPECT_EQ(LmrLine2d::Fillet(l1, l2, 12.0, arc), 0);
    ExpectUntouched(first, second);
}

TEST_F(FilletTest, ZeroRadiusTrimsToTheCornerAndFails)
{
    // On this failure the segments are still changed, both trimmed to the corner at height 5, and
    // the arc is left invalid.
    EXPECT_EQ(LmrLine2d::Fillet(l1, l2, 0.0, arc), 0);
    EXPECT_THAT(l1.to, IsPoint(10.0, 0.0, 5.0));
    EXPECT_THAT(l2.from, IsPoint(10.0, 0.0, 5.0));
    EXPECT_FALSE(arc.IsValid());
}
} // namespace
