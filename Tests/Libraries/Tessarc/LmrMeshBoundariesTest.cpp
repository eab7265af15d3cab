/*
 * Tests LmrMesh's boundary routines. GetBoundaryPolylines appends closed boundary loops to the
 * caller's array and reports the array index of the outer loop. GetOuterBoundary returns that loop
 * alone, GetBoundaryEdgeCount counts boundary edges, and ExtractShells is also covered. Tests
 * cover the order and points of each loop, which loop is picked as outer, failures with their
 * error texts, and the progress events shown while edges are studied. Error() and kEarlier come
 * from the LmrMeshTest base. This fixture adds a RecordingDesktop to capture events.
 */
#include "LmrMesh.h"

#include "LmrMeshFixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
using Kind = DesktopEvent::Kind;

// Turns (x, y) pairs into points at z = 0, in the order given.
std::vector<ON_3dPoint> XY(std::initializer_list<std::pair<double, double>> points)
{
    std::vector<ON_3dPoint> result;
    for (const auto& p : points)
        result.emplace_back(p.first, p.second, 0.0);
    return result;
}

// Copies the polyline's points, in order, for comparison as a vector.
std::vector<ON_3dPoint> PointsOf(const ON_Polyline& polyline)
{
    return std::vector<ON_3dPoint>(polyline.Array(), polyline.Array() + polyline.Count());
}

// The closed tetrahedron on the origin and the three unit points.
ON_Mesh Tetrahedron()
{
    // Each of the six edges is shared by two of the four triangles, so the mesh has no boundary
    // edge.
    return MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                    {Tri(0, 2, 1), Tri(0, 1, 3), Tri(1, 2, 3), Tri(0, 3, 2)});
}

// The 3 x 3 grid of unit quadrilaterals without the middle one.
ON_Mesh SquareWithAHole()
{
    ON_Mesh mesh = QuadGrid(3);
    // Face 4 is the middle square, which leaves a square hole.
    mesh.m_F.Remove(4);
    return mesh;
}

// The outer loop starts at (0, 0) and first runs up the x = 0 side. It has 12 unit edges and
// repeats the start, giving 13 points. The hole loop also runs up first, with 4 edges, making 16
// boundary edges in all.
const std::vector<ON_3dPoint> OuterSquare = XY({{0, 0},
                                                {0, 1},
                                                {0, 2},
                                                {0, 3},
                                                {1, 3},
                                                {2, 3},
                                                {3, 3},
                                                {3, 2},
                                                {3, 1},
                                                {3, 0},
                                                {2, 0},
                                                {1, 0},
                                                {0, 0}});
const std::vector<ON_3dPoint> HoleSquare = XY({{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}});

class LmrMeshBoundaries : public LmrMeshTest
{
protected:
    RecordingDesktop desktop;
    DesktopScope scope{desktop};
};

TEST_F(LmrMeshBoundaries, OneTriangleIsOneClosedLoopAppendedBehindTheCallersPolylines)
{
    ON_ClassArray<ON_Polyline> polylines;
    // The outer index starts at junk to show the call overwrites it.
    int outerIndex = -7;
    ASSERT_EQ(LmrMesh::GetBoundaryPolylines(OneTriangle(), polylines, outerIndex, 0), 1);
    ASSERT_EQ(polylines.Count(), 1);
    EXPECT_EQ(PointsOf(polylines[0]), XY({{0, 0}, {0, 1}, {1, 0}, {0, 0}}));
    EXPECT_EQ(outerIndex, 0);

    ON_ClassArray<ON_Polyline> three;
    for (int i = 0; i < 3; ++i)
        three.Append(ON_Polyline());
    // Three empty polylines already sit in the array. The loop is appended at index 3, and the
    // outer index counts from the start of the whole array.
    ASSERT_EQ(LmrMesh::GetBoundaryPolylines(OneTriangle(), three, outerIndex, 0), 1);
    ASSERT_EQ(three.Count(), 4);
    EXPECT_EQ(three[0].Count(), 0);
    EXPECT_EQ(three[3].Count(), 4);
    EXPECT_EQ(outerIndex, 3);
    EXPECT_EQ(Error(), kEarlier);
    EXPECT_TRUE(desktop.Events().empty());
}

