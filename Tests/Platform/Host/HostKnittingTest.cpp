/*
 * Tests how a body's pieces are knitted into one body: planar facets and trimmed or bounded
 * surfaces become faces that join wherever their edges share both corners, and the recorded body
 * counts free edges and says whether it is closed. Helpers build triangles, trimmed plane faces
 * whose loop curves alternate direction, and up to six faces of a box. Knit calls
 * MakeBodyFromSurfaces and reports whether a body was made. The fixture supplies a new part with
 * one body, and RecordedBodyOf reads back that body's record.
 */
#include "HostTestSupport.h"

#include <gmock/gmock.h>

#include <array>
#include <vector>

using ::testing::Each;
using ::testing::Field;

namespace
{
typedef std::array<double, 3> Point;

void AddTriangle(HostBody& body, const Point& a, const Point& b, const Point& c)
{
    const double corners[] = {a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]};
    const double zero[] = {0, 0, 0};
    // A zero normal is accepted here; these tests look only at the corners.
    ASSERT_EQ(body.AddPlanarFacet(3, corners, zero), S_OK);
}

// A plane face through the first corner, trimmed by a loop of straight curves round the
// corners; every other curve is sent backwards, as a loop may hand them over.
void AddTrimmedPlane(HostBody& body, const std::vector<Point>& corners, const Point& normal)
{
    Held<HostSurface> surface;
    ASSERT_EQ(body.MakePlaneSurface(corners[0].data(), normal.data(), surface.Out()), S_OK);
    const std::size_t count = corners.size();
    // Each loop curve has order 2, three dimensions, no periodicity, the four knots {0, 0, 1, 1}
    // and two control points, so it is a straight segment from one corner to the next.
    std::vector<LONG> orders(count, 2), dimensions(count, 3), periodic(count, 0),
        knotCounts(count, 4), pointCounts(count, 2);
    dimensions[0] = -3;
    std::vector<double> knots, points;
    for (std::size_t k = 0; k < count; ++k)
    {
        Point from = corners[k];
        Point to = corners[(k + 1) % count];
        // Odd-numbered curves run from the next corner back to this one. For a four-corner face,
        // curves 1 and 3 are reversed, so knitting has to match edges whichever way they run.
        if (k % 2 == 1)
            std::swap(from, to);
        knots.insert(knots.end(), {0, 0, 1, 1});
        points.insert(points.end(), from.begin(), from.end());
        points.insert(points.end(), to.begin(), to.end());
    }
    ASSERT_EQ(surface->AddTrimLoop(LONG(count), orders.data(), dimensions.data(), periodic.data(),
                                   knotCounts.data(), pointCounts.data(), knots.data(),
                                   points.data(), nullptr),
              S_OK);
    VARIANT_BOOL trimmed = VARIANT_FALSE;
    // Only a surface trimmed like this, or bounded, counts as a face when knitting; a plain plane
    // does not.
    ASSERT_EQ(body.MakeTrimmedSurface(&trimmed), S_OK);
}

// The six faces of the box [0, 2] x [0, 1] x [0, 1] as trimmed planes.
void AddBoxFaces(HostBody& body, int faceCount)
{
    const Point p000{0, 0, 0}, p200{2, 0, 0}, p210{2, 1, 0}, p010{0, 1, 0};
    const Point p001{0, 0, 1}, p201{2, 0, 1}, p211{2, 1, 1}, p011{0, 1, 1};
    // Corners run round each face and the normal points out of the box. Only the first faceCount
    // faces are added, so a count of 5 leaves out the x = 2 face and the four edges of its rim.
    const std::vector<std::pair<std::vector<Point>, Point>> faces = {
        {{p000, p010, p210, p200}, {0, 0, -1}}, {{p001, p201, p211, p011}, {0, 0, 1}},
        {{p000, p200, p201, p001}, {0, -1, 0}}, {{p010, p011, p211, p210}, {0, 1, 0}},
        {{p000, p001, p011, p010}, {-1, 0, 0}}, {{p200, p210, p211, p201}, {1, 0, 0}}};
    for (int k = 0; k < faceCount; ++k)
        AddTrimmedPlane(body, faces[std::size_t(k)].first, faces[std::size_t(k)].second);
}

bool Knit(HostBody& body)
{
    VARIANT_BOOL made = VARIANT_FALSE;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_EQ(body.MakeBodyFromSurfaces(&made), S_OK);
    return made == VARIANT_TRUE;
}

