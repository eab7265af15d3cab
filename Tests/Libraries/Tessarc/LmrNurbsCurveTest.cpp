/*
 * Exercises LmrNurbsCurve on openNURBS curves: reading control points in Euclidean form, building
 * polylines by arc-length spacing, creating clamped uniform curves from points, refitting a curve
 * through its samples, flattening to z = 0, and sampling points by how far the curvature turns.
 * The fixture seeds the error text with `earlier` before each test, so a test can tell whether a
 * call set a message, and outputs seeded with `untouched` show whether a call replaced them. The
 * shapes come from the included curve fixtures.
 */
#include "TessarcTestSupport.h"

#include "CurveFixtures.h"
#include "PointMatchers.h"

#include <cmath>
#include <string>

namespace
{
using ::testing::ElementsAre;

// Seeds output arrays so a test can see that a call replaced them.
const ON_3dPoint untouched(-7.0, -7.0, -7.0);
// A result still equal to this means the call set no message.
const wchar_t* const earlier = L"earlier failure";
// The message expected from a failed Create and from a Smoothen that cannot sample.
const wchar_t* const createMessage = L"Unable to create Nurbs Curve";

// A rational quadratic with the homogeneous control points (0,0,0,1), (2,4,6,2), (3,0,3,1).
ON_NurbsCurve RationalQuadratic()
{
    // Dimension 3, rational, order 3 and three control points, so 3 + 3 - 2 = 4 knots.
    ON_NurbsCurve curve(3, true, 3, 3);
    // Knots 0, 0, 1, 1: clamped at both ends, one span over [0, 1].
    for (int i = 0; i < 4; ++i)
        curve.SetKnot(i, i < 2 ? 0.0 : 1.0);
    curve.SetCV(0, ON_4dPoint(0, 0, 0, 1));
    // Weighted by 2, this is the Euclidean point (1, 2, 3).
    curve.SetCV(1, ON_4dPoint(2, 4, 6, 2));
    curve.SetCV(2, ON_4dPoint(3, 0, 3, 1));
    return curve;
}

// Evenly spaced collinear control points of a clamped cubic, of length 3.
const ON_NurbsCurve straightCubic = ClampedCurve(
    4, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(2, 0, 0), ON_3dPoint(3, 0, 0)});

class LmrNurbsCurveTest : public ::testing::Test
{
protected:
    // Runs before each test, so every test starts from the same error text.
    void SetUp() override { LmrNurbsCurve::SetError(CString(earlier)); }

    // Copies the text so it compares with wide literals.
    static std::wstring Error() { return std::wstring(LmrNurbsCurve::GetError().GetString()); }
};

TEST_F(LmrNurbsCurveTest, ControlPointsInEuclideanForm)
{
    ON_3dPointArray out;
    out.Append(untouched);
    // Each homogeneous point is divided by its weight: (2, 4, 6) / 2 = (1, 2, 3).
    LmrNurbsCurve::GetControlPoints(RationalQuadratic(), out);
    EXPECT_THAT(ToVector(out), ElementsAre(IsPoint(0, 0, 0), IsPoint(1, 2, 3), IsPoint(3, 0, 3)));

    ON_Polyline polyline;
    polyline.Append(untouched);
    // Takes the control points as the polyline's vertices; the seeded point is gone from the
    // result.
    LmrNurbsCurve::CreatePolylineFromControlPoints(straightCubic, polyline);
    EXPECT_THAT(ToVector(polyline), ElementsAre(IsPoint(0, 0, 0), IsPoint(1, 0, 0),
                                                IsPoint(2, 0, 0), IsPoint(3, 0, 0)));
}

