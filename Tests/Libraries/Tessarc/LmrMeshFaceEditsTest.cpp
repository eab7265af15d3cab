/*
 * Checks the face-level edits of LmrMesh: deleting faces by index, by list or by a polygon test on
 * their centres, averaging corners, moving and collapsing a face, turning faces to point up,
 * adding triangles and quadrilaterals, and flipping a face. Most tests start from QuadGrid or
 * OneTriangle, whose face and vertex orders are fixed, so expected results can be written as exact
 * centres, corners or index lists. Through LmrMeshTest each test starts with the kEarlier error
 * text, so a success leaves that text and a failure replaces it. A failed edit must leave the mesh
 * byte for byte unchanged, as SameMesh checks.
 */
#include "LmrMeshFixtures.h"
#include "PointMatchers.h"
#include "PolylineFixtures.h"

#include <cmath>
#include <limits>

namespace
{
using ::testing::ElementsAre;
using TessarcTest::operator<<;

// The face centres, in face order.
std::vector<ON_3dPoint> Centres(const ON_Mesh& mesh)
{
    // Each entry is the mean of a face's corners as LmrMesh computes it, so a list of centres
    // identifies both which faces remain and their order.
    std::vector<ON_3dPoint> centres;
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
        centres.push_back(LmrMesh::GetFaceAveragePoint(mesh, fi));
    return centres;
}

// The centres of the unit squares of QuadGrid whose lower left corners (x, y) have x0 <= x < x1,
// in the grid's face order.
std::vector<ON_3dPoint> SquareCentres(int n, int x0, int x1)
{
    // The y loop is outside the x loop because QuadGrid numbers faces row by row; for n = 4, x0 =
    // 2, x1 = 4 this gives the eight right-half centres, starting with (2.5, 0.5) and (3.5, 0.5).
    std::vector<ON_3dPoint> centres;
    for (int y = 0; y < n; ++y)
        for (int x = x0; x < x1; ++x)
            centres.emplace_back(x + 0.5, y + 0.5, 0.0);
    return centres;
}

class FaceEditTest : public LmrMeshTest
{
};

// Deleting faces

TEST_F(FaceEditTest, DeleteFaceKeepsTheOrderAndDropsUnusedVertices)
{
    ON_Mesh mesh = QuadGrid(2);
    // Face 0 is the lower left square; vertex 0 at the origin is used only by it, so 9 vertices
    // become 8, and the other faces keep their order.
    EXPECT_EQ(LmrMesh::DeleteFace(mesh, 0), 1);
    EXPECT_THAT(Centres(mesh),
                ElementsAre(SamePoint(ON_3dPoint(1.5, 0.5, 0)), SamePoint(ON_3dPoint(0.5, 1.5, 0)),
                            SamePoint(ON_3dPoint(1.5, 1.5, 0))));
    EXPECT_EQ(mesh.VertexCount(), 8);
    EXPECT_EQ(Error(), kEarlier);
}

TEST_F(FaceEditTest, DeleteTheOnlyFaceLeavesAnEmptyMesh)
{
    ON_Mesh mesh = OneTriangle();
    // Removing the last face is a success that leaves an empty mesh, not a refusal.
    EXPECT_EQ(LmrMesh::DeleteFace(mesh, 0), 1);
    EXPECT_EQ(mesh.FaceCount(), 0);
    EXPECT_EQ(mesh.VertexCount(), 0);
}

TEST_F(FaceEditTest, DeletingNoFaceStillRebuildsAndRefreshes)
{
    // Vertex 4 is an extra vertex that no face uses, and normals are added, so the test can show
    // what the rebuild removes.
    ON_Mesh mesh = QuadGrid(1);
    mesh.SetVertex(4, ON_3dPoint(5, 5, 5));
    AddUpNormals(mesh);
    const ON_SimpleArray<int> none;
    ON_Mesh byIndex = mesh;
    ON_Mesh byList = mesh;
    // Index 1 is past the only face and the list is empty, yet both calls return 1 and rebuild the
    // mesh: the unused vertex and the normals are dropped.
    EXPECT_EQ(LmrMesh::DeleteFace(byIndex, 1), 1);
    EXPECT_EQ(LmrMesh::DeleteFaces(byList, none), 1);
    for (const ON_Mesh* edited : {&byIndex, &byList})
    {
        EXPECT_THAT(Faces(*edited), ElementsAre(Quad(0, 1, 3, 2)));
        EXPECT_EQ(edited->VertexCount(), 4);
        EXPECT_FALSE(edited->HasVertexNormals());
    }
}

TEST_F(FaceEditTest, DeleteFacesIgnoresRepeatedAndUnknownIndices)
{
    ON_Mesh mesh = QuadGrid(2);
    ON_SimpleArray<int> indices;
    // In the four-face grid, 2 appears twice and -1 and 4 are no faces; only faces 0 and 2 go,
    // leaving the centres of faces 1 and 3.
    for (const int index : {2, -1, 2, 4, 0})
        indices.Append(index);
    EXPECT_EQ(LmrMesh::DeleteFaces(mesh, indices), 1);
    EXPECT_THAT(Centres(mesh), ElementsAre(SamePoint(ON_3dPoint(1.5, 0.5, 0)),
                                           SamePoint(ON_3dPoint(1.5, 1.5, 0))));
}

// One polygon test: position picks which faces go by where their centre lies (0 inside, 1 on the
// outline, 2 outside, in the cases below), and remaining lists the expected centres in face order.
struct PolygonCase
{
    const char* name;
    ON_Polyline polygon;
    int position;
    std::vector<ON_3dPoint> remaining;
};

class DeleteFacesWithPolygonTest : public ::testing::TestWithParam<PolygonCase>
{
};

TEST_P(DeleteFacesWithPolygonTest, TheFaceCentreDecides)
{
    ON_Mesh mesh = QuadGrid(4);
    EXPECT_EQ(LmrMesh::DeleteFacesWithPolygon(mesh, GetParam().polygon, GetParam().position), 1);
    // The centres are exact halves, so plain equality of points is enough here.
    EXPECT_EQ(Centres(mesh), GetParam().remaining);
}

// The left half of the 4 x 4 grid, and a square through the centres of its four lower left
// faces.
const ON_Polyline leftHalf = MakePolyline({{0, 0, 0}, {2, 0, 0}, {2, 4, 0}, {0, 4, 0}, {0, 0, 0}});
// Its corners are the centres of faces 0, 1, 4 and 5, so with position 1 just those four faces lie
// on the outline.
const ON_Polyline throughCentres =
    MakePolyline({{0.5, 0.5, 0}, {1.5, 0.5, 0}, {1.5, 1.5, 0}, {0.5, 1.5, 0}, {0.5, 0.5, 0}});

// Removes each named centre by exact equality; each point named must be in the list.
std::vector<ON_3dPoint> AllBut(std::vector<ON_3dPoint> centres,
                               std::initializer_list<ON_3dPoint> removed)
{
    for (const ON_3dPoint& gone : removed)
        centres.erase(std::find(centres.begin(), centres.end(), gone));
    return centres;
}

// Position 3 matches no face, so nothing is deleted, yet the call still returns 1.
INSTANTIATE_TEST_SUITE_P(
    Positions, DeleteFacesWithPolygonTest,
    ::testing::Values(PolygonCase{"Inside", leftHalf, 0, SquareCentres(4, 2, 4)},
                      PolygonCase{"Outside", leftHalf, 2, SquareCentres(4, 0, 2)},
                      PolygonCase{
                          "OnTheOutline", throughCentres, 1,
                          AllBut(SquareCentres(4, 0, 4),
                                 {{0.5, 0.5, 0}, {1.5, 0.5, 0}, {0.5, 1.5, 0}, {1.5, 1.5, 0}})},
                      PolygonCase{"NoSuchPosition", leftHalf, 3, SquareCentres(4, 0, 4)}),
    CaseName());

TEST(LmrMeshGetFaceAveragePoint, MeanOfTheCornersFromTheVertexArray)
{
    // The quadrilateral lifts one corner to z = 3, and the last triangle names vertex 9, which
    // does not exist.
    const ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 3}},
                                  {Tri(0, 1, 2), Quad(0, 1, 3, 2), Tri(0, 1, 9)});
    EXPECT_THAT(LmrMesh::GetFaceAveragePoint(mesh, 0), SamePoint(ON_3dPoint(1 / 3.0, 1 / 3.0, 0)));
    // Mean of (0,0,0), (1,0,0), (1,1,3) and (0,1,0): (2/4, 2/4, 3/4) = (0.5, 0.5, 0.75).
    EXPECT_THAT(LmrMesh::GetFaceAveragePoint(mesh, 1), SamePoint(ON_3dPoint(0.5, 0.5, 0.75)));
    // No face, or a face that names a missing vertex: the unset point.
    for (const int index : {-1, 2, 3})
        EXPECT_FALSE(LmrMesh::GetFaceAveragePoint(mesh, index).IsValid());
}

