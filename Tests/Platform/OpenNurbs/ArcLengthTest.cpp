// Arc length and arc-length points, checked against closed forms.

#include "CurveFixtures.h"

#include <gtest/gtest.h>

using namespace curve_fixtures;

namespace
{

// Tolerance passed to GetLength and GetNormalizedArcLengthPoint; the checks scale it by the exact
// length, making it a relative error.
constexpr double kTolerance = 1.0e-8;

struct CircleCase
{
    ON_3dPoint center;
    double radius;
};

class CircleArcLength : public testing::TestWithParam<CircleCase>
{
};

TEST_P(CircleArcLength, RationalCircleMeasuresTwoPiR)
{
    const ON_NurbsCurve circle = CircleNurbs(GetParam().center, GetParam().radius);
    double length = 0.0;
    ASSERT_TRUE(circle.GetLength(&length, kTolerance));
    const double exact = 2.0 * ON_PI * GetParam().radius;
    EXPECT_NEAR(length, exact, kTolerance * exact);
}

TEST_P(CircleArcLength, PointAtFractionLiesAtThatFractionOfTheAngle)
{
    const ON_3dPoint center = GetParam().center;
    const ON_NurbsCurve circle = CircleNurbs(center, GetParam().radius);
    for (double s : {0.01, 0.125, 0.3, 0.5, 0.77, 0.999})
    {
        double t = 0.0;
        ASSERT_TRUE(circle.GetNormalizedArcLengthPoint(s, &t, kTolerance));
        const ON_3dPoint P = circle.PointAt(t);
        // On a circle, arc-length fraction s falls at the angle 2 pi s from the start; the angle
        // is taken about the centre in the xy plane.
        const double angle = AngleOf(ON_3dPoint(P.x - center.x, P.y - center.y, 0.0));
        EXPECT_NEAR(angle / (2.0 * ON_PI), s, kTolerance) << "s = " << s;
    }
}

// Radii from 1e-3 to 250, one circle away from the origin, so the checks do not depend on scale or
// position.
INSTANTIATE_TEST_SUITE_P(Radii, CircleArcLength,
                         testing::Values(CircleCase{ON_3dPoint(0, 0, 0), 2.0},
                                         CircleCase{ON_3dPoint(0, 0, 0), 1.0e-3},
                                         CircleCase{ON_3dPoint(100, -50, 7), 250.0}));

TEST(ArcLength, ArcsAsNurbsMeasureAngleTimesRadius)
{
    for (double degrees : {10.0, 90.0, 135.0, 200.0, 359.0})
    {
        const double angle = degrees * ON_DEGREES_TO_RADIANS;
        ON_NurbsCurve nurbs;
        ASSERT_EQ(ON_Arc(ON_Circle(ON_3dPoint(1, 2, 3), 3.0), angle).GetNurbForm(nurbs), 2);
        double length = 0.0;
        ASSERT_TRUE(nurbs.GetLength(&length, kTolerance));
        // The length is radius times angle: 90 degrees gives 3 * pi / 2, about 4.712.
        EXPECT_NEAR(length, 3.0 * angle, kTolerance * 3.0 * angle) << degrees;

        double t = 0.0;
        ASSERT_TRUE(nurbs.GetNormalizedArcLengthPoint(0.4, &t, kTolerance));
        const ON_3dPoint P = nurbs.PointAt(t) - ON_3dVector(1, 2, 3);
        EXPECT_NEAR(AngleOf(P), 0.4 * angle, kTolerance * angle) << degrees;
    }
}

TEST(ArcLength, ArcMeasuresTheSameWhateverTheScaleOfItsKnots)
{
    // Spans 1e300 wide put a weight's second derivative below the smallest double, spans 1e-300
    // wide put the first derivative near the largest: neither may change the length.
    const struct
    {
        double knot_scale;
        double radius;
        double height;
    } cases[] = {{1.0e-300, 1.0, 0.0},        {1.0e-8, 1.0, 0.0},  {1.0, 1.0, 0.0},
                 {1.0e8, 1.0, 0.0},           {1.0e300, 1.0, 0.0}, {1.0e300, 1.0e300, 0.0},
                 {1.0e300, 1.0e300, -7.0e307}};
    const double angle = 4.0;
    for (const auto& c : cases)
    {
        ON_NurbsCurve nurbs;
        ASSERT_EQ(ON_Arc(ON_Circle(ON_3dPoint(0, 0, c.height), c.radius), angle).GetNurbForm(nurbs),
                  2);
        // Scaling every knot by the same factor leaves the curve's shape, and so its length,
        // unchanged; only the parameter speed changes.
        for (int k = 0; k < nurbs.KnotCount(); ++k)
            nurbs.m_knot[k] *= c.knot_scale;
        double length = 0.0;
        ASSERT_TRUE(nurbs.GetLength(&length, kTolerance)) << c.knot_scale << " " << c.radius;
        EXPECT_NEAR(length, angle * c.radius, kTolerance * angle * c.radius)
            << c.knot_scale << " " << c.radius;
        double t = 0.0;
        ASSERT_TRUE(nurbs.GetNormalizedArcLengthPoint(0.5, &t, kTolerance));
        const ON_3dPoint P = nurbs.PointAt(t);
        // The point is projected onto xy because the circle may sit at a height; half the length
        // lies at half the 4-radian angle.
        EXPECT_NEAR(AngleOf(ON_3dPoint(P.x, P.y, 0.0)), 0.5 * angle, 1.0e-7)
            << c.knot_scale << " " << c.radius;
    }
}

TEST(ArcLength, QuadraticOnTinyKnotsMeasuresItsClosedForm)
{
    // (2t, t^2) for t in [0, 1], its knots scaled by 1e-300.
    ON_NurbsCurve curve =
        ClampedUniform(3, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(2, 1, 0)});
    for (int k = 0; k < curve.KnotCount(); ++k)
        curve.m_knot[k] *= 1.0e-300;
    double length = 0.0;
    ASSERT_TRUE(curve.GetLength(&length, kTolerance));
    const double exact = std::sqrt(2.0) + std::asinh(1.0);
    EXPECT_NEAR(length, exact, kTolerance * exact);
}