TEST_F(LmrNurbsCurveTest, ControlPointOfWeightZeroHasNoEuclideanForm)
{
    ON_NurbsCurve curve = RationalQuadratic();
    // Weight 0 has no Euclidean form, as dividing by it is undefined.
    curve.SetCV(1, ON_4dPoint(2, 4, 6, 0));
    ON_3dPointArray out;
    LmrNurbsCurve::GetControlPoints(curve, out);
    ASSERT_EQ(out.Count(), 3);
    // All three entries are still returned, with the unset point in place of the middle one.
    EXPECT_THAT(out[1], SamePoint(ON_3dPoint::UnsetPoint));

    // Flattening keeps it as stored, with z = 0.
    LmrNurbsCurve::Make2D(curve);
    ON_4dPoint stored;
    curve.GetCV(1, stored);
    EXPECT_EQ(stored.x, 2.0);
    EXPECT_EQ(stored.y, 4.0);
    EXPECT_EQ(stored.z, 0.0);
    EXPECT_EQ(stored.w, 0.0);
}

TEST_F(LmrNurbsCurveTest, PolylineOfADegreeOneCurveIsItsControlPolygon)
{
    const ON_NurbsCurve zigzag = ClampedCurve(
        2, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(2, 0, 0), ON_3dPoint(3, 1, 0)});
    ON_Polyline out;
    // Spacing 0.01 over a length of about 4.24 would give hundreds of samples, yet only the four
    // corners come back.
    LmrNurbsCurve::CreatePolyline(zigzag, 0.01, out);
    EXPECT_THAT(ToVector(out), ElementsAre(IsPoint(0, 0, 0), IsPoint(1, 1, 0), IsPoint(2, 0, 0),
                                           IsPoint(3, 1, 0)));
}

TEST_F(LmrNurbsCurveTest, PolylineAlongTheLength)
{
    // A circle of length 2.4 pi (7.54) in steps of at most 1: eight equal steps.
    const double radius = 1.2;
    // Circumference 2 pi 1.2 = 7.54.
    const ON_NurbsCurve circle = NurbsCircle(ON_3dPoint(0, 0, 0), radius);
    ON_Polyline out;
    out.Append(untouched);
    // The step count works out as the whole part of length / spacing plus one: 7 + 1 = 8 steps of
    // 0.942, and 9 points with the end repeating the start.
    LmrNurbsCurve::CreatePolyline(circle, 1.0, out);
    ASSERT_EQ(out.Count(), 9);
    for (int k = 0; k < 9; ++k)
    {
        // Equal arc steps on a circle are equal angles, 45 degrees apart.
        const double angle = 2.0 * ON_PI * k / 8.0;
        EXPECT_THAT(out[k],
                    IsNearPoint(radius * std::cos(angle), radius * std::sin(angle), 0.0, 1e-7))
            << k;
    }
}

TEST_F(LmrNurbsCurveTest, PolylineOfALengthThatTheSpacingDividesTakesOneStepMore)
{
    // A straight cubic of length 3 with evenly spaced control points, so arc length and
    // parameter agree: a quarter of its length as spacing gives five steps, not four.
    double length = 0.0;
    // The length is measured rather than assumed.
    ASSERT_TRUE(straightCubic.GetLength(&length));
    ON_Polyline out;
    // 3 / 0.75 = 4 exactly; the whole part plus one gives five steps of 0.6.
    LmrNurbsCurve::CreatePolyline(straightCubic, length / 4.0, out);
    EXPECT_THAT(ToVector(out),
                ElementsAre(IsNearPoint(0, 0, 0, 1e-9), IsNearPoint(0.6, 0, 0, 1e-7),
                            IsNearPoint(1.2, 0, 0, 1e-7), IsNearPoint(1.8, 0, 0, 1e-7),
                            IsNearPoint(2.4, 0, 0, 1e-7), IsNearPoint(3, 0, 0, 1e-9)));
}

TEST_F(LmrNurbsCurveTest, PolylineWithASpacingCoveringTheCurveIsItsEnds)
{
    ON_Polyline out;
    // A half circle of radius 1 has length pi = 3.14; 3.14 / 4 has whole part 0, so one step joins
    // the two ends.
    LmrNurbsCurve::CreatePolyline(NurbsArc(ON_3dPoint(0, 0, 0), 1.0, ON_PI), 4.0, out);
    EXPECT_THAT(ToVector(out),
                ElementsAre(IsNearPoint(1, 0, 0, 1e-12), IsNearPoint(-1, 0, 0, 1e-12)));
}