// Moving and collapsing faces

TEST_F(FaceEditTest, MoveFaceByStretchesTheNeighbours)
{
    ON_Mesh mesh = QuadGrid(2);
    AddUpNormals(mesh);
    // Face 0 shares its corner (1, 1) with face 3, so moving face 0 up by 1 lifts that corner of
    // face 3 to (1, 1, 1) and stretches it.
    EXPECT_EQ(LmrMesh::MoveFaceBy(mesh, 0, {0, 0, 1}), 1);
    EXPECT_EQ(mesh.FaceCount(), 4);
    EXPECT_THAT(FaceCorners(mesh, 3),
                ElementsAre(SamePoint(ON_3dPoint(1, 1, 1)), SamePoint(ON_3dPoint(2, 1, 0)),
                            SamePoint(ON_3dPoint(2, 2, 0)), SamePoint(ON_3dPoint(1, 2, 0))));
    // Unlike the delete and add calls, a move keeps the vertex normals.
    EXPECT_TRUE(mesh.HasVertexNormals());
    EXPECT_EQ(Error(), kEarlier);
}

TEST_F(FaceEditTest, MoveFaceByZeroRefreshesTheMesh)
{
    ON_Mesh mesh = QuadGrid(1);
    // An extra unused vertex, dropped by the move, so even a zero move gives exactly QuadGrid(1).
    mesh.SetVertex(4, ON_3dPoint(5, 5, 5));
    EXPECT_EQ(LmrMesh::MoveFaceBy(mesh, 0, {0, 0, 0}), 1);
    EXPECT_TRUE(SameMesh(mesh, QuadGrid(1)));
}

