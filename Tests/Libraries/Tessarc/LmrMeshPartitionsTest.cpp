/*
 * Checks that LmrMesh::PartitionMesh splits a mesh into triangle-only parts, each with its own
 * compacted vertices and within the given vertex and triangle limits. It also checks that the call
 * replaces whatever the output array held and leaves the caller's mesh and its error message as
 * they were. GetMeshPartition is tested on a partition the caller built, on both triangles and
 * quadrilaterals. The helpers below state the expected vertices and check each part's faces and
 * vertex use.
 */
#include "LmrMesh.h"

#include "LmrMeshFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Builds points in the z = 0 plane, in the given order, so expected vertex lists can be written as
// x, y pairs.
std::vector<ON_3dPoint> XY(std::initializer_list<std::pair<double, double>> points)
{
    std::vector<ON_3dPoint> result;
    for (const auto& p : points)
        result.emplace_back(p.first, p.second, 0.0);
    return result;
}

// Also true for a mesh with no faces.
bool OnlyTriangles(const ON_Mesh& mesh)
{
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
        if (!mesh.m_F[fi].IsTriangle())
            return false;
    return true;
}

// No vertex is left out of every face.
bool UsesEveryVertex(const ON_Mesh& mesh)
{
    // The argument is const, so the culling runs on a copy; it returns how many vertices it
    // removed, and zero means each vertex is in some face.
    ON_Mesh copy(mesh);
    return copy.CullUnusedVertices() == 0;
}

using LmrMeshPartitions = LmrMeshTest;