TEST_F(LmrNurbsCurveTest, PolylineWithAnImpossibleSpacingIsEmpty)
{
    const ON_NurbsCurve circle = NurbsCircle(ON_3dPoint(0, 0, 0), 1.0);
    // Zero and negative spacings give no steps, and 1e-15 would ask for about 6e15; all three
    // empty the output, removing its seeded point.
    for (double spacing : {0.0, -1.0, 1e-15})
    {
        ON_Polyline out;
        out.Append(untouched);
        LmrNurbsCurve::CreatePolyline(circle, spacing, out);
        EXPECT_EQ(out.Count(), 0) << spacing;
    }
}

TEST_F(LmrNurbsCurveTest, CreateMakesAClampedUniformCurve)
{
    ON_3dPointArray points;
    // Points (i, i squared, 1) for i = 0 to 4.
    for (int i = 0; i < 5; ++i)
        points.Append(ON_3dPoint(i, i * i, 1));
    ON_NurbsCurve curve;
    // The last argument gives the order.
    ASSERT_EQ(LmrNurbsCurve::Create(curve, points, 3, 0, 3), 1);
    EXPECT_EQ(curve.Order(), 3);
    EXPECT_EQ(curve.CVCount(), 5);
    EXPECT_FALSE(curve.IsRational());
    // Five control points of order 3 take 5 + 3 - 2 = 6 knots: the clamped ends repeat 0 and 3,
    // and the interior knots step by 1.
    const double knots[] = {0, 0, 1, 2, 3, 3};
    ASSERT_EQ(curve.KnotCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(curve.Knot(i), knots[i]);
    for (int i = 0; i < 5; ++i)
    {
        ON_3dPoint cv;
        curve.GetCV(i, cv);
        EXPECT_THAT(cv, SamePoint(points[i]));
    }
    EXPECT_EQ(Error(), earlier);

    // The fourth argument changes nothing.
    for (int ignored : {-1, 5, 1000})
    {
        ON_NurbsCurve other;
        ASSERT_EQ(LmrNurbsCurve::Create(other, points, 3, ignored, 3), 1);
        ASSERT_EQ(other.CVCount(), curve.CVCount());
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(other.Knot(i), curve.Knot(i));
        for (int i = 0; i < 5; ++i)
        {
            ON_3dPoint a;
            ON_3dPoint b;
            other.GetCV(i, a);
            curve.GetCV(i, b);
            EXPECT_THAT(a, SamePoint(b));
        }
    }
}

TEST_F(LmrNurbsCurveTest, CreateWithFewerPointsThanTheOrderFails)
{
    ON_3dPointArray points;
    points.Append(ON_3dPoint(0, 0, 0));
    points.Append(ON_3dPoint(1, 0, 0));
    ON_NurbsCurve curve;
    // Two points cannot carry a curve of order 3, which needs at least three.
    EXPECT_EQ(LmrNurbsCurve::Create(curve, points, 3, 0, 3), 0);
    EXPECT_EQ(Error(), createMessage);

    // Reseeds so the next failure must set the message again.
    LmrNurbsCurve::SetError(CString(earlier));
    // No points at all, with order 2.
    EXPECT_EQ(LmrNurbsCurve::Create(curve, ON_3dPointArray(), 3, 0, 2), 0);
    EXPECT_EQ(Error(), createMessage);
}

TEST_F(LmrNurbsCurveTest, SmoothenRefitsAQuadraticThroughArcLengthSamples)
{
    // The samples of the polyline above become the control points.
    const double radius = 1.2;
    // The same circle of length 7.54 as in the polyline test, sampled at most 1 apart.
    ON_NurbsCurve curve = NurbsCircle(ON_3dPoint(0, 0, 0), radius);
    LmrNurbsCurve::Smoothen(curve, 1.0);
    EXPECT_EQ(curve.Dimension(), 3);
    EXPECT_EQ(curve.Order(), 3);
    EXPECT_FALSE(curve.IsRational());
    ASSERT_EQ(curve.CVCount(), 9);
    // Nine control points of order 3 make 9 - 3 + 1 = 7 spans of one unit each, so the domain is
    // [0, 7] rather than the arc length.
    EXPECT_EQ(curve.Domain(), ON_Interval(0.0, 7.0));
    for (int k = 0; k < 9; ++k)
    {
        ON_3dPoint cv;
        curve.GetCV(k, cv);
        const double angle = 2.0 * ON_PI * k / 8.0;
        // Each control point is a sample at a 45 degree step.
        EXPECT_THAT(cv, IsNearPoint(radius * std::cos(angle), radius * std::sin(angle), 0.0, 1e-7))
            << k;
    }
    EXPECT_EQ(Error(), earlier);
}

TEST_F(LmrNurbsCurveTest, SmoothenWithASpacingCoveringTheCurveGivesItsChord)
{
    ON_NurbsCurve curve = NurbsArc(ON_3dPoint(0, 0, 0), 1.0, ON_PI);
    // Spacing 10 over the length pi yields just the two ends.
    LmrNurbsCurve::Smoothen(curve, 10.0);
    // Two points cannot hold a quadratic, so the order falls to 2, a straight chord.
    EXPECT_EQ(curve.Degree(), 1);
    ASSERT_EQ(curve.CVCount(), 2);
    ON_3dPoint start;
    ON_3dPoint end;
    curve.GetCV(0, start);
    curve.GetCV(1, end);
    EXPECT_THAT(start, IsNearPoint(1, 0, 0, 1e-12));
    EXPECT_THAT(end, IsNearPoint(-1, 0, 0, 1e-12));
    EXPECT_EQ(Error(), earlier);
}

TEST_F(LmrNurbsCurveTest, SmoothenWithAnImpossibleSpacingKeepsTheCurve)
{
    // The same spacings that gave an empty polyline.
    for (double spacing : {0.0, -1.0, 1e-15})
    {
        LmrNurbsCurve::SetError(CString(earlier));
        ON_NurbsCurve curve = NurbsCircle(ON_3dPoint(0, 0, 0), 1.0);
        LmrNurbsCurve::Smoothen(curve, spacing);
        // The circle keeps its nine weighted control points.
        EXPECT_EQ(curve.CVCount(), 9) << spacing;
        EXPECT_TRUE(curve.IsRational()) << spacing;
        // The failure shows only as the create message.
        EXPECT_EQ(Error(), createMessage) << spacing;
    }
}

TEST_F(LmrNurbsCurveTest, Make2DFlattensAndDropsTheWeights)
{
    ON_NurbsCurve curve = RationalQuadratic();
    LmrNurbsCurve::Make2D(curve);
    ASSERT_EQ(curve.CVCount(), 3);
    const ON_3dPoint expected[] = {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 2, 0), ON_3dPoint(3, 0, 0)};
    for (int i = 0; i < 3; ++i)
    {
        ON_4dPoint cv;
        curve.GetCV(i, cv);
        // Each weight becomes 1 once x and y are divided by it: (2, 4) / 2 = (1, 2).
        EXPECT_EQ(cv.w, 1.0);
        EXPECT_THAT(ON_3dPoint(cv.x, cv.y, cv.z), IsPoint(expected[i].x, expected[i].y, 0.0));
    }

    // Non-rational, with z values both above and below zero.
    ON_NurbsCurve cubic = ClampedCurve(
        4, {ON_3dPoint(0, 0, 1), ON_3dPoint(1, 2, 3), ON_3dPoint(2, 0, -4), ON_3dPoint(3, 1, 5)});
    LmrNurbsCurve::Make2D(cubic);
    for (int i = 0; i < 4; ++i)
    {
        ON_3dPoint cv;
        cubic.GetCV(i, cv);
        EXPECT_EQ(cv.z, 0.0);
    }
}