TEST_F(LmrMeshBoundaries, ASquareWithAHoleGivesBothLoopsAndNamesTheOuterOne)
{
    ON_ClassArray<ON_Polyline> polylines;
    int outerIndex = -1;
    ASSERT_EQ(LmrMesh::GetBoundaryPolylines(SquareWithAHole(), polylines, outerIndex, 0), 1);
    ASSERT_EQ(polylines.Count(), 2);
    EXPECT_EQ(PointsOf(polylines[0]), OuterSquare);
    EXPECT_EQ(PointsOf(polylines[1]), HoleSquare);
    EXPECT_EQ(outerIndex, 0);

    // A second call appends again and names the outer loop among the new ones.
    ASSERT_EQ(LmrMesh::GetBoundaryPolylines(SquareWithAHole(), polylines, outerIndex, 0), 1);
    ASSERT_EQ(polylines.Count(), 4);
    EXPECT_EQ(PointsOf(polylines[2]), OuterSquare);
    EXPECT_EQ(outerIndex, 2);

    ON_Polyline outer;
    ASSERT_EQ(LmrMesh::GetOuterBoundary(SquareWithAHole(), outer, 0), 1);
    EXPECT_EQ(PointsOf(outer), OuterSquare);
}

TEST_F(LmrMeshBoundaries, AGridWithManyHolesGivesOneLoopEach)
{
    // 60 x 60 unit squares without 10 x 10 of them, one in every 6 x 6 block.
    ON_Mesh grid = QuadGrid(60);
    // Removes the squares whose row and column are both 3 mod 6, which gives 10 × 10 = 100 holes.
    // It walks downward so later indices stay valid as faces are removed.
    for (int fi = grid.FaceCount() - 1; fi >= 0; --fi)
        if ((fi / 60) % 6 == 3 && (fi % 60) % 6 == 3)
            grid.m_F.Remove(fi);
    ON_ClassArray<ON_Polyline> polylines;
    int outerIndex = -1;
    ASSERT_EQ(LmrMesh::GetBoundaryPolylines(grid, polylines, outerIndex, 0), 1);
    // One outer loop plus 100 holes. The outer loop has 4 × 60 = 240 edges plus the repeated
    // start, 241 points.
    ASSERT_EQ(polylines.Count(), 101);
    ASSERT_EQ(outerIndex, 0);
    EXPECT_EQ(polylines[0].Count(), 241);
    for (int i = 1; i < polylines.Count(); ++i)
    {
        EXPECT_EQ(polylines[i].Count(), 5) << i;
        // Squaring the area accepts either winding of a unit hole.
        EXPECT_EQ(LmrPolygon2d::Area(polylines[i]) * LmrPolygon2d::Area(polylines[i]), 1.0) << i;
    }
}

TEST_F(LmrMeshBoundaries, TheOuterLoopIsTheWidestInXAndTheFirstOfEqualWidths)
{
    // The narrow triangle lies at smaller x, so its loop comes out first.
    const ON_Mesh narrowThenWide =
        MakeMesh({{-5, 0, 0}, {-4, 0, 0}, {-5, 1, 0}, {0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {0, 1, 0}},
                 {Tri(0, 1, 2), {3, 4, 5, 6}});
    ON_ClassArray<ON_Polyline> polylines;
    int outerIndex = -1;
    // The triangle spans 1 in x and the quadrilateral 3. The triangle's loop comes first, but the
    // outer index names the wider loop, 1.
    ASSERT_EQ(LmrMesh::GetBoundaryPolylines(narrowThenWide, polylines, outerIndex, 0), 1);
    ASSERT_EQ(polylines.Count(), 2);
    EXPECT_EQ(polylines[0][0], ON_3dPoint(-5, 0, 0));
    EXPECT_EQ(outerIndex, 1);

    const ON_Mesh twoEqual =
        MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}},
                 {Tri(0, 1, 2), Tri(3, 4, 5)});
    polylines.Empty();
    // Both loops span 1 in x, so the first one, index 0, is taken.
    ASSERT_EQ(LmrMesh::GetBoundaryPolylines(twoEqual, polylines, outerIndex, 0), 1);
    ASSERT_EQ(polylines.Count(), 2);
    EXPECT_EQ(PointsOf(polylines[1]), XY({{5, 0}, {5, 1}, {6, 0}, {5, 0}}));
    EXPECT_EQ(outerIndex, 0);
}

