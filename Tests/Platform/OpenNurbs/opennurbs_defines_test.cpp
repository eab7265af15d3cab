/*
 * Checks the numeric basics: ON_IsValid over a table of doubles, the exact values of the shared
 * constants, and ON_ComparePoint over named cases. Each parameterized suite takes its row through
 * GetParam and streams the value or the case name on failure, so the failing row can be told
 * apart.
 */
#include "opennurbs_test_support.h"

#include <limits>

namespace
{
struct ValidityCase
{
    double x;
    bool valid;
};

class IsValidDouble : public ::testing::TestWithParam<ValidityCase>
{
};

TEST_P(IsValidDouble, RejectsUnsetAndNonFinite)
{
    EXPECT_EQ(ON_IsValid(GetParam().x), GetParam().valid) << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(
    Values, IsValidDouble,
    ::testing::Values(ValidityCase{0.0, true}, ValidityCase{-1.0e300, true},
                      ValidityCase{ON_UNSET_VALUE, false},
                      ValidityCase{ON_UNSET_POSITIVE_VALUE, true},
                      ValidityCase{std::numeric_limits<double>::quiet_NaN(), false},
                      ValidityCase{std::numeric_limits<double>::infinity(), false},
                      ValidityCase{-std::numeric_limits<double>::infinity(), false},
                      ValidityCase{std::numeric_limits<double>::denorm_min(), true}));

// EXPECT_EQ compares doubles exactly, so a constant that moves by even one unit in the last place
// fails here.
TEST(Constants, HaveTheBaselineValues)
{
    EXPECT_EQ(ON_ZERO_TOLERANCE, 1.0e-12);
    EXPECT_EQ(ON_UNSET_VALUE, -1.23432101234321e+308);
    EXPECT_EQ(ON_UNSET_POSITIVE_VALUE, -ON_UNSET_VALUE);
    EXPECT_EQ(ON_EPSILON, DBL_EPSILON);
    EXPECT_EQ(ON_SQRT_EPSILON, 1.490116119385e-8);
    EXPECT_EQ(ON_PI, std::acos(-1.0));
    EXPECT_EQ(ON_2PI, 2.0 * ON_PI);
    EXPECT_EQ(ON_HALFPI, 0.5 * ON_PI);
}

// a and b hold dim coordinates, followed by a weight in slot dim when is_rat; slots past those are
// not read, as the "only dim coordinates" row shows.
struct CompareCase
{
    const char* name;
    int dim;
    bool is_rat;
    double a[4];
    double b[4];
    int expected;
};

class ComparePoint : public ::testing::TestWithParam<CompareCase>
{
};

TEST_P(ComparePoint, IsFuzzyPerCoordinate)
{
    const CompareCase& c = GetParam();
    EXPECT_EQ(ON_ComparePoint(c.dim, c.is_rat, c.a, c.b), c.expected) << c.name;
}

// The plain rows pin the tolerance down. At 100 a difference of 1e-6 still compares equal and 1e-5
// does not, so the bound scales with the coordinates. At zero, 9e-13 is equal and 2e-12 is not, so
// there is an absolute floor between those two values. The first coordinate that differs decides
// the sign: 5 against 4 gives 1 even though the last coordinate is smaller.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComparePoint,
    ::testing::Values(
        CompareCase{"identical", 3, false, {1, 2, 3}, {1, 2, 3}, 0},
        CompareCase{"relative 1e-8 apart", 3, false, {100, 0, 0}, {100 + 1e-6, 0, 0}, 0},
        CompareCase{"relative 1e-7 apart", 3, false, {100, 0, 0}, {100 + 1e-5, 0, 0}, -1},
        CompareCase{"larger first", 3, false, {100 + 1e-5, 0, 0}, {100, 0, 0}, 1},
        CompareCase{"absolute floor at zero", 3, false, {0, 0, 0}, {0, 0, 9e-13}, 0},
        CompareCase{"beyond the floor", 3, false, {0, 0, 0}, {0, 0, 2e-12}, -1},
        CompareCase{"first differing coordinate decides", 3, false, {1, 5, 0}, {1, 4, 9}, 1},
        CompareCase{"only dim coordinates", 2, false, {1, 2, 3}, {1, 2, 4}, 0},
        CompareCase{"rational, same Euclidean point", 3, true, {2, 4, 6, 2}, {1, 2, 3, 1}, -1},
        CompareCase{"rational, same weights", 3, true, {2, 4, 6, 2}, {2, 4, 6, 2}, 0},
        CompareCase{
            "rational, weights differ the other way", 3, true, {1, 2, 3, 1}, {2, 4, 6, 2}, -1},
        CompareCase{"zero weight counts as 1", 2, true, {1, 2, 0}, {1, 2, 0}, 0},
        CompareCase{"rational, Euclidean points differ", 2, true, {1, 2, 1}, {4, 2, 2}, -1}));
} // namespace