// Corners of the unit tetrahedron used by the facet tests.
const Point T0{0, 0, 0}, T1{1, 0, 0}, T2{0, 1, 0}, T3{0, 0, 1};
} // namespace

using HostKnitting = HostPartFixture;

TEST_F(HostKnitting, FacetsSharingEveryEdgeMakeAClosedBody)
{
    // The four faces of the tetrahedron share each of its six edges exactly twice, so no edge is
    // left free.
    AddTriangle(*body.Get(), T0, T2, T1);
    AddTriangle(*body.Get(), T0, T1, T3);
    AddTriangle(*body.Get(), T1, T2, T3);
    AddTriangle(*body.Get(), T2, T0, T3);
    ASSERT_TRUE(Knit(*body.Get()));
    const RecordedBody& knitted = RecordedBodyOf();
    EXPECT_TRUE(knitted.closed);
    EXPECT_EQ(knitted.freeEdges, 0);
    ASSERT_EQ(knitted.faces.size(), 4u);
    EXPECT_THAT(knitted.faces, Each(Field(&RecordedFace::edges, 3)));
    EXPECT_THAT(knitted.faces, Each(Field(&RecordedFace::kind, "facet")));
    EXPECT_EQ(LastNote(), "closed");
}

TEST_F(HostKnitting, AMissingFacetLeavesItsEdgesFree)
{
    // Without the face T2, T0, T3, the edges T2-T0, T0-T3 and T2-T3 each belong to one face only,
    // giving 3 free edges. The first face, T0, T2, T1, keeps T0-T2 free.
    AddTriangle(*body.Get(), T0, T2, T1);
    AddTriangle(*body.Get(), T0, T1, T3);
    AddTriangle(*body.Get(), T1, T2, T3);
    ASSERT_TRUE(Knit(*body.Get()));
    EXPECT_FALSE(RecordedBodyOf().closed);
    EXPECT_EQ(RecordedBodyOf().freeEdges, 3);
    EXPECT_EQ(RecordedBodyOf().faces.at(0).freeEdges, 1);
}

TEST_F(HostKnitting, TrimmedFacesMeetAlongTheirLoopCurvesInEitherDirection)
{
    // Each edge of the box lies on two loop curves, and in some pairs one of them is reversed, so
    // closing the box depends on knitting ignoring direction.
    AddBoxFaces(*body.Get(), 6);
    ASSERT_TRUE(Knit(*body.Get()));
    EXPECT_TRUE(RecordedBodyOf().closed);
    ASSERT_EQ(RecordedBodyOf().faces.size(), 6u);
    EXPECT_THAT(RecordedBodyOf().faces, Each(Field(&RecordedFace::kind, "surface")));
}

TEST_F(HostKnitting, AnOpenBoxHasTheRimOfItsMissingFaceFree)
{
    AddBoxFaces(*body.Get(), 5);
    ASSERT_TRUE(Knit(*body.Get()));
    EXPECT_FALSE(RecordedBodyOf().closed);
    EXPECT_EQ(RecordedBodyOf().freeEdges, 4);
}

TEST_F(HostKnitting, ABoundedSurfaceAloneHasFourFreeDomainEdges)
{
    // The bilinear patch over [0, 1] x [0, 2], bounded by half its domain in v.
    const LONG properties[] = {2, 2, 2, 2, 0, 0, 3, 0};
    const double uKnots[] = {0, 0, 1, 1};
    const double vKnots[] = {0, 0, 2, 2};
    const double points[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1};
    Held<HostSurface> surface;
    ASSERT_EQ(body->MakeBsplineSurface(properties, uKnots, vKnots, points, surface.Out()), S_OK);
    ASSERT_EQ(body->MakeBoundedSurface(1, 1, 0, 1, 0, 1), S_OK);
    ASSERT_TRUE(Knit(*body.Get()));
    ASSERT_EQ(RecordedBodyOf().faces.size(), 1u);
    // The single face has four edges and shares none of them, so all four are free and the body
    // stays open.
    EXPECT_EQ(RecordedBodyOf().faces[0].edges, 4);
    EXPECT_EQ(RecordedBodyOf().freeEdges, 4);
    EXPECT_FALSE(RecordedBodyOf().closed);
}

