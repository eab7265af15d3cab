/*
 * Tests the LmrCurve functions that sample lines, polylines, NURBS and general curves into points
 * appended to an ON_3dPointArray, the helpers that copy polylines into point and line arrays, and
 * the checks that recognize lines, arcs, circles and polylines. A fixture puts a marker error text
 * in LmrCurve's shared error and one sentinel point in the output before each test. A test can
 * then tell whether a call appended anything and whether it replaced the error text. Sampling
 * calls return 1 on success and 0 on failure, and parameterized suites tabulate the failure
 * messages and the resampling rules.
 */
#include "TessarcTestSupport.h"

#include "CurveFixtures.h"
#include "PointMatchers.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Matcher;

// Sentinel point that no test input produces: finding it at out[0] shows a call appended rather
// than cleared, and the recognition tests use it to see that a failed call left its output alone.
const ON_3dPoint untouched(-7.0, -7.0, -7.0);
// Marker error text; a test that still reads it after a call shows the call set no error.
const wchar_t* const earlier = L"earlier failure";
// Message texts shared by several cases and compared exactly as wide strings.
const wchar_t* const maxDistMessage = L"Maximum distance must be greater than zero";
const wchar_t* const minDistMessage = L"Minimum distance must be greater than zero";
const wchar_t* const invalidLineMessage = L"Line is invalid";

// Every test starts with a text that only a failure replaces, and an output that holds one
// point already, after which the functions append.
class LmrCurveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The error text is static state on LmrCurve, so each test resets it here and no earlier
        // test's error can leak in.
        LmrCurve::SetError(CString(earlier));
        // Gives the output one point before any call, so each expectation below checks appending
        // and not overwriting.
        out.Append(untouched);
    }

    // Copies the error into a std::wstring so EXPECT_EQ compares text, not pointers, and prints
    // both strings on a mismatch.
    static std::wstring Error() { return std::wstring(LmrCurve::GetError().GetString()); }

    // The output after the point it started with, which must still be there.
    std::vector<ON_3dPoint> Appended() const
    {
        // Checks the sentinel first; the slice below would hide a call that replaced it.
        EXPECT_THAT(out[0], SamePoint(untouched));
        // Everything after index 0; empty when the call appended nothing.
        return std::vector<ON_3dPoint>(out.Array() + 1, out.Array() + out.Count());
    }

    ON_3dPointArray out;
};

// Lines

TEST_F(LmrCurveTest, LineSubdividedIntoEqualSteps)
{
    const ON_Line line(ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0));
    EXPECT_EQ(LmrCurve::ExtractPointsFromLine(line, out, 4.0), 1);
    EXPECT_THAT(Appended(), ElementsAre(IsPoint(0, 0, 0), IsPoint(10.0 / 3.0, 0, 0),
                                        IsPoint(20.0 / 3.0, 0, 0), IsPoint(10, 0, 0)));
    EXPECT_EQ(Error(), earlier);
}

// When the distance reaches or passes the length (10 or 15 here), only the two ends are appended;
// the second call's points follow the first's, showing calls keep appending.
TEST_F(LmrCurveTest, LineCoveredByTheDistanceGivesItsEnds)
{
    const ON_Line line(ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0));
    EXPECT_EQ(LmrCurve::ExtractPointsFromLine(line, out, 10.0), 1);
    EXPECT_EQ(LmrCurve::ExtractPointsFromLine(line, out, 15.0), 1);
    EXPECT_THAT(Appended(), ElementsAre(SamePoint(line.from), SamePoint(line.to),
                                        SamePoint(line.from), SamePoint(line.to)));
}

// One failing line call: the inputs and the exact error text expected; name labels the case.
struct LineFailureCase
{
    const char* name;
    ON_Line line;
    double maxDist;
    const wchar_t* message;
};

// Parameterized fixture that keeps the sentinel and marker setup of LmrCurveTest.
class LineFailureTest : public LmrCurveTest, public ::testing::WithParamInterface<LineFailureCase>
{
};

// Every failure must return 0, leave the output as just the sentinel and replace the marker with
// the case's message.
TEST_P(LineFailureTest, AppendsNothing)
{
    const LineFailureCase& test = GetParam();
    EXPECT_EQ(LmrCurve::ExtractPointsFromLine(test.line, out, test.maxDist), 0);
    EXPECT_THAT(Appended(), ElementsAre());
    EXPECT_EQ(Error(), test.message);
}

const ON_Line tenLong(ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0));
// A zero-length line, used as invalid input here and as a filler element in the line-array test.
const ON_Line dot(ON_3dPoint(1, 2, 3), ON_3dPoint(1, 2, 3));

// NoLengthAndNoDistance gets the distance message, not the invalid-line one, so the distance is
// checked before the line. In UncountableSteps, 10 / 1e-15 would need about 1e16 steps, and the
// call fails instead.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineFailureTest,
    ::testing::Values(LineFailureCase{"ZeroDistance", tenLong, 0.0, maxDistMessage},
                      LineFailureCase{"NegativeDistance", tenLong, -1.0, maxDistMessage},
                      LineFailureCase{"NoLength", dot, 1.0, invalidLineMessage},
                      LineFailureCase{"NoLengthAndNoDistance", dot, 0.0, maxDistMessage},
                      LineFailureCase{"UncountableSteps", tenLong, 1e-15,
                                      L"Maximum distance is too small"}),
    CaseName());