TEST_F(LmrNurbsCurveTest, PointsOfAStraightCurveAreItsEnds)
{
    ON_3dPointArray out;
    out.Append(untouched);
    // A straight curve never turns, so only its start and end are kept; the seeded point is gone.
    EXPECT_EQ(LmrNurbsCurve::GetPoints(straightCubic, out, 15.0), 1);
    EXPECT_THAT(ToVector(out),
                ElementsAre(SamePoint(ON_3dPoint(0, 0, 0)), SamePoint(ON_3dPoint(3, 0, 0))));
}

TEST_F(LmrNurbsCurveTest, PointsOfACurveWithoutADomainAreNone)
{
    ON_3dPointArray out;
    out.Append(untouched);
    // Returns 1 yet lists nothing, since a default curve has no domain; the seeded point is
    // removed.
    EXPECT_EQ(LmrNurbsCurve::GetPoints(ON_NurbsCurve(), out, 15.0), 1);
    EXPECT_EQ(out.Count(), 0);
}

TEST_F(LmrNurbsCurveTest, PointsOfADomainTooNarrowForItsHundredthsEndThere)
{
    // Hundredths of the width vanish in sums near 1e17: only the start and the end are left.
    ON_NurbsCurve circle = NurbsCircle(ON_3dPoint(0, 0, 0), 1.0);
    // Doubles near 1e17 lie 16 apart, so adding the step 64 / 100 = 0.64 leaves the parameter
    // where it was.
    ASSERT_TRUE(circle.SetDomain(1e17, 1e17 + 64.0));
    ON_3dPointArray out;
    EXPECT_EQ(LmrNurbsCurve::GetPoints(circle, out, 15.0), 1);
    ASSERT_EQ(out.Count(), 2);
    // The second point is the end, at parameter 1e17 + 64.
    EXPECT_THAT(out[1], IsNearPoint(1, 0, 0, 1e-9));
}