TEST(ArcLength, LineAsCubicMeasuresItsChordWhateverTheSpacing)
{
    // Unevenly spaced collinear control points: the speed varies, the length does not.
    const ON_NurbsCurve line =
        ClampedUniform(4, {ON_3dPoint(0, 0, 0), ON_3dPoint(0.1, 0.2, 0.2), ON_3dPoint(2.5, 5, 5),
                           ON_3dPoint(2.6, 5.2, 5.2), ON_3dPoint(3, 6, 6)});
    double length = 0.0;
    ASSERT_TRUE(line.GetLength(&length, kTolerance));
    EXPECT_NEAR(length, 9.0, 9.0 * kTolerance);
    for (double s : {0.2, 0.5, 0.9})
    {
        double t = 0.0;
        ASSERT_TRUE(line.GetNormalizedArcLengthPoint(s, &t, kTolerance));
        EXPECT_NEAR(line.PointAt(t).DistanceTo(ON_origin), 9.0 * s, 9.0 * kTolerance);
    }
}

TEST(ArcLength, ParabolaMatchesClosedForm)
{
    const ON_NurbsCurve parabola = Parabola();
    const double exact = ParabolaLength(1.0);
    double length = 0.0;
    ASSERT_TRUE(parabola.GetLength(&length, kTolerance));
    EXPECT_NEAR(length, exact, kTolerance * exact);

    const ON_Interval half(0.0, 0.5);
    // The half-domain length is checked against the closed form at 0.5, with the tolerance taken
    // relative to the whole length.
    ASSERT_TRUE(parabola.GetLength(&length, kTolerance, &half));
    EXPECT_NEAR(length, ParabolaLength(0.5), kTolerance * exact);

    for (double s : {0.05, 0.33, 0.5, 0.95})
    {
        double t = 0.0;
        ASSERT_TRUE(parabola.GetNormalizedArcLengthPoint(s, &t, kTolerance));
        // The returned parameter is checked through the closed-form length up to t.
        EXPECT_NEAR(ParabolaLength(t), s * exact, kTolerance * exact) << s;
    }
}

TEST(ArcLength, LooserToleranceStaysWithinIt)
{
    const ON_NurbsCurve parabola = Parabola();
    const double exact = ParabolaLength(1.0);
    for (double tolerance : {1.0e-3, 1.0e-6, 1.0e-12})
    {
        double length = 0.0;
        ASSERT_TRUE(parabola.GetLength(&length, tolerance));
        EXPECT_NEAR(length, exact, std::max(tolerance, 1.0e-14) * exact) << tolerance;
    }
}

