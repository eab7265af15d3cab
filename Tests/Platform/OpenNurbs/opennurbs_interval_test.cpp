/*
 * Checks ON_Interval: the unset default, clamped indexing of the ends, signed length, order
 * queries, the mapping between normalized and actual parameters, inclusion of values and of
 * intervals, intersection, and reversal. Many rows use a decreasing interval such as [4, 1] to
 * show which members follow the order of the ends and which sort them.
 */
#include "opennurbs_test_support.h"

#include <limits>

namespace
{
TEST(Interval, DefaultIsUnset)
{
    const ON_Interval i;
    EXPECT_EQ(i.m_t[0], ON_UNSET_VALUE);
    EXPECT_EQ(i.m_t[1], ON_UNSET_VALUE);
    EXPECT_FALSE(i.IsValid());
    EXPECT_EQ(i.Length(), 0.0);
    ON_Interval j(1, 2);
    j.Destroy();
    EXPECT_EQ(j, i);
}

TEST(Interval, IndexesEndsWithClamping)
{
    ON_Interval i(3, 7);
    // Indices below 0 read the first end and indices above 1 read the second; the reference this
    // returns can also be written through.
    EXPECT_EQ(i[-5], 3.0);
    EXPECT_EQ(i[0], 3.0);
    EXPECT_EQ(i[1], 7.0);
    EXPECT_EQ(i[9], 7.0);
    i[1] = 8.0;
    EXPECT_EQ(i.m_t[1], 8.0);
}

TEST(Interval, MeasuresSignedLength)
{
    EXPECT_EQ(ON_Interval(1, 4).Length(), 3.0);
    EXPECT_EQ(ON_Interval(4, 1).Length(), -3.0);
    // An unset end gives a length of 0, not the huge difference of the raw values.
    EXPECT_EQ(ON_Interval(ON_UNSET_VALUE, 4).Length(), 0.0);
    EXPECT_EQ(ON_Interval(1, 4).Mid(), 2.5);
}

TEST(Interval, MinAndMaxFollowTheOrder)
{
    EXPECT_EQ(ON_Interval(4, 1).Min(), 1.0);
    EXPECT_EQ(ON_Interval(4, 1).Max(), 4.0);
    EXPECT_EQ(ON_Interval(1, 4).Min(), 1.0);
    EXPECT_EQ(ON_Interval(1, 4).Max(), 4.0);
    EXPECT_TRUE(ON_Interval(1, 4).IsIncreasing());
    EXPECT_FALSE(ON_Interval(4, 4).IsIncreasing());
    EXPECT_TRUE(ON_Interval(4, 1).IsDecreasing());
    EXPECT_FALSE(ON_Interval(ON_UNSET_VALUE, 1).IsIncreasing());
}

TEST(Interval, ParameterAtIsExactAtTheEnds)
{
    const ON_Interval i(0.1, 0.7);
    // At 0 and 1 the result must be exactly the ends, bit for bit. Parameters outside [0, 1]
    // extrapolate, so 1.5 on [0, 4] gives 6, and an unset parameter stays unset.
    EXPECT_TRUE(SameBits(i.ParameterAt(0.0), 0.1));
    EXPECT_TRUE(SameBits(i.ParameterAt(1.0), 0.7));
    EXPECT_EQ(ON_Interval(0, 4).ParameterAt(0.25), 1.0);
    EXPECT_EQ(ON_Interval(0, 4).ParameterAt(1.5), 6.0);
    EXPECT_EQ(i.ParameterAt(ON_UNSET_VALUE), ON_UNSET_VALUE);
}

TEST(Interval, NormalizedParameterAt)
{
    EXPECT_TRUE(SameBits(ON_Interval(0, 4).NormalizedParameterAt(4), 1.0));
    EXPECT_TRUE(SameBits(ON_Interval(0.1, 0.7).NormalizedParameterAt(0.7), 1.0));
    // On [2, 6] the value 3 is a quarter of the way along. The reversed [6, 2] measures from 6, so
    // the same 3 gives 0.75. A NaN input gives ON_UNSET_VALUE.
    EXPECT_EQ(ON_Interval(2, 6).NormalizedParameterAt(3), 0.25);
    EXPECT_EQ(ON_Interval(6, 2).NormalizedParameterAt(3), 0.75);
    EXPECT_EQ(ON_Interval(3, 3).NormalizedParameterAt(5), 3.0); // t0, not 0
    EXPECT_EQ(ON_Interval(0, 1).NormalizedParameterAt(std::numeric_limits<double>::quiet_NaN()),
              ON_UNSET_VALUE);
}

// open set means the ends themselves are not included.
struct IncludesCase
{
    ON_Interval interval;
    double t;
    bool open;
    bool expected;
};

class IntervalIncludes : public ::testing::TestWithParam<IncludesCase>
{
};

TEST_P(IntervalIncludes, TakesTheEndsInEitherOrder)
{
    const IncludesCase& c = GetParam();
    EXPECT_EQ(c.interval.Includes(c.t, c.open), c.expected)
        << "[" << c.interval[0] << ", " << c.interval[1] << "] " << c.t;
}

// With open set an end is excluded, so [3, 3] includes 3 only when closed. The reversed [3, 1]
// still includes 2. An unset value, or an interval with an unset end, includes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, IntervalIncludes,
    ::testing::Values(IncludesCase{{3, 1}, 2, true, true}, IncludesCase{{3, 3}, 3, true, false},
                      IncludesCase{{3, 3}, 3, false, true}, IncludesCase{{1, 3}, 1, false, true},
                      IncludesCase{{1, 3}, 1, true, false}, IncludesCase{{1, 3}, 3, true, false},
                      IncludesCase{{1, 3}, 3.5, false, false},
                      IncludesCase{{1, 3}, ON_UNSET_VALUE, false, false},
                      IncludesCase{{ON_UNSET_VALUE, 3}, 0, false, false}));

