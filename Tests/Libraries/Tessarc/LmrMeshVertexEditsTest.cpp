/*
 * Exercises the vertex-level edits of LmrMesh on ON_Mesh: moving a vertex to or by a point,
 * counting and deleting invalid faces, listing the vertices joined to one, and deleting a vertex.
 * Each test builds a mesh through the fixture helpers, makes one call and checks its return (1 on
 * success, 0 on failure), the resulting vertices and faces, and the error text. A vertex is found
 * by its stored single-precision position, so every vertex at that position takes part, whether or
 * not faces share its index. In the failing cases shown the mesh is left as it was and a message
 * is set, while the successful calls shown keep the earlier message.
 */
#include "LmrMeshFixtures.h"
#include "PointMatchers.h"

#include <algorithm>

namespace
{
using ::testing::Contains;
using ::testing::ElementsAre;
using TessarcTest::operator<<;

// Seeds output arrays, so a test can tell whether a call replaced their contents or kept them.
const ON_3dPoint untouched(-7.0, -7.0, -7.0);

// Vertex identity

struct FindCase
{
    // Names the instantiated case.
    const char* name;
    // Point passed to MoveVertexTo as the vertex to move.
    ON_3dPoint from;
    // Whether that point should match the first corner, so that the move returns 1 instead of 0.
    bool found;
};

// A triangle with a corner at (0.1, 0.2, 0.3), which single precision cannot hold exactly.
class VertexIdentityTest : public ::testing::TestWithParam<FindCase>
{
protected:
    // The first corner is kept as the floats nearest to 0.1, 0.2 and 0.3, so a query finds it when
    // its coordinates round to those same floats.
    const ON_Mesh mesh = MakeMesh({{0.1, 0.2, 0.3}, {1, 0, 0}, {0, 0, 0}}, {Tri(0, 1, 2)});
};

TEST_P(VertexIdentityTest, MoveFindsTheVertexByItsExactSinglePrecisionPosition)
{
    // Works on a copy so the failing case can compare it against the fixture's unchanged mesh.
    ON_Mesh moved = mesh;
    // Seeding the error text shows that a successful move does not overwrite it.
    LmrMesh::SetError(L"earlier");
    EXPECT_EQ(LmrMesh::MoveVertexTo(moved, GetParam().from, {0, 1, 0}), GetParam().found ? 1 : 0);
    if (GetParam().found)
    {
        // The other two corners never lay at (0, 1, 0), so a match there must be the moved corner.
        EXPECT_THAT(Vertices(moved), Contains(SamePoint(ON_3dPoint(0, 1, 0))));
        EXPECT_EQ(std::wstring(LmrMesh::GetError().GetString()), L"earlier");
    }
    else
    {
        // A failed search leaves the copy equal to the original.
        EXPECT_TRUE(SameMesh(moved, mesh));
        EXPECT_EQ(std::wstring(LmrMesh::GetError().GetString()), L"Point is not a mesh vertex");
    }
}

// Near 0.1 one float step is about 7.5e-9, so adding 1e-6 to x lands over a hundred steps away and
// misses. Negative zero is told apart from zero here, although the face-validity cases below treat
// the two as one place.
INSTANTIATE_TEST_SUITE_P(
    Points, VertexIdentityTest,
    ::testing::Values(FindCase{"TheDoubleThatRoundsToIt", {0.1, 0.2, 0.3}, true},
                      FindCase{"ItsStoredValue", SinglePrecision({0.1, 0.2, 0.3}), true},
                      FindCase{"AMillionthAway", {0.1 + 1e-6, 0.2, 0.3}, false},
                      FindCase{"NegativeZeroIsNotZero", {0, 0, -0.0}, false},
                      FindCase{"Zero", {0, 0, 0}, true}),
    CaseName());

// Moving a vertex

class MoveVertexTest : public LmrMeshTest
{
};

// Vertices 1 and 3 both lie at (1, 0, 0) but belong to different triangles; both move, and the
// face indices stay as they were.
TEST_F(MoveVertexTest, FacesThatOnlyShareThePositionFollowTogether)
{
    // Two triangles with vertices of their own, two pairs of them at the same positions.
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                            {Tri(0, 1, 2), Tri(3, 4, 5)});
    // Returns 1, not the number of vertices moved, although two move here.
    EXPECT_EQ(LmrMesh::MoveVertexTo(mesh, {1, 0, 0}, {2, 0, 0.5}), 1);
    EXPECT_THAT(Vertices(mesh),
                ElementsAre(SamePoint(ON_3dPoint(0, 0, 0)), SamePoint(ON_3dPoint(2, 0, 0.5)),
                            SamePoint(ON_3dPoint(0, 1, 0)), SamePoint(ON_3dPoint(2, 0, 0.5)),
                            SamePoint(ON_3dPoint(1, 1, 0)), SamePoint(ON_3dPoint(0, 1, 0))));
    EXPECT_THAT(Faces(mesh), ElementsAre(Tri(0, 1, 2), Tri(3, 4, 5)));
    EXPECT_EQ(Error(), kEarlier);
}

