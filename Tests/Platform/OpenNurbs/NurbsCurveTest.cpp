// ON_NurbsCurve: storage, knots, evaluation against closed forms, editing.

#include "CurveFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace curve_fixtures;

namespace
{

// Copies KnotCount() values starting at m_knot, so a whole knot vector can be compared with one
// EXPECT_EQ; for order 3 with 4 control points that is 5 values, as the Create test below checks.
std::vector<double> Knots(const ON_NurbsCurve& c)
{
    return std::vector<double>(c.m_knot, c.m_knot + c.KnotCount());
}

ON_3dPoint CV(const ON_NurbsCurve& c, int i)
{
    // GetCV's result is ignored, so this helper is used only where the read is expected to
    // succeed; the zero-weight case below calls GetCV directly to check the failure.
    ON_3dPoint P;
    c.GetCV(i, P);
    return P;
}

void ExpectNear(const ON_3dPoint& a, const ON_3dPoint& b, double tol)
{
    // One absolute tolerance per coordinate; a tolerance of 0.0 demands exact equality, which
    // several checks below use for values that must come out exactly zero.
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// The cubic Bezier with these control points, by the Bernstein form.
ON_3dPoint Bezier(const ON_3dPoint P[4], double t)
{
    // u is the complementary parameter, so at t = 0.5 the four Bernstein weights are 1/8, 3/8,
    // 3/8, 1/8.
    const double u = 1.0 - t;
    return u * u * u * P[0] + 3.0 * u * u * t * P[1] + 3.0 * u * t * t * P[2] + t * t * t * P[3];
}

TEST(NurbsCurve, DefaultIsEmptyAndInvalid)
{
    // A default curve has no control points and no valid domain, yet Knot(0) still answers 0.0
    // rather than failing.
    const ON_NurbsCurve c;
    EXPECT_FALSE(c.IsValid());
    EXPECT_EQ(c.CVCount(), 0);
    EXPECT_FALSE(c.Domain().IsValid());
    EXPECT_EQ(c.Knot(0), 0.0);
}

TEST(NurbsCurve, CreateRejectsBadSizesAndKeepsTheCurve)
{
    // Dimension 3, not rational, order 3, 4 control points; the three calls below ask for
    // dimension 0, order 1, and 2 control points (fewer than the order 3), and each is refused.
    ON_NurbsCurve c(3, false, 3, 4);
    EXPECT_FALSE(c.Create(0, false, 3, 4));
    EXPECT_FALSE(c.Create(3, false, 1, 4));
    EXPECT_FALSE(c.Create(3, false, 3, 2));
    // After the refusals the earlier curve is intact: 4 + 3 - 2 = 5 knots, and a non-rational CV
    // occupies 3 doubles.
    EXPECT_EQ(c.Order(), 3);
    EXPECT_EQ(c.CVCount(), 4);
    EXPECT_EQ(c.KnotCount(), 5);
    EXPECT_EQ(c.CVSize(), 3);
}

TEST(NurbsCurve, ClampedUniformKnotsAndDomain)
{
    const std::vector<ON_3dPoint> five = {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 0),
                                          ON_3dPoint(2, 0, 0), ON_3dPoint(3, 1, 0),
                                          ON_3dPoint(4, 0, 0)};
    ON_NurbsCurve c;
    // Order 3 through 5 points with knot spacing 1.0: the clamped ends repeat order - 1 = 2 times,
    // which gives 0,0,1,2,3,3, domain [0,3] and 5 - 3 + 1 = 3 spans.
    ASSERT_TRUE(c.CreateClampedUniformNurbs(3, 3, 5, five.data(), 1.0));
    EXPECT_EQ(Knots(c), (std::vector<double>{0, 0, 1, 2, 3, 3}));
    EXPECT_EQ(c.Domain(), ON_Interval(0, 3));
    EXPECT_FALSE(c.IsRational());
    EXPECT_TRUE(c.IsValid());
    EXPECT_TRUE(c.IsClamped());
    EXPECT_EQ(c.SpanCount(), 3);
    EXPECT_EQ(c.KnotMultiplicity(0), 2);
    EXPECT_EQ(c.KnotMultiplicity(2), 1);
    // An index past the knot array has multiplicity 0 instead of failing.
    EXPECT_EQ(c.KnotMultiplicity(9), 0);
    // Refused are a point count of 2 (below the order), a first argument of 4 with these 3-d
    // points, and a knot spacing of zero.
    EXPECT_FALSE(c.CreateClampedUniformNurbs(3, 3, 2, five.data(), 1.0));
    EXPECT_FALSE(c.CreateClampedUniformNurbs(4, 3, 5, five.data(), 1.0));
    EXPECT_FALSE(c.CreateClampedUniformNurbs(3, 3, 5, five.data(), 0.0));
}

TEST(NurbsCurve, RationalStorageIsHomogeneousReadsAreEuclidean)
{
    // Rational, dimension 3, order 2, 2 control points: each CV is stored as the homogeneous (w*x,
    // w*y, w*z, w).
    ON_NurbsCurve c(3, true, 2, 2);
    ASSERT_TRUE(c.SetCV(0, ON_4dPoint(2, 4, 6, 2)));
    // A 4-d point is stored as given, so the first stored coordinate is 2 while the 3-d read
    // divides by w = 2 and gives (1,2,3).
    EXPECT_EQ(c.CV(0)[0], 2.0);
    EXPECT_EQ(c.Weight(0), 2.0);
    EXPECT_EQ(CV(c, 0), ON_3dPoint(1, 2, 3));
    ON_4dPoint H;
    ASSERT_TRUE(c.GetCV(0, H));
    EXPECT_EQ(H, ON_4dPoint(2, 4, 6, 2));

    ASSERT_TRUE(c.SetCV(1, ON_3dPoint(5, 6, 7))); // weight becomes 1
    EXPECT_EQ(c.Weight(1), 1.0);

    // Euclidean-rational input gives x, y, z undivided plus the weight, so storage multiplies
    // them: (1,1,1) with weight 4 is stored as (4,4,4,4).
    const double euclidean[4] = {1, 1, 1, 4};
    ASSERT_TRUE(c.SetCV(1, ON::euclidean_rational, euclidean));
    EXPECT_EQ(c.CV(1)[0], 4.0);
    EXPECT_EQ(CV(c, 1), ON_3dPoint(1, 1, 1));
    // Index 2 is past the two control points.
    EXPECT_FALSE(c.SetCV(2, ON_3dPoint(0, 0, 0)));

    // With a weight of zero the Euclidean read fails and the output point must keep its prior
    // value (9,9,9).
    ASSERT_TRUE(c.SetWeight(1, 0.0));
    ON_3dPoint untouched(9, 9, 9);
    EXPECT_FALSE(c.GetCV(1, untouched));
    EXPECT_EQ(untouched, ON_3dPoint(9, 9, 9));
}

TEST(NurbsCurve, NonRationalSetCVDividesAWeightedPoint)
{
    // A non-rational curve divides a weighted point on the way in: (2,4,6) with weight 2 is stored
    // as (1,2,3).
    ON_NurbsCurve c(3, false, 2, 2);
    EXPECT_TRUE(c.SetCV(0, ON_4dPoint(2, 4, 6, 2)));
    EXPECT_EQ(CV(c, 0), ON_3dPoint(1, 2, 3));
    // A zero weight is refused; the next line expects the undivided coordinates (2,4,6) in the
    // slot all the same.
    EXPECT_FALSE(c.SetCV(1, ON_4dPoint(2, 4, 6, 0)));
    EXPECT_EQ(CV(c, 1), ON_3dPoint(2, 4, 6));
}

TEST(NurbsCurve, BezierEvaluationMatchesBernsteinForm)
{
    const ON_3dPoint P[4] = {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 3, 1), ON_3dPoint(4, -1, 2),
                             ON_3dPoint(5, 2, -1)};
    // Order 4 through four points is one cubic span whose parameter runs from 0 to 1, so its
    // points match the Bernstein form directly.
    const ON_NurbsCurve c = ClampedUniform(4, {P[0], P[1], P[2], P[3]});
    for (double t : {0.0, 0.1, 0.5, 0.73, 1.0})
        ExpectNear(c.PointAt(t), Bezier(P, t), 1e-14);
    EXPECT_EQ(c.PointAtStart(), P[0]); // clamped ends reproduce their control points exactly
    EXPECT_EQ(c.PointAtEnd(), P[3]);

