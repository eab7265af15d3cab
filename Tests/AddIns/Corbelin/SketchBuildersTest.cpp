/*
 * Tests the sketch builders against the in-process host. Each test passes a line, arc, polyline,
 * curve, surface or mesh to a Create function together with the fixture's active document. It then
 * reads back what the host recorded: entity kinds, points, curve data and call counts. SetUp makes
 * a new part and takes its active document. TearDown releases the document and checks that nothing
 * still holds a reference. SketchProgress adds a recording desktop so that the progress events can
 * be compared as text.
 */
#include "HostBuilders.h"

#include "DesktopScope.h"
#include "InProcessHost.h"
#include "LmrNurbsCurve.h"
#include "RecordingDesktop.h"

#include <gmock/gmock.h>

#include <sstream>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace
{
// Millimetres: every coordinate sent is a thousandth of the model's.
constexpr double Scale = 0.001;

// Expected points are built the way the builders convert them, e.g. (1, 2, 3) becomes (0.001,
// 0.002, 0.003).
RecordedPoint Scaled(const ON_3dPoint& point)
{
    return {point.x * Scale, point.y * Scale, point.z * Scale};
}

// Keeps the array's order, so ElementsAreArray compares the points sent with the points given one
// by one.
std::vector<RecordedPoint> Scaled(const ON_3dPointArray& points)
{
    std::vector<RecordedPoint> scaled;
    for (int i = 0; i < points.Count(); ++i)
        scaled.push_back(Scaled(points[i]));
    return scaled;
}

// A curve of the order with these knots (order + count - 2 of them) and control points.
ON_NurbsCurve Curve(int order, const std::vector<double>& knots,
                    const std::vector<ON_3dPoint>& points)
{
    // Dimension 3 and non-rational. The knots vector must hold order + count - 2 values, e.g.
    // order 4 with 6 points takes 8 knots.
    ON_NurbsCurve curve(3, false, order, int(points.size()));
    for (int k = 0; k < int(knots.size()); ++k)
        curve.SetKnot(k, knots[std::size_t(k)]);
    for (int i = 0; i < int(points.size()); ++i)
        curve.SetCV(i, points[std::size_t(i)]);
    return curve;
}

// A degree-1 surface in z = 0 with x = u and y = v: one control point at each knot.
ON_NurbsSurface PlanarSurface(const std::vector<double>& uKnots, const std::vector<double>& vKnots)
{
    const int uCount = int(uKnots.size());
    const int vCount = int(vKnots.size());
    // Order 2 means degree 1 in both directions, so each direction needs exactly as many knots as
    // control points. Each knot value then doubles as that control point's coordinate, e.g. uKnots
    // {0, 1} puts the points at x = 0 and x = 1.
    ON_NurbsSurface surface(3, false, 2, 2, uCount, vCount);
    for (int i = 0; i < uCount; ++i)
        surface.SetKnot(0, i, uKnots[std::size_t(i)]);
    for (int j = 0; j < vCount; ++j)
        surface.SetKnot(1, j, vKnots[std::size_t(j)]);
    for (int i = 0; i < uCount; ++i)
        for (int j = 0; j < vCount; ++j)
            surface.SetCV(i, j, ON_3dPoint(uKnots[std::size_t(i)], vKnots[std::size_t(j)], 0.0));
    return surface;
}

// count values from start, step apart.
std::vector<double> Knots(double start, double step, int count)
{
    std::vector<double> knots;
    // Each knot is start + k * step, not a running sum, so Knots(0.0, 0.8, 6) gives 0, 0.8, 1.6,
    // 2.4, 3.2 and 4.
    for (int k = 0; k < count; ++k)
        knots.push_back(start + k * step);
    return knots;
}

// The in-process host with a new part, whose document the builders draw into. Every entity
// reference must be back when a test ends.
class SketchBuilders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HostPart* part = nullptr;
        // The part itself is not kept. The test works through the active document, whose reference
        // TearDown releases.
        ASSERT_EQ(host.App().NewPart(&part), S_OK);
        part->Release();
        ASSERT_EQ(host.App().GetActiveDocument(&document), S_OK);
    }
    void TearDown() override
    {
        document->Release();
        // This runs after the document is released, so any entity or document reference a builder
        // kept shows up here.
        EXPECT_THAT(host.UnreleasedReferences(), IsEmpty());
    }

    const std::vector<RecordedSketchEntity>& Sketch() const
    {
        // at(0) throws rather than reading past the end if the host recorded no document.
        return host.Documents().at(0).sketch;
    }
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> kinds;
        for (const RecordedSketchEntity& entity : Sketch())
            kinds.push_back(entity.kind);
        return kinds;
    }

    InProcessHost host;
    HostDocument* document = nullptr;
};