TEST(ArcLength, VanishingEndSpeedStillConverges)
{
    // A doubled first control point makes C'(0) = 0; the curve is the parabola's shape.
    const ON_NurbsCurve cubic = ClampedUniform(
        4, {ON_3dPoint(0, 0, 0), ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0)});
    ASSERT_EQ(cubic.DerivativeAt(0.0), ON_3dVector(0, 0, 0));
    double length = 0.0;
    ASSERT_TRUE(cubic.GetLength(&length, kTolerance));
    double t = -1.0;
    // Even a tiny fraction must move t off the start, and measuring [0, t] more tightly must give
    // 0.001 of the whole length.
    ASSERT_TRUE(cubic.GetNormalizedArcLengthPoint(0.001, &t, kTolerance));
    EXPECT_GT(t, 0.0);
    double part = 0.0;
    const ON_Interval start(0.0, t);
    ASSERT_TRUE(cubic.GetLength(&part, 1.0e-12, &start));
    EXPECT_NEAR(part, 0.001 * length, kTolerance * length);
}

TEST(ArcLength, EndsAreExactAndFractionsOutsideFail)
{
    const ON_NurbsCurve circle = CircleNurbs(ON_origin, 1.0);
    double t = 42.0;
    // No tolerance is passed, so the default applies; the ends come back exactly as 0 and 2 pi.
    ASSERT_TRUE(circle.GetNormalizedArcLengthPoint(0.0, &t));
    EXPECT_EQ(t, 0.0);
    ASSERT_TRUE(circle.GetNormalizedArcLengthPoint(1.0, &t));
    EXPECT_EQ(t, 2.0 * ON_PI);
    t = 42.0;
    EXPECT_FALSE(circle.GetNormalizedArcLengthPoint(-0.1, &t));
    EXPECT_FALSE(circle.GetNormalizedArcLengthPoint(1.1, &t));
    // A fraction outside [0, 1] fails and leaves t untouched.
    EXPECT_EQ(t, 42.0);
}

TEST(ArcLength, InvalidCurveOrDecreasingSubDomainFails)
{
    double length = 7.0;
    EXPECT_FALSE(ON_NurbsCurve().GetLength(&length));
    const ON_Interval decreasing(1.0, 0.5);
    EXPECT_FALSE(Parabola().GetLength(&length, kTolerance, &decreasing));
    // In both failures, the invalid curve and the decreasing interval, length keeps its value of
    // 7.
    EXPECT_EQ(length, 7.0);
}

TEST(ArcLength, CurveClassesMeasureTheirOwnWay)
{
    double length = 0.0;
    EXPECT_TRUE(ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(3, 4, 0)).GetLength(&length));
    EXPECT_EQ(length, 5.0);

    const ON_ArcCurve arc(ON_Arc(ON_Circle(ON_origin, 2.0), 0.5 * ON_PI));
    EXPECT_TRUE(arc.GetLength(&length));
    EXPECT_DOUBLE_EQ(length, ON_PI);

    ON_3dPointArray points;
    points.Append(0, 0, 0);
    points.Append(3, 4, 0);
    points.Append(3, 4, 10);
    const ON_PolylineCurve polyline(points);
    EXPECT_TRUE(polyline.GetLength(&length));
    // 5 along the first segment plus 10 up the second.
    EXPECT_EQ(length, 15.0);
    double t = 0.0;
    ASSERT_TRUE(polyline.GetNormalizedArcLengthPoint(0.6, &t));
    EXPECT_DOUBLE_EQ(t, 1.4); // 9 of 15: 4 into the 10-long second segment
    EXPECT_FALSE(polyline.GetNormalizedArcLengthPoint(1.5, &t));

    ON_PolyCurve poly;
    poly.Append(new ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(2, 0, 0)));
    poly.Append(new ON_ArcCurve(
        ON_Arc(ON_Circle(ON_3dPoint(2, 1, 0), 1.0), ON_Interval(-0.5 * ON_PI, 0.5 * ON_PI))));
    EXPECT_TRUE(poly.GetLength(&length));
    EXPECT_DOUBLE_EQ(length, 2.0 + ON_PI);
    ASSERT_TRUE(poly.GetNormalizedArcLengthPoint(0.5, &t));
    const ON_3dPoint P = poly.PointAt(t);
    // Half of 2 + pi lies pi/2 - 1 into the arc.
    const double angle = 0.5 * ON_PI - 1.0;
    // At the angle a into the arc, counted from its start at (2, 0), the point is (2 + sin a, 1 -
    // cos a).
    EXPECT_NEAR(P.x, 2.0 + std::sin(angle), 1.0e-12);
    EXPECT_NEAR(P.y, 1.0 - std::cos(angle), 1.0e-12);
}

