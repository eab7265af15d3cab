/*
 * Checks LmrLine's segment helpers against fixed coordinates: equality within a tolerance,
 * intersection of carrying lines, point-on-segment and closest-point queries, midpoint, evenly
 * spaced points, conversion from curve geometry, Z levelling and array appending. Most tests
 * measure against the ten-unit xAxis segment. Outputs are seeded with the untouched sentinel
 * before a call, so a test can tell whether the call wrote them. The parameterized suites list one
 * case per row, and CaseName() names each instance by its row's name field.
 */
#include "TessarcTestSupport.h"

#include "CurveFixtures.h"
#include "PointMatchers.h"

namespace
{
using ::testing::ElementsAre;

// Sentinel written into outputs before a call; finding it afterwards proves the call left that
// output alone.
const ON_3dPoint untouched(-7.0, -7.0, -7.0);
const ON_Line xAxis(ON_3dPoint(0.0, 0.0, 0.0), ON_3dPoint(10.0, 0.0, 0.0));

TEST(LmrLine, UnsetMarksEveryCoordinate)
{
    ON_Line line = xAxis;
    LmrLine::Unset(line);
    EXPECT_THAT(line.from, SamePoint(ON_3dPoint(ON_UNSET_VALUE, ON_UNSET_VALUE, ON_UNSET_VALUE)));
    EXPECT_THAT(line.to, SamePoint(ON_3dPoint(ON_UNSET_VALUE, ON_UNSET_VALUE, ON_UNSET_VALUE)));
}

// One Equal row: the line compared with xAxis, whether a swapped direction may match, and the
// expected 0 or 1 result.
struct EqualCase
{
    const char* name;
    ON_Line other;
    int allowReversed;
    int equal;
};

class LineEqualTest : public ::testing::TestWithParam<EqualCase>
{
};

TEST_P(LineEqualTest, AgainstTheXAxisSegment)
{
    const EqualCase& test = GetParam();
    // Every row is judged with a tolerance of 0.5.
    EXPECT_EQ(LmrLine::Equal(xAxis, test.other, test.allowReversed, 0.5), test.equal);
}

// The same two ends as xAxis with from and to swapped.
const ON_Line reversed(xAxis.to, xAxis.from);

// EndsAtTheTolerance puts each end exactly 0.5 from its partner and still matches, so a distance
// equal to the tolerance passes. In EndBeyondTheTolerance each coordinate of the far end differs
// by only 0.4, yet the end, about 0.566 away, is rejected, so the coordinates are not judged one
// at a time. ReversedWithinTheTolerance has ends 0.25 and 0.5 from the swapped partners;
// ReversedOneEndBeyond has one end 0.6 away.
INSTANTIATE_TEST_SUITE_P(
    Segments, LineEqualTest,
    ::testing::Values(
        EqualCase{"Same", xAxis, 0, 1}, EqualCase{"ReversedAllowed", reversed, 1, 1},
        EqualCase{"ReversedNotAllowed", reversed, 0, 0},
        EqualCase{"EndsAtTheTolerance",
                  ON_Line(ON_3dPoint(0.0, 0.0, 0.5), ON_3dPoint(10.0, 0.5, 0.0)), 0, 1},
        EqualCase{"EndBeyondTheTolerance",
                  ON_Line(ON_3dPoint(0.0, 0.0, 0.0), ON_3dPoint(10.0, 0.4, 0.4)), 1, 0},
        EqualCase{"ReversedWithinTheTolerance",
                  ON_Line(ON_3dPoint(10.0, 0.25, 0.0), ON_3dPoint(0.0, 0.0, -0.5)), 1, 1},
        EqualCase{"ReversedOneEndBeyond",
                  ON_Line(ON_3dPoint(10.0, 0.0, 0.0), ON_3dPoint(0.0, 0.0, 0.6)), 1, 0}),
    CaseName());

// The first pair crosses at (1, 0, 0). In the skew case the lines come closest at x = 15, beyond
// the end of xAxis at 10, and the result is still 1. So the lines are treated as unbounded, and
// the output lies on the first line, not halfway to the second line at z = 2.
TEST(LmrLine, IntersectGivesTheNearestPointOfTheFirstCarryingLine)
{
    ON_3dPoint out = untouched;
    EXPECT_EQ(LmrLine::Intersect(ON_Line(ON_3dPoint(0, 0, 0), ON_3dPoint(2, 0, 0)),
                                 ON_Line(ON_3dPoint(1, -1, 0), ON_3dPoint(1, 3, 0)), out),
              1);
    EXPECT_THAT(out, IsPoint(1.0, 0.0, 0.0));

    // Skew lines, and a crossing beyond the ends of both segments.
    EXPECT_EQ(LmrLine::Intersect(xAxis, ON_Line(ON_3dPoint(15, -1, 2), ON_3dPoint(15, 1, 2)), out),
              1);
    EXPECT_THAT(out, IsPoint(15.0, 0.0, 0.0));
}

// Parallel lines give 0 and leave the sentinel in the output.
TEST(LmrLine, IntersectOfParallelLinesLeavesTheOutput)
{
    ON_3dPoint out = untouched;
    EXPECT_EQ(LmrLine::Intersect(xAxis, ON_Line(ON_3dPoint(0, 1, 0), ON_3dPoint(5, 1, 0)), out), 0);
    EXPECT_THAT(out, SamePoint(untouched));
}

struct OnSegmentCase
{
    const char* name;
    ON_3dPoint point;
    int on;
};

class PointOnSegmentTest : public ::testing::TestWithParam<OnSegmentCase>
{
};

TEST_P(PointOnSegmentTest, WithTolerance)
{
    const OnSegmentCase& test = GetParam();
    // Every row uses a tolerance of 0.01.
    EXPECT_EQ(LmrLine::IsPointOnSegment(test.point, xAxis, 0.01), test.on);
}

// BesideWithinTolerance lies sqrt(0.006² + 0.0079²) ≈ 0.0099 from the axis and passes, although
// its two offsets add up to 0.0139. BeyondAnEndWithinTolerance is 0.009 past the end and passes;
// 0.02 past either end fails.
INSTANTIATE_TEST_SUITE_P(
    XAxis, PointOnSegmentTest,
    ::testing::Values(OnSegmentCase{"Inside", ON_3dPoint(4.0, 0.0, 0.0), 1},
                      OnSegmentCase{"AtAnEnd", ON_3dPoint(10.0, 0.0, 0.0), 1},
                      OnSegmentCase{"BesideWithinTolerance", ON_3dPoint(4.0, 0.006, 0.0079), 1},
                      OnSegmentCase{"BesideBeyondTolerance", ON_3dPoint(4.0, 0.0, 0.011), 0},
                      OnSegmentCase{"BeyondAnEndWithinTolerance", ON_3dPoint(10.009, 0, 0), 1},
                      OnSegmentCase{"BeyondAnEnd", ON_3dPoint(10.02, 0.0, 0.0), 0},
                      OnSegmentCase{"BeforeTheStart", ON_3dPoint(-0.02, 0.0, 0.0), 0}),
    CaseName());

// For a segment of no length the tests reduce to distance from its one point. The point 0.005 away
// is on and 0.5 away is off. From (4, 6, 3) the distance is sqrt(3² + 4²) = 5.
TEST(LmrLine, SegmentOfNoLengthIsItsOnePoint)
{
    const ON_Line dot(ON_3dPoint(1, 2, 3), ON_3dPoint(1, 2, 3));
    EXPECT_EQ(LmrLine::IsPointOnSegment(ON_3dPoint(1, 2, 3.005), dot, 0.01), 1);
    EXPECT_EQ(LmrLine::IsPointOnSegment(ON_3dPoint(1, 2, 3.5), dot, 0.01), 0);
    EXPECT_THAT(LmrLine::ClosestPointToSegment(ON_3dPoint(4, 6, 3), dot, 0.01), IsPoint(1, 2, 3));
    EXPECT_DOUBLE_EQ(LmrLine::ClosestDistanceToSegment(ON_3dPoint(4, 6, 3), dot, 0.01), 5.0);
}

TEST(LmrLine, ClosestPointIsTheProjectionOrTheNearerEnd)
{
    const double tolerance = 0.01;
    // (4, 3, 0) projects straight down to (4, 0, 0) inside the segment.
    EXPECT_THAT(LmrLine::ClosestPointToSegment(ON_3dPoint(4, 3, 0), xAxis, tolerance),
                IsPoint(4.0, 0.0, 0.0));
    // A projection 2 tolerances beyond `to` gives `to`; half a tolerance beyond, itself.
    EXPECT_THAT(LmrLine::ClosestPointToSegment(ON_3dPoint(10.02, 3, 0), xAxis, tolerance),
                SamePoint(xAxis.to));
    EXPECT_THAT(LmrLine::ClosestPointToSegment(ON_3dPoint(10.005, 3, 0), xAxis, tolerance),
                IsPoint(10.005, 0.0, 0.0));
    // This projection falls at x = -2, before from, so from is returned.
    EXPECT_THAT(LmrLine::ClosestPointToSegment(ON_3dPoint(-2, -1, 5), xAxis, tolerance),
                SamePoint(xAxis.from));
}

TEST(LmrLine, ClosestDistanceIsToTheClosestPoint)
{
    // (5, 3, 4) projects to (5, 0, 0), at distance sqrt(9 + 16) = 5. (13, 4, 0) is nearest the end
    // (10, 0, 0), also 5 away. A point on the segment gives 0.
    EXPECT_DOUBLE_EQ(LmrLine::ClosestDistanceToSegment(ON_3dPoint(5, 3, 4), xAxis, 1e-4), 5.0);
    EXPECT_DOUBLE_EQ(LmrLine::ClosestDistanceToSegment(ON_3dPoint(13, 4, 0), xAxis, 1e-4), 5.0);
    EXPECT_DOUBLE_EQ(LmrLine::ClosestDistanceToSegment(ON_3dPoint(7, 0, 0), xAxis, 1e-4), 0.0);
}

TEST(LmrLine, MidPointIsHalfWay)
{
    // Halfway is ((1+3)/2, (2-2)/2, (3+4)/2) = (2, 0, 3.5).
    EXPECT_THAT(LmrLine::MidPoint(ON_Line(ON_3dPoint(1, 2, 3), ON_3dPoint(3, -2, 4))),
                IsPoint(2.0, 0.0, 3.5));
}

struct ExtractCase
{
    const char* name;
    double spacing;
    std::vector<double> xs;
};

class ExtractPointsTest : public ::testing::TestWithParam<ExtractCase>
{
};

// The two sentinels put in first must be gone, so ExtractPoints replaces the array's contents
// instead of appending. The count it returns must equal the array size.
TEST_P(ExtractPointsTest, ReplacesTheOutput)
{
    const ExtractCase& test = GetParam();
    ON_3dPointArray out;
    out.Append(untouched);
    out.Append(untouched);
    const int count = LmrLine::ExtractPoints(xAxis, test.spacing, out);
    ASSERT_EQ(count, static_cast<int>(test.xs.size()));
    ASSERT_EQ(out.Count(), count);
    for (int i = 0; i < count; ++i)
        EXPECT_THAT(out[i], IsPoint(test.xs[static_cast<size_t>(i)], 0.0, 0.0)) << "point " << i;
}

// The length 10 is cut into the fewest equal steps no longer than the spacing, with both ends
// kept. Spacing 3 needs 4 steps of 2.5, and 3.4 needs 3 steps of 10/3. Spacing 10 or 20 needs one
// step, giving just the ends. Zero, negative and vanishingly small spacings give no points.
INSTANTIATE_TEST_SUITE_P(
    LengthTen, ExtractPointsTest,
    ::testing::Values(ExtractCase{"SpacingOfTheLength", 10.0, {0.0, 10.0}},
                      ExtractCase{"SpacingBeyondTheLength", 20.0, {0.0, 10.0}},
                      ExtractCase{"SpacingThree", 3.0, {0.0, 2.5, 5.0, 7.5, 10.0}},
                      ExtractCase{"SpacingDividingTheLength", 2.5, {0.0, 2.5, 5.0, 7.5, 10.0}},
                      ExtractCase{"SpacingAboveAThird", 3.4, {0.0, 10.0 / 3.0, 20.0 / 3.0, 10.0}},
                      ExtractCase{"SpacingZero", 0.0, {}}, ExtractCase{"SpacingNegative", -1.0, {}},
                      ExtractCase{"SpacingTooSmallToCount", 1e-15, {}}),
    CaseName());

TEST(LmrLine, ExtractPointsFollowsTheDirectionInSpace)
{
    ON_3dPointArray out;
    // The line has length 5 along (3, 4, 0). Spacing 2 needs 3 steps, each adding (1, 4/3, 0),
    // which gives 4 points.
    EXPECT_EQ(LmrLine::ExtractPoints(ON_Line(ON_3dPoint(1, 1, 1), ON_3dPoint(4, 5, 1)), 2.0, out),
              4);
    EXPECT_THAT(ToVector(out), ElementsAre(IsPoint(1, 1, 1), IsPoint(2, 7.0 / 3.0, 1),
                                           IsPoint(3, 11.0 / 3.0, 1), IsPoint(4, 5, 1)));
}

TEST(LmrLine, LineFromALineCurveOrADegreeOneNurbsCurve)
{
    ON_Line out(untouched, untouched);
    const ON_LineCurve lineCurve(ON_3dPoint(1, 2, 3), ON_3dPoint(4, 5, 6));
    // A line curve gives its own two ends.
    EXPECT_EQ(LmrLine::GetLineFromGeometry(&lineCurve, out), 1);
    EXPECT_THAT(out.from, SamePoint(ON_3dPoint(1, 2, 3)));
    EXPECT_THAT(out.to, SamePoint(ON_3dPoint(4, 5, 6)));

    // A bent degree-1 curve gives its chord.
    const ON_NurbsCurve bent =
        ClampedCurve(2, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(2, 0, 0)});
    // A bent degree-1 curve gives the line from its first to its last point, and the middle corner
    // at (1, 1) is dropped.
    EXPECT_EQ(LmrLine::GetLineFromGeometry(&bent, out), 1);
    EXPECT_THAT(out.from, SamePoint(ON_3dPoint(0, 0, 0)));
    EXPECT_THAT(out.to, SamePoint(ON_3dPoint(2, 0, 0)));
}