    // Derivatives of the Bernstein form at t = 0.25.
    const double t = 0.25;
    const double u = 1.0 - t;
    // First derivative of the Bernstein form: three times the quadratic blend of the control
    // polygon's edge vectors.
    const ON_3dVector d1 =
        3.0 * (u * u * (P[1] - P[0]) + 2.0 * u * t * (P[2] - P[1]) + t * t * (P[3] - P[2]));
    // Second derivative: six times the linear blend of the two second differences of the control
    // points.
    const ON_3dVector d2 = 6.0 * (u * (P[2] - 2.0 * ON_3dVector(P[1]) + P[0]) +
                                  t * (P[3] - 2.0 * ON_3dVector(P[2]) + P[1]));
    ON_3dPoint point;
    ON_3dVector first;
    ON_3dVector second;
    ASSERT_TRUE(c.Ev2Der(t, point, first, second));
    ExpectNear(ON_3dPoint(first), ON_3dPoint(d1), 1e-13);
    ExpectNear(ON_3dPoint(second), ON_3dPoint(d2), 1e-13);

    // Four derivatives plus the point, each 3 doubles; v + 9 is the third derivative and v + 12
    // the fourth.
    double v[5 * 3];
    ASSERT_TRUE(c.Evaluate(t, 4, 3, v));
    // A cubic's third derivative is the constant 6(P3 - 3P2 + 3P1 - P0), independent of t.
    const ON_3dVector d3 =
        6.0 * (P[3] - 3.0 * ON_3dVector(P[2]) + 3.0 * ON_3dVector(P[1]) - ON_3dVector(P[0]));
    ExpectNear(ON_3dPoint(v + 9), ON_3dPoint(d3), 1e-12);
    ExpectNear(ON_3dPoint(v + 12), ON_origin, 0.0); // beyond the degree
}

