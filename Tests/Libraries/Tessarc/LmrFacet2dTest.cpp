/*
 * Checks LmrFacet2d::IsPointInsideFacet on one right triangle whose corners sit at unrelated
 * heights, so each case shows that only x and y decide the 1 or 0 answer. The cases bound its
 * tolerance: a point 1e-9 below the bottom edge still counts as inside, one 1e-6 below does not,
 * and a NaN in either coordinate is reported outside.
 */
#include "TessarcTestSupport.h"

#include <cmath>

namespace
{
// One row of the table: the name gtest prints, the probe point and the expected 0 or 1.
struct InsideCase
{
    const char* name;
    ON_3dPoint point;
    int inside;
};

class Facet2dInsideTest : public ::testing::TestWithParam<InsideCase>
{
};

// The corners lie at different heights; only x and y count.
TEST_P(Facet2dInsideTest, IgnoresZ)
{
    const ON_3dPoint a(0.0, 0.0, 4.0);
    const ON_3dPoint b(1.0, 0.0, -2.0);
    const ON_3dPoint c(0.0, 1.0, 9.0);
    const InsideCase& test = GetParam();
    EXPECT_EQ(LmrFacet2d::IsPointInsideFacet(a, b, c, test.point), test.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Triangle, Facet2dInsideTest,
    ::testing::Values(InsideCase{"Corner", ON_3dPoint(0.0, 0.0, 100.0), 1},
                      InsideCase{"NearCornerOutside", ON_3dPoint(-0.5e-4, -0.1e-4, 3.0), 1},
                      InsideCase{"EdgeMidpoint", ON_3dPoint(0.5, 0.5, -1.0), 1},
                      InsideCase{"AboveTheCentroid", ON_3dPoint(1.0 / 3.0, 1.0 / 3.0, 1e-3), 1},
                      InsideCase{"MicronOutside", ON_3dPoint(0.5, -1e-6, 0.0), 0},
                      InsideCase{"NanometreOutside", ON_3dPoint(0.5, -1e-9, 0.0), 1},
                      InsideCase{"BesideEdge", ON_3dPoint(0.6, 0.6, 0.0), 0},
                      InsideCase{"EdgeExtension", ON_3dPoint(2.0, 0.0, 0.0), 0},
                      // Rounding takes the cosine at b just above 1 here.
                      InsideCase{"HypotenuseExtension", ON_3dPoint(2.4247, -1.4247, 0.0), 0},
                      InsideCase{"FarAway", ON_3dPoint(-5.0, 7.0, 0.0), 0},
                      InsideCase{"NanX", ON_3dPoint(std::nan(""), 0.25, 0.0), 0},
                      InsideCase{"NanY", ON_3dPoint(0.25, std::nan(""), 0.0), 0}),
    CaseName());
} // namespace
