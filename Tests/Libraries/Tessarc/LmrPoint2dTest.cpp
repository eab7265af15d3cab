/*
 * Tests LmrPoint2d's planar helpers: Unset clears x and y, and Equal and Distance measure only x
 * and y, so z never changes a result. Equal is checked through its 3d overload and its 2d overload
 * with one shared table of cases.
 */
#include "TessarcTestSupport.h"

namespace
{

TEST(LmrPoint2d, UnsetSetsXAndY)
{
    ON_2dPoint point(1.0, 2.0);
    LmrPoint2d::Unset(point);
    EXPECT_EQ(point.x, ON_UNSET_VALUE);
    EXPECT_EQ(point.y, ON_UNSET_VALUE);
}

struct PlanarCase
{
    ON_3dPoint a, b;
    double tolerance;
    int expected;
};

class LmrPoint2dEqual : public ::testing::TestWithParam<PlanarCase>
{
};

TEST_P(LmrPoint2dEqual, ComparesTheDistanceOnXAndY)
{
    const PlanarCase& c = GetParam();
    EXPECT_EQ(LmrPoint2d::Equal(c.a, c.b, c.tolerance), c.expected);
    EXPECT_EQ(LmrPoint2d::Equal(ON_2dPoint(c.a), ON_2dPoint(c.b), c.tolerance), c.expected);
}

// Planar distances in these cases: 0 twice, the second despite z running from -50 to 70; exactly
// 5, which is within 5 but not within 4.999; about 1.414e-4, which is beyond 1e-4. A negative
// tolerance rejects even identical points.
INSTANTIATE_TEST_SUITE_P(Cases, LmrPoint2dEqual,
                         ::testing::Values(PlanarCase{{1, 2, 0}, {1, 2, 0}, 0.0, 1},
                                           PlanarCase{{1, 2, -50}, {1, 2, 70}, 0.0, 1},
                                           PlanarCase{{0, 0, 0}, {3, 4, 9}, 5.0, 1},
                                           PlanarCase{{0, 0, 0}, {3, 4, 0}, 4.999, 0},
                                           PlanarCase{{0, 0, 0}, {1e-4, 1e-4, 0}, 1e-4, 0},
                                           PlanarCase{{1, 2, 3}, {1, 2, 3}, -1.0, 0}));

TEST(LmrPoint2d, DistanceIgnoresZ)
{
    EXPECT_EQ(LmrPoint2d::Distance(ON_3dPoint(0, 0, 0), ON_3dPoint(3, 4, 12)), 5.0);
    EXPECT_EQ(LmrPoint2d::Distance(ON_3dPoint(-1, 2, 0), ON_3dPoint(-1, 2, 1)), 0.0);
}

} // namespace
