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
    std::vector<LONG> properties{2, 2, 2, 2, 0, 0, 3, 0};
    std::vector<double> uKnots{0, 0, 1, 1};
    std::vector<double> vKnots{0, 0, 2, 2};
    std::vector<double> points{0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1};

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
    std::vector<LONG> dimensions{-3};
    std::vector<LONG> periodic{0};
    std::vector<LONG> knotCounts{6};
    std::vector<LONG> pointCounts{4};
    std::vector<double> knots{0, 0, 1, 2, 3, 3};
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
    const RecordedSurface& recorded = RecordedBodyOf().surfaces.at(0);
    EXPECT_EQ(recorded.kind, "bspline");
    EXPECT_THAT(recorded.vKnots, ElementsAre(0, 0, 2, 2));
    ASSERT_EQ(recorded.controlPoints.size(), 4u);
    EXPECT_EQ(recorded.controlPoints[3], (RecordedPoint{1, 1, 1}));
}

struct BadSurface
{
    const char* name;
    void (*spoil)(SurfaceData& data);
};

class HostSurfaceRefusals : public HostPartFixture, public ::testing::WithParamInterface<BadSurface>
{
};

TEST_P(HostSurfaceRefusals, BadSurfacesAreRefusedAndNotRecorded)
{
    SurfaceData data;
    GetParam().spoil(data);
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
    VARIANT_BOOL trimmed = VARIANT_TRUE;
    EXPECT_EQ(body->MakeTrimmedSurface(&trimmed), E_FAIL);
    EXPECT_EQ(trimmed, VARIANT_FALSE);

    Held<HostSurface> surface;
    ASSERT_EQ(SurfaceData().Send(*body.Get(), surface.Out()), S_OK);
    EXPECT_EQ(body->MakeTrimmedSurface(&trimmed), S_OK);
    EXPECT_EQ(trimmed, VARIANT_FALSE);

    ASSERT_EQ(LoopData().Send(*surface.Get()), S_OK);
    EXPECT_EQ(body->MakeTrimmedSurface(&trimmed), S_OK);
    EXPECT_EQ(trimmed, VARIANT_TRUE);
    const RecordedSurface& recorded = RecordedBodyOf().surfaces.at(0);
    EXPECT_TRUE(recorded.trimmed);
    ASSERT_EQ(recorded.trimLoops.size(), 1u);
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
                                  d.orders[0] = 1;
                                  d.knotCounts[0] = 5;
                              }}),
    [](const auto& suite) { return std::string(suite.param.name); });

TEST_F(HostBodies, BoundsMustLieInTheLastSurfacesDomain)
{
    EXPECT_EQ(body->MakeBoundedSurface(1, 1, 0, 1, 0, 2), E_FAIL);
    Held<HostSurface> surface;
    ASSERT_EQ(SurfaceData().Send(*body.Get(), surface.Out()), S_OK);
    EXPECT_EQ(body->MakeBoundedSurface(1, 1, 0, 1, 0, 2.5), E_INVALIDARG);
    EXPECT_EQ(body->MakeBoundedSurface(1, 1, 1, 0, 0, 2), E_INVALIDARG);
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
    EXPECT_EQ(body->MakePlaneSurface(origin, zero, surface.Out()), E_INVALIDARG);
    EXPECT_EQ(body->MakePlaneSurface(origin, up, surface.Out()), S_OK);
    EXPECT_EQ(RecordedBodyOf().surfaces.at(0).kind, "plane");
    // A plane is unbounded: any finite rectangle bounds it.
    EXPECT_EQ(body->MakeBoundedSurface(1, 1, -5, 5, -5, 5), S_OK);
}

TEST_F(HostBodies, FacetsHaveThreeOrFourFiniteCorners)
{
    const double corners[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0};
    const double normal[] = {0, 0, 1};
    const double zeroNormal[] = {0, 0, 0};
    const double badNormal[] = {0, Infinity, 1};
    EXPECT_EQ(body->AddPlanarFacet(3, corners, normal), S_OK);
    EXPECT_EQ(body->AddPlanarFacet(4, corners, zeroNormal), S_OK);
    EXPECT_EQ(body->AddPlanarFacet(2, corners, normal), E_INVALIDARG);
    EXPECT_EQ(body->AddPlanarFacet(5, corners, normal), E_INVALIDARG);
    EXPECT_EQ(body->AddPlanarFacet(3, corners, badNormal), E_INVALIDARG);
    ASSERT_EQ(RecordedBodyOf().facets.size(), 2u);
    EXPECT_EQ(RecordedBodyOf().facets[1].corners.size(), 4u);
}

TEST_F(HostBodies, OnlyABodyWithSomethingInItIsKnitted)
{
    VARIANT_BOOL made = VARIANT_TRUE;
    EXPECT_EQ(body->MakeBodyFromSurfaces(&made), S_OK);
    EXPECT_EQ(made, VARIANT_FALSE);
    const double corners[] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
    const double normal[] = {0, 0, 1};
    body->AddPlanarFacet(3, corners, normal);
    EXPECT_EQ(body->MakeBodyFromSurfaces(&made), S_OK);
    EXPECT_EQ(made, VARIANT_TRUE);
    EXPECT_EQ(RecordedBodyOf().knits, 1);
}
