// IsLinear, IsArc, IsPolyline, IsPlanar and IsClosed on curves that are and are not such shapes.

#include "CurveFixtures.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

using namespace curve_fixtures;

namespace
{

// Runs IsLinear, IsArc, IsPolyline, IsClosed and IsPlanar over a table of curves with known
// answers as a parameterised test, then checks details with separate tests. Each Shape holds a
// factory instead of a curve, so every test instance builds a fresh curve. polyline_points is the
// count IsPolyline should return. All curves in the table are planar. kTol is the tolerance passed
// to each recognizer.
constexpr double kTol = 1.0e-12;

// Arc of the given sweep on the circle of radius 3 about (1,2,0), as a rational NURBS curve.
std::unique_ptr<ON_Curve> ArcNurbs(double degrees)
{
    auto nurbs = std::make_unique<ON_NurbsCurve>();
    ON_Arc(ON_Circle(ON_3dPoint(1, 2, 0), 3.0), degrees * ON_DEGREES_TO_RADIANS)
        .GetNurbForm(*nurbs);
    return nurbs;
}

std::unique_ptr<ON_Curve> Nurbs(int order, const std::vector<ON_3dPoint>& points)
{
    return std::make_unique<ON_NurbsCurve>(ClampedUniform(order, points));
}

struct Shape
{
    std::string name;
    std::function<std::unique_ptr<ON_Curve>()> make;
    bool linear;
    bool arc;
    int polyline_points; // 0: not a polyline
    bool closed;
};

std::vector<Shape> Shapes()
{
    const ON_3dPoint a(0, 0, 0), b(1, 0, 0), c(2, 0, 0), d(3, 0, 0);
    return {
        {"line curve",
         [] { return std::make_unique<ON_LineCurve>(ON_3dPoint(0, 0, 0), ON_3dPoint(3, 4, 0)); },
         true, false, 2, false},
        {"collinear cubic",
         [=] {
             return Nurbs(4, {a, b, c, d});
         },
         true, false, 2, false},
        {"collinear cubic, uneven",
         [=] {
             // The uneven interior CV keeps the curve straight, so it stays linear, but IsPolyline
             // is expected to return 0.
             return Nurbs(4, {a, ON_3dPoint(0.2, 0, 0), c, d});
         },
         true, false, 0, false},
        {"bent cubic",
         [=] {
             return Nurbs(4, {a, ON_3dPoint(1, 1, 0), c, d});
         },
         false, false, 0, false},
        {"degree-1 nurbs",
         []
         {
             // Five points that do not return to the start: a 5-point polyline that is not closed.
             return Nurbs(2, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0),
                              ON_3dPoint(0, 1, 0), ON_3dPoint(0, 2, 0)});
         },
         false, false, 5, false},
        {"quarter arc", [] { return ArcNurbs(90); }, false, true, 0, false},
        {"200 degree arc", [] { return ArcNurbs(200); }, false, true, 0, false},
        {"full circle",
         [] { return std::make_unique<ON_NurbsCurve>(CircleNurbs(ON_3dPoint(5, 5, 5), 2.0)); },
         false, true, 0, true},
        {"non-rational quadratic through circle points",
         [] {
             // The end points lie on the unit circle, but without weights the curve is not an arc.
             return Nurbs(3, {ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(0, 1, 0)});
         },
         false, false, 0, false},
        {"arc curve",
         [] { return std::make_unique<ON_ArcCurve>(ON_Arc(ON_Circle(ON_origin, 2.0), 1.0)); },
         false, true, 0, false},
        {"closed polyline curve",
         []
         {
             // The fifth point repeats the first, which closes the square.
             ON_3dPointArray square;
             square.Append(0, 0, 0);
             square.Append(1, 0, 0);
             square.Append(1, 1, 0);
             square.Append(0, 1, 0);
             square.Append(0, 0, 0);
             return std::make_unique<ON_PolylineCurve>(square);
         },
         false, false, 5, true},
    };
}

class Recognition : public testing::TestWithParam<Shape>
{
};

TEST_P(Recognition, AnswersMatchTheShape)
{
    const Shape& shape = GetParam();
    const std::unique_ptr<ON_Curve> curve = shape.make();
    // Asserting validity first keeps the recognizer answers from being judged on a broken curve.
    ASSERT_TRUE(curve->IsValid());
    EXPECT_EQ(curve->IsLinear(kTol) != 0, shape.linear);
    ON_Arc arc;
    EXPECT_EQ(curve->IsArc(nullptr, &arc, kTol) != 0, shape.arc);
    EXPECT_EQ(curve->IsPolyline(), shape.polyline_points);
    EXPECT_EQ(curve->IsClosed() != 0, shape.closed);
    EXPECT_TRUE(curve->IsPlanar(nullptr, kTol));
}