TEST_F(SketchBuilders, LineGoesStartFirstAndScaled)
{
    const ON_Line line(ON_3dPoint(1, 2, 3), ON_3dPoint(-4, 5, 6));
    EXPECT_EQ(CreateSketchLine(document, line, Scale), 1);
    ASSERT_THAT(Kinds(), ElementsAre("line"));
    EXPECT_THAT(Sketch()[0].points, ElementsAre(Scaled(line.from), Scaled(line.to)));
}

TEST_F(SketchBuilders, EntityResultFollowsTheHostStatusAlone)
{
    const ON_Line line(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0));
    // A fault is set before each of the first two calls. The third call, a zero-length line, still
    // reaches the host and is refused there, as the call count of 3 shows.
    host.InjectFault(HostOperation::SketchLine, HostFault::Fail, 0, 1);
    EXPECT_EQ(CreateSketchLine(document, line, Scale), 0);
    // Succeeding without an entity is still success.
    host.InjectFault(HostOperation::SketchLine, HostFault::Empty, 0, 1);
    EXPECT_EQ(CreateSketchLine(document, line, Scale), 1);
    EXPECT_EQ(CreateSketchLine(document, ON_Line(line.from, line.from), Scale), 0);
    EXPECT_EQ(host.CallCount("HostDocument::SketchLine"), 3);
    // None of the three calls leaves a recorded entity, not even the one that succeeded.
    EXPECT_THAT(Sketch(), IsEmpty());
}

TEST_F(SketchBuilders, FullCircleInWorldXYIsOneCircle)
{
    // A full circle centred on (1, 2, 0) lies in world XY, so it goes as one circle with centre
    // (0.001, 0.002, 0) and radius 0.003.
    const ON_Arc circle(ON_Circle(ON_3dPoint(1, 2, 0), 3.0), 2.0 * ON_PI);
    EXPECT_EQ(CreateSketchArc(document, circle, Scale), 1);
    ASSERT_THAT(Kinds(), ElementsAre("circle"));
    EXPECT_THAT(Sketch()[0].points, ElementsAre(Scaled(ON_3dPoint(1, 2, 0))));
    EXPECT_EQ(Sketch()[0].radius, 3.0 * Scale);
}

TEST_F(SketchBuilders, CircleOffWorldXYIsASplineThroughItsSamples)
{
    // The centre at z = 5 takes the circle off world XY. The expected points come from the same
    // GetPoints call with 15.0, so the test matches whatever sampling that gives.
    const ON_Arc circle(ON_Circle(ON_3dPoint(1, 2, 5), 3.0), 2.0 * ON_PI);
    EXPECT_EQ(CreateSketchArc(document, circle, Scale), 1);
    ON_NurbsCurve nurbs;
    circle.GetNurbForm(nurbs);
    ON_3dPointArray samples;
    LmrNurbsCurve::GetPoints(nurbs, samples, 15.0);
    ASSERT_THAT(Kinds(), ElementsAre("splineThroughPoints"));
    EXPECT_THAT(Sketch()[0].points, ElementsAreArray(Scaled(samples)));
}

TEST_F(SketchBuilders, OpenArcOffWorldXYGoesByItsNurbsData)
{
    // A quarter arc at z = 5 goes by its NURBS form, and an arc's NURBS form has order 3.
    const ON_Arc arc(ON_Circle(ON_3dPoint(0, 0, 5), 1.0), 0.5 * ON_PI);
    EXPECT_EQ(CreateSketchArc(document, arc, Scale), 1);
    ASSERT_THAT(Kinds(), ElementsAre("splineByParams"));
    EXPECT_EQ(Sketch()[0].curve.order, 3);
}