TEST_F(FaceEditTest, AFailingMoveOfAFaceLeavesTheMesh)
{
    ON_Mesh mesh = OneTriangle();
    // The first corner lands on the second: no face is left.
    EXPECT_EQ(LmrMesh::MoveFaceBy(mesh, 0, {1, 0, 0}), 0);
    EXPECT_EQ(Error(), L"Operation results in an invalid mesh");
    EXPECT_TRUE(SameMesh(mesh, OneTriangle()));
    // Face 1 does not exist in a one-face mesh.
    EXPECT_EQ(LmrMesh::MoveFaceBy(mesh, 1, {1, 0, 0}), 0);
    EXPECT_EQ(Error(), L"Invalid face index");
    EXPECT_TRUE(SameMesh(mesh, OneTriangle()));
}

TEST_F(FaceEditTest, CollapseFaceTurnsItsSideNeighboursIntoTriangles)
{
    ON_Mesh mesh = QuadGrid(3);
    // Face 4 is the centre square of the 3 x 3 grid; its corners merge at its centre (1.5, 1.5, 0)
    // and the face goes, leaving 8 faces.
    EXPECT_EQ(LmrMesh::CollapseFace(mesh, 4), 1);
    // The four side neighbours lost a side, the four corner neighbours keep four corners, one of
    // them at the centre.
    const ON_3dPoint centre(1.5, 1.5, 0);
    std::vector<int> cornerCounts;
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
        cornerCounts.push_back(static_cast<int>(FaceCorners(mesh, fi).size()));
    // In face order 0, 1, 2, 3, 5, 6, 7, 8, the side neighbours 1, 3, 5 and 7 become triangles.
    EXPECT_THAT(cornerCounts, ElementsAre(4, 3, 4, 3, 3, 4, 3, 4));
    // The four corners stay vertices of their own, at one position.
    EXPECT_EQ(mesh.VertexCount(), 16);
    // The 16 stored vertices stay, but the four moved ones share one position, so the topology
    // counts 16 - 4 + 1 = 13.
    EXPECT_EQ(mesh.Topology().TopVertexCount(), 13);
    EXPECT_THAT(FaceCorners(mesh, 0),
                ElementsAre(SamePoint(ON_3dPoint(0, 0, 0)), SamePoint(ON_3dPoint(1, 0, 0)),
                            SamePoint(centre), SamePoint(ON_3dPoint(0, 1, 0))));
}