TEST(NurbsCurve, RationalCircleLiesOnTheCircleWithExactDerivatives)
{
    // Every sample must lie at the radius from the center and in the plane z = 3, even at
    // parameters that fall on knots.
    const ON_NurbsCurve circle = CircleNurbs(ON_3dPoint(1, 2, 3), 2.0);
    for (double t : {0.0, 0.3, 1.0, 2.5, 4.0, 6.0})
    {
        ON_3dPoint P;
        ON_3dVector D1;
        ON_3dVector D2;
        ASSERT_TRUE(circle.Ev2Der(t, P, D1, D2));
        EXPECT_NEAR(P.DistanceTo(ON_3dPoint(1, 2, 3)), 2.0, 1e-14);
        EXPECT_NEAR(P.z, 3.0, 1e-15);
        EXPECT_NEAR(D1 * (P - ON_3dPoint(1, 2, 3)), 0.0, 1e-12); // tangent is perpendicular

        // Against central differences of the point.
        const double h = 1e-5;
        const ON_3dVector numeric = (circle.PointAt(t + h) - circle.PointAt(t - h)) * (0.5 / h);
        ExpectNear(ON_3dPoint(D1), ON_3dPoint(numeric), 1e-8);
    }
}

TEST(NurbsCurve, CurvatureOfACircleIsOneOverRTowardsTheCentre)
{
    const ON_3dPoint center(1, -2, 0.5);
    for (double r : {0.5, 3.0})
    {
        // The tolerance is scaled by 1/r so the small circle of radius 0.5 faces the same relative
        // test as the large one.
        const ON_NurbsCurve circle = CircleNurbs(center, r);
        for (double t : {0.2, 1.0, ON_PI, 5.0})
        {
            const ON_3dVector K = circle.CurvatureAt(t);
            EXPECT_NEAR(K.Length(), 1.0 / r, 1e-12 / r);
            ON_3dVector to_center = center - circle.PointAt(t);
            to_center.Unitize();
            // Multiplying the curvature vector by r must give the unit vector from the point to
            // the center.
            ExpectNear(ON_3dPoint(K * r), ON_3dPoint(to_center), 1e-12);
            EXPECT_NEAR(circle.TangentAt(t).Length(), 1.0, 1e-15);
        }
    }
}

TEST(NurbsCurve, CurvatureIsZeroOnLinesAndWhereTheSpeedVanishes)
{
    const ON_NurbsCurve line =
        ClampedUniform(3, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 1), ON_3dPoint(3, 3, 3)});
    EXPECT_LT(line.CurvatureAt(0.5).Length(), 1e-15);

    const ON_NurbsCurve cusp = ClampedUniform(
        4, {ON_3dPoint(0, 0, 0), ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0)});
    ON_3dPoint P;
    ON_3dVector T;
    // K starts nonzero so the next checks can see that a failed EvCurvature writes the zero vector
    // into it.
    ON_3dVector K(1, 1, 1);
    EXPECT_FALSE(cusp.EvCurvature(0.0, P, T, K));
    EXPECT_EQ(K, ON_3dVector(0, 0, 0));
    EXPECT_EQ(cusp.CurvatureAt(0.0), ON_3dVector(0, 0, 0));
    // The tangent there follows the second derivative, the way the curve leaves.
    ExpectNear(ON_3dPoint(cusp.TangentAt(0.0)), ON_3dPoint(1, 0, 0), 1e-15);

    // Arriving at a vanishing end derivative the tangent points along the motion.
    ON_NurbsCurve reversed(cusp);
    reversed.Reverse();
    // Reversing moves the vanishing derivative to the end, where the tangent must still point in
    // the direction the reversed curve travels, (-1,0,0).
    ExpectNear(ON_3dPoint(reversed.TangentAt(reversed.Domain()[1])), ON_3dPoint(-1, 0, 0), 1e-15);
}

