/*
 * Checks `ON_Mesh::ConvertQuadsToTriangles`: which diagonal it splits along, a quad with a
 * collapsed side turned into one triangle in place, the order in which second triangles are
 * appended, how face normals and topology follow, and a false return for a face it cannot split.
 */
#include "opennurbs_mesh_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace MeshFixtures;
using ::testing::ElementsAre;

namespace
{
TEST(MeshConvertQuadsToTriangles, SplitsAlongTheShorterDiagonal)
{
    ON_Mesh square = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2, 3}});
    // Both diagonals of the unit square have length √2.
    EXPECT_TRUE(square.ConvertQuadsToTriangles()); // a tie: diagonal 0-2
    EXPECT_THAT(Faces(square), ElementsAre(Tri(0, 1, 2), Tri(0, 2, 3)));

    ON_Mesh kite = MakeMesh({{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {0, 1, 0}}, {{0, 1, 2, 3}});
    EXPECT_TRUE(kite.ConvertQuadsToTriangles()); // |13| = 2.2 < |02| = 3.2
    // Splitting along 1-3 gives (0,1,3) and (1,2,3).
    EXPECT_THAT(Faces(kite), ElementsAre(Tri(0, 1, 3), Tri(1, 2, 3)));
}

TEST(MeshConvertQuadsToTriangles, ACollapsedSideGivesOneTriangleInPlace)
{
    // Vertices 2 and 3 coincide, so side 2-3 is collapsed and the quad becomes `Tri(3, 0, 1)` in
    // place with no second triangle.
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}}, {{0, 1, 2, 3}});
    const ON_MeshTopology* top = &mesh.Topology();
    const int* map = top->m_topv_map.Array();
    EXPECT_TRUE(mesh.ConvertQuadsToTriangles());
    EXPECT_THAT(Faces(mesh), ElementsAre(Tri(3, 0, 1)));
    EXPECT_EQ(mesh.Topology().m_topv_map.Array(), map); // nothing appended: topology kept
}

// The grid has two quads, and face 2 is set to the triangle (0,1,3). Each quad's first triangle
// replaces it, and the second triangles follow the existing faces in quad order. Face normals and
// topology grow to five faces.
TEST(MeshConvertQuadsToTriangles, AppendsTheSecondTrianglesInQuadOrder)
{
    ON_Mesh grid = QuadGrid(2, 3);
    grid.SetTriangle(2, 0, 1, 3);
    grid.ComputeFaceNormals();
    grid.Topology();
    EXPECT_TRUE(grid.ConvertQuadsToTriangles());
    EXPECT_THAT(Faces(grid),
                ElementsAre(Tri(0, 1, 4), Tri(1, 2, 5), Tri(0, 1, 3), Tri(0, 4, 3), Tri(1, 5, 4)));
    ASSERT_EQ(grid.m_FN.Count(), 5);
    for (int fi = 0; fi < 5; ++fi)
        EXPECT_EQ(grid.m_FN[fi], ON_3fVector(0, 0, 1));
    EXPECT_TRUE(grid.Topology().IsValid()); // rebuilt for the new faces
    EXPECT_EQ(grid.Topology().TopFaceCount(), 5);
}

// Face 1 indexes vertex 9, which does not exist, so it stays as stored and the call returns false.
// Face 0 is still split, with its second triangle appended. Meshes with only triangles, or with no
// faces, report true.
TEST(MeshConvertQuadsToTriangles, ReportsFacesItCannotSplit)
{
    ON_Mesh mesh =
        MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2, 3}, {0, 1, 2, 9}});
    EXPECT_FALSE(mesh.ConvertQuadsToTriangles());
    EXPECT_THAT(Faces(mesh), ElementsAre(Tri(0, 1, 2), Face{0, 1, 2, 9}, Tri(0, 2, 3)));
    EXPECT_TRUE(OneTriangle().ConvertQuadsToTriangles());
    EXPECT_TRUE(ON_Mesh().ConvertQuadsToTriangles());
}
} // namespace
