/*
 * Exercises LmrFacet's triangle queries on the right triangle a, b, c: the point-on-facet test,
 * line, ray and segment intersection, the centroid and the closest distance. Intersection cases
 * start the output at the untouched point, so each case checks both the returned flag and whether
 * the call wrote its output. The on-facet test combines an inside test with a height tolerance,
 * and the cases pull the two apart by choosing a tolerance large or small enough to decide alone.
 */
#include "TessarcTestSupport.h"

#include "PointMatchers.h"

#include <cmath>

namespace
{
// The right triangle in the XY plane with its right angle at the origin.
const ON_3dPoint a(0.0, 0.0, 0.0);
const ON_3dPoint b(1.0, 0.0, 0.0);
const ON_3dPoint c(0.0, 1.0, 0.0);

// A point that the sentinel tells apart from any result.
const ON_3dPoint untouched(-7.0, -7.0, -7.0);

struct InsideCase
{
    const char* name;
    ON_3dPoint point;
    int inside;
};

// With a generous plane tolerance, IsPointOnFacet answers with the inside test alone.
class FacetInsideTest : public ::testing::TestWithParam<InsideCase>
{
};

TEST_P(FacetInsideTest, PointInPlane)
{
    const InsideCase& test = GetParam();
    EXPECT_EQ(LmrFacet::IsPointOnFacet(a, b, c, test.point, 1.0), test.inside);
}

// Every point here lies in the plane z = 0, and the same bounds hold as in the 2d test: 1e-9
// beyond an edge is inside, 1e-6 is not.
INSTANTIATE_TEST_SUITE_P(
    Triangle, FacetInsideTest,
    ::testing::Values(InsideCase{"Corner", a, 1},
                      InsideCase{"NearCornerOutside", ON_3dPoint(-0.5e-4, -0.1e-4, 0.0), 1},
                      InsideCase{"EdgeMidpoint", ON_3dPoint(0.5, 0.5, 0.0), 1},
                      InsideCase{"Centroid", ON_3dPoint(1.0 / 3.0, 1.0 / 3.0, 0.0), 1},
                      InsideCase{"Interior", ON_3dPoint(0.1, 0.2, 0.0), 1},
                      InsideCase{"MicronOutside", ON_3dPoint(0.5, -1e-6, 0.0), 0},
                      InsideCase{"NanometreOutside", ON_3dPoint(0.5, -1e-9, 0.0), 1},
                      InsideCase{"BesideEdge", ON_3dPoint(0.6, 0.6, 0.0), 0},
                      InsideCase{"EdgeExtension", ON_3dPoint(2.0, 0.0, 0.0), 0},
                      // Rounding takes the cosine at b just above 1 here.
                      InsideCase{"HypotenuseExtension", ON_3dPoint(2.4247, -1.4247, 0.0), 0},
                      InsideCase{"FarAway", ON_3dPoint(-5.0, 7.0, 0.0), 0}),
    CaseName());

TEST(LmrFacet, PointAboveThePlaneFailsTheInsideTestWhateverThePlaneTolerance)
{
    // Its angles add up to about 359.9992 degrees: the unprojected point is tested.
    const ON_3dPoint above(1.0 / 3.0, 1.0 / 3.0, 1e-3);
    // Raising the plane tolerance from 0.01 to 1.0 cannot rescue this point, since the inside test
    // already rejects it.
    EXPECT_EQ(LmrFacet::IsPointOnFacet(a, b, c, above, 0.01), 0);
    EXPECT_EQ(LmrFacet::IsPointOnFacet(a, b, c, above, 1.0), 0);
}

TEST(LmrFacet, PointOnFacetComparesTheHeightWithTheTolerance)
{
    // Near a corner the inside test passes by distance, so the plane test decides.
    const ON_3dPoint nearCorner(0.0, 0.0, 0.5e-4);
    // The height is 0.5e-4: within a tolerance of 1e-4, beyond one of 1e-5.
    EXPECT_EQ(LmrFacet::IsPointOnFacet(a, b, c, nearCorner, 1e-4), 1);
    EXPECT_EQ(LmrFacet::IsPointOnFacet(a, b, c, nearCorner, 1e-5), 0);
    // A height of exactly zero passes even a zero tolerance, so the comparison admits equality.
    EXPECT_EQ(LmrFacet::IsPointOnFacet(a, b, c, ON_3dPoint(0.5, 0.5, 0.0), 0.0), 1);
}

TEST(LmrFacet, APointWithANanCoordinateIsNotInside)
{
    // Its angle sum is NaN, which is not within the tolerance of 360 degrees.
    const ON_3dPoint nan(0.25, std::nan(""), 0.0);
    EXPECT_EQ(LmrFacet::IsPointOnFacet(a, b, c, nan, 1.0), 0);
}

TEST(LmrFacet, InsideTestWorksInAnyPlane)
{
    // The triangle tipped up into a slanted plane, and a point inside it.
    const ON_3dPoint p(1.0, 2.0, 3.0);
    const ON_3dPoint q(4.0, 2.0, 5.0);
    const ON_3dPoint r(1.0, 6.0, 4.0);
    // The centroid of p, q, r is (2, 10/3, 4), which lies in their plane.
    const ON_3dPoint inside = LmrFacet::Centroid(p, q, r);
    EXPECT_EQ(LmrFacet::IsPointOnFacet(p, q, r, inside, 1e-9), 1);
    // Reflecting the centroid through q gives (6, 2/3, 6): still in the plane but past the corner
    // q, so only the inside test can reject it.
    const ON_3dPoint outside = q + (q - inside);
    EXPECT_EQ(LmrFacet::IsPointOnFacet(p, q, r, outside, 1e-9), 0);
}

// Selects which of the three intersection calls a case makes; all three take the same ON_Line.
enum class Probe
{
    Line,
    Ray,
    Segment
};

struct IntersectCase
{
    const char* name;
    Probe probe;
    ON_Line line;
    int result;
    // Whether the call is expected to overwrite out; when false, out must still equal the
    // untouched point.
    bool writesOut;
    ON_3dPoint out;
};

class FacetIntersectTest : public ::testing::TestWithParam<IntersectCase>
{
};

TEST_P(FacetIntersectTest, Hit)
{
    const IntersectCase& test = GetParam();
    ON_3dPoint out = untouched;
    int result = 0;
    switch (test.probe)
    {
    case Probe::Line:
        result = LmrFacet::IntersectLine(a, b, c, test.line, out);
        break;
    case Probe::Ray:
        result = LmrFacet::IntersectRay(a, b, c, test.line, out);
        break;
    case Probe::Segment:
        result = LmrFacet::IntersectSegment(a, b, c, test.line, out);
        break;
    }
    EXPECT_EQ(result, test.result);
    if (test.writesOut)
    {
        EXPECT_THAT(out, IsPoint(test.out.x, test.out.y, test.out.z));
    }
    else
    {
        EXPECT_THAT(out, SamePoint(untouched));
    }
}

// All but parallel and besideTriangle are the vertical through (0.25, 0.25), meeting the plane at
// hit; they differ only in where their ends lie relative to z = 0.
const ON_Line upward(ON_3dPoint(0.25, 0.25, 0.0), ON_3dPoint(0.25, 0.25, 1.0));
const ON_Line downward(ON_3dPoint(0.25, 0.25, -1.0), ON_3dPoint(0.25, 0.25, 0.0));
const ON_Line above(ON_3dPoint(0.25, 0.25, 0.5), ON_3dPoint(0.25, 0.25, 1.0));
const ON_Line through(ON_3dPoint(0.25, 0.25, -1.0), ON_3dPoint(0.25, 0.25, 3.0));
const ON_Line besideTriangle(ON_3dPoint(2.0, 2.0, -1.0), ON_3dPoint(2.0, 2.0, 1.0));
const ON_Line parallel(ON_3dPoint(0.0, 0.0, 1.0), ON_3dPoint(1.0, 0.0, 1.0));
const ON_3dPoint hit(0.25, 0.25, 0.0);

// IntersectLine accepts the plane behind its start, IntersectRay only at or ahead of its start,
// and IntersectSegment only between its ends, both included. Line and segment write the plane
// point even when it falls outside the triangle while returning 0; a parallel line, a plane behind
// a ray or a segment short of it leaves out alone.
INSTANTIATE_TEST_SUITE_P(
    Triangle, FacetIntersectTest,
    ::testing::Values(
        IntersectCase{"LineThrough", Probe::Line, through, 1, true, hit},
        IntersectCase{"LineBehindItsStart", Probe::Line, above, 1, true, hit},
        IntersectCase{"LineMissingTheTriangle", Probe::Line, besideTriangle, 0, true,
                      ON_3dPoint(2.0, 2.0, 0.0)},
        IntersectCase{"LineParallel", Probe::Line, parallel, 0, false, untouched},
        IntersectCase{"RayFromThePlane", Probe::Ray, upward, 1, true, hit},
        IntersectCase{"RayAhead", Probe::Ray, downward, 1, true, hit},
        IntersectCase{"RayBehind", Probe::Ray, above, 0, false, untouched},
        IntersectCase{"RayParallel", Probe::Ray, parallel, 0, false, untouched},
        IntersectCase{"SegmentStartingInThePlane", Probe::Segment, upward, 1, true, hit},
        IntersectCase{"SegmentEndingInThePlane", Probe::Segment, downward, 1, true, hit},
        IntersectCase{"SegmentThrough", Probe::Segment, through, 1, true, hit},
        IntersectCase{"SegmentShortOfThePlane", Probe::Segment, above, 0, false, untouched},
        IntersectCase{"SegmentMissingTheTriangle", Probe::Segment, besideTriangle, 0, true,
                      ON_3dPoint(2.0, 2.0, 0.0)}),
    CaseName());

TEST(LmrFacet, CentroidIsTheMeanOfTheCorners)
{
    // The corners sum to (3, 6, 3), which divided by three gives (1, 2, 1).
    EXPECT_THAT(LmrFacet::Centroid(ON_3dPoint(0.0, 0.0, 3.0), ON_3dPoint(3.0, 0.0, 0.0),
                                   ON_3dPoint(0.0, 6.0, 0.0)),
                IsPoint(1.0, 2.0, 1.0));
    // Divided by three, not multiplied by a third.
    EXPECT_EQ(
        LmrFacet::Centroid(ON_3dPoint(0.1, 0, 0), ON_3dPoint(0.2, 0, 0), ON_3dPoint(0.4, 0, 0)).x,
        (0.1 + 0.2 + 0.4) / 3.0);
}

struct DistanceCase
{
    const char* name;
    ON_3dPoint point;
    double distance;
};

class FacetDistanceTest : public ::testing::TestWithParam<DistanceCase>
{
};

TEST_P(FacetDistanceTest, ClosestDistanceToPoint)
{
    const DistanceCase& test = GetParam();
    EXPECT_DOUBLE_EQ(LmrFacet::ClosestDistanceToPoint(a, b, c, test.point), test.distance);
}

// The nearest feature is the interior for points over it, an edge, or a corner. The hypotenuse's
// nearest point to (1, 1, 0) is (0.5, 0.5, 0), at sqrt(0.5); corner a is 5 from (-3, -4, 0). The
// point (0.5, -1, 1) is 1 beside and 1 above its nearest edge point (0.5, 0, 0), giving sqrt(2).
INSTANTIATE_TEST_SUITE_P(
    Triangle, FacetDistanceTest,
    ::testing::Values(
        DistanceCase{"AboveTheInterior", ON_3dPoint(0.25, 0.25, 2.0), 2.0},
        DistanceCase{"BelowTheInterior", ON_3dPoint(0.25, 0.25, -0.5), 0.5},
        DistanceCase{"InTheInterior", ON_3dPoint(0.25, 0.25, 0.0), 0.0},
        DistanceCase{"BesideAnEdge", ON_3dPoint(0.5, -1.0, 0.0), 1.0},
        DistanceCase{"BesideAndAboveAnEdge", ON_3dPoint(0.5, -1.0, 1.0), std::sqrt(2.0)},
        DistanceCase{"BeyondTheHypotenuse", ON_3dPoint(1.0, 1.0, 0.0), std::sqrt(0.5)},
        DistanceCase{"BeyondACorner", ON_3dPoint(-3.0, -4.0, 0.0), 5.0}),
    CaseName());
} // namespace
