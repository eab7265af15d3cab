/*
 * Tests LmrPoint's helpers for single points and point arrays: clearing a point, equality within a
 * tolerance, averages, appending, duplicate removal, deletion within a tolerance, and the
 * nearest-point search. Expectations are exact doubles. The cases probe signed zeros, infinities,
 * NaN and the edge of each tolerance. Parameterized tables hold cases traced by hand. Random tests
 * compare RemoveDuplicates with references built from std algorithms, and a recording desktop
 * captures the progress events RemoveDuplicates reports when asked.
 */
#include "TessarcTestSupport.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace
{

using TessarcTest::operator<<;

// Quiet NaN and infinity used by the special-value cases below.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Infinity = std::numeric_limits<double>::infinity();

TEST(LmrPoint, UnsetSetsEveryCoordinate)
{
    ON_3dPoint point(1.0, 2.0, 3.0);
    LmrPoint::Unset(point);
    EXPECT_EQ(point.x, ON_UNSET_VALUE);
    EXPECT_EQ(point.y, ON_UNSET_VALUE);
    EXPECT_EQ(point.z, ON_UNSET_VALUE);
}

struct EqualCase
{
    ON_3dPoint a, b;
    double tolerance;
    int expected;
};

class LmrPointEqual : public ::testing::TestWithParam<EqualCase>
{
};

TEST_P(LmrPointEqual, ComparesTheEuclideanDistanceWithTheTolerance)
{
    const EqualCase& c = GetParam();
    EXPECT_EQ(LmrPoint::Equal(c.a, c.b, c.tolerance), c.expected);
    // The arguments are also swapped, so the comparison must give the same answer both ways.
    EXPECT_EQ(LmrPoint::Equal(c.b, c.a, c.tolerance), c.expected);
}

// -0 and +0 are at distance 0 and so are equal at tolerance 0. A negative tolerance rejects even
// identical points. Points with NaN coordinates never compare equal, not even to themselves.
INSTANTIATE_TEST_SUITE_P(
    Cases, LmrPointEqual,
    ::testing::Values(EqualCase{{1, 2, 3}, {1, 2, 3}, 0.0, 1},
                      // A sphere, not a box: each coordinate is within 1e-4, the distance is not.
                      EqualCase{{0, 0, 0}, {1e-4, 1e-4, 0}, 1e-4, 0},
                      EqualCase{{0, 0, 0}, {1e-4, 1e-4, 0}, 1.5e-4, 1},
                      // At most the tolerance: a distance of exactly 5 is within 5.
                      EqualCase{{0, 0, 0}, {3, 4, 0}, 5.0, 1},
                      EqualCase{{0, 0, 0}, {0, 3, 4}, 4.999, 0},
                      EqualCase{{-0.0, 0, 0}, {0, 0, 0}, 0.0, 1},
                      EqualCase{{1, 2, 3}, {1, 2, 3}, -1e-9, 0},
                      EqualCase{{NaN, 0, 0}, {NaN, 0, 0}, 1.0, 0}));

TEST(LmrPoint, AverageOfAnArrayIsTheMeanOfAllPoints)
{
    ON_3dPointArray points = MakePoints({{0, 0, 0}, {2, 4, 6}, {4, 8, 12}, {-2, 0, 2}});
    const ON_3dPoint mean = LmrPoint::Average(points);
    // Means over the four points: x is (0 + 2 + 4 - 2) / 4 = 1, y is 12 / 4 = 3, z is 20 / 4 = 5.
    EXPECT_EQ(mean.x, 1.0);
    EXPECT_EQ(mean.y, 3.0);
    EXPECT_EQ(mean.z, 5.0);
    // The input array keeps all four of its points.
    EXPECT_EQ(points.Count(), 4);
}

TEST(LmrPoint, AverageOfAnEmptyArrayIsNotANumber)
{
    ON_3dPointArray points;
    const ON_3dPoint mean = LmrPoint::Average(points);
    // An empty array gives NaN in every coordinate, not the origin.
    EXPECT_TRUE(std::isnan(mean.x) && std::isnan(mean.y) && std::isnan(mean.z));
}

TEST(LmrPoint, AverageOfTwoPointsIsTheMidpoint)
{
    const ON_3dPoint mid = LmrPoint::Average(ON_3dPoint(1, -2, 3), ON_3dPoint(4, 6, -3));
    // (1 + 4) / 2 = 2.5, (-2 + 6) / 2 = 2, and (3 - 3) / 2 = 0.
    EXPECT_EQ(mid.x, 2.5);
    EXPECT_EQ(mid.y, 2.0);
    EXPECT_EQ(mid.z, 0.0);
}

TEST(LmrPoint, AppendPointsKeepsTheOrder)
{
    ON_3dPointArray destination = MakePoints({{1, 0, 0}});
    const ON_3dPointArray source = MakePoints({{2, 0, 0}, {3, 0, 0}});
    LmrPoint::AppendPoints(destination, source);
    EXPECT_TRUE(IdenticalPoints(destination, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    // The source array keeps its points.
    EXPECT_EQ(source.Count(), 2);
}

TEST(LmrPoint, AppendPointsOfAnArrayToItselfDoublesItOnce)
{
    ON_3dPointArray points = MakePoints({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    // Source and destination are the same array; its three points must be added once, giving
    // exactly six in the original order.
    LmrPoint::AppendPoints(points, points);
    EXPECT_TRUE(IdenticalPoints(
        points, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
}

// RemoveDuplicates -------------------------------------------------------------------------------

struct RemoveDuplicatesCase
{
    // name labels the case; removed is the expected return value, the count of points dropped;
    // expected lists the survivors in sorted order.
    const char* name;
    std::vector<ON_3dPoint> input;
    int removed;
    std::vector<ON_3dPoint> expected;
};

class LmrPointRemoveDuplicates : public ::testing::TestWithParam<RemoveDuplicatesCase>
{
};

TEST_P(LmrPointRemoveDuplicates, SortsAndKeepsTheLastOfEachRunOfEqualPoints)
{
    const RemoveDuplicatesCase& c = GetParam();
    ON_3dPointArray points;
    for (const ON_3dPoint& point : c.input)
    {
        points.Append(point);
    }
    // 0 asks for no progress display.
    EXPECT_EQ(LmrPoint::RemoveDuplicates(points, 0), c.removed);
    ASSERT_EQ(points.Count(), static_cast<int>(c.expected.size()));
    for (int i = 0; i < points.Count(); ++i)
    {
        EXPECT_TRUE(Identical(points[i], c.expected[i]))
            << "point " << i << ": (" << points[i].x << ", " << points[i].y << ", " << points[i].z
            << ")";
    }
    // The array is shrunk so that its capacity equals the number of surviving points.
    EXPECT_EQ(points.Capacity(), points.Count());
}

// OneDuplicate: sorting puts (0, 0, 0) first and merges the two copies of (1, 0, 0). NotANumber:
// (0, 5, 0) sorts before (0, NaN, 0), and the two copies of (NaN, 0, 0) merge into one.
INSTANTIATE_TEST_SUITE_P(
    Cases, LmrPointRemoveDuplicates,
    ::testing::Values(
        RemoveDuplicatesCase{"Empty", {}, 0, {}},
        RemoveDuplicatesCase{"OnePoint", {{5, 6, 7}}, 0, {{5, 6, 7}}},
        RemoveDuplicatesCase{
            "OneDuplicate", {{1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 1, {{0, 0, 0}, {1, 0, 0}}},
        RemoveDuplicatesCase{
            "AllEqual", {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}}, 3, {{2, 2, 2}}},
        RemoveDuplicatesCase{"SortedByXThenYThenZ",
                             {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, -1}, {-1, 5, 5}},
                             0,
                             {{-1, 5, 5}, {0, 0, 1}, {0, 1, -1}, {0, 1, 0}, {1, 0, 0}}},
        // Equality is exact: the nearest distinct doubles are both kept.
        RemoveDuplicatesCase{"NearlyEqualKept",
                             {{1, 1, 1}, {1, 1, std::nextafter(1.0, 2.0)}, {1, 1, 1}},
                             1,
                             {{1, 1, 1}, {1, 1, std::nextafter(1.0, 2.0)}}},
        // Zeros of either sign are one value; the positive one survives whatever the order.
        RemoveDuplicatesCase{"NegativeZeroFirst", {{-0.0, 0, 0}, {0, 0, 0}}, 1, {{0, 0, 0}}},
        RemoveDuplicatesCase{"PositiveZeroFirst", {{0, 0, 0}, {-0.0, 0, 0}}, 1, {{0, 0, 0}}},
        RemoveDuplicatesCase{
            "NegativeZeroAlone", {{-0.0, 1, -0.0}, {3, 0, 0}}, 0, {{-0.0, 1, -0.0}, {3, 0, 0}}},
        // Sign patterns order x first: the survivor has the fewest negative zeros up front.
        RemoveDuplicatesCase{"ZerosInEveryCoordinate",
                             {{-0.0, -0.0, 0}, {0, -0.0, -0.0}, {-0.0, 0, -0.0}, {1, 0, 0}},
                             2,
                             {{0, -0.0, -0.0}, {1, 0, 0}}},
        // The order of values decides before the signs of zeros.
        RemoveDuplicatesCase{"ValuesBeforeSigns",
                             {{0, 2, 0}, {-0.0, 1, 0}, {-0.0, 2, 0}},
                             1,
                             {{-0.0, 1, 0}, {0, 2, 0}}},
        RemoveDuplicatesCase{"Infinities",
                             {{Infinity, 0, 0}, {-Infinity, 0, 0}, {Infinity, 0, 0}},
                             1,
                             {{-Infinity, 0, 0}, {Infinity, 0, 0}}},
        // Not-a-number sorts after the numbers and equals itself.
        RemoveDuplicatesCase{"NotANumber",
                             {{NaN, 0, 0}, {1, 0, 0}, {0, NaN, 0}, {NaN, 0, 0}, {0, 5, 0}},
                             1,
                             {{0, 5, 0}, {0, NaN, 0}, {1, 0, 0}, {NaN, 0, 0}}}),
    CaseName());

TEST(LmrPoint, RemoveDuplicatesOfManyPointsKeepsEachDistinctPointOnceInOrder)
{
    // Coordinates from a few values, so that many points repeat.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(-3, 3);
    std::vector<ON_3dPoint> input;
    for (int i = 0; i < 3000; ++i)
    {
        // x takes steps of 0.5 from -1.5 to 1.5, y steps of 0.25, and z whole numbers from -3 to
        // 3. That makes 343 exact combinations, so 3000 draws repeat many points and == compares
        // them exactly.
        input.emplace_back(value(random) * 0.5, value(random) * 0.25, value(random));
    }
    // The reference keeps each value once, in first-seen order, found by a linear scan; only its
    // contents matter, because the result's order is checked separately.
    std::vector<ON_3dPoint> distinct;
    for (const ON_3dPoint& point : input)
    {
        if (std::none_of(distinct.begin(), distinct.end(),
                         [&](const ON_3dPoint& p) { return p == point; }))
        {
            distinct.push_back(point);
        }
    }

    ON_3dPointArray points;
    for (const ON_3dPoint& point : input)
    {
        points.Append(point);
    }
    EXPECT_EQ(LmrPoint::RemoveDuplicates(points, 0),
              static_cast<int>(input.size() - distinct.size()));
    ASSERT_EQ(points.Count(), static_cast<int>(distinct.size()));
    for (int i = 1; i < points.Count(); ++i)
    {
        // The survivors must be strictly ascending by ON_3dPoint's <, so no two of them are equal.
        EXPECT_TRUE(points[i - 1] < points[i]) << i;
    }
    for (const ON_3dPoint& point : distinct)
    {
        // Each distinct input point must appear exactly once.
        EXPECT_EQ(std::count(points.Array(), points.Array() + points.Count(), point), 1);
    }
}

TEST(LmrPoint, RemoveDuplicatesOrdersDoublesOfEveryMagnitudeAndSign)
{
    // x from random bit patterns: both signs, tiny and huge magnitudes, infinities; many
    // repeated, with y and z from a few values.
    std::mt19937_64 random(11);
    std::vector<ON_3dPoint> input;
    for (int i = 0; i < 20000; ++i)
    {
        double x = 0.0;
        do
        {
            const std::uint64_t bits = random();
            std::memcpy(&x, &bits, sizeof x);
        } while (std::isnan(x));
        const double y = static_cast<double>(random() % 3) - 1.0;
        // Every fourth point after the first reuses the x of a random earlier point, which forces
        // duplicates; y is -1, 0 or 1, and z is its negation.
        input.emplace_back(i % 4 == 0 && !input.empty() ? input[random() % input.size()].x : x, y,
                           -y);
    }
    // Both infinities and subnormal values of each sign are added explicitly, since random bits
    // seldom produce them.
    input.emplace_back(Infinity, 0, 0);
    input.emplace_back(-Infinity, 0, 0);
    input.emplace_back(DBL_MIN / 4, 0, 0);
    input.emplace_back(-DBL_MIN / 4, 0, 0);

    // The reference is std::sort with ON_3dPoint's <, then std::unique with ==, which gives one
    // expected order.
    std::vector<ON_3dPoint> expected = input;
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());

    ON_3dPointArray points;
    for (const ON_3dPoint& point : input)
    {
        points.Append(point);
    }
    EXPECT_EQ(LmrPoint::RemoveDuplicates(points, 0),
              static_cast<int>(input.size() - expected.size()));
    ASSERT_EQ(points.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < points.Count(); ++i)
    {
        // ASSERT stops at the first mismatch, so a misordered result reports one index rather than
        // thousands.
        ASSERT_EQ(points[i], expected[i]) << i;
    }
}

TEST(LmrPoint, RemoveDuplicatesShowsProgressPerPointWhenAsked)
{
    RecordingDesktop desktop;
    DesktopScope scope(desktop);
    ON_3dPointArray points = MakePoints({{1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    // 1 asks for progress over three points, of which one duplicate is removed.
    EXPECT_EQ(LmrPoint::RemoveDuplicates(points, 1), 1);

    using Kind = DesktopEvent::Kind;
    const std::vector<DesktopEvent>& events = desktop.Events();
    // The events are a start, one position per point, and an end: 3 + 2 in all.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, Kind::ProgressStart);
    EXPECT_EQ(std::wstring(events[0].caption.GetString()), L"Removing duplicate points");
    EXPECT_EQ(std::wstring(events[0].text.GetString()), L"");
    EXPECT_EQ(events[0].minimum, 0.0);
    // The range runs from 0 to the input count, 3.
    EXPECT_EQ(events[0].maximum, 3.0);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(events[1 + i].kind, Kind::ProgressPosition);
        // Positions count up from 0, one for each point.
        EXPECT_EQ(events[1 + i].position, i);
    }
    EXPECT_EQ(events[4].kind, Kind::ProgressEnd);
}

TEST(LmrPoint, RemoveDuplicatesShowsNothingUnlessAsked)
{
    RecordingDesktop desktop;
    DesktopScope scope(desktop);
    ON_3dPointArray points = MakePoints({{1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(LmrPoint::RemoveDuplicates(points, 0), 1);
    // With 0, no event at all is recorded.
    EXPECT_TRUE(desktop.Events().empty());
}

TEST(LmrPoint, RemoveDuplicatesOfNoPointsOpensAndClosesTheProgress)
{
    RecordingDesktop desktop;
    DesktopScope scope(desktop);
    ON_3dPointArray points;
    EXPECT_EQ(LmrPoint::RemoveDuplicates(points, 1), 0);
    ASSERT_EQ(desktop.Events().size(), 2u);
    EXPECT_EQ(desktop.Events()[0].kind, DesktopEvent::Kind::ProgressStart);
    // An empty array still opens a progress range of 0 to 0 and closes it, with no position in
    // between.
    EXPECT_EQ(desktop.Events()[0].maximum, 0.0);
    EXPECT_EQ(desktop.Events()[1].kind, DesktopEvent::Kind::ProgressEnd);
}

// DeletePoint and DeletePoints -------------------------------------------------------------------

struct DeletePointCase
{
    // name labels the case; point and tolerance are passed to DeletePoint; removed is the expected
    // count and remaining lists the survivors in their original order.
    const char* name;
    ON_3dPoint point;
    double tolerance;
    int removed;
    std::vector<ON_3dPoint> remaining;
};

class LmrPointDeletePoint : public ::testing::TestWithParam<DeletePointCase>
{
};

TEST_P(LmrPointDeletePoint, RemovesMatchingPointsAndKeepsTheOrder)
{
    const DeletePointCase& c = GetParam();
    // Six points: two copies of (1, 0, 0), zeros of both signs, and a point 1e-9 from (1, 0, 0).
    ON_3dPointArray points =
        MakePoints({{1, 0, 0}, {-0.0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 0, 1e-9}, {0, 0, 0}});
    EXPECT_EQ(LmrPoint::DeletePoint(points, c.point, c.tolerance), c.removed);
    ASSERT_EQ(points.Count(), static_cast<int>(c.remaining.size()));
    for (int i = 0; i < points.Count(); ++i)
    {
        EXPECT_TRUE(Identical(points[i], c.remaining[i])) << "point " << i;
    }
}

// TinyToleranceTakesBothZeros: at 1e-9 the sign of zero no longer matters, while (1, 0, 1e-9)
// stays 1 away. ToleranceIncludesItsBound: the two copies plus the point exactly 1e-9 away, 3 in
// all.
INSTANTIATE_TEST_SUITE_P(
    Cases, LmrPointDeletePoint,
    ::testing::Values(
        // Tolerance 0 is bit-for-bit identity: -0 does not match +0.
        DeletePointCase{"ExactKeepsTheOtherZero",
                        {0, 0, 0},
                        0.0,
                        1,
                        {{1, 0, 0}, {-0.0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 0, 1e-9}}},
        DeletePointCase{"ExactRemovesEveryCopy",
                        {1, 0, 0},
                        0.0,
                        2,
                        {{-0.0, 0, 0}, {2, 0, 0}, {1, 0, 1e-9}, {0, 0, 0}}},
        DeletePointCase{"TinyToleranceTakesBothZeros",
                        {0, 0, 0},
                        1e-9,
                        2,
                        {{1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 0, 1e-9}}},
        // At most the tolerance: the point 1e-9 away goes too.
        DeletePointCase{
            "ToleranceIncludesItsBound", {1, 0, 0}, 1e-9, 3, {{-0.0, 0, 0}, {2, 0, 0}, {0, 0, 0}}},
        DeletePointCase{"NegativeToleranceRemovesNothing",
                        {1, 0, 0},
                        -1.0,
                        0,
                        {{1, 0, 0}, {-0.0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 0, 1e-9}, {0, 0, 0}}},
        DeletePointCase{"NoMatch",
                        {5, 5, 5},
                        0.5,
                        0,
                        {{1, 0, 0}, {-0.0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 0, 1e-9}, {0, 0, 0}}}),
    CaseName());

TEST(LmrPoint, DeletePointOfAnEmptyArrayRemovesNothing)
{
    ON_3dPointArray points;
    // Both the tolerance path and the exact path leave an empty array empty and return 0.
    EXPECT_EQ(LmrPoint::DeletePoint(points, ON_3dPoint(0, 0, 0), 1.0), 0);
    EXPECT_EQ(LmrPoint::DeletePoint(points, ON_3dPoint(0, 0, 0), 0.0), 0);
    EXPECT_EQ(points.Count(), 0);
}

TEST(LmrPoint, DeletePointGivenAnElementOfTheArrayItselfRemovesEveryCopy)
{
    ON_3dPointArray points = MakePoints({{1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    // The point passed is element 0 of the same array, which the call itself removes; the later
    // copy at index 2 must still go.
    EXPECT_EQ(LmrPoint::DeletePoint(points, points[0], 0.0), 2);
    EXPECT_TRUE(IdenticalPoints(points, {{2, 0, 0}, {3, 0, 0}}));
}

TEST(LmrPoint, DeletePointsSumsTheRemovals)
{
    ON_3dPointArray points =
        MakePoints({{1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, {2, 0, 0.01}, {4, 0, 0}});
    const ON_3dPointArray unwanted = MakePoints({{1, 0, 0}, {2, 0, 0}, {9, 9, 9}, {1, 0, 0}});
    // The removals add up: (1, 0, 0) takes 2; (2, 0, 0) at tolerance 0.1 takes itself and (2, 0,
    // 0.01); (9, 9, 9) takes none; the repeated (1, 0, 0) finds none left. That gives 4.
    EXPECT_EQ(LmrPoint::DeletePoints(points, unwanted, 0.1), 4);
    EXPECT_TRUE(IdenticalPoints(points, {{3, 0, 0}, {4, 0, 0}}));
    // An empty list of unwanted points removes nothing.
    EXPECT_EQ(LmrPoint::DeletePoints(points, ON_3dPointArray(), 0.1), 0);
}

// ClosestPointIndex ------------------------------------------------------------------------------

struct ClosestCase
{
    // name labels the case; expected is the index returned, or -1 when no point is chosen.
    const char* name;
    ON_3dPoint point;
    std::vector<ON_3dPoint> points;
    int expected;
};

class LmrPointClosestPointIndex : public ::testing::TestWithParam<ClosestCase>
{
};

TEST_P(LmrPointClosestPointIndex, FindsTheFirstOfTheNearestPoints)
{
    const ClosestCase& c = GetParam();
    ON_3dPointArray points;
    for (const ON_3dPoint& point : c.points)
    {
        points.Append(point);
    }
    EXPECT_EQ(LmrPoint::ClosestPointIndex(c.point, points), c.expected);
}

// Nearest: from (1, 1, 1) the distances are about 6.93, 1, 1.73 and 1.41, so index 1. Tie: (0, -1,
// 0) and (0, 0, 1) are both 1 away, and the lower index wins. Overflow: the distance 2e300 squared
// overflows to infinity, and such a point is never chosen, so even a single point gives -1. NaN
// points are passed over, and unset coordinates count as far away, so they lose to 1e100.
INSTANTIATE_TEST_SUITE_P(
    Cases, LmrPointClosestPointIndex,
    ::testing::Values(
        ClosestCase{"Empty", {0, 0, 0}, {}, -1},
        ClosestCase{"One", {100, 100, 100}, {{0, 0, 0}}, 0},
        ClosestCase{"Nearest", {1, 1, 1}, {{5, 5, 5}, {1, 1, 2}, {0, 0, 0}, {1, 2, 2}}, 1},
        ClosestCase{"TieGoesToTheLowerIndex", {0, 0, 0}, {{3, 0, 0}, {0, -1, 0}, {0, 0, 1}}, 1},
        ClosestCase{"ItselfAtDistanceZero", {1, 2, 3}, {{1, 2, 3.5}, {1, 2, 3}, {1, 2, 3}}, 1},
        // The squared distances differ in the last place, the distances are both exactly 1:
        // the later point is not strictly nearer.
        ClosestCase{"RoundedDistancesTie", {0, 0, 0}, {{1, 1.1e-8, 0}, {1, 0, 0}}, 0},
        ClosestCase{"OverflowingDistancesNeverWin", {-1e300, 0, 0}, {{1e300, 0, 0}}, -1},
        ClosestCase{"NotANumberSkipped", {0, 0, 0}, {{NaN, 0, 0}, {7, 0, 0}, {0, NaN, 0}}, 1},
        ClosestCase{"UnsetPointsAreFar",
                    {0, 0, 0},
                    {{ON_UNSET_VALUE, ON_UNSET_VALUE, ON_UNSET_VALUE}, {1e100, 0, 0}},
                    1}),
    CaseName());

} // namespace