TEST_F(LmrMeshBoundaries, ALoopFlatInXIsAppendedButNamesNoOuterBoundary)
{
    const ON_Mesh upright = MakeMesh({{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {Tri(0, 1, 2)});
    ON_ClassArray<ON_Polyline> polylines;
    int outerIndex = 7;
    // The loop spans no width in x. It is appended, but the outer index keeps its old value 7.
    ASSERT_EQ(LmrMesh::GetBoundaryPolylines(upright, polylines, outerIndex, 0), 1);
    EXPECT_EQ(polylines.Count(), 1);
    EXPECT_EQ(outerIndex, 7);

    ON_Polyline outer = MakePoints({{9, 9, 9}});
    // GetOuterBoundary returns 0, leaves outer as it was and sets no error text.
    EXPECT_EQ(LmrMesh::GetOuterBoundary(upright, outer, 0), 0);
    ASSERT_EQ(outer.Count(), 1);
    EXPECT_EQ(outer[0], ON_3dPoint(9, 9, 9));
    EXPECT_EQ(Error(), kEarlier);
}

TEST_F(LmrMeshBoundaries, AClosedMeshHasNoBoundaryAfterTheProgressRanOverItsEdges)
{
    ON_ClassArray<ON_Polyline> polylines;
    int outerIndex = 7;
    // The call fails only after stepping through all six edges, and nothing is appended.
    EXPECT_EQ(LmrMesh::GetBoundaryPolylines(Tetrahedron(), polylines, outerIndex, 1), 0);
    EXPECT_EQ(Error(), L"Mesh does not have boundary edges");
    EXPECT_EQ(polylines.Count(), 0);
    EXPECT_EQ(outerIndex, 7);

    const std::vector<DesktopEvent>& events = desktop.Events();
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0].kind, Kind::ProgressStart);
    EXPECT_EQ(std::wstring(events[0].caption.GetString()), L"Studying mesh edges");
    EXPECT_EQ(std::wstring(events[0].text.GetString()), L"");
    EXPECT_EQ(events[0].minimum, 0.0);
    // Six edges give a maximum of 6, positions 0 to 5 and then an end, making 8 events.
    EXPECT_EQ(events[0].maximum, 6.0);
    for (int e = 0; e < 6; ++e)
    {
        EXPECT_EQ(events[size_t(1 + e)].kind, Kind::ProgressPosition);
        EXPECT_EQ(events[size_t(1 + e)].position, e);
    }
    EXPECT_EQ(events[7].kind, Kind::ProgressEnd);

    ON_Polyline outer;
    // Resets the error so the next check shows GetOuterBoundary sets the same message itself.
    LmrMesh::SetError(CString(kEarlier));
    EXPECT_EQ(LmrMesh::GetOuterBoundary(Tetrahedron(), outer, 0), 0);
    EXPECT_EQ(Error(), L"Mesh does not have boundary edges");
}

TEST_F(LmrMeshBoundaries, AMeshWithoutATopologyFailsBeforeShowingAnything)
{
    ON_ClassArray<ON_Polyline> polylines;
    int outerIndex = 7;
    // The empty mesh fails on its topology before any progress appears, even though progress was
    // requested.
    EXPECT_EQ(LmrMesh::GetBoundaryPolylines(ON_Mesh(), polylines, outerIndex, 1), 0);
    EXPECT_EQ(Error(), L"Mesh topology is invalid");
    EXPECT_EQ(polylines.Count(), 0);
    EXPECT_EQ(outerIndex, 7);
    EXPECT_TRUE(desktop.Events().empty());
}

