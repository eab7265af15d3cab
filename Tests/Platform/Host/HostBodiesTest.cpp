/*
 * Tests how a part's body records B-spline and plane surfaces, trim loops, bounds, planar facets
 * and knitting, and which inputs it refuses. Most tests build a valid input, record it, and then
 * read it back through RecordedBodyOf. The parameterised suites take a valid SurfaceData,
 * LoopData, facet or line loop, break one rule, and expect E_INVALIDARG with nothing recorded.
 * Trimming and bounding act on the last surface made, so those tests first call them with no
 * surface and then with one. Each suite names its cases after the table's name field.
 */
#include "HostTestSupport.h"

#include <gmock/gmock.h>

#include <limits>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
const double Infinity = std::numeric_limits<double>::infinity();

// A bilinear patch over [0, 1] x [0, 2]: order 2 in both directions, 2 x 2 control points.
struct SurfaceData
{
    // The refusal table spoils single entries. Going by its case names, entry 0 is an order, entry
    // 2 a point count (2 and 3 are both counts), 5 a periodic flag, 6 the dimension and 7 a
    // rational flag.
    std::vector<LONG> properties{2, 2, 2, 2, 0, 0, 3, 0};
    // Order 2 with 2 points needs 2 + 2 = 4 knots. This gives the u domain [0, 1], and the v knots
    // give [0, 2].
    std::vector<double> uKnots{0, 0, 1, 1};
    std::vector<double> vKnots{0, 0, 2, 2};
    // Four points of three coordinates each; the recording test checks the fourth, (1, 1, 1).
    std::vector<double> points{0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1};

    // Only pointers are passed, so the counts in properties are the only description of how long
    // each array is.
    HRESULT Send(HostBody& body, HostSurface** surface) const
    {
        return body.MakeBsplineSurface(properties.data(), uKnots.data(), vKnots.data(),
                                       points.data(), surface);
    }
};

// One closed curve of order 2 round a triangle: two knots more than control points.
struct LoopData
{
    std::vector<LONG> orders{2};
    // A negative dimension appears only on a loop's first curve, as in LineLoop below.
    std::vector<LONG> dimensions{-3};
    std::vector<LONG> periodic{0};
    // Six knots is the four points plus the order 2.
    std::vector<LONG> knotCounts{6};
    std::vector<LONG> pointCounts{4};
    std::vector<double> knots{0, 0, 1, 2, 3, 3};
    // The last point repeats the first, (0, 0, 0), which closes the triangle.
    std::vector<double> points{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0};

    HRESULT Send(HostSurface& surface) const
    {
        return surface.AddTrimLoop(LONG(orders.size()), orders.data(), dimensions.data(),
                                   periodic.data(), knotCounts.data(), pointCounts.data(),
                                   knots.data(), points.data(), nullptr);
    }
};
} // namespace

using HostBodies = HostPartFixture;

TEST_F(HostBodies, ABsplineSurfaceIsRecordedAsSent)
{
    Held<HostSurface> surface;
    ASSERT_EQ(SurfaceData().Send(*body.Get(), surface.Out()), S_OK);
    ASSERT_NE(surface.Get(), nullptr);
    // at(0) throws instead of reading past the end if no surface was recorded.
    const RecordedSurface& recorded = RecordedBodyOf().surfaces.at(0);
    EXPECT_EQ(recorded.kind, "bspline");
    EXPECT_THAT(recorded.vKnots, ElementsAre(0, 0, 2, 2));
    ASSERT_EQ(recorded.controlPoints.size(), 4u);
    EXPECT_EQ(recorded.controlPoints[3], (RecordedPoint{1, 1, 1}));
}

struct BadSurface
{
    const char* name;
    // Turns a valid SurfaceData into one that breaks exactly one rule.
    void (*spoil)(SurfaceData& data);
};

class HostSurfaceRefusals : public HostPartFixture, public ::testing::WithParamInterface<BadSurface>
{
};