INSTANTIATE_TEST_SUITE_P(Curves, Recognition, testing::ValuesIn(Shapes()),
                         [](const testing::TestParamInfo<Shape>& param_info)
                         {
                             // The name's characters that are not letters or digits become '_', so
                             // "degree-1 nurbs" becomes degree_1_nurbs. The unsigned char cast
                             // keeps isalnum defined for negative char values.
                             std::string name = param_info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(Recognition, ArcFoundInANurbsCircleHasItsCentreAndRadius)
{
    const ON_NurbsCurve circle = CircleNurbs(ON_3dPoint(5, 5, 5), 2.0);
    ON_Arc arc;
    ASSERT_TRUE(circle.IsArc(nullptr, &arc, kTol));
    EXPECT_TRUE(arc.IsCircle());
    EXPECT_NEAR(arc.Center().DistanceTo(ON_3dPoint(5, 5, 5)), 0.0, 1e-13);
    EXPECT_NEAR(arc.Radius(), 2.0, 1e-13);

    const std::unique_ptr<ON_Curve> half = ArcNurbs(180);
    ASSERT_TRUE(half->IsArc(nullptr, &arc, kTol));
    EXPECT_FALSE(arc.IsCircle());
    EXPECT_NEAR(arc.AngleRadians(), ON_PI, 1e-12);
}

TEST(Recognition, ArcCurveHandsBackItsArcEvenWhenNotInThePlane)
{
    const ON_Arc stored(ON_Circle(ON_3dPoint(0, 0, 1), 2.0), 1.0);
    const ON_ArcCurve curve(stored);
    ON_Arc arc;
    // The circle sits at z=1, off the xy plane, so IsArc answers false yet still fills arc with
    // the stored arc.
    EXPECT_FALSE(curve.IsArc(&ON_xy_plane, &arc, kTol));
    EXPECT_EQ(arc.Center(), stored.Center());
    EXPECT_EQ(arc.m_angle, stored.m_angle);
}

TEST(Recognition, PolylinePointsAndParametersOfACubicPolyline)
{
    // Two Bezier spans, each a straight segment with evenly spaced interior control points.
    ON_NurbsCurve c(3, false, 4, 7);
    // Order 4 with 7 CVs needs 9 knots. The triple interior knot at 1 splits the curve into two
    // spans: CVs 0 to 3 along x and CVs 3 to 6 along y. The corners (0,0,0), (3,0,0) and (3,3,0)
    // are therefore reached at parameters 0, 1 and 2.
    const double knots[9] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    for (int i = 0; i < 9; ++i)
        c.SetKnot(i, knots[i]);
    const ON_3dPoint cv[7] = {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(2, 0, 0),
                              ON_3dPoint(3, 0, 0), ON_3dPoint(3, 1, 0), ON_3dPoint(3, 2, 0),
                              ON_3dPoint(3, 3, 0)};
    for (int i = 0; i < 7; ++i)
        c.SetCV(i, cv[i]);
    ASSERT_TRUE(c.IsValid());
    ON_SimpleArray<ON_3dPoint> points;
    ON_SimpleArray<double> t;
    ASSERT_EQ(c.IsPolyline(&points, &t), 3);
    EXPECT_EQ(points[1], ON_3dPoint(3, 0, 0));
    EXPECT_EQ(points[2], ON_3dPoint(3, 3, 0));
    EXPECT_EQ(t[1], 1.0);
    EXPECT_EQ(t[2], 2.0);
}

TEST(Recognition, PolyCurveOfLinesIsAPolylineAndLinearOnlyWhenStraight)
{
    ON_PolyCurve bent;
    bent.Append(new ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0)));
    bent.Append(new ON_LineCurve(ON_3dPoint(1, 0, 0), ON_3dPoint(1, 2, 0)));
    ON_SimpleArray<ON_3dPoint> points;
    ON_SimpleArray<double> t;
    EXPECT_EQ(bent.IsPolyline(&points, &t), 3);
    // The segments are 1 and 2 long, and the polyline ends at parameter 3 = 1 + 2.
    EXPECT_EQ(t[2], 3.0);
    EXPECT_FALSE(bent.IsLinear(kTol));

    ON_PolyCurve straight;
    straight.Append(new ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0)));
    straight.Append(new ON_LineCurve(ON_3dPoint(1, 0, 0), ON_3dPoint(4, 0, 0)));
    EXPECT_TRUE(straight.IsLinear(kTol));
    EXPECT_FALSE(straight.IsArc(nullptr, nullptr, kTol));
}

TEST(Recognition, NonPlanarCurvesAreNotPlanar)
{
    // Only the last CV leaves z=0.
    const ON_NurbsCurve twisted = ClampedUniform(
        4, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(1, 1, 1)});
    EXPECT_FALSE(twisted.IsPlanar(nullptr, kTol));
    EXPECT_FALSE(twisted.IsArc(nullptr, nullptr, kTol));

    ON_Plane plane;
    const ON_NurbsCurve flat = ClampedUniform(
        4, {ON_3dPoint(0, 0, 2), ON_3dPoint(1, 0, 2), ON_3dPoint(1, 1, 2), ON_3dPoint(3, 1, 2)});
    ASSERT_TRUE(flat.IsPlanar(&plane, kTol));
    // fabs accepts a normal of either +z or -z for the z=2 plane.
    EXPECT_NEAR(std::fabs(plane.zaxis.z), 1.0, 1e-15);
    EXPECT_NEAR(plane.DistanceTo(ON_3dPoint(7, 7, 2)), 0.0, 1e-15);
    EXPECT_TRUE(flat.IsInPlane(plane, kTol));
}

} // namespace