// Polylines

struct PolylineCase
{
    const char* name;
    // Polyline walked by ExtractPointsFromPolyline.
    ON_Polyline polyline;
    // Largest spacing between appended points; longer stretches are subdivided as lines are.
    double maxDist;
    // Smallest spacing: in CornerTooCloseDropped the vertex at (0.5,0,0) is only 0.5 from the
    // start, under 1, so its right-angle turn is not kept.
    double minDist;
    // Turn threshold in degrees. In TurnMeasuredFromTheLastKeptPoint, (0,0,0) to (10,0,0) to
    // (20,3,0) turns about 16.7 degrees. From the kept start, the direction to (20,3,0) is about
    // 8.5 degrees and the next leg (8.5,5.3) about 31.9, a turn of about 23.4. From (10,0,0) the
    // turn is about 15.2.
    double angle;
    // Points expected after the sentinel, compared within IsPoint's tolerance.
    std::vector<ON_3dPoint> expected;
};

// Parameterized fixture for successful polyline resampling.
class PolylineResamplingTest : public LmrCurveTest,
                               public ::testing::WithParamInterface<PolylineCase>
{
};

TEST_P(PolylineResamplingTest, Appends)
{
    const PolylineCase& test = GetParam();
    // Success returns 1 and leaves the marker error text in place.
    EXPECT_EQ(LmrCurve::ExtractPointsFromPolyline(test.polyline, out, test.maxDist, test.minDist,
                                                  test.angle),
              1);
    // ElementsAreArray takes a vector of matchers, so each expected point becomes an IsPoint
    // matcher.
    std::vector<Matcher<ON_3dPoint>> expected;
    for (const ON_3dPoint& point : test.expected)
        expected.push_back(IsPoint(point.x, point.y, point.z));
    EXPECT_THAT(Appended(), ElementsAreArray(expected));
    EXPECT_EQ(Error(), earlier);
}

// Two legs of 10 meeting at a right angle at (10,0,0).
const ON_Polyline corner =
    MakePoints({ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0), ON_3dPoint(10, 10, 0)});

// A turn of 90 degrees is kept under a 45-degree threshold and dropped under 95. The final vertex
// is appended twice unless it lies under minDist from the last kept point, as (10,0.5,0) does. A
// repeated vertex is dropped, a single point comes twice, and an empty polyline appends nothing
// but still succeeds.
INSTANTIATE_TEST_SUITE_P(
    Polylines, PolylineResamplingTest,
    ::testing::Values(
        // The corner of 90 degrees stays, and the final vertex comes twice.
        PolylineCase{"SharpCornerKept",
                     corner,
                     20,
                     1,
                     45,
                     {ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0), ON_3dPoint(10, 10, 0),
                      ON_3dPoint(10, 10, 0)}},
        PolylineCase{"GentleCornerDropped",
                     corner,
                     20,
                     1,
                     95,
                     {ON_3dPoint(0, 0, 0), ON_3dPoint(10, 10, 0), ON_3dPoint(10, 10, 0)}},
        // A subdivided stretch starts with the last kept point again.
        PolylineCase{"LongStretchSubdivided",
                     MakePoints({ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0)}),
                     4,
                     1,
                     45,
                     {ON_3dPoint(0, 0, 0), ON_3dPoint(0, 0, 0), ON_3dPoint(10.0 / 3.0, 0, 0),
                      ON_3dPoint(20.0 / 3.0, 0, 0), ON_3dPoint(10, 0, 0), ON_3dPoint(10, 0, 0)}},
        PolylineCase{
            "CornerTooCloseDropped",
            MakePoints({ON_3dPoint(0, 0, 0), ON_3dPoint(0.5, 0, 0), ON_3dPoint(0.5, 10, 0)}),
            20,
            1,
            45,
            {ON_3dPoint(0, 0, 0), ON_3dPoint(0.5, 10, 0), ON_3dPoint(0.5, 10, 0)}},
        PolylineCase{
            "FinalVertexTooCloseComesOnce",
            MakePoints({ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0), ON_3dPoint(10, 0.5, 0)}),
            20,
            1,
            45,
            {ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0), ON_3dPoint(10, 0.5, 0)}},
        // The second vertex turns by less than 20 degrees and is dropped; the third turns by
        // more than 20 degrees from the start, the last point kept, though by less from the
        // second vertex.
        PolylineCase{"TurnMeasuredFromTheLastKeptPoint",
                     MakePoints({ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0), ON_3dPoint(20, 3, 0),
                                 ON_3dPoint(28.5, 8.3, 0)}),
                     100,
                     1,
                     20,
                     {ON_3dPoint(0, 0, 0), ON_3dPoint(20, 3, 0), ON_3dPoint(28.5, 8.3, 0),
                      ON_3dPoint(28.5, 8.3, 0)}},
        PolylineCase{"RepeatedVertexDropped",
                     MakePoints({ON_3dPoint(0, 0, 0), ON_3dPoint(0, 0, 0), ON_3dPoint(5, 0, 0)}),
                     20,
                     1,
                     45,
                     {ON_3dPoint(0, 0, 0), ON_3dPoint(5, 0, 0), ON_3dPoint(5, 0, 0)}},
        PolylineCase{"SinglePoint",
                     MakePoints({ON_3dPoint(1, 2, 3)}),
                     20,
                     1,
                     45,
                     {ON_3dPoint(1, 2, 3), ON_3dPoint(1, 2, 3)}},
        PolylineCase{"NoPoints", ON_Polyline(), 20, 1, 45, {}}),
    CaseName());