TEST(NurbsCurve, SpanSelectionHonoursSide)
{
    // A degree-1 curve with a corner at t = 1: the derivative jumps there.
    const ON_NurbsCurve corner =
        ClampedUniform(2, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(1, 2, 0)});
    ON_3dPoint P;
    ON_3dVector D;
    // The side argument picks the span: -1 takes the span ending at 1.0, +1 the span starting
    // there.
    ASSERT_TRUE(corner.Ev1Der(1.0, P, D, -1));
    EXPECT_EQ(D, ON_3dVector(1, 0, 0));
    ASSERT_TRUE(corner.Ev1Der(1.0, P, D, 1));
    EXPECT_EQ(D, ON_3dVector(0, 2, 0));
    // Outside the domain the end spans extrapolate.
    EXPECT_EQ(corner.PointAt(-1.0), ON_3dPoint(-1, 0, 0));
    EXPECT_EQ(corner.PointAt(3.0), ON_3dPoint(1, 4, 0));
}

TEST(NurbsCurve, IsValidChecksKnotsWeightsAndLineEnds)
{
    ON_NurbsCurve c = Parabola();
    EXPECT_TRUE(c.IsValid());
    // Knot 1 below knot 0 makes the vector decrease, and that alone is enough to fail validation.
    c.m_knot[1] = -1.0; // decreasing
    EXPECT_FALSE(c.IsValid());

    // A line of two equal points has zero length and is rejected.
    ON_NurbsCurve degenerate_line = ClampedUniform(2, {ON_3dPoint(1, 1, 1), ON_3dPoint(1, 1, 1)});
    EXPECT_FALSE(degenerate_line.IsValid());

    ON_NurbsCurve circle = CircleNurbs(ON_origin, 1.0);
    EXPECT_TRUE(circle.IsValid());
    circle.SetWeight(2, -1.0); // a control point on the curve with a weight of the other sign
    EXPECT_FALSE(circle.IsValid());
}

TEST(NurbsCurve, ClosedAndPeriodic)
{
    // First and last control points coincide, so the clamped cubic is closed but, with clamped
    // ends, not periodic.
    const ON_NurbsCurve loop = ClampedUniform(
        4, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(0, 0, 0)});
    EXPECT_TRUE(loop.IsClosed());
    EXPECT_FALSE(loop.IsPeriodic());

    const ON_NurbsCurve back_and_forth =
        ClampedUniform(2, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(0, 0, 0)});
    EXPECT_FALSE(back_and_forth.IsClosed()); // fewer than 4 control points

    // Uniform knots with the first two control points repeated at the end: periodic.
    ON_NurbsCurve periodic(3, false, 3, 6);
    const ON_3dPoint ring[4] = {ON_3dPoint(1, 0, 0), ON_3dPoint(0, 1, 0), ON_3dPoint(-1, 0, 0),
                                ON_3dPoint(0, -1, 0)};
    for (int i = 0; i < 6; ++i)
        periodic.SetCV(i, ring[i % 4]);
    for (int i = 0; i < periodic.KnotCount(); ++i)
        periodic.m_knot[i] = i;
    EXPECT_TRUE(periodic.IsPeriodic());
    EXPECT_TRUE(periodic.IsClosed());
    // With distinct start knots 0 and 1 the start is not clamped.
    EXPECT_FALSE(periodic.IsClamped(0));
}

TEST(NurbsCurve, SetDomainAndReverse)
{
    // Order 3 through four points with spacing 1 gives knots 0,0,1,2,2, domain [0,2]; t = 1.0 sits
    // on the interior knot.
    ON_NurbsCurve c = ClampedUniform(
        3, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(2, 0, 0), ON_3dPoint(3, 1, 0)});
    const ON_3dPoint mid = c.PointAt(1.0);
    // Mapping [0,2] onto [10,14] scales every knot by 2 and shifts by 10, so the old t = 1 becomes
    // 12 and the shape is unchanged.
    ASSERT_TRUE(c.SetDomain(10.0, 14.0));
    EXPECT_EQ(Knots(c), (std::vector<double>{10, 10, 12, 14, 14}));
    ExpectNear(c.PointAt(12.0), mid, 1e-15);
    // An interval whose start exceeds its end is refused.
    EXPECT_FALSE(c.SetDomain(2.0, 1.0));

    // Reversing negates the domain to [-14,-10] and reverses the control points, so the old end
    // (3,1,0) becomes the start and the old 12 becomes -12.
    ASSERT_TRUE(c.Reverse());
    EXPECT_EQ(c.Domain(), ON_Interval(-14, -10));
    EXPECT_EQ(c.PointAtStart(), ON_3dPoint(3, 1, 0));
    ExpectNear(c.PointAt(-12.0), mid, 1e-15);
}