struct ArcCase
{
    const char* name;
    ON_Plane plane;
    double radius;
    LONG direction;
};

class SketchArcDirections : public SketchBuilders, public ::testing::WithParamInterface<ArcCase>
{
};

TEST_P(SketchArcDirections, DirectionFollowsTheNormalsZ)
{
    const ArcCase& arcCase = GetParam();
    // A quarter arc at scale 1, so points are compared unscaled. The first point sent is the
    // centre, then the start, then the end.
    const ON_Arc arc(ON_Circle(arcCase.plane, arcCase.radius), 0.5 * ON_PI);
    EXPECT_EQ(CreateSketchArc(document, arc, 1.0), 1);
    ASSERT_THAT(Kinds(), ElementsAre("arc"));
    const RecordedSketchEntity& sent = Sketch()[0];
    EXPECT_EQ(sent.direction, arcCase.direction);
    const ON_3dPoint start = arc.StartPoint();
    const ON_3dPoint end = arc.EndPoint();
    EXPECT_THAT(sent.points,
                ElementsAre(RecordedPoint{0, 0, 0}, RecordedPoint{start.x, start.y, start.z},
                            RecordedPoint{end.x, end.y, end.z}));
}

// NormalDown's axes (1, 0, 0) x (0, -1, 0) give normal (0, 0, -1). NormalLevel's axes (1, 0, 0) x
// (0, 0, 1) give (0, -1, 0), whose z is 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SketchArcDirections,
    ::testing::Values(
        ArcCase{"NormalUp",
                ON_Plane(ON_3dPoint(0, 0, 0), ON_3dVector(1, 0, 0), ON_3dVector(0, 1, 0)), 2.0, 1},
        ArcCase{"NormalDown",
                ON_Plane(ON_3dPoint(0, 0, 0), ON_3dVector(1, 0, 0), ON_3dVector(0, -1, 0)), 2.0,
                -1},
        // A circle small enough to lie in z = 0 within 1e-12 whatever its plane: a normal
        // with z exactly 0 counts as pointing down.
        ArcCase{"NormalLevel",
                ON_Plane(ON_3dPoint(0, 0, 0), ON_3dVector(1, 0, 0), ON_3dVector(0, 0, 1)), 1e-13,
                -1}),
    [](const auto& suite) { return std::string(suite.param.name); });

TEST_F(SketchBuilders, PolylineStopsAtTheFirstRefusedSegment)
{
    ON_Polyline polyline;
    // The repeated (1, 0, 0) makes the second segment zero-length. The first line is recorded, the
    // second is refused, and the builder returns 0 without trying the rest.
    for (const ON_3dPoint& point : {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(1, 0, 0),
                                    ON_3dPoint(2, 0, 0), ON_3dPoint(3, 0, 0)})
        polyline.Append(point);
    EXPECT_EQ(CreateSketchPolyline(document, polyline, Scale), 0);
    EXPECT_EQ(host.CallCount("HostDocument::SketchLine"), 2);
    ASSERT_THAT(Kinds(), ElementsAre("line"));

    polyline.Remove(2);
    // With the duplicate gone, the three segments join the earlier line for four in all. The last
    // one runs from (2, 0, 0) to (3, 0, 0).
    EXPECT_EQ(CreateSketchPolyline(document, polyline, Scale), 1);
    EXPECT_THAT(Kinds(), ElementsAre("line", "line", "line", "line"));
    EXPECT_THAT(Sketch()[3].points, ElementsAre(Scaled(polyline[2]), Scaled(polyline[3])));
}

TEST_F(SketchBuilders, PolylineOfOnePointSendsNothing)
{
    ON_Polyline polyline;
    // An empty or one-point polyline has no segment, so it reports success without calling the
    // host.
    EXPECT_EQ(CreateSketchPolyline(document, polyline, Scale), 1);
    polyline.Append(ON_3dPoint(1, 1, 1));
    EXPECT_EQ(CreateSketchPolyline(document, polyline, Scale), 1);
    EXPECT_EQ(host.CallCount("HostDocument::SketchLine"), 0);
}