// A zero largest distance fails with the same message as for lines and appends nothing.
TEST_F(LmrCurveTest, PolylineNeedsAPositiveLargestDistance)
{
    EXPECT_EQ(LmrCurve::ExtractPointsFromPolyline(corner, out, 0.0, 1.0, 45.0), 0);
    EXPECT_THAT(Appended(), ElementsAre());
    EXPECT_EQ(Error(), maxDistMessage);
}

TEST_F(LmrCurveTest, PolylineWithAPointThatIsNotValidFailsBeforeWalking)
{
    // Each value below is made invalid in a different way: infinite, NaN, and openNURBS's unset
    // point.
    const double infinity = std::numeric_limits<double>::infinity();
    // Smallest positive normal double, 2 to the power -1022.
    const double tiny = std::ldexp(1.0, -1022);
    const ON_3dPoint invalid[] = {ON_3dPoint(-infinity, 5.3, 0), ON_3dPoint(std::nan(""), 5.3, 0),
                                  ON_3dPoint::UnsetPoint};
    for (const ON_3dPoint& point : invalid)
    {
        ON_Polyline loop;
        // The invalid point sits third in a closed loop, after two valid points, so an empty
        // output shows validation runs before any point is appended.
        for (const ON_3dPoint& p : {ON_3dPoint(0, tiny, 0), ON_3dPoint(0, 5.3, 0), point,
                                    ON_3dPoint(point.x, tiny, 0), ON_3dPoint(0, tiny, 0)})
            loop.Append(p);
        // The output is checked inside the loop, so each of the three invalid points must fail on
        // its own.
        EXPECT_EQ(LmrCurve::ExtractPointsFromPolyline(loop, out, 0.05, 0.05, 45.0), 0);
        EXPECT_THAT(Appended(), ElementsAre());
        EXPECT_EQ(Error(), L"Polyline has a point that is not valid");
    }
}

// Unlike an invalid point, this failure comes during the walk: the start point is already appended
// when the first stretch needs about 1e16 steps, and that point stays.
TEST_F(LmrCurveTest, PolylineStretchWithUncountablePointsEndsTheWalk)
{
    EXPECT_EQ(LmrCurve::ExtractPointsFromPolyline(corner, out, 1e-15, 1.0, 45.0), 0);
    EXPECT_THAT(Appended(), ElementsAre(IsPoint(0, 0, 0)));
    EXPECT_EQ(Error(), L"Maximum distance is too small");
}

// Each zigzag vertex turns by roughly 7.6 degrees, below 45, so the stretch from the start runs
// across the dropped vertices. At 12 long it is subdivided with maxDist 4.
TEST_F(LmrCurveTest, SubdividedPointsLieOnThePolyline)
{
    // A stretch from a kept corner cuts across dropped vertices; its points go back onto the
    // polyline.
    const ON_Polyline zigzag =
        MakePoints({ON_3dPoint(0, 0, 0), ON_3dPoint(3, 0.2, 0), ON_3dPoint(6, 0, 0),
                    ON_3dPoint(9, 0.2, 0), ON_3dPoint(12, 0, 0)});
    EXPECT_EQ(LmrCurve::ExtractPointsFromPolyline(zigzag, out, 4.0, 1.0, 45.0), 1);
    // Each appended point is projected onto the polyline and must lie within 1e-12 of it.
    const ON_PolylineCurve curve(zigzag);
    for (const ON_3dPoint& point : Appended())
    {
        double t = 0.0;
        ASSERT_TRUE(curve.GetClosestPoint(point, &t));
        EXPECT_LT(point.DistanceTo(curve.PointAt(t)), 1e-12);
    }
}

// NURBS curves

TEST_F(LmrCurveTest, DegreeOneNurbsCurveGoesAsThePolylineOfItsControlPoints)
{
    // Its control points are those of corner, so the result must equal resampling corner with the
    // same arguments, point for point.
    const ON_NurbsCurve curve =
        ClampedCurve(2, {ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0), ON_3dPoint(10, 10, 0)});
    EXPECT_EQ(LmrCurve::ExtractPointsFromNurbsCurve(curve, out, 20, 1, 45), 1);
    ON_3dPointArray fromPolyline;
    // Same sentinel as out, so the counts and indices of both arrays line up in the comparison
    // below.
    fromPolyline.Append(untouched);
    LmrCurve::ExtractPointsFromPolyline(corner, fromPolyline, 20, 1, 45);
    ASSERT_EQ(out.Count(), fromPolyline.Count());
    for (int i = 0; i < out.Count(); ++i)
        EXPECT_THAT(out[i], SamePoint(fromPolyline[i]));
}