TEST_F(FaceEditTest, CollapsingTheOnlyTriangleFails)
{
    ON_Mesh mesh = OneTriangle();
    EXPECT_EQ(LmrMesh::CollapseFace(mesh, 0), 0);
    EXPECT_EQ(Error(), L"Operation results in an invalid mesh");
    EXPECT_TRUE(SameMesh(mesh, OneTriangle()));
}

TEST_F(FaceEditTest, CollapseStopsWhenACornerHasLostItsLastFace)
{
    // With another face beside it, the triangle goes at the second move and takes its third
    // corner along.
    ON_Mesh mesh = OneTriangle();
    // The second triangle lies at z = 5 and touches the first nowhere.
    mesh.Append(OneTriangle(5.0));
    const ON_Mesh before = mesh;
    EXPECT_EQ(LmrMesh::CollapseFace(mesh, 0), 0);
    // The error comes from a later step that needs a corner the collapsed face has already taken
    // away; the whole edit is undone.
    EXPECT_EQ(Error(), L"Point is not a mesh vertex");
    EXPECT_TRUE(SameMesh(mesh, before));
    EXPECT_EQ(LmrMesh::CollapseFace(mesh, -1), 0);
    EXPECT_EQ(Error(), L"Invalid face index");
}

// Turning faces upwards

class FaceUpwardsTest : public LmrMeshTest
{
protected:
    // Face 0 up, face 1 a triangle facing down, face 2 a quadrilateral facing down, face 3
    // vertical, face 4 with collinear first corners.
    static ON_Mesh Mixed()
    {
        // Face 1 is face 0 reversed, and face 2 runs clockwise seen from +z, so these two face
        // down; face 3 lies in the plane y = 0.
        ON_Mesh mesh = MakeMesh(
            {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {2, 0, 0}},
            {Tri(0, 1, 2), Tri(0, 2, 1), Quad(0, 2, 3, 1), Tri(0, 1, 4), Quad(0, 1, 5, 3)});
        AddUpNormals(mesh);
        return mesh;
    }
};

TEST_F(FaceUpwardsTest, ReversesTheDownwardFacesInPlace)
{
    ON_Mesh mesh = Mixed();
    int reversed = 0;
    EXPECT_EQ(LmrMesh::FaceUpwards(mesh, reversed), 1);
    // Only faces 1 and 2 are reversed. Their corners are reversed in place: Tri(0, 2, 1) becomes
    // Tri(0, 1, 2) and Quad(0, 2, 3, 1) becomes Quad(0, 1, 3, 2). The vertical face and the face
    // with collinear first corners keep their order.
    EXPECT_EQ(reversed, 2);
    EXPECT_THAT(Faces(mesh), ElementsAre(Tri(0, 1, 2), Tri(0, 1, 2), Quad(0, 1, 3, 2), Tri(0, 1, 4),
                                         Quad(0, 1, 5, 3)));
    // Reversing faces drops the vertex normals.
    EXPECT_FALSE(mesh.HasVertexNormals());
    ON_Mesh again = Mixed();
    // The overload without the count returns the number of faces reversed.
    EXPECT_EQ(LmrMesh::FaceUpwards(again), 2);
}

TEST_F(FaceUpwardsTest, NothingToReverseLeavesTheMeshAsItWas)
{
    ON_Mesh mesh = QuadGrid(2);
    // An unused vertex and normals that a rebuild would drop; their surviving shows the mesh was
    // not rebuilt.
    mesh.SetVertex(mesh.VertexCount(), ON_3dPoint(7, 7, 7));
    AddUpNormals(mesh);
    const ON_Mesh before = mesh;
    int reversed = 5;
    EXPECT_EQ(LmrMesh::FaceUpwards(mesh, reversed), 1);
    // The count is overwritten to 0, not added to.
    EXPECT_EQ(reversed, 0);
    EXPECT_TRUE(SameMesh(mesh, before));
    // Without the count, zero reversals gives 0.
    EXPECT_EQ(LmrMesh::FaceUpwards(mesh), 0);
}