TEST(LmrLine, NoLineFromOtherGeometry)
{
    // The cubic is rejected even though all its points lie on the x axis. The arc and a null
    // pointer are rejected too, and out keeps the sentinel each time.
    const ON_NurbsCurve cubic = ClampedCurve(
        4, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(2, 0, 0), ON_3dPoint(3, 0, 0)});
    const ON_ArcCurve arc(ON_Circle(ON_3dPoint(0, 0, 0), 1.0));
    const ON_Geometry* const others[] = {&cubic, &arc, nullptr};
    for (const ON_Geometry* geometry : others)
    {
        ON_Line out(untouched, untouched);
        EXPECT_EQ(LmrLine::GetLineFromGeometry(geometry, out), 0);
        EXPECT_THAT(out.from, SamePoint(untouched));
        EXPECT_THAT(out.to, SamePoint(untouched));
    }
}

TEST(LmrLine, SetZLevelsBothEnds)
{
    ON_Line line(ON_3dPoint(1, 2, 3), ON_3dPoint(4, 5, 6));
    // Only z changes; x and y of both ends stay.
    LmrLine::SetZ(line, -1.5);
    EXPECT_THAT(line.from, SamePoint(ON_3dPoint(1, 2, -1.5)));
    EXPECT_THAT(line.to, SamePoint(ON_3dPoint(4, 5, -1.5)));
}

TEST(LmrLine, AppendLinesKeepsTheTargetAndTheOrder)
{
    ON_ClassArray<ON_Line> target;
    target.Append(xAxis);
    ON_ClassArray<ON_Line> source;
    source.Append(ON_Line(ON_3dPoint(1, 0, 0), ON_3dPoint(2, 0, 0)));
    source.Append(ON_Line(ON_3dPoint(3, 0, 0), ON_3dPoint(4, 0, 0)));
    // The target keeps its existing line first, then the source lines follow in order.
    LmrLine::AppendLines(target, source);
    ASSERT_EQ(target.Count(), 3);
    EXPECT_THAT(target[1].from, SamePoint(ON_3dPoint(1, 0, 0)));
    EXPECT_THAT(target[2].from, SamePoint(ON_3dPoint(3, 0, 0)));

    // An array appended to itself doubles once.
    LmrLine::AppendLines(target, target);
    // Self-appending copies the three lines once, from 3 to 6, so target[5] repeats target[2].
    ASSERT_EQ(target.Count(), 6);
    EXPECT_THAT(target[5].from, SamePoint(ON_3dPoint(3, 0, 0)));
}
} // namespace