// One failing NURBS call: the two distances and the exact message expected.
struct NurbsFailureCase
{
    const char* name;
    double maxDist;
    double minDist;
    const wchar_t* message;
};

class NurbsFailureTest : public LmrCurveTest, public ::testing::WithParamInterface<NurbsFailureCase>
{
};

TEST_P(NurbsFailureTest, AppendsNothing)
{
    const NurbsFailureCase& test = GetParam();
    // Every case uses a circle of radius 10, so only the distances decide the failure.
    const ON_NurbsCurve circle = NurbsCircle(ON_3dPoint(0, 0, 0), 10.0);
    EXPECT_EQ(LmrCurve::ExtractPointsFromNurbsCurve(circle, out, test.maxDist, test.minDist, 45),
              0);
    EXPECT_THAT(Appended(), ElementsAre());
    EXPECT_EQ(Error(), test.message);
}

// BothZero gets the largest-distance message, so maxDist is checked before minDist. In
// UncountableSteps, 20 pi / 1e-15 is about 6.3e16 steps, too many to walk.
INSTANTIATE_TEST_SUITE_P(
    Distances, NurbsFailureTest,
    ::testing::Values(NurbsFailureCase{"ZeroLargest", 0.0, 1.0, maxDistMessage},
                      NurbsFailureCase{"NegativeLargest", -2.0, 1.0, maxDistMessage},
                      NurbsFailureCase{"ZeroSmallest", 2.0, 0.0, minDistMessage},
                      NurbsFailureCase{"NegativeSmallest", 2.0, -1.0, minDistMessage},
                      NurbsFailureCase{"BothZero", 0.0, 0.0, maxDistMessage},
                      NurbsFailureCase{"UncountableSteps", 2.0, 1e-15,
                                       L"Minimum distance is too small"}),
    CaseName());

// The samples of an arc of the given sweep from angle 0 about the origin lie at the arc-length
// fractions k step, with step = 1 / (floor(L / minDist) + 1): at the angles sweep k step for the
// kept k, then the end.
void ExpectArcSamples(const std::vector<ON_3dPoint>& samples, double radius, double sweep,
                      const std::vector<int>& kept, double step)
{
    // One sample per kept step, plus the end point.
    ASSERT_EQ(samples.size(), kept.size() + 1);
    // Arc-length points are placed to 1e-8 of the length.
    const double tolerance = 1e-5;
    for (size_t i = 0; i < kept.size(); ++i)
    {
        // On a circular arc the arc-length fraction equals the angle fraction, so step k sits at
        // sweep * k * step.
        const double angle = sweep * kept[i] * step;
        EXPECT_THAT(samples[i],
                    IsNearPoint(radius * std::cos(angle), radius * std::sin(angle), 0.0, tolerance))
            << "sample " << i << " at step " << kept[i];
    }
    // The end is checked at 1e-9, tighter than the interior samples.
    EXPECT_THAT(samples.back(),
                IsNearPoint(radius * std::cos(sweep), radius * std::sin(sweep), 0.0, 1e-9));
}

TEST_F(LmrCurveTest, NurbsSamplesAtMostTheLargestDistanceApart)
{
    const double radius = 10.0;
    const ON_NurbsCurve circle = NurbsCircle(ON_3dPoint(0, 0, 0), radius);
    const double maxDist = 2.0;
    const double minDist = 0.1;
    EXPECT_EQ(LmrCurve::ExtractPointsFromNurbsCurve(circle, out, maxDist, minDist, 90.0), 1);

    // 629 steps of 0.0999 along the length 20 pi; a sample once more than 1.9 has been walked,
    // so every 20th step.
    const int steps = static_cast<int>(2.0 * ON_PI * radius / minDist) + 1;
    // Asserted so the kept indices below rest on the right step count.
    ASSERT_EQ(steps, 629);
    std::vector<int> kept;
    for (int k = 0; k < steps; k += 20)
        kept.push_back(k);
    ExpectArcSamples(Appended(), radius, 2.0 * ON_PI, kept, 1.0 / steps);
    EXPECT_EQ(Error(), earlier);
}

TEST_F(LmrCurveTest, NurbsSamplesWhereTheTangentTurns)
{
    const double radius = 10.0;
    const ON_NurbsCurve circle = NurbsCircle(ON_3dPoint(0, 0, 0), radius);
    // maxDist 1000 never triggers here, so only the 10-degree turn places samples.
    EXPECT_EQ(LmrCurve::ExtractPointsFromNurbsCurve(circle, out, 1000.0, 0.1, 10.0), 1);

    // Each step turns the tangent by 360 / 629 degrees; 18 steps turn it by more than 10.
    const int steps = 629;
    std::vector<int> kept;
    for (int k = 0; k < steps; k += 18)
        kept.push_back(k);
    ExpectArcSamples(Appended(), radius, 2.0 * ON_PI, kept, 1.0 / steps);
}