TEST(NurbsCurve, KnotInsertionAndTrimKeepTheShape)
{
    // Order 4 through six points: the tests sample t from 0 to 2.9, inside its domain.
    const ON_NurbsCurve original =
        ClampedUniform(4, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 2, 0), ON_3dPoint(3, 3, 1),
                           ON_3dPoint(4, 0, 2), ON_3dPoint(6, 1, 0), ON_3dPoint(7, 3, 3)});
    ON_NurbsCurve inserted(original);
    // A knot at 1.3 with multiplicity 2 adds two control points and must leave every point of the
    // curve in place.
    ASSERT_TRUE(inserted.InsertKnot(1.3, 2));
    EXPECT_EQ(inserted.CVCount(), original.CVCount() + 2);
    for (double t : {0.2, 1.0, 1.3, 2.2, 2.9})
        ExpectNear(inserted.PointAt(t), original.PointAt(t), 1e-13);

    ON_NurbsCurve trimmed(original);
    // The trimmed curve must have exactly the requested domain, clamped ends and the original
    // points throughout.
    ASSERT_TRUE(trimmed.Trim(ON_Interval(0.5, 2.25)));
    EXPECT_EQ(trimmed.Domain(), ON_Interval(0.5, 2.25));
    EXPECT_TRUE(trimmed.IsClamped());
    EXPECT_TRUE(trimmed.IsValid());
    for (double t : {0.5, 1.0, 1.7, 2.25})
        ExpectNear(trimmed.PointAt(t), original.PointAt(t), 1e-13);

    ON_NurbsCurve same(original);
    // Trimming to the full domain changes no knot; a reversed interval is refused.
    EXPECT_TRUE(same.Trim(original.Domain()));
    EXPECT_EQ(Knots(same), Knots(original));
    EXPECT_FALSE(same.Trim(ON_Interval(2.0, 1.0)));
}

// A curve of the given order on the knots as they stand (clamped or not) through the points.
ON_NurbsCurve OnKnots(int order, const std::vector<double>& knots,
                      const std::vector<ON_3dPoint>& points)
{
    // Knot count is points + order - 2, so the caller passes exactly that many knots; they are
    // stored without clamping.
    ON_NurbsCurve c(3, false, order, static_cast<int>(points.size()));
    for (size_t i = 0; i < knots.size(); ++i)
        c.SetKnot(static_cast<int>(i), knots[i]);
    for (size_t i = 0; i < points.size(); ++i)
        c.SetCV(static_cast<int>(i), points[i]);
    return c;
}

// A quadratic on single knots: its domain [1, 2] ends short of the knot vector's ends.
ON_NurbsCurve UnclampedQuadratic()
{
    // Three points of order 3 take 4 knots; the domain runs from knot order - 2 to knot count - 1,
    // here [1,2].
    return OnKnots(3, {0, 1, 2, 3},
                   {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(2, 0, 0)});
}

TEST(NurbsCurve, TrimReachesTheEndsOfAnUnclampedCurve)
{
    const ON_NurbsCurve original = UnclampedQuadratic();
    ASSERT_TRUE(original.IsValid());
    ON_NurbsCurve piece(original);
    // Trimming the unclamped quadratic to [1.5,2] clamps both ends: knots 1.5,1.5,2,2.
    ASSERT_TRUE(piece.Trim(ON_Interval(1.5, 2.0)));
    EXPECT_EQ(Knots(piece), (std::vector<double>{1.5, 1.5, 2, 2}));
    ASSERT_EQ(piece.CVCount(), 3);
    // At t = 1.5, the middle of a uniform quadratic span, the curve is (P0 + 6P1 + P2)/8 = (8/8,
    // 6/8, 0) = (1, 0.75, 0), the new first CV.
    ExpectNear(CV(piece, 0), ON_3dPoint(1, 0.75, 0), 1e-15);
    ExpectNear(CV(piece, 1), ON_3dPoint(1.25, 0.75, 0), 1e-15);
    // At t = 2 the curve is (P1 + P2)/2 = (1.5, 0.5, 0), the new last CV.
    ExpectNear(CV(piece, 2), ON_3dPoint(1.5, 0.5, 0), 1e-15);

    // Intervals that overhang the domain [1,2] are clipped to it: (0.5,1.25) becomes [1,1.25] and
    // (1.2,2.7) becomes [1.2,2]; the last one ends just short of 2.
    for (const ON_Interval& interval : {ON_Interval(1.0, 1.5), ON_Interval(0.5, 1.25),
                                        ON_Interval(1.2, 2.7), ON_Interval(1.0, 2.0 - 1e-9)})
    {
        ON_NurbsCurve part(original);
        ASSERT_TRUE(part.Trim(interval)) << interval[0] << " " << interval[1];
        const ON_Interval expected(std::max(interval[0], 1.0), std::min(interval[1], 2.0));
        EXPECT_EQ(part.Domain(), expected);
        EXPECT_TRUE(part.IsValid());
        EXPECT_TRUE(part.IsClamped());
        for (double s : {0.0, 0.3, 1.0})
            ExpectNear(part.PointAt(expected.ParameterAt(s)),
                       original.PointAt(expected.ParameterAt(s)), 1e-15);
    }
}