TEST_F(SketchBuilders, SplineThroughPointsSendsThemInOrderAndAnEmptyListAsItIs)
{
    ON_3dPointArray points;
    // The empty array still reaches the host, which refuses it, so the result is 0.
    EXPECT_EQ(CreateSketchSplineThroughPoints(document, points, Scale), 0);
    EXPECT_EQ(host.CallCount("HostDocument::SketchSplineThroughPoints"), 1);
    points.Append(ON_3dPoint(3, 2, 1));
    points.Append(ON_3dPoint(0, 0, 0));
    points.Append(ON_3dPoint(1, 5, 9));
    EXPECT_EQ(CreateSketchSplineThroughPoints(document, points, Scale), 1);
    ASSERT_THAT(Kinds(), ElementsAre("splineThroughPoints"));
    EXPECT_THAT(Sketch()[0].points, ElementsAreArray(Scaled(points)));
}

TEST_F(SketchBuilders, OpenCurveGoesByPropertiesKnotsAndControlPoints)
{
    const std::vector<ON_3dPoint> points = {{0, 0, 0}, {1, 2, 0}, {2, -1, 1},
                                            {3, 0, 2}, {4, 3, 0}, {5, 0, 0}};
    // Order 4 with 6 points needs 8 knots. The knots sent number 10, with an extra 0 at the front
    // and an extra 3 at the end.
    ON_NurbsCurve curve = Curve(4, {0, 0, 0, 1, 2, 3, 3, 3}, points);
    // A rational control point goes divided by its weight.
    curve.MakeRational();
    // Homogeneous (4, -2, 2) with weight 2 is the point (2, -1, 1), which is what the host should
    // receive.
    curve.SetCV(2, ON_4dPoint(4, -2, 2, 2));
    EXPECT_EQ(CreateSketchNurbsCurve(document, curve, Scale), 1);
    // The four values match the dimension, order, control point count and periodic flag recorded
    // below.
    EXPECT_THAT(MakeSplineParamProps(curve), ElementsAre(3, 4, 6, 0));
    ASSERT_THAT(Kinds(), ElementsAre("splineByParams"));
    const RecordedCurve& sent = Sketch()[0].curve;
    EXPECT_EQ(sent.dimension, 3);
    EXPECT_EQ(sent.order, 4);
    EXPECT_EQ(sent.periodic, 0);
    EXPECT_THAT(sent.knots, ElementsAre(0, 0, 0, 0, 1, 2, 3, 3, 3, 3));
    EXPECT_THAT(sent.controlPoints,
                ElementsAre(Scaled(points[0]), Scaled(points[1]), Scaled(ON_3dPoint(2, -1, 1)),
                            Scaled(points[3]), Scaled(points[4]), Scaled(points[5])));
}

TEST_F(SketchBuilders, ClosedCurveAlwaysGoesThroughItsSamples)
{
    // Closed and clamped, not periodic: its NURBS data would do, but a closed curve never goes
    // that way.
    const ON_NurbsCurve curve =
        Curve(3, {0, 0, 1, 2, 3, 3}, {{0, 0, 0}, {2, 0, 1}, {2, 2, 0}, {0, 2, -1}, {0, 0, 0}});
    // The first and last control points are both (0, 0, 0).
    ASSERT_TRUE(curve.IsClosed());
    EXPECT_EQ(CreateSketchNurbsCurve(document, curve, Scale), 1);
    ON_3dPointArray samples;
    LmrNurbsCurve::GetPoints(curve, samples, 15.0);
    ASSERT_THAT(Kinds(), ElementsAre("splineThroughPoints"));
    EXPECT_THAT(Sketch()[0].points, ElementsAreArray(Scaled(samples)));
    EXPECT_EQ(host.CallCount("HostDocument::SketchSplineByParams"), 0);
}

TEST_F(SketchBuilders, CurveWithoutDataIsSentForTheHostToRefuse)
{
    // A default curve has no control points, but the builder still makes the call, and the host's
    // refusal gives 0.
    EXPECT_EQ(CreateSketchNurbsCurve(document, ON_NurbsCurve(), Scale), 0);
    EXPECT_EQ(host.CallCount("HostDocument::SketchSplineByParams"), 1);
    EXPECT_THAT(Sketch(), IsEmpty());
}