TEST_F(LmrCurveTest, NurbsCurveShorterThanTheSmallestDistanceGivesItsEnds)
{
    // Radius 1 and sweep 0.5 give a length of 0.5, under minDist 1, so only the two ends come out.
    const ON_NurbsCurve arc = NurbsArc(ON_3dPoint(0, 0, 0), 1.0, 0.5);
    EXPECT_EQ(LmrCurve::ExtractPointsFromNurbsCurve(arc, out, 2.0, 1.0, 10.0), 1);
    EXPECT_THAT(Appended(), ElementsAre(IsNearPoint(1, 0, 0, 1e-12),
                                        IsNearPoint(std::cos(0.5), std::sin(0.5), 0, 1e-12)));
}

TEST_F(LmrCurveTest, NurbsCurveThroughAZeroWeightHasNoLengthAndGivesItsEnds)
{
    // The middle weight -2 takes the weight through zero twice: the curve runs off to infinity.
    ON_NurbsCurve curve;
    const ON_3dPoint points[] = {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(2, 1, 0)};
    // Three control points; the weight of the middle one is then set to -2.
    curve.CreateClampedUniformNurbs(3, 3, 3, points);
    curve.MakeRational();
    curve.SetWeight(1, -2.0);
    // The call still succeeds and yields only the two end points, as the test name describes.
    EXPECT_EQ(LmrCurve::ExtractPointsFromNurbsCurve(curve, out, 0.05, 0.05, 10.0), 1);
    EXPECT_THAT(Appended(), ElementsAre(IsPoint(0, 0, 0), IsPoint(2, 1, 0)));
}

// Any curve

TEST_F(LmrCurveTest, PolyCurveGoesSegmentBySegment)
{
    ON_PolyCurve polyCurve;
    polyCurve.Append(new ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0)));
    polyCurve.Append(new ON_LineCurve(ON_3dPoint(10, 0, 0), ON_3dPoint(10, 4, 0)));
    // Each line segment is sampled on its own: the first, 10 long, in three steps of 10/3; the
    // second, 4 long and not over maxDist 4, gives just its ends.
    EXPECT_EQ(LmrCurve::ExtractPointsFromCurve(&polyCurve, out, 4.0, 1.0, 45.0), 1);
    // The shared point comes twice.
    EXPECT_THAT(Appended(),
                ElementsAre(IsPoint(0, 0, 0), IsPoint(10.0 / 3.0, 0, 0), IsPoint(20.0 / 3.0, 0, 0),
                            IsPoint(10, 0, 0), IsPoint(10, 0, 0), IsPoint(10, 4, 0)));
}

TEST_F(LmrCurveTest, PolyCurveStopsAtTheFirstFailingSegment)
{
    ON_PolyCurve polyCurve;
    polyCurve.Append(new ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0)));
    // A zero-length middle segment, which fails as an invalid line.
    polyCurve.Append(new ON_LineCurve(ON_3dPoint(10, 0, 0), ON_3dPoint(10, 0, 0)));
    polyCurve.Append(new ON_LineCurve(ON_3dPoint(10, 0, 0), ON_3dPoint(10, 4, 0)));
    // Confirms the degenerate segment was kept in the poly curve, so the call really reaches it.
    ASSERT_EQ(polyCurve.Count(), 3);
    // The first segment's two points stay appended, the third segment is never sampled, and the
    // call returns 0 with the line message.
    EXPECT_EQ(LmrCurve::ExtractPointsFromCurve(&polyCurve, out, 20.0, 1.0, 45.0), 0);
    EXPECT_THAT(Appended(), ElementsAre(IsPoint(0, 0, 0), IsPoint(10, 0, 0)));
    EXPECT_EQ(Error(), invalidLineMessage);
}

TEST_F(LmrCurveTest, CurveKindsGoToTheirOwnResampling)
{
    const ON_PolylineCurve polylineCurve(corner);
    // A polyline curve gives the same points as GentleCornerDropped, so it goes through polyline
    // resampling.
    EXPECT_EQ(LmrCurve::ExtractPointsFromCurve(&polylineCurve, out, 20, 1, 95), 1);
    EXPECT_THAT(Appended(), ElementsAre(IsPoint(0, 0, 0), IsPoint(10, 10, 0), IsPoint(10, 10, 0)));

    const ON_LineCurve lineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0));
    // A line curve with a negative distance fails with the line message; the failed call appends
    // nothing.
    EXPECT_EQ(LmrCurve::ExtractPointsFromCurve(&lineCurve, out, -1, 1, 95), 0);
    EXPECT_EQ(Error(), maxDistMessage);
    // A null curve returns 0.
    EXPECT_EQ(LmrCurve::ExtractPointsFromCurve(nullptr, out, 20, 1, 95), 0);
}

TEST_F(LmrCurveTest, ArcCurveGoesThroughItsNurbsForm)
{
    const double radius = 10.0;
    // Half circle of radius 10, sampled with the same distances as the full circle above.
    const ON_ArcCurve arcCurve(ON_Arc(ON_3dPoint(0, 0, 0), radius, ON_PI));
    EXPECT_EQ(LmrCurve::ExtractPointsFromCurve(&arcCurve, out, 2.0, 0.1, 90.0), 1);
    // Half of the circle above: 315 steps of 0.0997, every 20th kept.
    const int steps = 315;
    std::vector<int> kept;
    for (int k = 0; k < steps; k += 20)
        kept.push_back(k);
    ExpectArcSamples(Appended(), radius, ON_PI, kept, 1.0 / steps);
}