// The angle in degrees between the directions from the centre to two points.
double TurnDegrees(const ON_3dPoint& centre, const ON_3dPoint& p, const ON_3dPoint& q)
{
    const ON_3dVector u = p - centre;
    const ON_3dVector v = q - centre;
    // The cosine is clamped to [-1, 1] because rounding can push it just outside, where acos
    // returns NaN.
    return std::acos(std::max(-1.0, std::min(1.0, (u * v) / (u.Length() * v.Length())))) * 180.0 /
           ON_PI;
}

TEST_F(LmrNurbsCurveTest, PointsOfACircleAt15Degrees)
{
    // On a circle the curvature vector points to the centre, so it turns as the radius does:
    // of the hundred parameters, a point is kept once its radius has turned by more than 15
    // degrees from the last kept one's.
    const ON_3dPoint centre(2, -1, 0);
    const ON_NurbsCurve circle = NurbsCircle(centre, 5.0);
    ON_3dPointArray out;
    ASSERT_EQ(LmrNurbsCurve::GetPoints(circle, out, 15.0), 1);

    double t0 = 0.0;
    double t1 = 0.0;
    ASSERT_TRUE(circle.GetDomain(&t0, &t1));
    std::vector<ON_3dPoint> expected;
    // Repeats the sampling under test: a hundred steps from the start, stopping before the end.
    for (double t = t0; t < t1; t += (t1 - t0) / 100.0)
    {
        const ON_3dPoint point = circle.PointAt(t);
        // Keeps the first sample and each sample whose radius has turned past 15 degrees since the
        // last kept one.
        if (expected.empty() || TurnDegrees(centre, expected.back(), point) > 15.0)
            expected.push_back(point);
    }
    // The end is always added, however little the radius has turned since the last kept point.
    expected.push_back(circle.PointAt(t1));

    ASSERT_EQ(static_cast<size_t>(out.Count()), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_THAT(out[static_cast<int>(i)], SamePoint(expected[i])) << i;
    // More than 15 degrees between consecutive points but the end; the closed curve ends where
    // it starts.
    for (int i = 1; i + 1 < out.Count(); ++i)
        EXPECT_GT(TurnDegrees(centre, out[i - 1], out[i]), 15.0);
    EXPECT_THAT(out[out.Count() - 1], IsNearPoint(out[0].x, out[0].y, out[0].z, 1e-12));
    // Turns just over 15 degrees sweep 360 degrees in fewer than 24 steps, plus the end; the
    // bounds leave room for the uneven parameter spacing of the rational circle.
    EXPECT_GE(out.Count(), 20);
    EXPECT_LE(out.Count(), 26);
}
} // namespace