TEST(ArcLength, PolyCurveOfNurbsSegmentsIsMeasured)
{
    ON_PolyCurve poly;
    poly.Append(new ON_NurbsCurve(Parabola()));
    ON_NurbsCurve second = CircleNurbs(ON_origin, 1.0);
    poly.Append(new ON_NurbsCurve(second));
    double length = 0.0;
    ASSERT_TRUE(poly.GetLength(&length, kTolerance));
    const double exact = ParabolaLength(1.0) + 2.0 * ON_PI;
    EXPECT_NEAR(length, exact, kTolerance * exact);
}

// The quadratic through (0,0,0), (1,0,0), (2,1,0), clamped uniform, changed by `damage`.
ON_NurbsCurve DamagedQuadratic(void (*damage)(ON_NurbsCurve&))
{
    ON_NurbsCurve curve =
        ClampedUniform(3, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(2, 1, 0)});
    // Each case starts from the same valid quadratic before being changed.
    damage(curve);
    return curve;
}

struct UnmeasurableCase
{
    const char* name;
    ON_NurbsCurve curve;
};

class UnmeasurableLength : public testing::TestWithParam<UnmeasurableCase>
{
};

// Valid curves whose speed overflows, or is infinite or undefined somewhere: the length is not
// measured, at once, and the arc-length point is not sought.
TEST_P(UnmeasurableLength, FailsAtOnce)
{
    const ON_NurbsCurve& curve = GetParam().curve;
    ASSERT_TRUE(curve.IsValid());
    double length = 7.0;
    EXPECT_FALSE(curve.GetLength(&length, kTolerance));
    EXPECT_EQ(length, 7.0);
    double t = 7.0;
    EXPECT_FALSE(curve.GetNormalizedArcLengthPoint(0.5, &t, kTolerance));
    EXPECT_EQ(t, 7.0);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, UnmeasurableLength,
    testing::Values(UnmeasurableCase{"HugeControlPoint",
                                     DamagedQuadratic([](ON_NurbsCurve& c)
                                                      { c.m_cv[6] = 1.0e308; })},
                    UnmeasurableCase{"NegativeMiddleWeight", DamagedQuadratic(
                                                                 [](ON_NurbsCurve& c)
                                                                 {
                                                                     c.MakeRational();
                                                                     // With weights 1, -2, 1 the denominator is 1 at t =
                                                                     // 0 but (0.25 - 1 + 0.25) = -0.5 at t = 0.5. It
                                                                     // crosses zero in between, where the speed is
                                                                     // infinite or undefined.
                                                                     c.SetWeight(1, -2.0);
                                                                 })}),
    [](const testing::TestParamInfo<UnmeasurableCase>& test) { return test.param.name; });

TEST(ArcLength, TinyCircleFarOutIsMeasuredOrRefusedAtOnce)
{
    // The speed is rounding noise about 1e-7 of itself: no tolerance below that is reachable.
    const ON_NurbsCurve circle = CircleNurbs(ON_3dPoint(1000, 1000, 1000), 1.0e-6);
    double length = 0.0;
    // Either outcome is accepted, but a length that is returned must hold to the reachable 1e-7
    // and not to kTolerance.
    if (circle.GetLength(&length, kTolerance))
    {
        EXPECT_NEAR(length, 2.0e-6 * ON_PI, 1.0e-7 * length);
    }
    double t = 0.0;
    if (circle.GetNormalizedArcLengthPoint(0.25, &t, kTolerance))
    {
        EXPECT_NEAR(AngleOf(circle.PointAt(t) - ON_3dVector(1000, 1000, 0)), 0.5 * ON_PI, 1.0e-3);
    }
}

TEST(ArcLength, SteepRationalLineMeasuresItsChord)
{
    // Weights 30720.58 and 2: the speed grows fifteen-thousandfold squared along the line.
    ON_NurbsCurve line(3, true, 2, 2);
    line.SetKnot(0, 0.0);
    line.SetKnot(1, 1.0);
    line.SetCV(0, ON_4dPoint(0.0, 0.0, 0.0, 30720.58));
    // The homogeneous points give the ends (0, 0, 0) and (1, 1, 0), so the chord is sqrt 2. Half
    // the length lies at x = 0.5, however unevenly the weights spread the parameter.
    line.SetCV(1, ON_4dPoint(2.0, 2.0, 0.0, 2.0));
    double length = 0.0;
    ASSERT_TRUE(line.GetLength(&length, kTolerance));
    EXPECT_NEAR(length, std::sqrt(2.0), kTolerance * length);
    double t = 0.0;
    ASSERT_TRUE(line.GetNormalizedArcLengthPoint(0.5, &t, kTolerance));
    EXPECT_NEAR(line.PointAt(t).x, 0.5, kTolerance);
}

} // namespace