// The 3 x 3-point grid of four quadrilaterals: turned into the triangles (0,1,4), (1,2,5),
// (3,4,7), (4,5,8), (0,4,3), (1,5,4), (3,7,6), (4,8,7), a partition into parts of at most 6
// triangles takes the first five, then the last three; its vertices are reordered so that the
// first part uses old vertices 0, 2, 1, 3, 4, 5, 7, 8 and the second 1, 3, 4, 5, 7, 8, 6.
TEST_F(LmrMeshPartitions, PartsAreTriangleMeshesOnTheirOwnVertices)
{
    const ON_Mesh grid = QuadGrid(2);
    ON_ClassArray<ON_Mesh> parts;
    // A leftover part: the count of 2 below shows that PartitionMesh replaces the array's contents
    // rather than appending.
    parts.Append(OneTriangle(5));
    // With at most 100 vertices and 6 triangles per part, the eight triangles split five and
    // three.
    ASSERT_EQ(LmrMesh::PartitionMesh(grid, parts, 100, 6), 1);
    ASSERT_EQ(parts.Count(), 2);

    EXPECT_EQ(Vertices(parts[0]),
              XY({{0, 0}, {2, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(Faces(parts[0]), (std::vector<Face>{Tri(0, 2, 4), Tri(2, 1, 5), Tri(3, 4, 6),
                                                  Tri(4, 5, 7), Tri(0, 4, 3)}));
    EXPECT_EQ(Vertices(parts[1]), XY({{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}, {2, 2}, {0, 2}}));
    EXPECT_EQ(Faces(parts[1]), (std::vector<Face>{Tri(0, 3, 2), Tri(1, 4, 6), Tri(2, 5, 4)}));
    for (const ON_Mesh* part : {&parts[0], &parts[1]})
    {
        EXPECT_TRUE(part->IsValid());
        EXPECT_TRUE(OnlyTriangles(*part));
        EXPECT_TRUE(UsesEveryVertex(*part));
        EXPECT_FALSE(part->HasVertexNormals());
    }

    // The caller's mesh keeps its quadrilaterals and gets no partition.
    EXPECT_EQ(Faces(grid), Faces(QuadGrid(2)));
    // The grid is passed as const and must not come back with a cached partition.
    EXPECT_EQ(grid.Partition(), nullptr);
    // Success leaves the earlier error message untouched.
    EXPECT_EQ(Error(), kEarlier);
}

TEST_F(LmrMeshPartitions, AMeshThatFitsIsOnePart)
{
    ON_ClassArray<ON_Mesh> parts;
    // 9 vertices and 8 triangles fit exactly, so there is one part whose vertices keep the grid's
    // order.
    ASSERT_EQ(LmrMesh::PartitionMesh(QuadGrid(2), parts, 9, 8), 1);
    ASSERT_EQ(parts.Count(), 1);
    EXPECT_EQ(parts[0].FaceCount(), 8);
    EXPECT_EQ(Vertices(parts[0]), Vertices(QuadGrid(2)));
    EXPECT_TRUE(OnlyTriangles(parts[0]));
}

TEST_F(LmrMeshPartitions, NoPartitionGivesNoParts)
{
    ON_ClassArray<ON_Mesh> parts;
    parts.Append(OneTriangle(5));
    // Each pair of limits, and the empty mesh below, yields no parts; the call still returns 1 and
    // empties the array.
    for (const auto& limits : {std::pair<int, int>{0, 10}, {10, 0}, {3, 1}})
    {
        ASSERT_EQ(LmrMesh::PartitionMesh(QuadGrid(2), parts, limits.first, limits.second), 1);
        EXPECT_EQ(parts.Count(), 0);
    }
    ASSERT_EQ(LmrMesh::PartitionMesh(ON_Mesh(), parts, 10, 10), 1);
    EXPECT_EQ(parts.Count(), 0);
    EXPECT_EQ(Error(), kEarlier);
}

TEST_F(LmrMeshPartitions, APartThatIsNotValidIsLeftOut)
{
    // One triangle with two corners at one position: compaction removes it, and the part with it.
    const ON_Mesh collapsed = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {Tri(0, 1, 2)});
    ON_ClassArray<ON_Mesh> parts;
    // Dropping the part still returns 1, but sets the error message.
    ASSERT_EQ(LmrMesh::PartitionMesh(collapsed, parts, 10, 10), 1);
    EXPECT_EQ(parts.Count(), 0);
    EXPECT_EQ(Error(), L"Invalid mesh");
}

TEST_F(LmrMeshPartitions, GetMeshPartitionNeedsAPartition)
{
    ON_Mesh grid = QuadGrid(2);
    ON_Mesh out = OneTriangle(5);
    // The mesh has no partition yet, so index 0 fails and out is left as it was.
    EXPECT_EQ(LmrMesh::GetMeshPartition(grid, 0, out), 0);
    EXPECT_EQ(Error(), L"Invalid mesh");
    EXPECT_EQ(Faces(out), Faces(OneTriangle(5)));

    // Converting first makes the 6-triangle limit split eight triangles into two parts, so -1 and
    // 2 are out of range and part 1 holds three triangles.
    grid.ConvertQuadsToTriangles();
    ASSERT_NE(grid.CreatePartition(100, 6), nullptr);
    for (int index : {-1, 2})
    {
        LmrMesh::SetError(CString(kEarlier));
        EXPECT_EQ(LmrMesh::GetMeshPartition(grid, index, out), 0) << index;
        EXPECT_EQ(Error(), L"Invalid mesh");
        EXPECT_EQ(Faces(out), Faces(OneTriangle(5)));
    }
    LmrMesh::SetError(CString(kEarlier));
    ASSERT_EQ(LmrMesh::GetMeshPartition(grid, 1, out), 1);
    EXPECT_EQ(out.FaceCount(), 3);
    EXPECT_EQ(Error(), kEarlier);
}

// A partition made on quadrilaterals counts each as two triangles: both come out.
TEST_F(LmrMeshPartitions, QuadrilateralsOfACallersPartitionGiveBothTheirTriangles)
{
    ON_Mesh grid = QuadGrid(2);
    // Partitioned on quadrilaterals, with limits large enough for a single part.
    ASSERT_NE(grid.CreatePartition(100, 100), nullptr);
    ON_Mesh out;
    ASSERT_EQ(LmrMesh::GetMeshPartition(grid, 0, out), 1);
    // Each quadrilateral (a, b, c, d) comes out as the triangles (a, b, c) and (c, d, a), on the
    // grid's own vertex order.
    EXPECT_EQ(Vertices(out), Vertices(grid));
    EXPECT_EQ(Faces(out),
              (std::vector<Face>{Tri(0, 1, 4), Tri(4, 3, 0), Tri(1, 2, 5), Tri(5, 4, 1),
                                 Tri(3, 4, 7), Tri(7, 6, 3), Tri(4, 5, 8), Tri(8, 7, 4)}));
}

TEST_F(LmrMeshPartitions, SmallPartsOfALargeGridCoverEveryTriangleOnce)
{
    const ON_Mesh grid = QuadGrid(40);
    ON_ClassArray<ON_Mesh> parts;
    ASSERT_EQ(LmrMesh::PartitionMesh(grid, parts, 60, 50), 1);
    int triangles = 0;
    for (int p = 0; p < parts.Count(); ++p)
    {
        EXPECT_LE(parts[p].VertexCount(), 60);
        EXPECT_LE(parts[p].FaceCount(), 50);
        EXPECT_TRUE(parts[p].IsValid());
        EXPECT_TRUE(UsesEveryVertex(parts[p]));
        triangles += parts[p].FaceCount();
    }
    // Every quadrilateral yields two triangles, so the parts together must hold twice the grid's
    // face count.
    EXPECT_EQ(triangles, 2 * grid.FaceCount());
}
} // namespace