TEST_F(HostKnitting, ASurfaceNeitherTrimmedNorBoundedIsNoFace)
{
    const double origin[] = {0, 0, 0};
    const double normal[] = {0, 0, 1};
    Held<HostSurface> surface;
    ASSERT_EQ(body->MakePlaneSurface(origin, normal, surface.Out()), S_OK);
    // A plane with neither a trim loop nor bounds gives knitting nothing to work on: Knit returns
    // false and the body's knit count stays 0.
    EXPECT_FALSE(Knit(*body.Get()));
    EXPECT_EQ(RecordedBodyOf().knits, 0);
    EXPECT_EQ(LastNote(), "no face to knit");
}

TEST_F(HostKnitting, TheReportListsEveryFace)
{
    AddBoxFaces(*body.Get(), 6);
    Knit(*body.Get());
    // The body's report sits under documents[0].bodies[0]; each face entry carries its kind,
    // index, edge count and free-edge count.
    const nlohmann::json report = host.ToJson()["documents"][0]["bodies"][0];
    EXPECT_EQ(report["closed"], true);
    EXPECT_EQ(report["freeEdges"], 0);
    ASSERT_EQ(report["faces"].size(), 6u);
    EXPECT_EQ(report["faces"][5],
              nlohmann::json({{"kind", "surface"}, {"index", 5}, {"edges", 4}, {"freeEdges", 0}}));
}

// Facets round one edge, each with a corner of its own: edges pair off two by two, and the odd
// one out of an odd group stays free on the face whose edge a sort of the edges puts last.
TEST_F(HostKnitting, FacetsRoundOneEdgePairOffTwoByTwo)
{
    // Every fan shares the edge T0-T1, and the apexes are all different, so only that edge can be
    // shared. Each fan is a new body, which is why its record sits at index count, after the
    // fixture's body at index 0.
    const Point apexes[] = {{0, 1, 0}, {0, 0, 1}, {0, -1, 0}, {0, 0, -1}, {0, 1, 1}};
    std::vector<std::vector<int>> freeEdges;
    for (int count = 1; count <= 5; ++count)
    {
        Held<HostBody> fan;
        ASSERT_EQ(part->NewBody(fan.Out()), S_OK);
        for (int k = 0; k < count; ++k)
            AddTriangle(*fan.Get(), k % 2 == 0 ? T0 : T1, k % 2 == 0 ? T1 : T0, apexes[k]);
        ASSERT_TRUE(Knit(*fan.Get()));
        // emplace_back returns a reference to the new element only from C++17 on.
        std::vector<int>& faces = freeEdges.emplace_back();
        for (const RecordedFace& face : Recorded().bodies.at(std::size_t(count)).faces)
            faces.push_back(face.freeEdges);
    }
    EXPECT_THAT(freeEdges,
                ::testing::ElementsAre(std::vector<int>{3}, std::vector<int>{2, 2},
                                       std::vector<int>{2, 2, 3}, std::vector<int>{2, 2, 2, 2},
                                       std::vector<int>{2, 2, 2, 2, 3}));
}

// Corners are the same when their coordinates are equal: -0 meets 0.
TEST_F(HostKnitting, SignedZerosAreTheSameCorner)
{
    AddTriangle(*body.Get(), {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // The second triangle's edge (1, -0, 0) to (-0, 0, -0) matches the first's (0, 0, 0) to (1, 0,
    // 0). That leaves 6 edges minus the shared pair, which is 4 free.
    AddTriangle(*body.Get(), {1, -0.0, 0}, {-0.0, 0, -0.0}, {0, 0, 1});
    ASSERT_TRUE(Knit(*body.Get()));
    EXPECT_EQ(RecordedBodyOf().freeEdges, 4);
}

// Enough facets round one edge for the sort to partition them: the odd one out is still the
// face whose edge the sort puts last, wherever that face was sent.
TEST_F(HostKnitting, TheOddOneOutOfALargeGroupIsTheSortsLast)
{
    // The apex y = 1 + k is different for every facet, so all 41 facets share only T0-T1. The z
    // values cycle through -5 to 5, and every third facet is reversed. With 41 facets, 20 pairs
    // form and one facet is left with 3 free edges.
    constexpr int Count = 41;
    for (int k = 0; k < Count; ++k)
        AddTriangle(*body.Get(), k % 3 == 0 ? T1 : T0, k % 3 == 0 ? T0 : T1,
                    {0, 1.0 + k, double((k * 7) % 11) - 5.0});
    ASSERT_TRUE(Knit(*body.Get()));
    std::vector<int> oddOneOut;
    for (const RecordedFace& face : RecordedBodyOf().faces)
        if (face.freeEdges == 3)
            oddOneOut.push_back(face.index);
    EXPECT_THAT(oddOneOut, ::testing::ElementsAre(11));
}
