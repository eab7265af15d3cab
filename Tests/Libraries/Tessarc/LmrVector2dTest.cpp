/*
 * Checks LmrVector2d's unset, equality and angle helpers, mostly through parameterized tables
 * named by each case's name field. Equality cases hold 3D vectors and feed both the 3D and the 2D
 * overloads, so z must be ignored by both. The angle helpers take a flag: 0 gives radians and 1
 * gives degrees.
 */
#include "TessarcTestSupport.h"

#include <cmath>

namespace
{

using TessarcTest::operator<<;

const double Pi = 3.141592653589793;

TEST(LmrVector2d, UnsetSetsXAndY)
{
    ON_2dVector vector(1.0, 2.0);
    LmrVector2d::Unset(vector);
    EXPECT_EQ(vector.x, ON_UNSET_VALUE);
    EXPECT_EQ(vector.y, ON_UNSET_VALUE);
}

// The inputs are 3D, so a case can differ in z alone.
struct EqualCase
{
    ON_3dVector a, b;
    double tolerance;
    int expected;
};

class LmrVector2dEqual : public ::testing::TestWithParam<EqualCase>
{
};

TEST_P(LmrVector2dEqual, TestsXAndYOnTheirOwn)
{
    const EqualCase& c = GetParam();
    EXPECT_EQ(LmrVector2d::Equal(c.a, c.b, c.tolerance), c.expected);
    EXPECT_EQ(LmrVector2d::Equal(ON_2dVector(c.a.x, c.a.y), ON_2dVector(c.b.x, c.b.y), c.tolerance),
              c.expected);
}

// In the first case x and y differ by exactly the tolerance of 1e-4 and z by 5, and the vectors
// still count as equal. A negative tolerance fails even when x and y match exactly.
INSTANTIATE_TEST_SUITE_P(Cases, LmrVector2dEqual,
                         ::testing::Values(EqualCase{{0, 0, 0}, {1e-4, 1e-4, 5}, 1e-4, 1},
                                           EqualCase{{0, 0, 0}, {0, 2e-4, 0}, 1e-4, 0},
                                           EqualCase{{1, 2, 3}, {1, 2, -3}, 0.0, 1},
                                           EqualCase{{1, 2, 3}, {1, 2, 3}, -1e-9, 0}));

TEST(LmrVector2d, AngleBetweenVectors)
{
    EXPECT_NEAR(LmrVector2d::Angle(ON_2dVector(1, 0), ON_2dVector(0, 3), 0), Pi / 2, 1e-15);
    EXPECT_NEAR(LmrVector2d::Angle(ON_2dVector(1, 0), ON_2dVector(-1, 1), 1), 135.0, 1e-12);
    // Opposite vectors give exactly pi, with no rounding error.
    EXPECT_EQ(LmrVector2d::Angle(ON_2dVector(2, 0), ON_2dVector(-1, 0), 0), Pi);
    // No clamping: a zero vector gives 0/0.
    EXPECT_TRUE(std::isnan(LmrVector2d::Angle(ON_2dVector(0, 0), ON_2dVector(1, 0), 0)));
}

struct AxisCase
{
    const char* name;
    ON_2dVector vector;
    double radians;
};

class LmrVector2dAngleWithXAxis : public ::testing::TestWithParam<AxisCase>
{
};

// Results lie in [0, 2pi), so vectors below the x axis give angles above pi.
TEST_P(LmrVector2dAngleWithXAxis, LiesInAFullTurn)
{
    const AxisCase& c = GetParam();
    EXPECT_NEAR(LmrVector2d::AngleWithXAxis(c.vector, 0), c.radians, 1e-15);
    EXPECT_NEAR(LmrVector2d::AngleWithXAxis(c.vector, 1), c.radians * 180.0 / Pi, 1e-12);
}

// A y of -0.0 along negative x still gives pi, not -pi. An x of -0.0 pointing up gives pi/2. The
// zero vector gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LmrVector2dAngleWithXAxis,
    ::testing::Values(AxisCase{"PositiveX", {2, 0}, 0.0}, AxisCase{"PositiveY", {0, 2}, Pi / 2},
                      AxisCase{"NegativeX", {-2, 0}, Pi},
                      AxisCase{"NegativeXBelow", {-2, -0.0}, Pi},
                      AxisCase{"NegativeY", {0, -2}, 3 * Pi / 2},
                      AxisCase{"NegativeZeroXUp", {-0.0, 1}, Pi / 2}, AxisCase{"Zero", {0, 0}, 0.0},
                      AxisCase{"SecondQuadrant", {-1, 1}, 3 * Pi / 4},
                      AxisCase{"FourthQuadrant", {1, -1}, 7 * Pi / 4},
                      // The sum with a full turn rounds to exactly a full turn: 0.
                      AxisCase{"JustBelowTheAxis", {1, -1e-20}, 0.0}),
    CaseName());

// These are exact comparisons: 270 degrees comes out with no rounding error, and a vector just
// below the x axis gives exactly 0.
TEST(LmrVector2d, AngleWithXAxisKeyValuesAreExact)
{
    EXPECT_EQ(LmrVector2d::AngleWithXAxis(ON_2dVector(0, -1), 0), 4.71238898038469);
    EXPECT_EQ(LmrVector2d::AngleWithXAxis(ON_2dVector(0, -1), 1), 270.0);
    EXPECT_EQ(LmrVector2d::AngleWithXAxis(ON_2dVector(1, -1e-20), 1), 0.0);
}

} // namespace