// Inclusion ignores the order of the other interval's ends, so [10, 0] fits inside [0, 10]. With
// the second argument true, an interval that shares an end with i is refused.
TEST(Interval, IncludesIntervals)
{
    const ON_Interval i(0, 10);
    EXPECT_TRUE(i.Includes(ON_Interval(2, 3)));
    EXPECT_TRUE(i.Includes(ON_Interval(10, 0)));
    EXPECT_FALSE(i.Includes(ON_Interval(0, 10), true));
    EXPECT_TRUE(i.Includes(ON_Interval(0, 9), true));
    EXPECT_FALSE(i.Includes(ON_Interval(-1, 3)));
}

// The one-argument Intersection narrows i in place. [0, 10] with [12, 5] gives [5, 10]. Touching
// [10, 20] leaves the single point [10, 10]. A disjoint interval makes the call fail and leaves i
// invalid.
TEST(Interval, Intersection)
{
    ON_Interval i(0, 10);
    EXPECT_TRUE(i.Intersection(ON_Interval(12, 5)));
    EXPECT_EQ(i, ON_Interval(5, 10));
    EXPECT_TRUE(i.Intersection(ON_Interval(10, 20)));
    EXPECT_EQ(i, ON_Interval(10, 10));
    EXPECT_FALSE(i.Intersection(ON_Interval(11, 20)));
    EXPECT_FALSE(i.IsValid());

    // The two-argument form writes the overlap of its arguments into j, and fails when either
    // argument is unset.
    ON_Interval j;
    EXPECT_TRUE(j.Intersection(ON_Interval(0, 2), ON_Interval(1, 3)));
    EXPECT_EQ(j, ON_Interval(1, 2));
    EXPECT_FALSE(j.Intersection(ON_Interval(0, 2), ON_Interval()));
}

// Reverse negates the ends and swaps them, so [1, 3] becomes [-3, -1]; Swap only exchanges them.
TEST(Interval, ReverseAndSwap)
{
    ON_Interval i(1, 3);
    i.Reverse();
    EXPECT_EQ(i, ON_Interval(-3, -1));
    i.Swap();
    EXPECT_EQ(i, ON_Interval(-1, -3));
}
} // namespace
