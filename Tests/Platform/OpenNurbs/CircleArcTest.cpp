// ON_Circle and ON_Arc: construction, evaluation, closest points and NURBS forms.

#include "CurveFixtures.h"

#include <gtest/gtest.h>

namespace
{

// Checks ON_Circle and ON_Arc against hand-worked geometry. ExpectNear compares points one
// component at a time within an absolute tolerance, since most results come through trigonometric
// functions and are not exact. Circle tests cover three-point construction, plane membership,
// derivatives, closest points, the nine-CV rational NURBS form and transforms. Arc tests cover
// three-point and start-tangent-end construction, angle intervals, clamping of closest points, and
// how the NURBS CV count grows with the sweep angle.
void ExpectNear(const ON_3dPoint& a, const ON_3dPoint& b, double tol)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Circle, ThroughThreePointsStartsAtTheFirstAndRunsThroughTheOthers)
{
    // All three points lie 2 from (1,1,2), and P→Q→R turns counterclockwise seen from +z, so the
    // normal is +z. P sits at angle 0 and Q a quarter turn later.
    const ON_3dPoint P(3, 1, 2), Q(1, 3, 2), R(-1, 1, 2);
    ON_Circle circle;
    ASSERT_TRUE(circle.Create(P, Q, R));
    EXPECT_TRUE(circle.IsValid());
    ExpectNear(circle.Center(), ON_3dPoint(1, 1, 2), 1e-14);
    EXPECT_NEAR(circle.Radius(), 2.0, 1e-14);
    ExpectNear(ON_3dPoint(circle.Normal()), ON_3dPoint(0, 0, 1), 1e-15);
    ExpectNear(circle.PointAt(0.0), P, 1e-14);
    double t = 0.0;
    circle.ClosestPointTo(Q, &t);
    EXPECT_NEAR(t, 0.5 * ON_PI, 1e-14);
    // 2π times radius 2.
    EXPECT_NEAR(circle.Circumference(), 4.0 * ON_PI, 1e-14);
}

TEST(Circle, CollinearPointsGiveNoCircle)
{
    ON_Circle circle;
    // All three points lie on the line through the origin along (1,1,1).
    EXPECT_FALSE(circle.Create(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 1), ON_3dPoint(2, 2, 2)));
    EXPECT_FALSE(circle.IsValid());
}

TEST(Circle, IsInPlaneTestsTheWholeCircle)
{
    // The centre sits at z=5, so the circle lies in the plane z=5, not in xy.
    EXPECT_FALSE(ON_Circle(ON_3dPoint(0, 0, 5), 1.0).IsInPlane(ON_xy_plane, 1e-12));
    EXPECT_TRUE(ON_Circle(ON_3dPoint(4, 5, 0), 1.0).IsInPlane(ON_xy_plane, 1e-12));
    // The normal (1,0,1) tilts the circle 45 degrees, so it leaves the xy plane by up to about
    // 0.707, far more than 1e-3.
    const ON_Circle tilted(ON_Plane(ON_origin, ON_3dVector(1, 0, 1)), 1.0);
    EXPECT_FALSE(tilted.IsInPlane(ON_xy_plane, 1e-3));
}

TEST(Circle, DerivativesAndClosestPoint)
{
    // With PointAt(t) = centre + 2cos(t)x + 2sin(t)y, the first derivative at 0 is (0,2,0) and the
    // second is (-2,0,0). The unit tangent at π/2 is (-1,0,0).
    const ON_Circle circle(ON_3dPoint(1, 0, 0), 2.0);
    ExpectNear(ON_3dPoint(circle.DerivativeAt(1, 0.0)), ON_3dPoint(0, 2, 0), 1e-15);
    ExpectNear(ON_3dPoint(circle.DerivativeAt(2, 0.0)), ON_3dPoint(-2, 0, 0), 1e-15);
    ExpectNear(ON_3dPoint(circle.TangentAt(0.5 * ON_PI)), ON_3dPoint(-1, 0, 0), 1e-15);
    double t = -1.0;
    // The point projects to (1,-5) in the plane, straight below the centre, which is angle 3π/2.
    ASSERT_TRUE(circle.ClosestPointTo(ON_3dPoint(1, -5, 3), &t));
    EXPECT_NEAR(t, 1.5 * ON_PI, 1e-15);
    // Every circle point is equally far from a point on the axis, and t=0 is what comes back.
    ASSERT_TRUE(circle.ClosestPointTo(ON_3dPoint(1, 0, 7), &t)); // on the axis
    EXPECT_EQ(t, 0.0);
}