// Polylines into arrays

TEST_F(LmrCurveTest, PolylineToPointsLeavesOutTheClosingPoint)
{
    const ON_Polyline square =
        MakePoints({ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0),
                    ON_3dPoint(0, 1, 0), ON_3dPoint(0, 0, 0)});
    // The last point of the closed square repeats the first and is left out, leaving four.
    LmrCurve::AddPolylineToPointArray(square, out);
    EXPECT_THAT(Appended(), ElementsAre(IsPoint(0, 0, 0), IsPoint(1, 0, 0), IsPoint(1, 1, 0),
                                        IsPoint(0, 1, 0)));

    ON_Polyline open = square;
    // Remove drops the closing point, so the open polyline also has four points and none is left
    // out.
    open.Remove();
    // Resets the output to just the sentinel before the second call, so the count shows 1 + 4.
    out.SetCount(1);
    LmrCurve::AddPolylineToPointArray(open, out);
    EXPECT_EQ(out.Count(), 5);
}

TEST_F(LmrCurveTest, PolylineToLinesGivesOneLinePerSegment)
{
    ON_ClassArray<ON_Line> lines;
    // Seeded with one line so the two lines of corner must be appended after it, at indices 1 and
    // 2.
    lines.Append(dot);
    LmrCurve::AddPolylineToLineArray(corner, lines);
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_THAT(lines[1].from, SamePoint(corner[0]));
    EXPECT_THAT(lines[1].to, SamePoint(corner[1]));
    EXPECT_THAT(lines[2].from, SamePoint(corner[1]));
    EXPECT_THAT(lines[2].to, SamePoint(corner[2]));
}
// Recognition

std::unique_ptr<ON_Curve> PolyCurveOf(std::initializer_list<ON_Curve*> segments)
{
    // Segments arrive as raw pointers made with new; the returned unique_ptr holds the poly curve.
    auto polyCurve = std::make_unique<ON_PolyCurve>();
    for (ON_Curve* segment : segments)
        polyCurve->Append(segment);
    return polyCurve;
}

