// ON_CurveProxy: part of a curve, reversed or not, under its own domain.

#include "CurveFixtures.h"

#include <gtest/gtest.h>

using namespace curve_fixtures;

namespace
{

// Checks ON_CurveProxy, which evaluates a referenced curve over a part of its domain, optionally
// reversed, under a domain of its own. The proxy keeps a pointer to the curve, so each test
// declares the curve first to keep it alive while the proxy is used. Tests cover a whole-line
// view, a reversed half of the parabola (t,t²,0) with lengths checked against the closed form, the
// NURBS form of a reversed line, and a proxy with no curve.
TEST(CurveProxy, WholeCurveIsSeenUnchanged)
{
    const ON_LineCurve line(ON_3dPoint(0, 0, 0), ON_3dPoint(4, 0, 0));
    const ON_CurveProxy proxy(&line);
    EXPECT_TRUE(proxy.IsValid());
    EXPECT_EQ(proxy.Domain(), ON_Interval(0, 4));
    EXPECT_EQ(proxy.PointAt(1.0), ON_3dPoint(1, 0, 0));
    EXPECT_TRUE(proxy.IsLinear());
    EXPECT_EQ(proxy.Degree(), 1);
    // Cast goes by the proxy's own type, not by the type of the curve it shows.
    EXPECT_EQ(ON_LineCurve::Cast(&proxy), nullptr);
    EXPECT_NE(ON_CurveProxy::Cast(&proxy), nullptr);
}

TEST(CurveProxy, ReversedPartEvaluatesBackwards)
{
    const ON_NurbsCurve parabola = Parabola(); // (t, t^2, 0)
    // The proxy covers parameters 0.5 to 1. It is reversed and then given the domain [0,1].
    ON_CurveProxy proxy(&parabola, ON_Interval(0.5, 1.0));
    ASSERT_TRUE(proxy.Reverse());
    ASSERT_TRUE(proxy.SetDomain(0.0, 1.0));
    EXPECT_TRUE(proxy.ProxyCurveIsReversed());
    EXPECT_EQ(proxy.PointAtStart(), ON_3dPoint(1, 1, 0));
    EXPECT_EQ(proxy.PointAtEnd(), ON_3dPoint(0.5, 0.25, 0));
    // At proxy parameter u the real parameter is 1 - u/2: derivative (-1/2)(1, 2t).
    const ON_3dVector D = proxy.DerivativeAt(0.5);
    EXPECT_NEAR(D.x, -0.5, 1e-15);
    EXPECT_NEAR(D.y, -0.75, 1e-15);

    double length = 0.0;
    ASSERT_TRUE(proxy.GetLength(&length));
    // Closed-form length of the parabola between x=0.5 and x=1.
    const double exact = ParabolaLength(1.0) - ParabolaLength(0.5);
    EXPECT_NEAR(length, exact, 1e-8 * exact);
    double u = 0.0;
    ASSERT_TRUE(proxy.GetNormalizedArcLengthPoint(0.25, &u));
    const double x = proxy.PointAt(u).x;
    // A quarter of the length is measured from the proxy's start, x=1, so the arc from x to 1 must
    // be 0.25 of the total.
    EXPECT_NEAR(ParabolaLength(1.0) - ParabolaLength(x), 0.25 * exact, 1e-8 * exact);

    ON_NurbsCurve nurbs;
    ASSERT_EQ(proxy.GetNurbForm(nurbs), 1);
    EXPECT_EQ(nurbs.Domain(), ON_Interval(0, 1));
    EXPECT_EQ(nurbs.PointAtStart(), ON_3dPoint(1, 1, 0));
    EXPECT_EQ(nurbs.PointAtEnd(), ON_3dPoint(0.5, 0.25, 0));
    EXPECT_NEAR(nurbs.PointAt(0.3).DistanceTo(proxy.PointAt(0.3)), 0.0, 1e-15);
}

TEST(CurveProxy, NurbFormOfALineEdgeRunsInTheProxyDirection)
{
    const ON_LineCurve line(ON_3dPoint(1, 2, 3), ON_3dPoint(4, 6, 3));
    ON_CurveProxy proxy(&line);
    proxy.Reverse();
    ON_NurbsCurve nurbs;
    ASSERT_NE(proxy.NurbsCurve(&nurbs), nullptr);
    // The line is 5 long, so its domain [0,5] becomes [-5,0] when reversed, and CV 0 is the old
    // end point.
    EXPECT_EQ(nurbs.Domain(), ON_Interval(-5, 0));
    ON_3dPoint start;
    nurbs.GetCV(0, start);
    EXPECT_EQ(start, ON_3dPoint(4, 6, 3));
}

TEST(CurveProxy, WithoutACurveNothingWorks)
{
    ON_CurveProxy proxy;
    EXPECT_FALSE(proxy.IsValid());
    EXPECT_EQ(proxy.PointAt(0.0), ON_UNSET_POINT);
    ON_NurbsCurve nurbs;
    EXPECT_EQ(proxy.GetNurbForm(nurbs), 0);
    EXPECT_EQ(proxy.DuplicateCurve(), nullptr);
}

} // namespace
