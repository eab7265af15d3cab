/*
 * Checks `ON_Mesh::CreatePartition` on a 3 x 3-point grid split into eight triangles. `Part`
 * mirrors each `ON_MeshPart`'s half-open vertex range, face range and counts, so a whole partition
 * can be compared in one expectation, and `PrintTo` makes failures readable. The tests cover a
 * mesh that fits in one part and stays untouched, and splits in which vertices are reordered or
 * duplicated so each part's faces index only its own contiguous vertex range. They also cover
 * reuse of an existing partition while it fits, refused inputs that leave the mesh unchanged, and
 * quads counted as two triangles.
 */
#include "opennurbs_mesh_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using namespace MeshFixtures;
using ::testing::ElementsAre;

namespace
{
// The 3 x 3-point grid of four quadrilaterals, split along corners 0-2:
// (0,1,4), (1,2,5), (3,4,7), (4,5,8), (0,4,3), (1,5,4), (3,7,6), (4,8,7).
ON_Mesh TriangulatedGrid()
{
    // Nine points at (k mod 3, k div 3, 0) joined into four quads, which the conversion below
    // turns into the eight triangles listed above.
    ON_Mesh mesh = QuadGrid(3, 3);
    mesh.ConvertQuadsToTriangles();
    return mesh;
}

struct Part
{
    // Both ranges are half-open: [vi0, vi1) and [fi0, fi1).
    int vi0, vi1, fi0, fi1, vertex_count, triangle_count;
    bool operator==(const Part& p) const
    {
        return vi0 == p.vi0 && vi1 == p.vi1 && fi0 == p.fi0 && fi1 == p.fi1 &&
               vertex_count == p.vertex_count && triangle_count == p.triangle_count;
    }
};

// Sits in the same namespace as `Part`, so gtest finds it by argument-dependent lookup when
// printing a mismatch.
void PrintTo(const Part& p, std::ostream* os)
{
    *os << "vi [" << p.vi0 << ", " << p.vi1 << ") fi [" << p.fi0 << ", " << p.fi1 << ") "
        << p.vertex_count << " vertices, " << p.triangle_count << " triangles";
}

std::vector<Part> Parts(const ON_MeshPartition& partition)
{
    std::vector<Part> parts;
    for (int p = 0; p < partition.m_part.Count(); ++p)
    {
        const ON_MeshPart& part = partition.m_part[p];
        parts.push_back({part.vi[0], part.vi[1], part.fi[0], part.fi[1], part.vertex_count,
                         part.triangle_count});
    }
    return parts;
}

// Limits of 9 vertices and 8 triangles match the mesh exactly, so one part covers everything.
// Faces keep their numbering, and the topology's vertex map keeps its address.
TEST(MeshPartition, AMeshThatFitsIsOnePartAndNothingMoves)
{
    ON_Mesh mesh = TriangulatedGrid();
    const std::vector<Face> faces = Faces(mesh);
    const ON_MeshTopology* top = &mesh.Topology();
    const int* map = top->m_topv_map.Array();
    // The returned pointer is the same one `Partition()` hands out afterwards.
    const ON_MeshPartition* partition = mesh.CreatePartition(9, 8);
    ASSERT_NE(partition, nullptr);
    EXPECT_EQ(mesh.Partition(), partition);
    EXPECT_THAT(Parts(*partition), ElementsAre(Part{0, 9, 0, 8, 9, 8}));
    EXPECT_EQ(partition->m_partition_max_vertex_count, 9);
    EXPECT_EQ(partition->m_partition_max_triangle_count, 8);
    EXPECT_EQ(Faces(mesh), faces);
    EXPECT_EQ(mesh.Topology().m_topv_map.Array(), map);
}

// With a limit of 6 triangles the mesh splits in two. Faces 0..4 use vertices [0,8), and faces
// 5..7 use [2,9), so vertices 2..7 are shared by both ranges. The maxima recorded are those over
// the parts: 8 vertices and 5 triangles.
TEST(MeshPartition, TwoPartsShareTheVerticesBetweenThem)
{
    ON_Mesh mesh = TriangulatedGrid();
    for (int vi = 0; vi < 9; ++vi)
        mesh.SetTextureCoord(vi, vi, 0);
    mesh.Topology();
    const ON_MeshPartition* partition = mesh.CreatePartition(100, 6);
    ASSERT_NE(partition, nullptr);
    EXPECT_THAT(Parts(*partition), ElementsAre(Part{0, 8, 0, 5, 8, 5}, Part{2, 9, 5, 8, 7, 3}));
    EXPECT_EQ(partition->m_partition_max_vertex_count, 8);
    EXPECT_EQ(partition->m_partition_max_triangle_count, 5);
    // Vertices are renumbered for the parts: old 2 at (2,0,0) is now index 1, and old 1 is index
    // 2.
    EXPECT_THAT(Vertices(mesh),
                ElementsAre(ON_3dPoint(0, 0, 0), ON_3dPoint(2, 0, 0), ON_3dPoint(1, 0, 0),
                            ON_3dPoint(0, 1, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(2, 1, 0),
                            ON_3dPoint(1, 2, 0), ON_3dPoint(2, 2, 0), ON_3dPoint(0, 2, 0)));
    // Faces follow the renumbering: the old (0,1,4) reads (0,2,4) because old vertex 1 moved to
    // index 2.
    EXPECT_THAT(Faces(mesh), ElementsAre(Tri(0, 2, 4), Tri(2, 1, 5), Tri(3, 4, 6), Tri(4, 5, 7),
                                         Tri(0, 4, 3), Tri(2, 5, 4), Tri(3, 6, 8), Tri(4, 7, 6)));
    // Texture coordinates travel with their vertices (old index k had (k, 0)).
    EXPECT_EQ(mesh.m_T[1], ON_2fPoint(2, 0));
    // New index 8 holds (0,2,0), which was old index 6, so its texture coordinate is (6,0).
    EXPECT_EQ(mesh.m_T[8], ON_2fPoint(6, 0));
    EXPECT_TRUE(mesh.IsValid());
    EXPECT_TRUE(mesh.Topology().IsValid()); // rebuilt for the new numbering
}

// Limits of 8 vertices and 4 triangles give four parts of 2 triangles and 5 vertices. The ranges
// [0,5), [3,8), [7,12) and [11,16) overlap, and the vertex array grows from 9 to 16 entries. `m_N`
// grows to 16 with it, keeping the mesh valid.
TEST(MeshPartition, VerticesOfOlderPartsAreDuplicated)
{
    ON_Mesh mesh = TriangulatedGrid();
    for (int vi = 0; vi < 9; ++vi)
        mesh.SetVertexNormal(vi, ON_3dVector(0, 0, 1));
    const ON_MeshPartition* partition = mesh.CreatePartition(8, 4);
    ASSERT_NE(partition, nullptr);
    EXPECT_THAT(Parts(*partition), ElementsAre(Part{0, 5, 0, 2, 5, 2}, Part{3, 8, 2, 4, 5, 2},
                                               Part{7, 12, 4, 6, 5, 2}, Part{11, 16, 6, 8, 5, 2}));
    EXPECT_EQ(mesh.VertexCount(), 16);
    EXPECT_EQ(mesh.m_N.Count(), 16);
    EXPECT_TRUE(mesh.IsValid());
    // Each part's faces use its range only, and its vertices sit where the grid had them.
    const std::vector<ON_3dPoint> corners = Vertices(TriangulatedGrid());
    const std::vector<Face> original = Faces(TriangulatedGrid());
    for (const Part& part : Parts(*partition))
        for (int fi = part.fi0; fi < part.fi1; ++fi)
            for (int k = 0; k < 4; ++k)
            {
                const int vi = mesh.m_F[fi].vi[k];
                EXPECT_GE(vi, part.vi0);
                EXPECT_LT(vi, part.vi1);
                // Each corner, however renumbered or duplicated, must still sit at the position
                // its original vertex had.
                EXPECT_EQ(ON_3dPoint(mesh.m_V[vi]), corners[original[fi][k]]);
            }
}

// The first partition has maxima 8 and 5. A request whose limits are at least those maxima returns
// the same object without touching the faces. A limit of 4 triangles forces a new partition.
TEST(MeshPartition, AnExistingPartitionIsKeptWhileItFits)
{
    ON_Mesh mesh = TriangulatedGrid();
    const ON_MeshPartition* partition = mesh.CreatePartition(100, 6);
    ASSERT_NE(partition, nullptr); // maxima 8 and 5
    const std::vector<Face> faces = Faces(mesh);
    // 5 triangles and 8 vertices are each exactly at a limit, which still counts as fitting.
    EXPECT_EQ(mesh.CreatePartition(100, 5), partition);
    EXPECT_EQ(mesh.CreatePartition(8, 1000), partition);
    EXPECT_EQ(Faces(mesh), faces);
    const ON_MeshPartition* rebuilt = mesh.CreatePartition(100, 4);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->m_partition_max_triangle_count, 3); // room for a quadrilateral is kept
    // `DestroyPartition` clears what `Partition()` returns.
    mesh.DestroyPartition();
    EXPECT_EQ(mesh.Partition(), nullptr);
}

// An empty mesh and a mesh with a repeated index are refused outright.
TEST(MeshPartition, RefusesWhatCannotBePartitionedAndLeavesTheMesh)
{
    EXPECT_EQ(ON_Mesh().CreatePartition(100, 100), nullptr);
    EXPECT_EQ(MakeMesh({{0, 0, 0}, {1, 0, 0}}, {Tri(0, 1, 1)}).CreatePartition(100, 100), nullptr);

    struct Case
    {
        int max_vertices, max_triangles;
    };
    // Zero or negative limits, one triangle per part and three vertices per part are all expected
    // to be refused. The faces and the 9 vertices stay as they were, and no partition is cached.
    for (const Case& c : {Case{0, 100}, Case{100, 0}, Case{-1, -1}, Case{100, 1}, Case{3, 100}})
    {
        ON_Mesh mesh = TriangulatedGrid();
        const std::vector<Face> faces = Faces(mesh);
        EXPECT_EQ(mesh.CreatePartition(c.max_vertices, c.max_triangles), nullptr)
            << c.max_vertices << " " << c.max_triangles;
        EXPECT_EQ(mesh.Partition(), nullptr);
        EXPECT_EQ(Faces(mesh), faces);
        EXPECT_EQ(mesh.VertexCount(), 9);
    }

    for (const Case& c : {Case{100, 100}, Case{100, 4}})
    {
        ON_Mesh invalid_face = TriangulatedGrid();
        // Index 50 is out of range for 9 vertices. The face is refused both for limits that fit
        // the mesh and for limits that would split it, and no renumbering happens.
        invalid_face.SetTriangle(3, 4, 5, 50);
        const std::vector<Face> faces = Faces(invalid_face);
        EXPECT_EQ(invalid_face.CreatePartition(c.max_vertices, c.max_triangles), nullptr);
        EXPECT_EQ(Faces(invalid_face), faces);
    }
}

// Unconverted, the grid has 4 quads. One part reports face range [0,4) but triangle_count 8. With
// a limit of 4 the first part holds two quads, counted as 4 triangles.
TEST(MeshPartition, CountsAQuadrilateralAsTwoTriangles)
{
    ON_Mesh grid = QuadGrid(3, 3);
    const ON_MeshPartition* whole = grid.CreatePartition(9, 8);
    ASSERT_NE(whole, nullptr);
    EXPECT_THAT(Parts(*whole), ElementsAre(Part{0, 9, 0, 4, 9, 8}));
    const ON_MeshPartition* split = grid.CreatePartition(9, 4);
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->m_part.Count(), 2);
    EXPECT_EQ(split->m_part[0].triangle_count, 4);
}
} // namespace