// A cubic made of two straight Bezier spans, (0,0,0) to (3,0,0) to (3,3,0), with its inner
// control points at thirds: openNURBS reports it as a polyline of three points.
std::unique_ptr<ON_Curve> StraightSpansCubic()
{
    // Dimension 3, not rational, order 4 and 7 control points, which needs 4 + 7 - 2 = 9 knots.
    // The tripled knot at 1 splits the curve into two Bezier spans.
    auto curve = std::make_unique<ON_NurbsCurve>(3, false, 4, 7);
    const double knots[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    for (int i = 0; i < 9; ++i)
        curve->SetKnot(i, knots[i]);
    const ON_3dPoint cvs[] = {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(2, 0, 0),
                              ON_3dPoint(3, 0, 0), ON_3dPoint(3, 1, 0), ON_3dPoint(3, 2, 0),
                              ON_3dPoint(3, 3, 0)};
    for (int i = 0; i < 7; ++i)
        curve->SetCV(i, cvs[i]);
    return curve;
}

// Center (1,2,0), radius 3, sweep pi.
const ON_Arc halfCircle(ON_3dPoint(1, 2, 0), 3.0, ON_PI);

// One curve and the expected results of IsLine, IsArc and IsCircle; polylinePoints is the point
// count expected from IsPolyline.
struct RecognitionCase
{
    const char* name;
    std::function<std::unique_ptr<ON_Curve>()> make;
    int line;
    int arc;
    int circle;
    int polylinePoints; // 0: not a polyline
};

// Plain parameterized test: recognition touches neither the shared error text nor a point output,
// so it needs no fixture.
class RecognitionTest : public ::testing::TestWithParam<RecognitionCase>
{
};

TEST_P(RecognitionTest, Answers)
{
    const RecognitionCase& test = GetParam();
    // Built fresh for each case; the factory may return null, as in NoCurve.
    const std::unique_ptr<ON_Curve> curve = test.make();
    ON_Line line;
    ON_Arc arc;
    ON_Circle circle;
    ON_Polyline polyline;
    EXPECT_EQ(LmrCurve::IsLine(curve.get(), line), test.line);
    EXPECT_EQ(LmrCurve::IsArc(curve.get(), arc), test.arc);
    EXPECT_EQ(LmrCurve::IsCircle(curve.get(), circle), test.circle);
    // IsPolyline is expected to return 1 exactly when a point count is given.
    EXPECT_EQ(LmrCurve::IsPolyline(curve.get(), polyline), test.polylinePoints > 0 ? 1 : 0);
    if (test.polylinePoints > 0)
    {
        EXPECT_EQ(polyline.Count(), test.polylinePoints);
    }
}

// A line is also a two-point polyline, and a straight polyline is also a line. A full circle is
// both arc and circle, a half circle only an arc. A non-rational quadratic is never an arc. A
// degree-one NURBS curve gives its five control points. Two joined lines give three points, a poly
// curve of one arc is an arc, and a null curve answers 0 everywhere.
INSTANTIATE_TEST_SUITE_P(
    Curves, RecognitionTest,
    ::testing::Values(
        RecognitionCase{
            "LineCurve",
            [] { return std::make_unique<ON_LineCurve>(ON_3dPoint(0, 0, 0), ON_3dPoint(3, 4, 0)); },
            1, 0, 0, 2},
        RecognitionCase{"StraightPolylineCurve",
                        []
                        {
                            return std::make_unique<ON_PolylineCurve>(MakePoints(
                                {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(2, 0, 0)}));
                        },
                        1, 0, 0, 3},
        RecognitionCase{"BentPolylineCurve",
                        [] { return std::make_unique<ON_PolylineCurve>(corner); }, 0, 0, 0, 3},
        RecognitionCase{"HalfCircleArcCurve",
                        [] { return std::make_unique<ON_ArcCurve>(halfCircle); }, 0, 1, 0, 0},
        RecognitionCase{
            "FullCircleArcCurve",
            [] { return std::make_unique<ON_ArcCurve>(ON_Circle(ON_3dPoint(1, 2, 0), 3.0)); }, 0, 1,
            1, 0},
        RecognitionCase{"StraightCubic",
                        []
                        {
                            return std::make_unique<ON_NurbsCurve>(
                                ClampedCurve(4, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0),
                                                 ON_3dPoint(2, 0, 0), ON_3dPoint(3, 0, 0)}));
                        },
                        1, 0, 0, 2},
        RecognitionCase{"CubicOfStraightSpans", StraightSpansCubic, 0, 0, 0, 3},
        RecognitionCase{
            "NurbsCircle",
            [] { return std::make_unique<ON_NurbsCurve>(NurbsCircle(ON_3dPoint(1, 2, 0), 3.0)); },
            0, 1, 1, 0},
        RecognitionCase{"NurbsHalfCircle",
                        [] {
                            return std::make_unique<ON_NurbsCurve>(
                                NurbsArc(ON_3dPoint(1, 2, 0), 3.0, ON_PI));
                        },
                        0, 1, 0, 0},
        // Round, but not rational: never an arc.
        RecognitionCase{"QuadraticThroughCirclePoints",
                        []
                        {
                            return std::make_unique<ON_NurbsCurve>(ClampedCurve(
                                3, {ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(0, 1, 0),
                                    ON_3dPoint(-1, 1, 0), ON_3dPoint(-1, 0, 0)}));
                        },
                        0, 0, 0, 0},
        RecognitionCase{"DegreeOneNurbsCurve",
                        []
                        {
                            return std::make_unique<ON_NurbsCurve>(ClampedCurve(
                                2, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(2, 0, 0),
                                    ON_3dPoint(3, 1, 0), ON_3dPoint(4, 0, 1)}));
                        },
                        0, 0, 0, 5},
        RecognitionCase{"PolyCurveOfTwoLines",
                        []
                        {
                            return PolyCurveOf(
                                {new ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0)),
                                 new ON_LineCurve(ON_3dPoint(1, 0, 0), ON_3dPoint(1, 2, 0))});
                        },
                        0, 0, 0, 3},
        RecognitionCase{"PolyCurveOfOneArc",
                        [] { return PolyCurveOf({new ON_ArcCurve(halfCircle)}); }, 0, 1, 0, 0},
        RecognitionCase{"NoCurve", [] { return std::unique_ptr<ON_Curve>(); }, 0, 0, 0, 0}),
    CaseName());

TEST(LmrCurveRecognition, LineRunsFromStartToEnd)
{
    // A straight cubic along the diagonal; the line found must run from its first control point to
    // its last.
    const ON_NurbsCurve cubic = ClampedCurve(
        4, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 1), ON_3dPoint(2, 2, 2), ON_3dPoint(3, 3, 3)});
    ON_Line line;
    ASSERT_EQ(LmrCurve::IsLine(&cubic, line), 1);
    EXPECT_THAT(line.from, SamePoint(ON_3dPoint(0, 0, 0)));
    EXPECT_THAT(line.to, SamePoint(ON_3dPoint(3, 3, 3)));
}

// Each failed recognition leaves its output exactly as it was before the call.
TEST(LmrCurveRecognition, FailuresLeaveTheOutputs)
{
    const ON_ArcCurve arcCurve(halfCircle);
    ON_Line line(untouched, untouched);
    EXPECT_EQ(LmrCurve::IsLine(&arcCurve, line), 0);
    EXPECT_THAT(line.from, SamePoint(untouched));

    ON_Circle circle(untouched, 5.0);
    EXPECT_EQ(LmrCurve::IsCircle(&arcCurve, circle), 0);
    EXPECT_THAT(circle.Center(), SamePoint(untouched));
    EXPECT_EQ(circle.Radius(), 5.0);

    ON_Polyline polyline = corner;
    EXPECT_EQ(LmrCurve::IsPolyline(&arcCurve, polyline), 0);
    EXPECT_EQ(polyline.Count(), 3);
}