TEST_F(FaceUpwardsTest, AnInvalidResultFails)
{
    // A downward triangle beside a face with an infinite corner.
    const double infinity = std::numeric_limits<double>::infinity();
    // Face 0 runs (0,0), (0,1), (1,0), clockwise seen from +z, so it gets reversed; face 1's
    // infinite corner makes the result invalid.
    ON_Mesh mesh =
        MakeMesh({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 0}, {6, 5, 0}, {5, 6, infinity}},
                 {Tri(0, 1, 2), Tri(3, 4, 5)});
    const ON_Mesh before = mesh;
    int reversed = 0;
    EXPECT_EQ(LmrMesh::FaceUpwards(mesh, reversed), 0);
    // The count still reports the one face reversed before the result was refused.
    EXPECT_EQ(reversed, 1);
    EXPECT_EQ(Error(), L"Operation results in an invalid mesh");
    // On failure the overload without the count returns -1, and the mesh stays as it was.
    EXPECT_EQ(LmrMesh::FaceUpwards(mesh), -1);
    EXPECT_TRUE(SameMesh(mesh, before));
}

// Adding faces

TEST_F(FaceEditTest, AddTriangleAppendsItOnNewVertices)
{
    ON_Mesh mesh;
    // Into an empty mesh the triangle gives exactly OneTriangle.
    EXPECT_EQ(LmrMesh::AddTriangle(mesh, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 1);
    EXPECT_TRUE(SameMesh(mesh, OneTriangle()));
    EXPECT_EQ(LmrMesh::AddTriangle(mesh, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 1);
    // Adding never reuses existing vertices: the same triangle again gets vertices 3, 4 and 5.
    EXPECT_THAT(Faces(mesh), ElementsAre(Tri(0, 1, 2), Tri(3, 4, 5)));
    EXPECT_EQ(FacePositions(mesh)[0], FacePositions(mesh)[1]);
    EXPECT_EQ(Error(), kEarlier);
}

TEST_F(FaceEditTest, AddingDropsTheMeshNormals)
{
    ON_Mesh mesh = QuadGrid(1);
    AddUpNormals(mesh);
    EXPECT_EQ(LmrMesh::AddQuad(mesh, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}), 1);
    EXPECT_THAT(Faces(mesh), ElementsAre(Quad(0, 1, 3, 2), Quad(4, 5, 6, 7)));
    EXPECT_FALSE(mesh.HasVertexNormals());
}

TEST_F(FaceEditTest, APieceWithoutAValidTopologyIsNotAdded)
{
    ON_Mesh mesh = QuadGrid(1);
    AddUpNormals(mesh);
    const ON_Mesh before = mesh;
    // Corners that differ only below single precision are one corner.
    EXPECT_EQ(LmrMesh::AddTriangle(mesh, {0, 0, 0}, {1, 0, 0}, {1 + 1e-9, 0, 0}), 0);
    // Only two distinct positions, so no valid face can be formed.
    EXPECT_EQ(LmrMesh::AddQuad(mesh, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}), 0);
    EXPECT_TRUE(SameMesh(mesh, before));
    EXPECT_EQ(Error(), kEarlier);
}