TEST_F(SketchBuilders, EachCurveGoesAsTheFirstEntityItIsRecognisedAs)
{
    ON_ClassArray<ON_NurbsCurve> curves;
    // Straight though cubic and of three points: one line.
    curves.Append(Curve(4, {0, 0, 0, 1, 1, 1}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    curves.Append(Curve(2, {0, 1, 2}, {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}));
    // An arc and a full circle in z = 0.
    ON_NurbsCurve arc;
    ON_Arc(ON_Circle(ON_3dPoint(0, 0, 0), 2.0), 0.5 * ON_PI).GetNurbForm(arc);
    curves.Append(arc);
    ON_NurbsCurve circle;
    ON_Circle(ON_3dPoint(0, 0, 0), 2.0).GetNurbForm(circle);
    curves.Append(circle);
    // A closed polyline of three segments.
    curves.Append(Curve(2, {0, 1, 2, 3}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}));
    // A curve that is none of these, one open, one closed.
    curves.Append(Curve(3, {0, 0, 1, 1}, {{0, 0, 0}, {1, 2, 0}, {2, 0, 1}}));
    curves.Append(
        Curve(3, {0, 0, 1, 2, 3, 3}, {{0, 0, 0}, {2, 0, 1}, {2, 2, 0}, {0, 2, -1}, {0, 0, 0}}));

    // The nine entities are: the straight cubic as one line; the three collinear points as one
    // line from (0, 0, 0) to (2, 2, 0); the arc; the circle; three lines for the closed polyline;
    // one spline by params for the open curve; and one spline through points for the closed curve.
    // The last argument, 0, leaves progress off, as the SketchProgress tests show.
    EXPECT_EQ(CreateSketchCurves(document, curves, Scale, 0), 1);
    EXPECT_THAT(Kinds(), ElementsAre("line", "line", "arc", "circle", "line", "line", "line",
                                     "splineByParams", "splineThroughPoints"));
    EXPECT_THAT(Sketch()[1].points,
                ElementsAre(Scaled(ON_3dPoint(0, 0, 0)), Scaled(ON_3dPoint(2, 2, 0))));
}

TEST_F(SketchBuilders, RefusedCurvesDoNotStopTheOthers)
{
    ON_ClassArray<ON_NurbsCurve> curves;
    for (int i = 0; i < 3; ++i)
        curves.Append(Curve(2, {0, 1}, {{0, 0, double(i)}, {1, 0, double(i)}}));
    // Three straight lines at z = 0, 1 and 2. The first two are refused, yet all three are tried
    // and the call still returns 1. Only the line at z = 2 is recorded.
    host.InjectFault(HostOperation::SketchLine, HostFault::Fail, 0, 2);
    EXPECT_EQ(CreateSketchCurves(document, curves, Scale, 0), 1);
    EXPECT_EQ(host.CallCount("HostDocument::SketchLine"), 3);
    ASSERT_THAT(Kinds(), ElementsAre("line"));
    EXPECT_EQ(Sketch()[0].points[0], Scaled(ON_3dPoint(0, 0, 2)));
}

// The x of each line that runs across y, and the y of each that runs across x, in order.
std::vector<std::string> IsoLines(const std::vector<RecordedSketchEntity>& sketch)
{
    std::vector<std::string> lines;
    for (const RecordedSketchEntity& line : sketch)
    {
        // A line whose ends share y is a constant-v line. Seventeen significant digits print each
        // double exactly, e.g. 1e17 + 16 prints as 1.0000000000000002e+17.
        const bool constantY = line.points[0][1] == line.points[1][1];
        std::ostringstream text;
        text.precision(17);
        text << (constantY ? "v=" : "u=") << line.points[0][constantY ? 1 : 0];
        lines.push_back(text.str());
    }
    return lines;
}

TEST_F(SketchBuilders, IsoCurvesOfConstantVComeFirstAtEachStepAndTheEnd)
{
    // v domain [0, 2] with 4 control points; u domain [0, 1] with 2.
    const ON_NurbsSurface surface = PlanarSurface({0, 1}, {0, 0.5, 1.5, 2});
    // The step is the domain length over the control point count. For v that is 2 / 4 = 0.5,
    // giving lines at 0, 0.5, 1, 1.5 and the end 2. For u it is 1 / 2, giving 0, 0.5 and 1.
    EXPECT_EQ(CreateIsoCurveSketch(document, surface, 1.0, 0), 1);
    EXPECT_THAT(IsoLines(Sketch()),
                ElementsAre("v=0", "v=0.5", "v=1", "v=1.5", "v=2", "u=0", "u=0.5", "u=1"));
}

TEST_F(SketchBuilders, ParameterSummedJustShortOfTheEndGivesOneCurveMore)
{
    // u domain [0, 4] with 6 control points: the sixth sum of 2/3 is 3.9999999999999996.
    const ON_NurbsSurface surface = PlanarSurface(Knots(0.0, 0.8, 6), {0, 1});
    EXPECT_EQ(CreateIsoCurveSketch(document, surface, 1.0, 0), 1);
    const std::vector<RecordedSketchEntity>& sketch = Sketch();
    // Three constant-v lines (step 1/2 over [0, 1]), then eight constant-u lines. Seven of those
    // come from the stepped sums, because the sixth sum falls short of 4, and the eighth is the
    // domain end.
    ASSERT_EQ(sketch.size(), 3u + 8u);
    std::vector<double> sums;
    // The expected sums use the same repeated addition of 4.0 / 6, so they carry the same rounding
    // as the builder's parameter.
    for (double u = 0.0; sums.size() < 7; u += 4.0 / 6)
        sums.push_back(u);
    ASSERT_EQ(sums.back(), 3.9999999999999996);
    for (std::size_t k = 0; k < 7; ++k)
        EXPECT_NEAR(sketch[3 + k].points[0][0], sums[k], 4e-15) << k;
    // After the stepped sums comes one more line at the exact end of the domain.
    EXPECT_EQ(sketch[10].points[0][0], 4.0);
}

TEST_F(SketchBuilders, StepTooSmallToMoveTheParameterEndsTheStepping)
{
    // Half the u domain is half a unit in the last place of u: adding it leaves u where it was.
    const double u = 1e17;
    // The step is 16 / 2 = 8. At 1e17 the gap between doubles is 16, so u + 8 rounds back to u,
    // the stepping stops, and only the end u + 16 follows.
    const ON_NurbsSurface surface = PlanarSurface({u, u + 16}, {0, 1});
    EXPECT_EQ(CreateIsoCurveSketch(document, surface, 1.0, 0), 1);
    EXPECT_THAT(IsoLines(Sketch()),
                ElementsAre("v=0", "v=0.5", "v=1", "u=1e+17", "u=1.0000000000000002e+17"));
}

TEST_F(SketchBuilders, CurvedIsoCurvesGoAsSplines)
{
    // Quadratic across u, so that the curves of constant v bend; straight along v.
    ON_NurbsSurface surface(3, false, 3, 2, 3, 2);
    for (int k = 0; k < 4; ++k)
        surface.SetKnot(0, k, k < 2 ? 0.0 : 1.0);
    surface.SetKnot(1, 0, 0.0);
    surface.SetKnot(1, 1, 1.0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            surface.SetCV(i, j, ON_3dPoint(0.5 * i, j, i == 1 ? 1.0 : 0.0));
    EXPECT_EQ(CreateIsoCurveSketch(document, surface, Scale, 0), 1);
    // v: 0, 0.5, 1; u: 0, 1/3, 2/3, 1 (the sum of thirds reaches 1 exactly).
    EXPECT_THAT(Kinds(), ElementsAre("splineByParams", "splineByParams", "splineByParams", "line",
                                     "line", "line", "line"));
    // Three control points of order 3 have 4 knots, and one more is added at each end when sent.
    EXPECT_THAT(Sketch()[1].curve.knots, ElementsAre(0, 0, 0, 1, 1, 1));
}

ON_Mesh TwoTriangles()
{
    ON_Mesh mesh;
    // The second triangle repeats two positions with vertices of its own.
    const float corners[][3] = {{0, 0, 0.1f}, {1, 0, 0}, {0, 1, 0},
                                {1, 0, 0},    {1, 1, 0}, {0, 1, 0}};
    for (const auto& corner : corners)
        mesh.SetVertex(mesh.VertexCount(), ON_3fPoint(corner[0], corner[1], corner[2]));
    mesh.SetTriangle(0, 0, 1, 2);
    mesh.SetTriangle(1, 3, 4, 5);
    return mesh;
}

TEST_F(SketchBuilders, MeshEdgesAreOneLinePerTopologicalEdge)
{
    const ON_Mesh mesh = TwoTriangles();
    EXPECT_EQ(CreateMeshEdgeSketch(document, mesh, Scale, 0), 1);
    const ON_MeshTopology& topology = mesh.Topology();
    // Six edges from the two triangles, less the diagonal between (1, 0, 0) and (0, 1, 0) that
    // they share, leaves five.
    ASSERT_EQ(topology.TopEdgeCount(), 5);
    ASSERT_EQ(Sketch().size(), 5u);
    for (int e = 0; e < 5; ++e)
    {
        const ON_Line line = topology.TopEdgeLine(e);
        EXPECT_THAT(Sketch()[std::size_t(e)].points,
                    ElementsAre(Scaled(line.from), Scaled(line.to)));
    }
    // Single-precision positions widened, then scaled.
    EXPECT_EQ(Sketch()[0].points[0][2], double(0.1f) * Scale);
}

class SketchProgress : public SketchBuilders
{
protected:
    // Events of any other kind show as "other", so unexpected events still make the comparison
    // fail.
    std::vector<std::wstring> Shown() const
    {
        std::vector<std::wstring> shown;
        for (const DesktopEvent& event : desktop.Events())
        {
            std::wostringstream text;
            switch (event.kind)
            {
            case DesktopEvent::Kind::ProgressStart:
                text << L"start " << static_cast<LPCWSTR>(event.caption) << L" " << event.maximum;
                break;
            case DesktopEvent::Kind::ProgressRange:
                text << L"range " << event.maximum;
                break;
            case DesktopEvent::Kind::ProgressPosition:
                text << L"at " << event.position;
                break;
            case DesktopEvent::Kind::ProgressEnd:
                text << L"end";
                break;
            default:
                text << L"other";
            }
            shown.push_back(text.str());
        }
        return shown;
    }

    RecordingDesktop desktop;
    // Members are built in declaration order, so the desktop exists before the scope that takes it
    // and is destroyed after it.
    DesktopScope scope{desktop};
};

TEST_F(SketchProgress, CurvesStepOncePerCurve)
{
    ON_ClassArray<ON_NurbsCurve> curves;
    curves.Append(Curve(2, {0, 1}, {{0, 0, 0}, {1, 0, 0}}));
    curves.Append(Curve(2, {0, 1}, {{0, 1, 0}, {1, 1, 0}}));
    EXPECT_EQ(CreateSketchCurves(document, curves, Scale, 1), 1);
    // The caption carries the curve count 2, and there is one position for each curve before the
    // end.
    EXPECT_THAT(Shown(), ElementsAre(L"start Creating curves 2", L"at 1", L"at 2", L"end"));
}

TEST_F(SketchProgress, MeshStepsOncePerEdge)
{
    EXPECT_EQ(CreateMeshEdgeSketch(document, TwoTriangles(), Scale, 1), 1);
    EXPECT_THAT(Shown(), ElementsAre(L"start Creating mesh 5", L"at 1", L"at 2", L"at 3", L"at 4",
                                     L"at 5", L"end"));
}

TEST_F(SketchProgress, NothingIsShownWithProgressOff)
{
    const ON_NurbsSurface surface = PlanarSurface({0, 1}, {0, 1});
    EXPECT_EQ(CreateIsoCurveSketch(document, surface, Scale, 0), 1);
    EXPECT_EQ(CreateMeshEdgeSketch(document, TwoTriangles(), Scale, 0), 1);
    // A 2 by 2 planar surface gives three lines in each direction (step 0.5), and the mesh adds
    // its five edges.
    EXPECT_EQ(Sketch().size(), 6u + 5u);
    EXPECT_THAT(desktop.Events(), IsEmpty());
}
} // namespace