TEST(NurbsCurve, TrimCutsAtTheRequestedParameterNearAKnot)
{
    // Order 2 on knots 100,101,102: a polyline with its corner at t = 101, where the curve passes
    // (1,0,0).
    const ON_NurbsCurve corner = OnKnots(
        2, {100, 101, 102}, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0)});
    ON_NurbsCurve before(corner);
    // Ending 1e-5 before the corner knot keeps a single span, so two control points with the end
    // at (0.99999,0,0).
    ASSERT_TRUE(before.Trim(ON_Interval(100, 100.99999)));
    EXPECT_EQ(before.Domain(), ON_Interval(100, 100.99999));
    EXPECT_EQ(before.CVCount(), 2);
    ExpectNear(before.PointAtEnd(), ON_3dPoint(0.99999, 0, 0), 1e-12);

    // A sliver span before the knot is the curve's own and stays.
    ON_NurbsCurve after(corner);
    // Starting 1e-5 before the knot keeps that short span, so three control points, the middle one
    // exactly the corner.
    ASSERT_TRUE(after.Trim(ON_Interval(100.99999, 102)));
    EXPECT_EQ(after.CVCount(), 3);
    ExpectNear(after.PointAtStart(), ON_3dPoint(0.99999, 0, 0), 1e-12);
    ExpectNear(CV(after, 1), ON_3dPoint(1, 0, 0), 0.0);

    // One unit in the last place past the knot: no sliver span, and the end stays on the curve.
    const double past = std::nextafter(101.0, 102.0);
    ON_NurbsCurve rounded(corner);
    ASSERT_TRUE(rounded.Trim(ON_Interval(100, past)));
    EXPECT_EQ(rounded.Domain(), ON_Interval(100, past));
    EXPECT_EQ(rounded.CVCount(), 2);
    ExpectNear(rounded.PointAtEnd(), ON_3dPoint(1, 0, 0), 1e-13);

    // The mirror case: one ulp before 101, trimming from there to the end drops the sliver before
    // the knot.
    const double short_of = std::nextafter(101.0, 100.0);
    ON_NurbsCurve rounded_start(corner);
    ASSERT_TRUE(rounded_start.Trim(ON_Interval(short_of, 102)));
    EXPECT_EQ(rounded_start.Domain(), ON_Interval(short_of, 102));
    EXPECT_EQ(rounded_start.CVCount(), 2);
    ExpectNear(rounded_start.PointAtStart(), ON_3dPoint(1, 0, 0), 1e-13);
}

TEST(NurbsCurve, IncreaseDegreeOfALine)
{
    ON_NurbsCurve line = ClampedUniform(2, {ON_3dPoint(0, 0, 0), ON_3dPoint(2, 4, 6)});
    // Raising a line from order 2 to 3 doubles each end knot, 0,0,1,1, and adds the midpoint
    // (1,2,3) as the middle control point.
    ASSERT_TRUE(line.IncreaseDegree(2));
    EXPECT_EQ(line.Order(), 3);
    EXPECT_EQ(Knots(line), (std::vector<double>{0, 0, 1, 1}));
    EXPECT_EQ(CV(line, 1), ON_3dPoint(1, 2, 3));
    // Degree 1 is below the current degree 2, so the call fails.
    EXPECT_FALSE(line.IncreaseDegree(1));
}

TEST(NurbsCurve, IncreaseDegreeKeepsTheCurve)
{
    const ON_NurbsCurve original = Parabola();
    ON_NurbsCurve cubic(original);
    ASSERT_TRUE(cubic.IncreaseDegree(3));
    EXPECT_EQ(cubic.Degree(), 3);
    for (double t : {0.0, 0.25, 0.6, 1.0})
        ExpectNear(cubic.PointAt(t), original.PointAt(t), 1e-15);

    ON_NurbsCurve arc;
    // An arc of angle 2 radians gives a rational curve, so raising to degree 4 has to carry the
    // weights along.
    ON_Arc(ON_Circle(ON_origin, 1.0), 2.0).GetNurbForm(arc);
    ON_NurbsCurve raised(arc);
    ASSERT_TRUE(raised.IncreaseDegree(4));
    for (double t : {0.1, 0.9, 1.5})
        ExpectNear(raised.PointAt(t), arc.PointAt(t), 1e-14);
}