TEST_F(LmrMeshBoundaries, BoundaryEdgesEndingAtAnInfiniteVertexGiveNoLoop)
{
    // The only boundary edges end at the infinite vertex; they join into an empty curve.
    const double infinity = std::numeric_limits<double>::infinity();
    const ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2.5, -infinity, 0}},
                                  {Quad(0, 1, 3, 2), Quad(0, 1, 3, 2), Quad(0, 1, 4, 4)});
    ON_ClassArray<ON_Polyline> polylines;
    int outerIndex = -1;
    // Unlike the closed tetrahedron this counts as success, but nothing is appended and the outer
    // index stays -1.
    EXPECT_EQ(LmrMesh::GetBoundaryPolylines(mesh, polylines, outerIndex, 0), 1);
    EXPECT_EQ(polylines.Count(), 0);
    EXPECT_EQ(outerIndex, -1);
    ON_Polyline outer;
    // GetOuterBoundary still fails here and leaves outer empty.
    EXPECT_EQ(LmrMesh::GetOuterBoundary(mesh, outer, 0), 0);
    EXPECT_EQ(outer.Count(), 0);
}

TEST_F(LmrMeshBoundaries, ProgressCoversTheEdgePassOnly)
{
    ON_ClassArray<ON_Polyline> polylines;
    int outerIndex = -1;
    ASSERT_EQ(LmrMesh::GetBoundaryPolylines(OneTriangle(), polylines, outerIndex, 1), 1);
    const std::vector<DesktopEvent>& events = desktop.Events();
    // The triangle's 3 edges give a maximum of 3 and a last position of 2. The end comes right
    // after, with no events for building loops.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].maximum, 3.0);
    EXPECT_EQ(events[3].position, 2.0);
    EXPECT_EQ(events[4].kind, Kind::ProgressEnd);
}

struct EdgeCountCase
{
    std::string name;
    ON_Mesh mesh;
    int count;
};

class BoundaryEdgeCount : public ::testing::TestWithParam<EdgeCountCase>
{
};

TEST_P(BoundaryEdgeCount, CountsTheEdgesOfOneFace)
{
    EXPECT_EQ(LmrMesh::GetBoundaryEdgeCount(GetParam().mesh), GetParam().count);
}

// The quadrilateral has 4 edges, the square with a hole 12 + 4 = 16. The closed tetrahedron, a
// mesh without faces and an empty mesh all give 0.
INSTANTIATE_TEST_SUITE_P(
    Meshes, BoundaryEdgeCount,
    ::testing::Values(
        EdgeCountCase{"OneQuadrilateral",
                      MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2, 3}}), 4},
        EdgeCountCase{"Tetrahedron", Tetrahedron(), 0},
        EdgeCountCase{"SquareWithAHole", SquareWithAHole(), 16},
        EdgeCountCase{"NoFaces", MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}), 0},
        EdgeCountCase{"Empty", ON_Mesh(), 0}),
    CaseName());

TEST_F(LmrMeshBoundaries, ExtractShellsGivesTheWholeMeshAsTheOnlyShell)
{
    const ON_Mesh twoTriangles =
        MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}},
                 {Tri(0, 1, 2), Tri(3, 4, 5)});
    ON_ClassArray<ON_Mesh> shells;
    shells.Append(Tetrahedron());
    // The two separate triangles still come back as one shell. The tetrahedron already in the
    // array is replaced, not kept.
    ASSERT_EQ(LmrMesh::ExtractShells(twoTriangles, shells), 1);
    ASSERT_EQ(shells.Count(), 1);
    EXPECT_EQ(Faces(shells[0]), Faces(twoTriangles));
    EXPECT_EQ(Vertices(shells[0]), Vertices(twoTriangles));

    // The mesh may be a shell of the array itself.
    ASSERT_EQ(LmrMesh::ExtractShells(shells[0], shells), 1);
    ASSERT_EQ(shells.Count(), 1);
    EXPECT_EQ(Faces(shells[0]), Faces(twoTriangles));
}
} // namespace
