/*
 * Tests SolidifySurface and CreateBodyFromSurface through the builder fixtures and the recording
 * host. Solidifying records four trimmed planar walls, in the order v-min, u-max, v-max, u-min,
 * and then a bottom face. The bottom is either a plane thickness below the lowest point or the
 * surface moved down as an untrimmed bspline. The tests check each face's kind, plane and trim
 * loop ends, and that neighbouring walls share their verticals. Further tests check that a failing
 * wall stops the later faces and that knitting gives a closed body of six faces.
 */
#include "BuilderFixtures.h"

#include <gmock/gmock.h>

#include <cmath>

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
double Dot(const RecordedPoint& a, const RecordedPoint& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

RecordedPoint Minus(const RecordedPoint& a, const RecordedPoint& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// Every control point of the surface's loops lies in its plane.
void ExpectLoopsInPlane(const RecordedSurface& face)
{
    for (const RecordedTrimLoop& loop : face.trimLoops)
        for (const RecordedCurve& curve : loop.curves)
            for (const RecordedPoint& point : curve.controlPoints)
                EXPECT_NEAR(Dot(Minus(point, face.origin), face.normal), 0.0, 1e-12);
}

// The ends of curve k of the loop, in the direction it was sent.
std::pair<RecordedPoint, RecordedPoint> Ends(const RecordedTrimLoop& loop, std::size_t k)
{
    // Takes the first and last control points as the ends, and throws through at() if curve k is
    // missing.
    return {loop.curves.at(k).controlPoints.front(), loop.curves.at(k).controlPoints.back()};
}

// A surface over [0, 2] x [0, 1] whose height runs from 2 to 4.
ON_NurbsSurface Hill()
{
    return GridSurface(3, 2, 3, 2, [](int i, int j) { return 2.0 + double(i + j); });
}
} // namespace

// flatBottom is a 0/1 flag. thickness is in model units, so the depth sent is thickness * scale.
struct SquareCase
{
    const char* name;
    int flatBottom;
    double thickness;
    double scale;
};

class SolidifiedSquare : public BodyBuilderFixture, public ::testing::WithParamInterface<SquareCase>
{
};

TEST_P(SolidifiedSquare, WallsStandOnTheSidesWithOutwardNormalsAndTheBottomIsThicknessLower)
{
    const SquareCase& square = GetParam();
    ASSERT_EQ(
        SolidifySurface(body, UnitSquare(), square.thickness, square.flatBottom, square.scale), 1);
    const std::deque<RecordedSurface>& faces = RecordedBodyOf().surfaces;
    ASSERT_EQ(faces.size(), 5u);

    // v-min, u-max, v-max, u-min: y = 0, x = 1, y = 1, x = 0.
    const RecordedPoint normals[] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    // |origin . normal| is the wall plane's distance from the world origin: 0 for the walls at y =
    // 0 and x = 0, and scale for those at x = s and y = s.
    const double offsets[] = {0.0, square.scale, square.scale, 0.0};
    const double s = square.scale;
    const RecordedPoint c1{0, 0, 0}, c2{s, 0, 0}, c3{s, s, 0}, c4{0, s, 0};
    // The top edges run the way of the square's parameters, so the v-max edge goes c4 to c3 and
    // the u-min edge goes c1 to c4, rather than round the loop.
    const std::pair<RecordedPoint, RecordedPoint> topEdges[] = {
        {c1, c2}, {c2, c3}, {c4, c3}, {c1, c4}};
    for (std::size_t k = 0; k < 4; ++k)
    {
        SCOPED_TRACE(k);
        const RecordedSurface& wall = faces[k];
        EXPECT_EQ(wall.kind, "plane");
        EXPECT_EQ(wall.normal, normals[k]);
        EXPECT_NEAR(std::abs(Dot(wall.origin, wall.normal)), offsets[k], 1e-15);
        EXPECT_TRUE(wall.trimmed);
        ASSERT_EQ(wall.trimLoops.size(), 1u);
        ASSERT_EQ(wall.trimLoops[0].curves.size(), 4u);
        ExpectLoopsInPlane(wall);
        // Top edge, a vertical running down from its start (or end), the bottom curve, the
        // other vertical running down.
        const RecordedTrimLoop& loop = wall.trimLoops[0];
        EXPECT_EQ(Ends(loop, 0).first[2], 0.0);
        EXPECT_EQ(Ends(loop, 0).second[2], 0.0);
        for (std::size_t vertical : {1u, 3u})
        {
            EXPECT_EQ(Ends(loop, vertical).first[2], 0.0);
            // e.g. FlatInMillimetres gives -3.0 * 0.001 = -0.003.
            EXPECT_NEAR(Ends(loop, vertical).second[2], -square.thickness * square.scale, 1e-15);
        }
        EXPECT_NEAR(Ends(loop, 2).first[2], -square.thickness * square.scale, 1e-15);
        EXPECT_EQ(Ends(loop, 0), topEdges[k]);
        // The wall's second vertical is the next wall's first.
        EXPECT_EQ(loop.curves[3].controlPoints,
                  faces[(k + 1) % 4].trimLoops.at(0).curves.at(1).controlPoints);
    }

    const RecordedSurface& bottom = faces[4];
    const double bottomZ = -square.thickness * square.scale;
    if (square.flatBottom)
    {
        EXPECT_EQ(bottom.kind, "plane");
        EXPECT_EQ(bottom.normal, (RecordedPoint{0, 0, -1}));
        EXPECT_NEAR(bottom.origin[2], bottomZ, 1e-15);
        ExpectLoopsInPlane(bottom);
    }
    else
    {
        // An offset bottom has no trim loops. Every control point sits at the same depth, and the
        // u bound stays at 1.
        EXPECT_EQ(bottom.kind, "bspline");
        EXPECT_THAT(bottom.trimLoops, IsEmpty());
        ASSERT_TRUE(bottom.bounds);
        EXPECT_EQ(bottom.bounds->uMax, 1.0);
        for (const RecordedPoint& point : bottom.controlPoints)
            EXPECT_NEAR(point[2], bottomZ, 1e-15);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SolidifiedSquare,
                         ::testing::Values(SquareCase{"FlatInMetres", 1, 0.25, 1.0},
                                           SquareCase{"FlatInMillimetres", 1, 3.0, 0.001},
                                           SquareCase{"OffsetInMetres", 0, 0.25, 1.0},
                                           SquareCase{"OffsetInInches", 0, 2.0, 0.0254}),
                         [](const auto& suite) { return std::string(suite.param.name); });

using Solidify = BodyBuilderFixture;

TEST_F(Solidify, AFlatBottomLiesThicknessBelowTheLowestPoint)
{
    ASSERT_EQ(SolidifySurface(body, Hill(), 5.0, 1, 1.0), 1);
    const RecordedSurface& bottom = RecordedBodyOf().surfaces.at(4);
    // The Hill's lowest height is 2, and 2 - 5 = -3.
    EXPECT_EQ(bottom.origin[2], -3.0);
    const RecordedTrimLoop& loop = bottom.trimLoops.at(0);
    ASSERT_EQ(loop.curves.size(), 4u);
    // Straight lines joining the corners (0, 0), (2, 0), (2, 1), (0, 1) projected to z = -3, each
    // running the way of its top edge.
    const RecordedPoint c1{0, 0, -3}, c2{2, 0, -3}, c3{2, 1, -3}, c4{0, 1, -3};
    const std::pair<RecordedPoint, RecordedPoint> expected[] = {
        {c1, c2}, {c2, c3}, {c4, c3}, {c1, c4}};
    for (std::size_t k = 0; k < 4; ++k)
    {
        EXPECT_EQ(loop.curves[k].order, 2);
        EXPECT_EQ(loop.curves[k].controlPoints.size(), 2u);
        EXPECT_EQ(Ends(loop, k), expected[k]);
    }
}

TEST_F(Solidify, WithoutAFlatBottomTheBottomCurvesAreTheTopEdgesMovedDown)
{
    const ON_NurbsSurface hill = Hill();
    ASSERT_EQ(SolidifySurface(body, hill, 5.0, 0, 1.0), 1);
    const std::deque<RecordedSurface>& faces = RecordedBodyOf().surfaces;
    // The u-max wall's top edge and bottom curve.
    const RecordedCurve& top = faces.at(1).trimLoops.at(0).curves.at(0);
    const RecordedCurve& bottom = faces.at(1).trimLoops.at(0).curves.at(2);
    EXPECT_EQ(top.knots, bottom.knots);
    ASSERT_EQ(top.controlPoints.size(), bottom.controlPoints.size());
    for (std::size_t k = 0; k < top.controlPoints.size(); ++k)
        EXPECT_EQ(Minus(top.controlPoints[k], bottom.controlPoints[k]), (RecordedPoint{0, 0, 5}));
    EXPECT_EQ(top.controlPoints.front(), (RecordedPoint{2, 0, 4}));
    EXPECT_EQ(faces.at(4).bounds->uMax, 1.0);
}

TEST_F(Solidify, WhenTheUMaxWallFailsNothingAfterItIsSent)
{
    // The failure comes at the second trimmed surface, the u-max wall. By then two planes and two
    // loops exist, and no v-max, u-min or bottom face is asked for.
    host.InjectFault(HostOperation::MakeTrimmedSurface, HostFault::Fail, 1, 1);
    EXPECT_EQ(SolidifySurface(body, Hill(), 1.0, 1, 1.0), 0);
    EXPECT_EQ(GetBuildError(), CString(L"Unable to create trimmed surface"));
    EXPECT_EQ(host.CallCount("HostBody::MakePlaneSurface"), 2);
    EXPECT_EQ(host.CallCount("HostSurface::AddTrimLoop"), 2);
    EXPECT_EQ(host.CallCount("HostBody::MakeTrimmedSurface"), 2);
    EXPECT_EQ(RecordedBodyOf().surfaces.size(), 2u);
    // The body is released before the leak check, so only the part's reference may remain.
    ReleaseBody();
    EXPECT_THAT(UnreleasedBesidesThePart(), IsEmpty());
}

struct KnitCase
{
    const char* name;
    double thickness;
    int flatBottom;
    bool closed;
    std::size_t faces;
};

class SolidKnitting : public BuilderHostFixture, public ::testing::WithParamInterface<KnitCase>
{
};

TEST_P(SolidKnitting, ASolidifiedSurfaceKnitsIntoAClosedBodyOfSixFaces)
{
    const KnitCase& knit = GetParam();
    // The scale of 0.001 applies to every case.
    ASSERT_EQ(CreateBodyFromSurface(part, Hill(), knit.thickness, knit.flatBottom, 0.001), 1);
    const RecordedBody& made = RecordedBodyOf();
    EXPECT_EQ(made.closed, knit.closed);
    EXPECT_EQ(made.faces.size(), knit.faces);
    if (knit.closed)
    {
        // A closed body has no face left with a free edge.
        EXPECT_THAT(made.faces, Each(::testing::Field(&RecordedFace::freeEdges, 0)));
    }
    EXPECT_THAT(UnreleasedBesidesThePart(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, SolidKnitting,
                         ::testing::Values(KnitCase{"FlatBottom", 1.5, 1, true, 6},
                                           KnitCase{"OffsetBottom", 1.5, 0, true, 6},
                                           KnitCase{"SurfaceAlone", 0.0, 1, false, 1}),
                         [](const auto& suite) { return std::string(suite.param.name); });