TEST_F(MoveVertexTest, TheTargetIsStoredInSinglePrecision)
{
    ON_Mesh mesh = OneTriangle();
    // MoveVertexBy adds the offset to the vertex at (1, 0, 0), giving (1.1, 0.2, 0.3) in double.
    EXPECT_EQ(LmrMesh::MoveVertexBy(mesh, {1, 0, 0}, {0.1, 0.2, 0.3}), 1);
    // The comparison is exact, so the stored result must equal that sum rounded to floats, not
    // just lie near it.
    EXPECT_TRUE(Identical(ON_3dPoint(mesh.m_V[1]), SinglePrecision({1.1, 0.2, 0.3})));
}

TEST_F(MoveVertexTest, MovingOntoANeighbourCollapsesTheirEdge)
{
    // A unit quadrilateral and a triangle on its right side (1,0)-(1,1).
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}},
                            {Quad(0, 1, 2, 3), Tri(1, 4, 2)});
    // Normals are added so the test can show they survive the removal of unused vertices.
    AddUpNormals(mesh);
    // Seeded with 5 so the test sees that the call writes the count.
    int invalidFaceCount = 5;
    // Moving (1, 1, 0) onto (1, 0, 0) puts two adjacent corners of each face at one place: the
    // quadrilateral (0, 1, 2, 3) keeps three distinct corners and the triangle (1, 4, 2) keeps
    // only two.
    EXPECT_EQ(LmrMesh::MoveVertexTo(mesh, {1, 1, 0}, {1, 0, 0}, 1, invalidFaceCount), 1);
    EXPECT_EQ(invalidFaceCount, 0);
    // The triangle is gone, the quadrilateral became the triangle of its other corners, and the
    // vertices no face uses went with their normals.
    EXPECT_THAT(FacePositions(mesh), ElementsAre(ElementsAre(SamePoint(ON_3dPoint(0, 0, 0)),
                                                             SamePoint(ON_3dPoint(1, 0, 0)),
                                                             SamePoint(ON_3dPoint(0, 1, 0)))));
    // Vertex (2, 0, 0) and one of the two coinciding vertices fall out of use, leaving 5 - 2 = 3.
    EXPECT_EQ(mesh.VertexCount(), 3);
    // Unlike DeleteInvalidFaces below, the move keeps the normals of the remaining vertices.
    EXPECT_TRUE(mesh.HasVertexNormals());
}

TEST_F(MoveVertexTest, KeepingInvalidFacesCountsThem)
{
    // Refreshing repairs or removes every face that a move makes degenerate, so none are left.
    ON_Mesh mesh = QuadGrid(2);
    int invalidFaceCount = 5;
    // With the fourth argument 0, moving the centre (1, 1, 0) onto (1, 0, 0) turns the two lower
    // quadrilaterals into triangles, while the upper two keep four distinct corners.
    EXPECT_EQ(LmrMesh::MoveVertexTo(mesh, {1, 1, 0}, {1, 0, 0}, 0, invalidFaceCount), 1);
    EXPECT_EQ(invalidFaceCount, 0);
    // So all four faces remain.
    EXPECT_EQ(mesh.FaceCount(), 4);
    EXPECT_EQ(LmrMesh::NumInvalidFaces(mesh), 0);
}

TEST_F(MoveVertexTest, NotAVertexLeavesTheMeshAndZeroesTheCount)
{
    ON_Mesh mesh = OneTriangle();
    AddUpNormals(mesh);
    const ON_Mesh before = mesh;
    int invalidFaceCount = 5;
    // (0.5, 0, 0) lies on an edge, not at a vertex.
    EXPECT_EQ(LmrMesh::MoveVertexTo(mesh, {0.5, 0, 0}, {1, 1, 1}, 1, invalidFaceCount), 0);
    // The count is reset to 0 even though the call fails.
    EXPECT_EQ(invalidFaceCount, 0);
    EXPECT_EQ(Error(), L"Point is not a mesh vertex");
    EXPECT_TRUE(SameMesh(mesh, before));
}

