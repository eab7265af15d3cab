#include "LmrMeshFixtures.h"
#include "PointMatchers.h"

namespace
{
using ::testing::ElementsAre;

class WholeEditTest : public LmrMeshTest
{
};

TEST_F(WholeEditTest, CleanRemovesUnusedVerticesAndRenumbersTheRest)
{
    // Vertex 1 belongs to no face; the face (0, 2, 3) becomes (0, 1, 2) on the same positions.
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {9, 9, 9}, {1, 0, 0}, {0, 1, 0}}, {Tri(0, 2, 3)});
    AddUpNormals(mesh);
    mesh.m_N[3] = ON_3fVector(1, 0, 0);
    LmrMesh::Clean(mesh);
    EXPECT_THAT(Faces(mesh), ElementsAre(Tri(0, 1, 2)));
    EXPECT_THAT(Vertices(mesh),
                ElementsAre(SamePoint(ON_3dPoint(0, 0, 0)), SamePoint(ON_3dPoint(1, 0, 0)),
                            SamePoint(ON_3dPoint(0, 1, 0))));
    // The normals are compacted with their vertices.
    ASSERT_EQ(mesh.m_N.Count(), 3);
    EXPECT_EQ(mesh.m_N[2], ON_3fVector(1, 0, 0));
    EXPECT_EQ(Error(), kEarlier);
}

TEST_F(WholeEditTest, CleanRepairsOrRemovesDegenerateFaces)
{
    // A quadrilateral whose corners 2 and 3 share a position, and a triangle of one point.
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}, {5, 5, 5}},
                            {Quad(0, 1, 2, 3), Tri(4, 4, 4)});
    LmrMesh::Clean(mesh);
    EXPECT_THAT(Faces(mesh), ElementsAre(Tri(0, 1, 2)));
    EXPECT_EQ(mesh.VertexCount(), 3);
    EXPECT_EQ(LmrMesh::NumInvalidFaces(mesh), 0);
}

TEST_F(WholeEditTest, CleanDropsTheCachedTopology)
{
    ON_Mesh mesh = OneTriangle();
    mesh.Append(OneTriangle(5.0));
    EXPECT_EQ(mesh.Topology().TopVertexCount(), 6);
    // Moving a vertex by hand leaves the cached topology stale until the mesh is cleaned.
    mesh.m_V[3] = mesh.m_V[0];
    EXPECT_EQ(mesh.Topology().TopVertexCount(), 6);
    LmrMesh::Clean(mesh);
    EXPECT_EQ(mesh.Topology().TopVertexCount(), 5);
}

TEST_F(WholeEditTest, SetZStoresTheHeightInSinglePrecision)
{
    ON_Mesh mesh = QuadGrid(1);
    LmrMesh::SetZ(mesh, 0.1);
    for (const ON_3dPoint& v : Vertices(mesh))
        EXPECT_TRUE(Identical(ON_3dPoint(0, 0, v.z), SinglePrecision({0, 0, 0.1})));
    EXPECT_EQ(mesh.FaceCount(), 1);
}

TEST_F(WholeEditTest, SetZCollapsesAWall)
{
    // A vertical quadrilateral beside a horizontal one: flattened, the wall's corners pair up.
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 1}, {0, 0, 1}},
                            {Quad(0, 1, 2, 3), Quad(0, 1, 4, 5)});
    LmrMesh::SetZ(mesh, 0.0);
    EXPECT_THAT(Faces(mesh), ElementsAre(Quad(0, 1, 2, 3)));
    EXPECT_EQ(mesh.VertexCount(), 4);
}

TEST_F(WholeEditTest, CombineAppendsEveryMeshInOrder)
{
    ON_ClassArray<ON_Mesh> meshes;
    meshes.Append(OneTriangle());
    meshes.Append(OneTriangle(2.0));
    ON_Mesh out;
    LmrMesh::Combine(meshes, out);
    EXPECT_THAT(Faces(out), ElementsAre(Tri(0, 1, 2), Tri(3, 4, 5)));
    EXPECT_EQ(out.VertexCount(), 6);
    EXPECT_EQ(out.m_V[3].z, 2.0f);

    ON_Mesh grid = QuadGrid(1);
    LmrMesh::Combine(meshes, grid);
    EXPECT_THAT(Faces(grid), ElementsAre(Quad(0, 1, 3, 2), Tri(4, 5, 6), Tri(7, 8, 9)));
    EXPECT_EQ(Error(), kEarlier);
}

TEST_F(WholeEditTest, CombineIsNotRefreshed)
{
    // Vertices that no face uses and faces of one point stay.
    ON_ClassArray<ON_Mesh> meshes;
    meshes.Append(MakeMesh({{0, 0, 0}, {9, 9, 9}}, {Tri(0, 0, 0)}));
    ON_Mesh out;
    LmrMesh::Combine(meshes, out);
    EXPECT_EQ(out.VertexCount(), 2);
    EXPECT_THAT(Faces(out), ElementsAre(Tri(0, 0, 0)));
    LmrMesh::Combine(ON_ClassArray<ON_Mesh>(), out);
    EXPECT_EQ(out.VertexCount(), 2);
}
} // namespace