// From an arc curve the values match exactly; from a NURBS circle they match within 1e-12, with
// the normal along +z.
TEST(LmrCurveRecognition, ArcAndCircleAsTheCurveHoldsThem)
{
    const ON_ArcCurve arcCurve(halfCircle);
    ON_Arc arc;
    ASSERT_EQ(LmrCurve::IsArc(&arcCurve, arc), 1);
    EXPECT_THAT(arc.Center(), SamePoint(halfCircle.Center()));
    EXPECT_EQ(arc.Radius(), 3.0);
    EXPECT_EQ(arc.AngleRadians(), ON_PI);

    const ON_NurbsCurve nurbsCircle = NurbsCircle(ON_3dPoint(1, 2, 0), 3.0);
    ON_Circle circle;
    ASSERT_EQ(LmrCurve::IsCircle(&nurbsCircle, circle), 1);
    EXPECT_THAT(circle.Center(), IsNearPoint(1, 2, 0, 1e-12));
    EXPECT_NEAR(circle.Radius(), 3.0, 1e-12);
    EXPECT_THAT(circle.Normal(), IsNearPoint(0, 0, 1, 1e-12));
}

TEST(LmrCurveRecognition, PolylinePointsReplaceTheOutput)
{
    // Starts with corner's three points; a successful call replaces them rather than appending.
    ON_Polyline polyline = corner;
    const ON_LineCurve lineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(3, 4, 0));
    ASSERT_EQ(LmrCurve::IsPolyline(&lineCurve, polyline), 1);
    EXPECT_THAT(ToVector(polyline),
                ElementsAre(SamePoint(ON_3dPoint(0, 0, 0)), SamePoint(ON_3dPoint(3, 4, 0))));

    const std::unique_ptr<ON_Curve> cubic = StraightSpansCubic();
    ASSERT_EQ(LmrCurve::IsPolyline(cubic.get(), polyline), 1);
    EXPECT_THAT(ToVector(polyline),
                ElementsAre(SamePoint(ON_3dPoint(0, 0, 0)), SamePoint(ON_3dPoint(3, 0, 0)),
                            SamePoint(ON_3dPoint(3, 3, 0))));

    const ON_NurbsCurve zigzag =
        ClampedCurve(2, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(2, 0, 0),
                         ON_3dPoint(3, 1, 0), ON_3dPoint(4, 0, 1)});
    ASSERT_EQ(LmrCurve::IsPolyline(&zigzag, polyline), 1);
    EXPECT_THAT(ToVector(polyline),
                ElementsAre(SamePoint(ON_3dPoint(0, 0, 0)), SamePoint(ON_3dPoint(1, 1, 0)),
                            SamePoint(ON_3dPoint(2, 0, 0)), SamePoint(ON_3dPoint(3, 1, 0)),
                            SamePoint(ON_3dPoint(4, 0, 1))));
}

// When a curve is recognized, the output's geometry is replaced but its domain stays: the line
// curve keeps 5 to 9 and the arc curve keeps 2 to 3.
TEST(LmrCurveRecognition, CurveOutputsKeepTheirDomains)
{
    const ON_NurbsCurve straight = ClampedCurve(
        4, {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(2, 0, 0), ON_3dPoint(3, 0, 0)});
    ON_LineCurve lineCurve(ON_Line(untouched, ON_3dPoint(0, 0, 0)), 5.0, 9.0);
    ASSERT_EQ(LmrCurve::IsLineCurve(&straight, lineCurve), 1);
    EXPECT_THAT(lineCurve.m_line.to, SamePoint(ON_3dPoint(3, 0, 0)));
    EXPECT_EQ(lineCurve.Domain(), ON_Interval(5.0, 9.0));

    const ON_ArcCurve halfCircleCurve(halfCircle);
    ON_ArcCurve arcCurve(ON_Arc(untouched, 1.0, 1.0), 2.0, 3.0);
    ASSERT_EQ(LmrCurve::IsArcCurve(&halfCircleCurve, arcCurve), 1);
    EXPECT_EQ(arcCurve.m_arc.Radius(), 3.0);
    EXPECT_EQ(arcCurve.Domain(), ON_Interval(2.0, 3.0));
    EXPECT_EQ(LmrCurve::IsArcCurve(&straight, arcCurve), 0);
    EXPECT_EQ(arcCurve.m_arc.Radius(), 3.0);

    ON_PolylineCurve polylineCurve(corner);
    // A marker parameter: afterwards m_pline has two points while m_t still holds three values
    // with 7 at index 2, so the parameters are not rewritten.
    polylineCurve.m_t[2] = 7.0;
    ASSERT_EQ(LmrCurve::IsPolylineCurve(&straight, polylineCurve), 1);
    EXPECT_EQ(polylineCurve.m_pline.Count(), 2);
    EXPECT_EQ(polylineCurve.m_t.Count(), 3);
    EXPECT_EQ(polylineCurve.m_t[2], 7.0);
    // A half circle is not a polyline, so the call returns 0 and leaves the two points from the
    // previous call.
    EXPECT_EQ(LmrCurve::IsPolylineCurve(&halfCircleCurve, polylineCurve), 0);
    EXPECT_EQ(polylineCurve.m_pline.Count(), 2);
}

} // namespace