TEST_F(MoveVertexTest, AMoveThatLeavesNoFaceFails)
{
    ON_Mesh mesh = OneTriangle();
    const ON_Mesh before = mesh;
    int invalidFaceCount = 5;
    // Moving (1, 0, 0) onto (0, 0, 0) leaves the only face with two corners at one place; removing
    // it would leave no face, so the call refuses.
    EXPECT_EQ(LmrMesh::MoveVertexTo(mesh, {1, 0, 0}, {0, 0, 0}, 1, invalidFaceCount), 0);
    EXPECT_EQ(invalidFaceCount, 0);
    EXPECT_EQ(Error(), L"Operation results in an invalid mesh");
    // The mesh is as before the call, not partly edited.
    EXPECT_TRUE(SameMesh(mesh, before));
}

TEST_F(MoveVertexTest, ACopyCarriesNormalsAndTextureCoordinates)
{
    ON_Mesh mesh = QuadGrid(1);
    AddUpNormals(mesh);
    // Each vertex gets its own texture coordinate (vi, 0), so any reordering or loss would show.
    for (int vi = 0; vi < mesh.VertexCount(); ++vi)
        mesh.SetTextureCoord(vi, vi, 0);
    // The expected mesh differs only in vertex 3, the corner at (1, 1, 0).
    ON_Mesh expected = mesh;
    expected.m_V[3] = ON_3fPoint(1, 1, 3);
    EXPECT_EQ(LmrMesh::MoveVertexTo(mesh, {1, 1, 0}, {1, 1, 3}), 1);
    // The normals are not recomputed for the new position.
    EXPECT_TRUE(SameMesh(mesh, expected));
}

// Invalid faces

struct FaceCase
{
    const char* name;
    // The single face put on the six-vertex mesh of WithFace.
    Face face;
    // Whether NumInvalidFaces should give 0 rather than 1.
    bool valid;
};

// Vertices 4 and 5 lie at the positions of 2 and 0 (5 with a z of -0).
ON_Mesh WithFace(const Face& face)
{
    // Index 6 lies past the last vertex, which the MissingVertex case relies on.
    return MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, -0.0}}, {face});
}

class InvalidFaceTest : public ::testing::TestWithParam<FaceCase>
{
};

// NumInvalidFaces agrees case by case with the openNURBS topology, which joins vertices at equal
// positions; there -0 equals 0, so vertex 5 coincides with vertex 0.
TEST_P(InvalidFaceTest, CountedAsTheTopologyJudgesIt)
{
    const ON_Mesh mesh = WithFace(GetParam().face);
    EXPECT_EQ(LmrMesh::NumInvalidFaces(mesh), GetParam().valid ? 0 : 1);
    EXPECT_EQ(mesh.Topology().m_topf[0].IsValid(), GetParam().valid);
}

// Quad(0, 2, 1, 4) visits (0, 0), (1, 1), (1, 0), (1, 1): its coinciding second and fourth corners
// are not adjacent, yet it still counts as invalid. Tri(5, 1, 4) is valid because its three
// corners sit at distinct places.
INSTANTIATE_TEST_SUITE_P(
    Faces, InvalidFaceTest,
    ::testing::Values(FaceCase{"Triangle", Tri(0, 1, 2), true},
                      FaceCase{"Quadrilateral", Quad(0, 1, 2, 3), true},
                      FaceCase{"TriangleOnSeparateVerticesAtDistinctPlaces", Tri(5, 1, 4), true},
                      FaceCase{"TriangleWithTwoCornersAtOnePlace", Tri(0, 1, 5), false},
                      FaceCase{"QuadrilateralWhoseLastSideCollapsed", Quad(0, 1, 2, 4), false},
                      FaceCase{"QuadrilateralWhoseFirstSideCollapsed", Quad(5, 0, 1, 2), false},
                      FaceCase{"QuadrilateralFoldedOnItsDiagonal", Quad(0, 2, 1, 4), false},
                      FaceCase{"RepeatedIndex", Quad(0, 1, 2, 0), false},
                      FaceCase{"MissingVertex", Tri(0, 1, 6), false},
                      FaceCase{"NegativeIndex", Tri(-1, 1, 2), false}),
    CaseName());

class DeleteInvalidFacesTest : public LmrMeshTest
{
protected:
    // One good triangle between two faces whose corners share positions.
    static ON_Mesh Mixed()
    {
        // Quad(0, 1, 2, 4) has corners 2 and 4 at (1, 1, 0) and Tri(0, 1, 5) has corners 0 and 5
        // at the origin, so only Tri(0, 1, 3) is valid.
        ON_Mesh mesh =
            MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, -0.0}},
                     {Quad(0, 1, 2, 4), Tri(0, 1, 3), Tri(0, 1, 5)});
        // Normals are added so the tests can check what becomes of them.
        AddUpNormals(mesh);
        return mesh;
    }
};