TEST_P(HostSurfaceRefusals, BadSurfacesAreRefusedAndNotRecorded)
{
    SurfaceData data;
    GetParam().spoil(data);
    // A non-null value the test can tell apart, so the check below passes only if the refusal
    // writes nullptr back.
    HostSurface* surface = reinterpret_cast<HostSurface*>(&host);
    EXPECT_EQ(data.Send(*body.Get(), &surface), E_INVALIDARG);
    EXPECT_EQ(surface, nullptr);
    EXPECT_THAT(RecordedBodyOf().surfaces, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostSurfaceRefusals,
    ::testing::Values(BadSurface{"OrderBelowTwo", [](SurfaceData& d) { d.properties[0] = 1; }},
                      BadSurface{"FewerPointsThanOrder",
                                 [](SurfaceData& d) { d.properties[2] = 1; }},
                      BadSurface{"DecreasingKnots",
                                 [](SurfaceData& d) {
                                     d.uKnots = {0, 1, 0.5, 1};
                                 }},
                      BadSurface{"EmptyDomain",
                                 [](SurfaceData& d) {
                                     // For order 2, the domain runs from the second knot to the
                                     // third, here from 1 to 1, which is empty even though the
                                     // knots never decrease.
                                     d.vKnots = {0, 1, 1, 1};
                                 }},
                      BadSurface{"KnotNotFinite", [](SurfaceData& d) { d.uKnots[3] = Infinity; }},
                      BadSurface{"PointNotFinite", [](SurfaceData& d) { d.points[7] = -Infinity; }},
                      BadSurface{"PeriodicFlagTwo", [](SurfaceData& d) { d.properties[5] = 2; }},
                      BadSurface{"DimensionTwo", [](SurfaceData& d) { d.properties[6] = 2; }},
                      BadSurface{"Rational", [](SurfaceData& d) { d.properties[7] = 1; }},
                      BadSurface{"HugeCounts", [](SurfaceData& d)
                                 { d.properties[2] = d.properties[3] = 1 << 30; }}),
    [](const auto& suite) { return std::string(suite.param.name); });

TEST_F(HostBodies, TrimmingNeedsALoopOnTheLastSurface)
{
    // Starts true so the test can see the failing call clear it.
    VARIANT_BOOL trimmed = VARIANT_TRUE;
    EXPECT_EQ(body->MakeTrimmedSurface(&trimmed), E_FAIL);
    EXPECT_EQ(trimmed, VARIANT_FALSE);

    Held<HostSurface> surface;
    ASSERT_EQ(SurfaceData().Send(*body.Get(), surface.Out()), S_OK);
    // With a surface but no loop, the call succeeds yet reports no trim.
    EXPECT_EQ(body->MakeTrimmedSurface(&trimmed), S_OK);
    EXPECT_EQ(trimmed, VARIANT_FALSE);

    ASSERT_EQ(LoopData().Send(*surface.Get()), S_OK);
    EXPECT_EQ(body->MakeTrimmedSurface(&trimmed), S_OK);
    EXPECT_EQ(trimmed, VARIANT_TRUE);
    const RecordedSurface& recorded = RecordedBodyOf().surfaces.at(0);
    EXPECT_TRUE(recorded.trimmed);
    ASSERT_EQ(recorded.trimLoops.size(), 1u);
    // The negative dimension is stored as sent, and the third point is (1, 1, 0).
    EXPECT_EQ(recorded.trimLoops[0].curves.at(0).dimension, -3);
    EXPECT_EQ(recorded.trimLoops[0].curves.at(0).controlPoints.at(2), (RecordedPoint{1, 1, 0}));
}

struct BadLoop
{
    const char* name;
    void (*spoil)(LoopData& data);
};

class HostTrimLoopRefusals : public HostPartFixture, public ::testing::WithParamInterface<BadLoop>
{
};

TEST_P(HostTrimLoopRefusals, BadLoopsAreRefusedAndNotRecorded)
{
    Held<HostSurface> surface;
    // The surface is valid, so only the loop can be refused; the surface stays recorded with no
    // loops.
    ASSERT_EQ(SurfaceData().Send(*body.Get(), surface.Out()), S_OK);
    LoopData data;
    GetParam().spoil(data);
    EXPECT_EQ(data.Send(*surface.Get()), E_INVALIDARG);
    EXPECT_THAT(RecordedBodyOf().surfaces.at(0).trimLoops, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostTrimLoopRefusals,
    ::testing::Values(BadLoop{"NoCurves", [](LoopData& d) { d.orders.clear(); }},
                      BadLoop{"KnotCountDisagrees", [](LoopData& d) { d.knotCounts[0] = 7; }},
                      BadLoop{"DimensionTwo", [](LoopData& d) { d.dimensions[0] = 2; }},
                      BadLoop{"DecreasingKnots", [](LoopData& d) { d.knots = {0, 1, 0, 2, 3, 3}; }},
                      BadLoop{"PointNotFinite", [](LoopData& d) { d.points[4] = Infinity; }},
                      BadLoop{"OrderOne",
                              [](LoopData& d)
                              {
                                  // Order 1 with 4 points needs 5 knots, so the counts still agree
                                  // and only the order is at fault.
                                  d.orders[0] = 1;
                                  d.knotCounts[0] = 5;
                              }}),
    [](const auto& suite) { return std::string(suite.param.name); });

TEST_F(HostBodies, BoundsMustLieInTheLastSurfacesDomain)
{
    // With no surface yet, there is no domain to check against, and the call fails.
    EXPECT_EQ(body->MakeBoundedSurface(1, 1, 0, 1, 0, 2), E_FAIL);
    Held<HostSurface> surface;
    ASSERT_EQ(SurfaceData().Send(*body.Get(), surface.Out()), S_OK);
    // The last four arguments give u from, u to, v from, v to. Here v reaches 2.5, past the domain
    // [0, 2].
    EXPECT_EQ(body->MakeBoundedSurface(1, 1, 0, 1, 0, 2.5), E_INVALIDARG);
    // u runs from 1 down to 0, so the rectangle is inverted.
    EXPECT_EQ(body->MakeBoundedSurface(1, 1, 1, 0, 0, 2), E_INVALIDARG);
    // Refused bounds leave the surface unbounded.
    EXPECT_FALSE(RecordedBodyOf().surfaces.at(0).bounds);
    EXPECT_EQ(body->MakeBoundedSurface(1, 1, 0, 1, 0, 2), S_OK);
    const auto& bounds = RecordedBodyOf().surfaces.at(0).bounds;
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->vMax, 2.0);
}

TEST_F(HostBodies, PlaneSurfacesNeedANormal)
{
    const double origin[] = {0, 0, 1};
    const double zero[] = {0, 0, 0};
    const double up[] = {0, 0, 1};
    Held<HostSurface> surface;
    // A zero normal gives a plane no orientation.
    EXPECT_EQ(body->MakePlaneSurface(origin, zero, surface.Out()), E_INVALIDARG);
    EXPECT_EQ(body->MakePlaneSurface(origin, up, surface.Out()), S_OK);
    EXPECT_EQ(RecordedBodyOf().surfaces.at(0).kind, "plane");
    // A plane is unbounded: any finite rectangle bounds it.
    EXPECT_EQ(body->MakeBoundedSurface(1, 1, -5, 5, -5, 5), S_OK);
}

TEST_F(HostBodies, FacetsHaveThreeOrFourFiniteCorners)
{
    // Five corners (15 values), so the five-corner call below reads inside the array and is
    // refused for its count alone.
    const double corners[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0};
    const double normal[] = {0, 0, 1};
    const double zeroNormal[] = {0, 0, 0};
    const double badNormal[] = {0, Infinity, 1};
    EXPECT_EQ(body->AddPlanarFacet(3, corners, normal), S_OK);
    // A zero normal is accepted, here with all four corners.
    EXPECT_EQ(body->AddPlanarFacet(4, corners, zeroNormal), S_OK);
    EXPECT_EQ(body->AddPlanarFacet(2, corners, normal), E_INVALIDARG);
    EXPECT_EQ(body->AddPlanarFacet(5, corners, normal), E_INVALIDARG);
    EXPECT_EQ(body->AddPlanarFacet(3, corners, badNormal), E_INVALIDARG);
    // Only the two accepted facets are recorded.
    ASSERT_EQ(RecordedBodyOf().facets.size(), 2u);
    EXPECT_EQ(RecordedBodyOf().facets[1].corners.size(), 4u);
}

TEST_F(HostBodies, OnlyABodyWithSomethingInItIsKnitted)
{
    VARIANT_BOOL made = VARIANT_TRUE;
    // An empty body still returns S_OK but reports that nothing was made.
    EXPECT_EQ(body->MakeBodyFromSurfaces(&made), S_OK);
    EXPECT_EQ(made, VARIANT_FALSE);
    const double corners[] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
    const double normal[] = {0, 0, 1};
    body->AddPlanarFacet(3, corners, normal);
    EXPECT_EQ(body->MakeBodyFromSurfaces(&made), S_OK);
    EXPECT_EQ(made, VARIANT_TRUE);
    // Only the call that made something counts as a knit.
    EXPECT_EQ(RecordedBodyOf().knits, 1);
}

struct FacetCase
{
    const char* name;
    std::vector<double> corners;
    std::vector<double> normal;
    HRESULT expected;
};

class HostFacetChecks : public HostPartFixture, public ::testing::WithParamInterface<FacetCase>
{
};

TEST_P(HostFacetChecks, FacetsLieInOnePlaneWithAUnitOrZeroNormal)
{
    const FacetCase& facet = GetParam();
    // Each corner takes three values, so 12 values give a quad.
    EXPECT_EQ(body->AddPlanarFacet(LONG(facet.corners.size() / 3), facet.corners.data(),
                                   facet.normal.data()),
              facet.expected);
    EXPECT_EQ(RecordedBodyOf().facets.size(), facet.expected == S_OK ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostFacetChecks,
    ::testing::Values(
        FacetCase{"FlatQuad", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {0, 0, 1}, S_OK},
        FacetCase{"TwistedQuad", {0, 0, 0, 1, 0, 0, 1, 1, 0.01, 0, 1, 0}, {0, 0, 1}, E_INVALIDARG},
        FacetCase{
            "QuadTwistedByRounding", {0, 0, 0, 1, 0, 0, 1, 1, 1e-13, 0, 1, 0}, {0, 0, 1}, S_OK},
        // A millimetre quad far from the origin, in metres.
        FacetCase{"SmallQuadFarAway",
                  {100, 200, 3, 100.001, 200, 3, 100.001, 200.001, 3, 100, 200.001, 3},
                  {0, 0, 1},
                  S_OK},
        FacetCase{"TwistedSmallQuad",
                  {0, 0, 0, 1e-3, 0, 0, 1e-3, 1e-3, 1e-5, 0, 1e-3, 0},
                  {0, 0, 1},
                  E_INVALIDARG},
        FacetCase{"CollinearTriangleZeroNormal", {0, 0, 0, 1, 0, 0, 2, 0, 0}, {0, 0, 0}, S_OK},
        FacetCase{"NormalTooLong", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 2}, E_INVALIDARG},
        FacetCase{"NormalTooShort", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0.6, 0}, E_INVALIDARG}),
    [](const auto& suite) { return std::string(suite.param.name); });

