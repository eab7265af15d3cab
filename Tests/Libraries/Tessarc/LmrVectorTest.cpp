/*
 * Checks LmrVector's unset, equality and angle helpers with tables named by each case's name.
 * Angle comes in three forms: no flag, a flag (0 for radians, 1 for degrees), and a reference
 * vector that fixes the turning direction. Zero, parallel and opposite vectors are checked
 * separately, because the forms treat them differently.
 */
#include "TessarcTestSupport.h"

#include <cmath>

namespace
{

using TessarcTest::operator<<;

const double Pi = 3.141592653589793;

TEST(LmrVector, UnsetSetsEveryCoordinate)
{
    ON_3dVector vector(1.0, 2.0, 3.0);
    LmrVector::Unset(vector);
    EXPECT_EQ(vector.x, ON_UNSET_VALUE);
    EXPECT_EQ(vector.y, ON_UNSET_VALUE);
    EXPECT_EQ(vector.z, ON_UNSET_VALUE);
}

struct EqualCase
{
    ON_3dVector a, b;
    double tolerance;
    int expected;
};

class LmrVectorEqual : public ::testing::TestWithParam<EqualCase>
{
};

TEST_P(LmrVectorEqual, TestsEachComponentOnItsOwn)
{
    const EqualCase& c = GetParam();
    EXPECT_EQ(LmrVector::Equal(c.a, c.b, c.tolerance), c.expected);
}

// A tolerance of 0 accepts identical vectors, while a negative one rejects even identical vectors.
INSTANTIATE_TEST_SUITE_P(Cases, LmrVectorEqual,
                         ::testing::Values(
                             // A box, not a sphere: the diagonal corner is inside.
                             EqualCase{{0, 0, 0}, {1e-4, 1e-4, 1e-4}, 1e-4, 1},
                             EqualCase{{0, 0, 0}, {0, 0, 2e-4}, 1e-4, 0},
                             EqualCase{{1, 2, 3}, {1, 2, 3}, 0.0, 1},
                             EqualCase{{1, 2, 3}, {1, 2, 3}, -1e-9, 0}));

struct AngleCase
{
    const char* name;
    ON_3dVector a, b;
    double radians;
};

class LmrVectorAngle : public ::testing::TestWithParam<AngleCase>
{
};

// With no flag, Angle gives the same radians as flag 0.
TEST_P(LmrVectorAngle, GivesTheAngleBetweenTheVectors)
{
    const AngleCase& c = GetParam();
    EXPECT_NEAR(LmrVector::Angle(c.a, c.b), c.radians, 1e-15);
    EXPECT_NEAR(LmrVector::Angle(c.a, c.b, 0), c.radians, 1e-15);
    EXPECT_NEAR(LmrVector::Angle(c.a, c.b, 1), c.radians * 180.0 / Pi, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LmrVectorAngle,
    ::testing::Values(AngleCase{"Perpendicular", {2, 0, 0}, {0, 0, 5}, Pi / 2},
                      AngleCase{"Same", {1, 2, 3}, {2, 4, 6}, 0.0},
                      AngleCase{"Opposite", {1, 0, 0}, {-3, 0, 0}, Pi},
                      AngleCase{"Diagonal", {1, 0, 0}, {1, 1, 0}, Pi / 4},
                      AngleCase{"Obtuse", {1, 0, 0}, {-1, std::sqrt(3.0), 0}, 2 * Pi / 3}),
    CaseName());

// The two forms treat a zero vector differently: with no flag the result is pi/2, and with a flag
// it is NaN.
TEST(LmrVector, AngleWithAZeroVector)
{
    const ON_3dVector zero(0, 0, 0);
    const ON_3dVector x(1, 0, 0);
    EXPECT_EQ(LmrVector::Angle(zero, x), Pi / 2);
    EXPECT_EQ(LmrVector::Angle(x, zero), Pi / 2);
    EXPECT_TRUE(std::isnan(LmrVector::Angle(zero, x, 0)));
    EXPECT_TRUE(std::isnan(LmrVector::Angle(x, zero, 1)));
}

// Opposite vectors give exactly pi and exactly 180 degrees, not a value rounded down.
TEST(LmrVector, AngleOfOppositeVectorsIsExactlyPi)
{
    EXPECT_EQ(LmrVector::Angle(ON_3dVector(0.1, 0.2, 0.3), ON_3dVector(-0.1, -0.2, -0.3), 0), Pi);
    EXPECT_EQ(LmrVector::Angle(ON_3dVector(0.1, 0.2, 0.3), ON_3dVector(-0.1, -0.2, -0.3), 1),
              180.0);
}

// The reference picks which way the turn from a to b counts as positive, and the result lies in
// [0, 2pi).
struct TurnCase
{
    const char* name;
    ON_3dVector a, b, reference;
    double radians;
};

class LmrVectorAngleAboutReference : public ::testing::TestWithParam<TurnCase>
{
};

TEST_P(LmrVectorAngleAboutReference, TurnsFromTheFirstToTheSecond)
{
    const TurnCase& c = GetParam();
    EXPECT_NEAR(LmrVector::Angle(c.a, c.b, c.reference, 0), c.radians, 1e-15);
    EXPECT_NEAR(LmrVector::Angle(c.a, c.b, c.reference, 1), c.radians * 180.0 / Pi, 1e-12);
}

// A reference of -z reverses the quarter turn: 2pi - pi/2 = 3pi/2. From (1,1,0) back to (1,0,0)
// about +z is -pi/4, which lies in the range as 7pi/4.
INSTANTIATE_TEST_SUITE_P(
    Cases, LmrVectorAngleAboutReference,
    ::testing::Values(
        TurnCase{"QuarterTurnCounterClockwise", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, Pi / 2},
        TurnCase{"QuarterTurnClockwise", {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 3 * Pi / 2},
        TurnCase{"EighthTurnBack", {1, 1, 0}, {1, 0, 0}, {0, 0, 1}, 7 * Pi / 4},
        // A reference perpendicular to a x b does not reverse the turn.
        TurnCase{"ReferenceAtRightAngles", {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, Pi / 2},
        // Parallel, opposite and zero vectors have no turning direction: pi.
        TurnCase{"SameDirection", {1, 0, 0}, {1, 0, 0}, {0, 0, 1}, Pi},
        TurnCase{"Opposite", {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, Pi},
        TurnCase{"Zero", {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, Pi}),
    CaseName());

// The 180 here is checked exactly, not within a tolerance.
TEST(LmrVector, AngleAboutAReferenceOfOppositeVectorsInDegreesIs180)
{
    EXPECT_EQ(
        LmrVector::Angle(ON_3dVector(1, 0, 0), ON_3dVector(-1, 0, 0), ON_3dVector(0, 0, 1), 1),
        180.0);
}

} // namespace