TEST(NurbsCurve, IncreaseDegreeClampsAnUnclampedCurve)
{
    const ON_NurbsCurve original = UnclampedQuadratic();
    ON_NurbsCurve raised(original);
    // The unclamped quadratic is clamped to its domain [1,2] before raising, so the result has
    // triple end knots 1,1,1,2,2,2.
    ASSERT_TRUE(raised.IncreaseDegree(3));
    EXPECT_TRUE(raised.IsValid());
    EXPECT_EQ(Knots(raised), (std::vector<double>{1, 1, 1, 2, 2, 2}));
    for (double t : {1.0, 1.3, 1.5, 2.0})
        ExpectNear(raised.PointAt(t), original.PointAt(t), 1e-15);

    // A failed call leaves the curve as it was.
    ON_NurbsCurve kept(original);
    // Degree 1 is below the quadratic's degree 2; the curve must keep its unclamped knots, order
    // and CV count.
    EXPECT_FALSE(kept.IncreaseDegree(1));
    EXPECT_EQ(Knots(kept), Knots(original));
    EXPECT_EQ(kept.Order(), 3);
    EXPECT_EQ(kept.CVCount(), 3);
}

// One table row: knots of a quadratic, the degree to raise to, and the expected knots afterwards.
struct RaiseCase
{
    std::vector<double> knots; // of a quadratic
    int degree;
    std::vector<double> raised_knots;
};

class IncreaseDegreeKnots : public ::testing::TestWithParam<RaiseCase>
{
};

TEST_P(IncreaseDegreeKnots, GrowEachMultiplicityByTheIncrease)
{
    const RaiseCase& c = GetParam();
    std::vector<ON_3dPoint> points;
    // A quadratic has one more knot than control points, so the loop makes knots.size() - 1
    // points.
    for (size_t i = 0; i + 1 < c.knots.size(); ++i)
        points.emplace_back(static_cast<double>(i), static_cast<double>(i % 2), 0.5 * i * i);
    const ON_NurbsCurve original = OnKnots(3, c.knots, points);
    ON_NurbsCurve raised(original);
    ASSERT_TRUE(raised.IncreaseDegree(c.degree));
    EXPECT_EQ(Knots(raised), c.raised_knots);
    // For the raised order degree + 1, CV count is knot count - (degree + 1) + 2, which is knot
    // count - degree + 1.
    EXPECT_EQ(raised.CVCount(), static_cast<int>(c.raised_knots.size()) - c.degree + 1);
    EXPECT_TRUE(raised.IsValid());
    for (double s : {0.0, 0.2, 0.5, 0.7, 1.0})
    {
        const double t = original.Domain().ParameterAt(s);
        ExpectNear(raised.PointAt(t), original.PointAt(t), 1e-13);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, IncreaseDegreeKnots,
    ::testing::Values(RaiseCase{{0, 0, 1, 2, 2}, 3, {0, 0, 0, 1, 1, 2, 2, 2}},
                      RaiseCase{{0, 0, 1, 1, 2, 2}, 3, {0, 0, 0, 1, 1, 1, 2, 2, 2}},
                      RaiseCase{{0, 0, 1, 2, 2}, 4, {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2}},
                      RaiseCase{{0, 0, 0.5, 3, 4, 4}, 3, {0, 0, 0, 0.5, 0.5, 3, 3, 4, 4, 4}},
                      RaiseCase{{-1, 0, 1, 2, 3}, 3, {0, 0, 0, 1, 1, 2, 2, 2}}));

TEST(NurbsCurve, AppendJoinsWithACornerKnot)
{
    ON_NurbsCurve joined = ClampedUniform(2, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0)});
    ON_NurbsCurve second = ClampedUniform(2, {ON_3dPoint(1, 0, 0), ON_3dPoint(1, 2, 0)});
    // The second line's domain [1,3] starts where the first one's [0,1] ends, so the joined knots
    // are 0,1,3 and the shared point (1,0,0) is stored once.
    second.SetDomain(1.0, 3.0);
    ASSERT_TRUE(joined.Append(second));
    EXPECT_EQ(joined.CVCount(), 3);
    EXPECT_EQ(Knots(joined), (std::vector<double>{0, 1, 3}));
    EXPECT_EQ(CV(joined, 2), ON_3dPoint(1, 2, 0));

    // A line followed by a quarter circle: raised to a rational quadratic.
    ON_NurbsCurve path = ClampedUniform(2, {ON_3dPoint(-1, 1, 0), ON_3dPoint(0, 1, 0)});
    ON_NurbsCurve quarter;
    ON_Arc arc(ON_Circle(ON_3dPoint(0, 0, 0), 1.0), 0.5 * ON_PI);
    arc.Reverse(); // from (0,1) clockwise to (1,0)
    arc.GetNurbForm(quarter);
    ASSERT_TRUE(path.Append(quarter));
    EXPECT_TRUE(path.IsRational());
    EXPECT_EQ(path.Order(), 3);
    EXPECT_TRUE(path.IsValid());
    ExpectNear(path.PointAtEnd(), ON_3dPoint(1, 0, 0), 1e-15);
    ExpectNear(path.PointAt(0.5), ON_3dPoint(-0.5, 1, 0), 1e-15);
    const double end = path.Domain()[1];
    // The arc keeps a parameter length equal to its angle, so a quarter pi before the end is the
    // 45-degree point.
    ExpectNear(path.PointAt(end - 0.25 * ON_PI), ON_3dPoint(std::sqrt(0.5), std::sqrt(0.5), 0),
               1e-15);
}

