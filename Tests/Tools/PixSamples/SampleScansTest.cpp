/*
 * Checks the meshes and point grids from SampleScans for several grid sides. DirectedEdges reduces
 * a mesh to counts of each directed face edge, and SignedVolume reduces it to the sum of its fan
 * triangles' triple products. From these, the box must be a closed, consistently outward quad mesh
 * enclosing 40 by 30 by 20, and the patch an open triangle sheet bordered by four times side
 * edges.
 */
#include "SampleScans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace
{
// How often each directed edge occurs in a mesh's faces.
std::map<std::pair<int, int>, int> DirectedEdges(const ON_Mesh& mesh)
{
    std::map<std::pair<int, int>, int> edges;
    for (int f = 0; f < mesh.m_F.Count(); ++f)
    {
        const ON_MeshFace& face = mesh.m_F[f];
        const int corners = face.IsQuad() ? 4 : 3;
        for (int c = 0; c < corners; ++c)
            ++edges[{face.vi[c], face.vi[(c + 1) % corners]}];
    }
    return edges;
}

// The volume enclosed by a mesh's faces, positive when they face outwards.
double SignedVolume(const ON_Mesh& mesh)
{
    double six_volumes = 0.0;
    for (int f = 0; f < mesh.m_F.Count(); ++f)
    {
        const ON_MeshFace& face = mesh.m_F[f];
        const ON_3dPoint a(mesh.m_V[face.vi[0]]);
        // Fans each face from corner 0: a triangle gives one triangle, and a quad gives two (0,1,2
        // and 0,2,3).
        for (int c = 1; c + 1 < (face.IsQuad() ? 4 : 3); ++c)
        {
            const ON_3dPoint b(mesh.m_V[face.vi[c]]);
            const ON_3dPoint d(mesh.m_V[face.vi[c + 1]]);
            // a · (b × d) is six times the signed volume of the tetrahedron from the origin to the
            // triangle; summed over a closed surface, these give six times the enclosed volume.
            six_volumes += a.x * (b.y * d.z - b.z * d.y) - a.y * (b.x * d.z - b.z * d.x) +
                           a.z * (b.x * d.y - b.y * d.x);
        }
    }
    return six_volumes / 6.0;
}

class SampleScansBySide : public ::testing::TestWithParam<int>
{
};

TEST_P(SampleScansBySide, BoxIsClosedTurnedOutwardsAndMadeOfQuadrilaterals)
{
    const int side = GetParam();
    const ON_ClassArray<ON_Mesh> meshes = SampleScans::BoxAndPatch(side);
    ASSERT_EQ(meshes.Count(), 2);
    const ON_Mesh& box = meshes[0];
    EXPECT_EQ(box.m_F.Count(), 6 * side * side);
    // Quads give E = 2F = 12s², so V = 2 + E − F = 6s² + 2, for example 8 when side is 1.
    EXPECT_EQ(box.m_V.Count(), 6 * side * side + 2) << "shared vertices: V - E + F = 2";
    for (int f = 0; f < box.m_F.Count(); ++f)
        ASSERT_TRUE(box.m_F[f].IsQuad());
    const auto edges = DirectedEdges(box);
    for (const auto& [edge, count] : edges)
    {
        // Each directed edge occurring once, with its reverse also present, means every edge joins
        // two faces turned the same way, so there are no holes and no flipped faces.
        ASSERT_EQ(count, 1);
        ASSERT_EQ(edges.count({edge.second, edge.first}), 1u);
    }
    // A positive 24000 shows the faces point outwards.
    EXPECT_NEAR(SignedVolume(box), 40.0 * 30.0 * 20.0, 1e-6);
}

TEST_P(SampleScansBySide, PatchIsAnOpenSheetOfTriangles)
{
    const int side = GetParam();
    const ON_ClassArray<ON_Mesh> meshes = SampleScans::BoxAndPatch(side);
    const ON_Mesh& patch = meshes[1];
    EXPECT_EQ(patch.m_F.Count(), 2 * side * side);
    EXPECT_EQ(patch.m_V.Count(), (side + 1) * (side + 1));
    int boundary = 0;
    const auto edges = DirectedEdges(patch);
    for (const auto& [edge, count] : edges)
    {
        ASSERT_EQ(count, 1);
        // An edge with no reverse belongs to only one triangle, so it lies on the border.
        boundary += edges.count({edge.second, edge.first}) == 0 ? 1 : 0;
    }
    // An s by s grid has s border edges along each of its four sides.
    EXPECT_EQ(boundary, 4 * side);
    for (int f = 0; f < patch.m_F.Count(); ++f)
        ASSERT_TRUE(patch.m_F[f].IsTriangle());
}

TEST_P(SampleScansBySide, GridsHoldSideBySideFinitePoints)
{
    const int side = GetParam();
    const LmrPixHeightField relief = SampleScans::Relief(side);
    EXPECT_EQ(relief.rows, side);
    EXPECT_EQ(relief.columns, side);
    ASSERT_EQ(relief.heights.Count(), side * side);
    for (int i = 0; i < relief.heights.Count(); ++i)
        ASSERT_TRUE(std::isfinite(relief.heights[i]));
    const ON_3dPointArray grid = SampleScans::CylinderGrid(side);
    ASSERT_EQ(grid.Count(), side * side);
    for (int i = 0; i < grid.Count(); ++i)
        EXPECT_NEAR(std::hypot(grid[i].x, grid[i].z), 30.0, 1e-9) << "on the cylinder";
}

INSTANTIATE_TEST_SUITE_P(Sides, SampleScansBySide, ::testing::Values(1, 2, 5));
} // namespace