TEST_F(DeleteInvalidFacesTest, RemovesAndCountsThemAndDropsTheNormals)
{
    ON_Mesh mesh = Mixed();
    int invalidFaceCount = 0;
    EXPECT_EQ(LmrMesh::NumInvalidFaces(mesh), 2);
    // Returns 1 while at least one face remains, and writes the number of faces it removed.
    EXPECT_EQ(LmrMesh::DeleteInvalidFaces(mesh, invalidFaceCount), 1);
    EXPECT_EQ(invalidFaceCount, 2);
    EXPECT_THAT(FacePositions(mesh), ElementsAre(ElementsAre(SamePoint(ON_3dPoint(0, 0, 0)),
                                                             SamePoint(ON_3dPoint(1, 0, 0)),
                                                             SamePoint(ON_3dPoint(0, 1, 0)))));
    // Vertices 2, 4 and 5 fall out of use with the removed faces and are dropped.
    EXPECT_EQ(mesh.VertexCount(), 3);
    // The normals are removed rather than compacted, unlike in a move.
    EXPECT_FALSE(mesh.HasVertexNormals());
    EXPECT_EQ(Error(), kEarlier);
}

TEST_F(DeleteInvalidFacesTest, WithoutInvalidFacesNothingIsTouched)
{
    ON_Mesh mesh = QuadGrid(2);
    // Appends a vertex at the next index; no face refers to it.
    mesh.SetVertex(mesh.VertexCount(), ON_3dPoint(9, 9, 9)); // a vertex no face uses
    AddUpNormals(mesh);
    const ON_Mesh before = mesh;
    int invalidFaceCount = 7;
    // Succeeds without dropping the unused vertex or the normals.
    EXPECT_EQ(LmrMesh::DeleteInvalidFaces(mesh, invalidFaceCount), 1);
    ON_Mesh empty;
    // An empty mesh also succeeds.
    EXPECT_EQ(LmrMesh::DeleteInvalidFaces(empty, invalidFaceCount), 1);
    // With nothing removed the count is not written: it still holds 7 from before the calls.
    EXPECT_EQ(invalidFaceCount, 7);
    EXPECT_TRUE(SameMesh(mesh, before));
}

TEST_F(DeleteInvalidFacesTest, NothingValidLeftFailsWithTheCountMade)
{
    ON_Mesh mesh = Mixed();
    // Removes face 1, the one valid triangle, leaving two invalid faces.
    mesh.m_F.Remove(1);
    const ON_Mesh before = mesh;
    int invalidFaceCount = 0;
    // Deleting both would leave no face, so the call fails.
    EXPECT_EQ(LmrMesh::DeleteInvalidFaces(mesh, invalidFaceCount), 0);
    // The count is still written on failure.
    EXPECT_EQ(invalidFaceCount, 2);
    EXPECT_EQ(Error(), L"Operation results in an invalid mesh");
    EXPECT_TRUE(SameMesh(mesh, before));
}

// Neighbours

TEST(LmrMeshGetConnectedVertices, InteriorVertexOfAFanInEdgeOrder)
{
    // Vertex 0 is the centre at the origin; the others form the rim.
    const ON_Mesh fan = HexagonFan();
    // Seeded so the comparison shows the output is replaced, not appended to.
    ON_3dPointArray out = MakePoints({untouched});
    EXPECT_EQ(LmrMesh::GetConnectedVertices(fan, {0, 0, 0}, out), 1);
    // The edges at the centre run to the rim vertices in the topology's position order.
    const std::vector<ON_3dPoint> vertices = Vertices(fan);
    std::vector<ON_3dPoint> rim(vertices.begin() + 1, vertices.end());
    // ON_3dPoint's operator< compares x first, then y, then z.
    std::sort(rim.begin(), rim.end());
    EXPECT_EQ(ToVector(out), rim);
}

TEST(LmrMeshGetConnectedVertices, CornerOfAQuadrilateral)
{
    ON_3dPointArray out;
    // Corner (1, 1, 0) of the single unit quadrilateral has edges to (0, 1, 0) and (1, 0, 0); only
    // the far ends are listed.
    EXPECT_EQ(LmrMesh::GetConnectedVertices(QuadGrid(1), {1, 1, 0}, out), 1);
    EXPECT_THAT(ToVector(out),
                ElementsAre(SamePoint(ON_3dPoint(0, 1, 0)), SamePoint(ON_3dPoint(1, 0, 0))));
}