namespace
{
// A loop of straight curves of order 2 (knots 0, 0, 1, 1), one per pair of points.
struct LineLoop
{
    // Each pair becomes one straight curve, from the first point to the second.
    std::vector<std::pair<RecordedPoint, RecordedPoint>> lines;

    HRESULT Send(HostSurface& surface) const
    {
        const std::size_t count = lines.size();
        std::vector<LONG> orders(count, 2);
        std::vector<LONG> dimensions(count, 3);
        std::vector<LONG> periodic(count, 0);
        std::vector<LONG> knotCounts(count, 4);
        std::vector<LONG> pointCounts(count, 2);
        std::vector<double> knots;
        std::vector<double> points;
        for (const auto& [from, to] : lines)
        {
            knots.insert(knots.end(), {0, 0, 1, 1});
            // Each point contributes its three coordinates in order, two points per curve.
            points.insert(points.end(), from.begin(), from.end());
            points.insert(points.end(), to.begin(), to.end());
        }
        // The guard keeps an empty loop from writing into an empty vector. The first curve is
        // marked as in LoopData.
        if (count > 0)
            dimensions[0] = -3;
        return surface.AddTrimLoop(LONG(count), orders.data(), dimensions.data(), periodic.data(),
                                   knotCounts.data(), pointCounts.data(), knots.data(),
                                   points.data(), nullptr);
    }
};

// Corners of a unit square in the plane y = 0, running down in z from A and B.
const RecordedPoint A{0, 0, 0}, B{1, 0, 0}, C{1, 0, -1}, D{0, 0, -1};

struct LoopCase
{
    const char* name;
    LineLoop loop;
    HRESULT expected;
};
} // namespace

