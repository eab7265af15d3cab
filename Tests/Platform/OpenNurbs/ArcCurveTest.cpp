// ON_ArcCurve: length parameterization, evaluation and NURBS form.

#include "opennurbs.h"

#include <gtest/gtest.h>

namespace
{

void ExpectNear(const ON_3dPoint& a, const ON_3dPoint& b, double tol)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(ArcCurve, DomainIsTheArcLengthAndSpeedIsOne)
{
    // An arc of radius 2 over a quarter turn has length pi, so its domain is [0, pi]. Parameter
    // pi/2 is half the length, at 45 degrees, which gives (2 cos 45, 2 sin 45) = (sqrt 2, sqrt 2).
    const ON_ArcCurve curve(ON_Arc(ON_Circle(ON_origin, 2.0), 0.5 * ON_PI));
    EXPECT_TRUE(curve.IsValid());
    EXPECT_EQ(curve.Domain(), ON_Interval(0, ON_PI));
    ExpectNear(curve.PointAt(0.5 * ON_PI), ON_3dPoint(std::sqrt(2.0), std::sqrt(2.0), 0), 1e-15);
    // The parameter is arc length, so the speed is 1 everywhere.
    EXPECT_NEAR(curve.DerivativeAt(0.3).Length(), 1.0, 1e-15);
    const ON_3dVector K = curve.CurvatureAt(1.0);
    // The curvature is 1/r = 0.5 and K points to the centre, so P + r^2 K = P + 4K lands on the
    // origin.
    EXPECT_NEAR(K.Length(), 0.5, 1e-15);
    ExpectNear(curve.PointAt(1.0) + 4.0 * ON_3dPoint(K), ON_origin, 1e-15); // centre = P + r^2 K
}

TEST(ArcCurve, CircleIsClosedAndPeriodic)
{
    const ON_ArcCurve circle(ON_Circle(ON_3dPoint(1, 1, 1), 1.0));
    EXPECT_TRUE(circle.IsCircle());
    EXPECT_TRUE(circle.IsClosed());
    EXPECT_TRUE(circle.IsPeriodic());
    EXPECT_NEAR(circle.Domain()[1], 2.0 * ON_PI, 1e-15);
    // An arc of 1 radian is not closed.
    EXPECT_FALSE(ON_ArcCurve(ON_Arc(ON_Circle(ON_origin, 1.0), 1.0)).IsClosed());
}

TEST(ArcCurve, NurbFormTakesTheCurveDomain)
{
    const ON_ArcCurve curve(ON_Arc(ON_Circle(ON_origin, 3.0), 2.0), 10.0, 20.0);
    ON_NurbsCurve nurbs;
    ASSERT_EQ(curve.GetNurbForm(nurbs), 2);
    // The NURBS form takes the curve's domain [10, 20] and not the arc length of 6.
    EXPECT_EQ(nurbs.Domain(), ON_Interval(10, 20));
    EXPECT_EQ(nurbs.CVCount(), 5);
    ExpectNear(nurbs.PointAtEnd(), curve.PointAtEnd(), 1e-15);

    const ON_Interval half(10.0, 15.0);
    // Asking for [10, 15] gives half the arc, ending where the curve is at 15; the tolerance is
    // looser for this cut.
    ASSERT_EQ(curve.GetNurbForm(nurbs, 0.0, &half), 2);
    EXPECT_EQ(nurbs.Domain(), half);
    ExpectNear(nurbs.PointAtEnd(), curve.PointAt(15.0), 1e-14);

    const ON_BoundingBox box = curve.BoundingBox();
    // The arc starts at angle 0 on radius 3, so its box reaches x = 3.
    EXPECT_NEAR(box.m_max.x, 3.0, 1e-15);
}

TEST(ArcCurve, ReverseRunsBackwards)
{
    ON_ArcCurve curve(ON_Arc(ON_Circle(ON_origin, 1.0), 1.0));
    const ON_3dPoint end = curve.PointAtEnd();
    ASSERT_TRUE(curve.Reverse());
    // Reversal negates the domain, so [0, 1] becomes [-1, 0]. The new start is the old end, and
    // the new end is the old start (1, 0, 0).
    EXPECT_EQ(curve.Domain(), ON_Interval(-1, 0));
    ExpectNear(curve.PointAtStart(), end, 1e-15);
    ExpectNear(curve.PointAtEnd(), ON_3dPoint(1, 0, 0), 1e-15);
}

} // namespace