TEST(LmrMeshGetConnectedVertices, APointThatOnlyRoundsToTheVertexListsItToo)
{
    // Corner 0 is stored as the floats of (0.1, 0.2, 0), so the double query below differs from it
    // yet still finds it.
    const ON_Mesh mesh = MakeMesh({{0.1, 0.2, 0}, {1, 0, 0}, {0, 1, 0}}, {Tri(0, 1, 2)});
    ON_3dPointArray out;
    EXPECT_EQ(LmrMesh::GetConnectedVertices(mesh, {0.1, 0.2, 0}, out), 1);
    // Each of its two edges contributes both ends.
    const ON_3dPoint own = SinglePrecision({0.1, 0.2, 0});
    // Unlike the fan, where only the far ends appear, the corner itself appears twice here, in its
    // stored form.
    EXPECT_THAT(ToVector(out), ElementsAre(SamePoint(ON_3dPoint(0, 1, 0)), SamePoint(own),
                                           SamePoint(own), SamePoint(ON_3dPoint(1, 0, 0))));
}

TEST(LmrMeshGetConnectedVertices, NotAVertexKeepsTheOutput)
{
    ON_3dPointArray out = MakePoints({untouched});
    LmrMesh::SetError(L"earlier");
    // (0.5, 0, 0) is the midpoint of an edge.
    EXPECT_EQ(LmrMesh::GetConnectedVertices(QuadGrid(1), {0.5, 0, 0}, out), 0);
    EXPECT_EQ(std::wstring(LmrMesh::GetError().GetString()), L"Point is not a mesh vertex");
    // The output keeps its seeded point.
    EXPECT_TRUE(IdenticalPoints(out, {untouched}));
}

// Deleting a vertex

class DeleteVertexTest : public LmrMeshTest
{
};

TEST_F(DeleteVertexTest, TheCentreOfAFanTakesEveryFace)
{
    ON_Mesh fan = HexagonFan();
    // Removing the centre removes every face, since each touches it.
    EXPECT_EQ(LmrMesh::DeleteVertex(fan, {0, 0, 0}), 1);
    EXPECT_EQ(fan.FaceCount(), 0);
    // With no face left, the rim vertices are unused and go too.
    EXPECT_EQ(fan.VertexCount(), 0);
}

TEST_F(DeleteVertexTest, FacesAtThePositionGoAlsoWithoutASharedIndex)
{
    // A 2 x 2 grid and a triangle of its own vertices touching the grid's corner (2, 2).
    ON_Mesh mesh = QuadGrid(2);
    // Appending numbers the triangle's vertices after the grid's nine, giving 12 vertices and 5
    // faces.
    mesh.Append(MakeMesh({{2, 2, 0}, {3, 2, 0}, {3, 3, 0}}, {Tri(0, 1, 2)}));
    AddUpNormals(mesh);
    // Removes the grid's corner quadrilateral and the triangle, which share the position but not
    // an index.
    EXPECT_EQ(LmrMesh::DeleteVertex(mesh, {2, 2, 0}), 1);
    EXPECT_EQ(mesh.FaceCount(), 3);
    // The grid corner and the triangle's three vertices go out of use: 12 - 4 = 8.
    EXPECT_EQ(mesh.VertexCount(), 8);
    // As with DeleteInvalidFaces, the normals are dropped.
    EXPECT_FALSE(mesh.HasVertexNormals());
    // (1, 0, 0) lies on both lower quadrilaterals, so only the upper-left one remains.
    EXPECT_EQ(LmrMesh::DeleteVertex(mesh, {1, 0, 0}), 1);
    EXPECT_THAT(
        FacePositions(mesh),
        ElementsAre(ElementsAre(SamePoint(ON_3dPoint(0, 1, 0)), SamePoint(ON_3dPoint(1, 1, 0)),
                                SamePoint(ON_3dPoint(1, 2, 0)), SamePoint(ON_3dPoint(0, 2, 0)))));
}

TEST_F(DeleteVertexTest, NotAVertexChangesNothing)
{
    ON_Mesh mesh = QuadGrid(1);
    // A z of 1e-7 stays nonzero in single precision, so no corner matches.
    EXPECT_EQ(LmrMesh::DeleteVertex(mesh, {0, 0, 1e-7}), 0);
    EXPECT_EQ(Error(), L"Point is not a mesh vertex");
    // Compared with a freshly made grid rather than a copy.
    EXPECT_TRUE(SameMesh(mesh, QuadGrid(1)));
}
} // namespace