class HostLoopChecks : public HostPartFixture, public ::testing::WithParamInterface<LoopCase>
{
};

TEST_P(HostLoopChecks, LoopsCloseIntoOneCycleWithCurvesTakenEitherWay)
{
    const double origin[] = {0, 0, 0};
    // The plane y = 0, which holds A, B, C and D.
    const double normal[] = {0, -1, 0};
    Held<HostSurface> surface;
    ASSERT_EQ(body->MakePlaneSurface(origin, normal, surface.Out()), S_OK);
    EXPECT_EQ(GetParam().loop.Send(*surface.Get()), GetParam().expected);
    // A refused loop must leave the surface with no loop.
    EXPECT_EQ(RecordedBodyOf().surfaces.at(0).trimLoops.size(),
              GetParam().expected == S_OK ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostLoopChecks,
    ::testing::Values(
        LoopCase{"HeadToTail", {{{A, B}, {B, C}, {C, D}, {D, A}}}, S_OK},
        // Top edge, both verticals running down, bottom edge: a wall's loop.
        LoopCase{"VerticalsBothDownwards", {{{A, B}, {A, D}, {D, C}, {B, C}}}, S_OK},
        LoopCase{"EndsWithinRounding", {{{A, B}, {B, C}, {C, D}, {D, {1e-9, 0, 0}}}}, S_OK},
        LoopCase{"ThreeSidesOnly", {{{A, B}, {B, C}, {C, D}}}, E_INVALIDARG},
        LoopCase{"GapAtOneCorner", {{{A, B}, {B, C}, {C, D}, {D, {1e-3, 0, 0}}}}, E_INVALIDARG},
        LoopCase{
            "TwoSeparateCycles",
            {{{A, B}, {B, C}, {C, A}, {D, {0, 0, -2}}, {{0, 0, -2}, {1, 0, -2}}, {{1, 0, -2}, D}}},
            E_INVALIDARG}),
    [](const auto& suite) { return std::string(suite.param.name); });