TEST_F(FaceEditTest, ACornerThatIsNotAFinitePointIsRefused)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // 1e39 is finite as a double but not as the mesh's single-precision vertex.
    const ON_3dPoint corners[] = {ON_3dPoint::UnsetPoint, ON_3dPoint(std::nan(""), 0, 0),
                                  ON_3dPoint(0, -infinity, 0), ON_3dPoint(0, 0, 1e39)};
    for (const ON_3dPoint& corner : corners)
    {
        ON_Mesh mesh = QuadGrid(1);
        const ON_Mesh before = mesh;
        // Each of the four calls gets one bad corner and must refuse with the same text, leaving
        // the mesh valid and unchanged.
        EXPECT_EQ(LmrMesh::AddTriangle(mesh, {0, 0, 0}, corner, {0, 1, 0}), 0);
        EXPECT_EQ(LmrMesh::AddQuad(mesh, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, corner), 0);
        EXPECT_EQ(LmrMesh::AddFace(mesh, corner, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}), 0);
        // An unset fourth point makes AddFace add a triangle, so this call tests its third corner.
        EXPECT_EQ(LmrMesh::AddFace(mesh, {0, 0, 0}, {1, 0, 0}, corner, ON_3dPoint::UnsetPoint), 0);
        EXPECT_TRUE(SameMesh(mesh, before));
        EXPECT_TRUE(mesh.IsValid());
        EXPECT_EQ(Error(), L"Face corner is not a finite point");
    }
}

TEST_F(FaceEditTest, AQuadrilateralWithTwoCornersAtOnePlaceIsAddedAsATriangle)
{
    ON_Mesh mesh;
    // The repeated last corner makes it a triangle on three vertices, exactly OneTriangle.
    EXPECT_EQ(LmrMesh::AddQuad(mesh, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}), 1);
    EXPECT_TRUE(SameMesh(mesh, OneTriangle()));
}

TEST_F(FaceEditTest, AddFaceChoosesByTheFourthPoint)
{
    ON_Mesh mesh;
    // An unset fourth point gives a triangle, any other a quadrilateral.
    EXPECT_EQ(LmrMesh::AddFace(mesh, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, ON_3dPoint::UnsetPoint), 1);
    EXPECT_EQ(LmrMesh::AddFace(mesh, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}), 1);
    EXPECT_THAT(Faces(mesh), ElementsAre(Tri(0, 1, 2), Quad(3, 4, 5, 6)));
}

// Flipping a face

TEST_F(FaceEditTest, FlipFaceMovesItToTheEndReversed)
{
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}},
                            {Tri(0, 1, 2), Quad(1, 4, 3, 2)});
    // The triangle is taken out and appended after the quadrilateral, on new vertices. Its corners
    // keep the first and run in reverse: (0,0), (1,0), (0,1) becomes (0,0), (0,1), (1,0).
    EXPECT_EQ(LmrMesh::FlipFace(mesh, 0), 1);
    EXPECT_THAT(
        FacePositions(mesh),
        ElementsAre(ElementsAre(SamePoint(ON_3dPoint(1, 0, 0)), SamePoint(ON_3dPoint(2, 1, 0)),
                                SamePoint(ON_3dPoint(1, 1, 0)), SamePoint(ON_3dPoint(0, 1, 0))),
                    ElementsAre(SamePoint(ON_3dPoint(0, 0, 0)), SamePoint(ON_3dPoint(0, 1, 0)),
                                SamePoint(ON_3dPoint(1, 0, 0)))));
    // The flipped face has vertices of its own; the old ones that only it used are gone.
    EXPECT_EQ(mesh.VertexCount(), 7);
    // Now face 0 is the quadrilateral; it too moves to the end, keeping its first corner (1, 0, 0)
    // and reversing the rest.
    EXPECT_EQ(LmrMesh::FlipFace(mesh, 0), 1);
    EXPECT_THAT(FaceCorners(mesh, 1),
                ElementsAre(SamePoint(ON_3dPoint(1, 0, 0)), SamePoint(ON_3dPoint(0, 1, 0)),
                            SamePoint(ON_3dPoint(1, 1, 0)), SamePoint(ON_3dPoint(2, 1, 0))));
    EXPECT_EQ(Error(), kEarlier);
}

TEST_F(FaceEditTest, FlipFaceOutsideTheFaceList)
{
    for (const int index : {-1, 1})
    {
        ON_Mesh mesh = OneTriangle();
        // The marker is set again each time round, so the second index cannot pass on the text
        // left by the first.
        LmrMesh::SetError(CString(kEarlier));
        EXPECT_EQ(LmrMesh::FlipFace(mesh, index), 0);
        EXPECT_EQ(Error(), L"Invalid face index");
        EXPECT_TRUE(SameMesh(mesh, OneTriangle()));
    }
}
} // namespace