TEST(Circle, NurbFormHasNineControlPoints)
{
    ON_NurbsCurve nurbs;
    // Four quarter spans give 9 CVs and 10 knots: 0,0,π/2,π/2,π,π,3π/2,3π/2,2π,2π. That puts π/2
    // at knot 2 and 2π at knot 9. The corner CVs sit on the bounding square with weight 1/√2.
    ASSERT_EQ(ON_Circle(ON_origin, 2.0).GetNurbForm(nurbs), 2);
    EXPECT_EQ(nurbs.CVCount(), 9);
    EXPECT_EQ(nurbs.Order(), 3);
    EXPECT_TRUE(nurbs.IsRational());
    EXPECT_EQ(nurbs.Knot(2), 0.5 * ON_PI);
    EXPECT_EQ(nurbs.Knot(9), 2.0 * ON_PI);
    EXPECT_NEAR(nurbs.Weight(1), 1.0 / std::sqrt(2.0), 1e-16);
    ON_3dPoint corner;
    nurbs.GetCV(1, corner);
    ExpectNear(corner, ON_3dPoint(2, 2, 0), 1e-15);
    ON_Circle invalid(ON_origin, 0.0);
    // A zero radius yields 0, meaning no NURBS form.
    EXPECT_EQ(invalid.GetNurbForm(nurbs), 0);
}

TEST(Circle, TransformScalesAndMoves)
{
    ON_Circle circle(ON_3dPoint(1, 0, 0), 1.0);
    ON_Xform scale;
    // Scaling about the origin by 3 moves the centre from (1,0,0) to (3,0,0) and makes the radius
    // 3. The later translation puts PointAt(0) at (3+3,0,2).
    scale.Scale(3.0, 3.0, 3.0);
    ASSERT_TRUE(circle.Transform(scale));
    ExpectNear(circle.Center(), ON_3dPoint(3, 0, 0), 1e-15);
    EXPECT_NEAR(circle.Radius(), 3.0, 1e-15);
    ASSERT_TRUE(circle.Translate(ON_3dVector(0, 0, 2)));
    ExpectNear(circle.PointAt(0.0), ON_3dPoint(6, 0, 2), 1e-15);
}

TEST(Arc, ThroughThreePoints)
{
    // Three counterclockwise points on the unit circle give centre origin and angle [0,π].
    const ON_Arc arc(ON_3dPoint(1, 0, 0), ON_3dPoint(0, 1, 0), ON_3dPoint(-1, 0, 0));
    EXPECT_TRUE(arc.IsValid());
    ExpectNear(arc.Center(), ON_origin, 1e-15);
    EXPECT_NEAR(arc.Radius(), 1.0, 1e-15);
    ExpectNear(ON_3dPoint(arc.Normal()), ON_3dPoint(0, 0, 1), 1e-15);
    EXPECT_EQ(arc.m_angle[0], 0.0);
    EXPECT_NEAR(arc.m_angle[1], ON_PI, 1e-15);
    ExpectNear(arc.StartPoint(), ON_3dPoint(1, 0, 0), 1e-15);
    ExpectNear(arc.MidPoint(), ON_3dPoint(0, 1, 0), 1e-15);
    ExpectNear(arc.EndPoint(), ON_3dPoint(-1, 0, 0), 1e-15);
    EXPECT_FALSE(arc.IsCircle());
    EXPECT_NEAR(arc.Length(), ON_PI, 1e-15);

    // Clockwise order makes the normal point down.
    const ON_Arc clockwise(ON_3dPoint(-1, 0, 0), ON_3dPoint(0, 1, 0), ON_3dPoint(1, 0, 0));
    ExpectNear(ON_3dPoint(clockwise.Normal()), ON_3dPoint(0, 0, -1), 1e-15);
}

TEST(Arc, DegenerateThreePointArcsAreInvalid)
{
    // The first case is collinear; in the second, the first and last points coincide.
    EXPECT_FALSE(ON_Arc(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(2, 0, 0)).IsValid());
    EXPECT_FALSE(ON_Arc(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(0, 0, 0)).IsValid());
}

TEST(Arc, CreateFromIntervals)
{
    ON_Arc arc;
    // Create returns false for the decreasing interval (1,0), yet it leaves m_angle at (-1,0) with
    // the start point at angle 1 of the given circle.
    EXPECT_FALSE(arc.Create(ON_Circle(ON_origin, 1.0), ON_Interval(1.0, 0.0))); // swapped, reversed
    EXPECT_EQ(arc.m_angle, ON_Interval(-1.0, 0.0));
    ExpectNear(arc.StartPoint(), ON_3dPoint(std::cos(1.0), std::sin(1.0), 0), 1e-15);
    // 7 exceeds 2π; Create reports false but leaves a full circle.
    EXPECT_FALSE(arc.Create(ON_Circle(ON_origin, 1.0), ON_Interval(0.0, 7.0))); // cut to 2pi
    EXPECT_TRUE(arc.IsCircle());
    EXPECT_TRUE(arc.Create(ON_Circle(ON_origin, 1.0), ON_Interval(0.5, 2.0)));
}