TEST(NurbsCurve, ClosestPointOnlyForLines)
{
    const ON_NurbsCurve line = ClampedUniform(2, {ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0)});
    double t = -1.0;
    // The point (3,5,0) projects onto x = 3 of the segment from 0 to 10, i.e. t = 0.3 on the
    // domain [0,1]; a projection before the start is held to t = 0.
    ASSERT_TRUE(line.GetClosestPoint(ON_3dPoint(3, 5, 0), &t));
    EXPECT_EQ(t, 0.3);
    ASSERT_TRUE(line.GetClosestPoint(ON_3dPoint(-3, 5, 0), &t));
    EXPECT_EQ(t, 0.0);
    // A curve that is not a line gets no closest point.
    EXPECT_FALSE(Parabola().GetClosestPoint(ON_3dPoint(0, 0, 0), &t));
}

TEST(NurbsCurve, TransformBoxAndCopies)
{
    ON_NurbsCurve circle = CircleNurbs(ON_origin, 1.0);
    const ON_BoundingBox box = circle.BoundingBox(); // of the control points
    EXPECT_NEAR(box.m_min.x, -1.0, 1e-15);
    EXPECT_NEAR(box.m_max.y, 1.0, 1e-15);

    ON_NurbsCurve moved(circle);
    // A translation moves the homogeneous CVs but must keep each weight, so the circle lifts to z
    // = 5.
    ASSERT_TRUE(moved.Translate(ON_3dVector(0, 0, 5)));
    EXPECT_EQ(moved.Weight(1), circle.Weight(1));
    EXPECT_NEAR(moved.PointAt(1.0).z, 5.0, 1e-15);
    EXPECT_EQ(circle.PointAt(1.0).z, 0.0); // the copy is independent

    ON_Xform scale;
    // Scaling by 2 about the origin maps the circle at z = 5 with radius 1 to one at z = 10 with
    // radius 2.
    scale.Scale(2.0, 2.0, 2.0);
    ASSERT_TRUE(moved.Transform(scale));
    EXPECT_NEAR(moved.PointAt(2.0).DistanceTo(ON_3dPoint(0, 0, 10)), 2.0, 1e-14);

    // The duplicate is heap-allocated and owned here; Cast checks its runtime type, which is a
    // NURBS curve, not a line curve.
    std::unique_ptr<ON_Curve> duplicate(circle.DuplicateCurve());
    ASSERT_NE(ON_NurbsCurve::Cast(duplicate.get()), nullptr);
    EXPECT_EQ(ON_LineCurve::Cast(duplicate.get()), nullptr);
}

TEST(NurbsCurve, ArraysOfCurvesCopyDeeply)
{
    ON_ClassArray<ON_NurbsCurve> curves;
    // Appending 20 curves makes the array reallocate, so each curve must survive being copied into
    // new storage.
    for (int i = 0; i < 20; ++i) // grows several times, copying the curves along
        curves.Append(ClampedUniform(2, {ON_3dPoint(i, 0, 0), ON_3dPoint(i, 1, 0)}));
    ON_ClassArray<ON_NurbsCurve> copy(curves);
    copy[3].SetCV(0, ON_3dPoint(-1, -1, -1));
    EXPECT_EQ(curves[3].PointAtStart(), ON_3dPoint(3, 0, 0));
    EXPECT_EQ(copy[3].PointAtStart(), ON_3dPoint(-1, -1, -1));
    EXPECT_EQ(curves[19].PointAtEnd(), ON_3dPoint(19, 1, 0));
    // Array assignment copies element by element, so afterwards the two arrays hold equal curves
    // in separate CV buffers.
    curves = copy;
    EXPECT_EQ(curves[3].PointAtStart(), ON_3dPoint(-1, -1, -1));
    EXPECT_NE(curves[3].m_cv, copy[3].m_cv);
}

} // namespace