TEST(Arc, StartTangentAndEnd)
{
    ON_Arc arc;
    // Starting at (1,0,0) heading +y and ending at (-1,0,0) gives the counterclockwise upper half
    // of the unit circle.
    ASSERT_TRUE(arc.Create(ON_3dPoint(1, 0, 0), ON_3dVector(0, 1, 0), ON_3dPoint(-1, 0, 0)));
    ExpectNear(arc.Center(), ON_origin, 1e-15);
    EXPECT_NEAR(arc.AngleRadians(), ON_PI, 1e-15);
    ExpectNear(arc.MidPoint(), ON_3dPoint(0, 1, 0), 1e-15);
    // The tangent points straight along the chord to the end, so no arc fits.
    EXPECT_FALSE(arc.Create(ON_3dPoint(0, 0, 0), ON_3dVector(1, 0, 0), ON_3dPoint(5, 0, 0)));
}

TEST(Arc, ClosestPointIsClampedToTheArc)
{
    // Quarter arc on the unit circle, angles [0,π/2]. (1,1,0) lies at 45 degrees, so t=π/4. Points
    // outside the sweep clamp to the nearer end.
    const ON_Arc arc(ON_Circle(ON_origin, 1.0), 0.5 * ON_PI);
    double t = -1.0;
    arc.ClosestPointTo(ON_3dPoint(1, 1, 0), &t);
    EXPECT_NEAR(t, 0.25 * ON_PI, 1e-15);
    arc.ClosestPointTo(ON_3dPoint(-1, 0.1, 0), &t); // past the end
    EXPECT_EQ(t, 0.5 * ON_PI);
    arc.ClosestPointTo(ON_3dPoint(0.1, -1, 0), &t); // before the start
    EXPECT_EQ(t, 0.0);
}

TEST(Arc, QuarterNurbFormReferenceValues)
{
    ON_NurbsCurve nurbs;
    // A 90-degree arc is one Bezier span: the middle CV is where the end tangents meet, (2,2,0)
    // for radius 2, with weight cos 45°.
    ASSERT_EQ(ON_Arc(ON_Circle(ON_xy_plane, 2.0), ON_PI / 2).GetNurbForm(nurbs), 2);
    EXPECT_EQ(nurbs.Order(), 3);
    EXPECT_TRUE(nurbs.IsRational());
    EXPECT_EQ(nurbs.CVCount(), 3);
    EXPECT_EQ(std::vector<double>(nurbs.m_knot, nurbs.m_knot + 4),
              (std::vector<double>{0, 0, ON_PI / 2, ON_PI / 2}));
    ON_3dPoint middle;
    nurbs.GetCV(1, middle);
    ExpectNear(middle, ON_3dPoint(2, 2, 0), 1e-15);
    EXPECT_EQ(nurbs.Weight(1), std::cos(ON_PI / 4));
    EXPECT_EQ(nurbs.Weight(0), 1.0);
    EXPECT_EQ(nurbs.Domain(), ON_Interval(0, ON_PI / 2));
}

TEST(Arc, NurbFormSpanCountsFollowTheAngle)
{
    struct Case
    {
        double degrees;
        int cv_count;
    };
    // Per these cases, sweeps up to 90 degrees give 3 CVs, 91 to 180 give 5, and 200 or 360 give
    // 9. With order 3 the knot count is CV count + 1.
    for (const Case& c :
         {Case{60, 3}, Case{90, 3}, Case{91, 5}, Case{180, 5}, Case{200, 9}, Case{360, 9}})
    {
        ON_NurbsCurve nurbs;
        const ON_Arc arc(ON_Circle(ON_3dPoint(2, -1, 4), 1.5), c.degrees * ON_DEGREES_TO_RADIANS);
        ASSERT_EQ(arc.GetNurbForm(nurbs), 2);
        EXPECT_EQ(nurbs.CVCount(), c.cv_count) << c.degrees;
        EXPECT_EQ(nurbs.KnotCount(), c.cv_count + 1) << c.degrees;
        // The rational parameter is not the angle, but every point is on the arc.
        ExpectNear(nurbs.PointAtStart(), arc.StartPoint(), 1e-15);
        ExpectNear(nurbs.PointAtEnd(), arc.EndPoint(), 1e-15);
        for (double s : {0.1, 0.3, 0.8})
        {
            // ParameterAt maps the fraction s into the NURBS domain.
            const ON_3dPoint P = nurbs.PointAt(nurbs.Domain().ParameterAt(s));
            EXPECT_NEAR(P.DistanceTo(arc.Center()), 1.5, 1e-14);
            EXPECT_NEAR(P.z, 4.0, 1e-15);
            EXPECT_NEAR(arc.ClosestPointTo(P).DistanceTo(P), 0.0, 1e-14);
        }
    }
}

TEST(Arc, FullCircleIsACircle)
{
    ON_Arc arc;
    // Assigning a circle gives the arc a full 2π sweep.
    arc = ON_Circle(ON_origin, 1.0);
    EXPECT_TRUE(arc.IsCircle());
    EXPECT_TRUE(ON_ArcCurve(arc).IsClosed());
    EXPECT_TRUE(arc.IsValid());
}

} // namespace
