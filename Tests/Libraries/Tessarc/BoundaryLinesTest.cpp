#include "BoundaryLines.h"

#include "LmrMeshFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr double kTolerance = 1e-4;

// The bytes of every point, so that the signs of zeros count too.
std::vector<std::string> Bytes(const ON_ClassArray<ON_Polyline>& polylines)
{
    std::vector<std::string> bytes;
    for (int i = 0; i < polylines.Count(); ++i)
        bytes.emplace_back(reinterpret_cast<const char*>(polylines[i].Array()),
                           sizeof(ON_3dPoint) * polylines[i].UnsignedCount());
    return bytes;
}

// The lines run along the edges with one face side, in order, from their lower end; where the
// ends are paired, joining them that way gives what joining them by distance gives.
void ExpectJoinedAsByDistance(const ON_Mesh& mesh, bool paired)
{
    const ON_MeshTopology& topology = mesh.Topology();
    const BoundaryLines boundary(topology, kTolerance);
    std::vector<ON_Line> expected;
    for (int e = 0; e < topology.TopEdgeCount(); ++e)
        if (topology.m_tope[e].m_topf_count == 1)
            expected.push_back(topology.TopEdgeLine(e));
    const ON_SimpleArray<ON_Line>& lines = boundary.Lines();
    ASSERT_EQ(lines.UnsignedCount(), expected.size());
    EXPECT_EQ(std::memcmp(lines.Array(), expected.data(), sizeof(ON_Line) * expected.size()), 0);

    EXPECT_EQ(boundary.IsPaired(), paired);
    if (!boundary.IsPaired())
        return;
    ON_ClassArray<ON_Polyline> by_distance;
    ON_JoinLines(lines, kTolerance, by_distance);
    ON_ClassArray<ON_Polyline> by_pairs;
    ON_JoinPairedLines(lines, boundary.Partners(), kTolerance, by_pairs);
    EXPECT_EQ(Bytes(by_pairs), Bytes(by_distance));
}

// n x n quadrilaterals without every third one of every third row, so that the boundary has
// many loops; move(v, p) may change each vertex position first.
ON_Mesh GridWithHoles(int n, const std::function<void(int, ON_3dPoint&)>& move)
{
    ON_Mesh mesh = QuadGrid(n);
    for (int v = 0; v < mesh.VertexCount(); ++v)
    {
        ON_3dPoint p = mesh.m_V[v];
        move(v, p);
        mesh.m_V[v] = ON_3fPoint(p);
    }
    int kept = 0;
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
        if ((fi / n) % 3 != 1 || (fi % n) % 3 != 1)
            mesh.m_F[kept++] = mesh.m_F[fi];
    mesh.m_F.SetCount(kept);
    return mesh;
}

void Keep(int, ON_3dPoint&) {}

TEST(BoundaryLines, PairsTheEndsOfLoopsAsJoiningByDistanceWould)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    const struct
    {
        const char* name;
        std::function<void(int, ON_3dPoint&)> move;
    } cases[] = {
        {"plain grid", Keep},
        {"jittered", [&](int, ON_3dPoint& p) { p += ON_3dVector(jitter(random), jitter(random), jitter(random)); }},
        {"mirrored, with negative zeros", [](int, ON_3dPoint& p) { p = ON_3dPoint(-p.x, -p.y, -0.0); }},
        {"columns a little apart in x",
         [](int, ON_3dPoint& p) { p.x += p.y * (kTolerance / 64); }},
        {"far from the origin", [](int, ON_3dPoint& p) { p += ON_3dVector(1e7, -3e6, 5e5); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectJoinedAsByDistance(GridWithHoles(10, c.move), true);
    }
}

TEST(BoundaryLines, LeavesDoubtfulEndsToTheSearchByDistance)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char* name;
        ON_Mesh mesh;
    } cases[] = {
        // The corner notch and the middle hole of the 3 x 3 grid meet at (1, 1).
        {"two openings meeting at a corner",
         []
         {
             ON_Mesh mesh = QuadGrid(3);
             mesh.m_F.Remove(8);
             mesh.m_F.Remove(4);
             mesh.m_F.Remove(0);
             return mesh;
         }()},
        {"two boundary vertices within the tolerance",
         GridWithHoles(7, [](int v, ON_3dPoint& p) { if (v == 1) p = ON_3dPoint(0.0, kTolerance / 2, 0.0); })},
        {"two boundary vertices apart in z alone, within the tolerance",
         GridWithHoles(7, [](int v, ON_3dPoint& p) { if (v == 1) p = ON_3dPoint(0.0, 0.0, kTolerance / 2); })},
        {"a boundary vertex that is not a number",
         GridWithHoles(7, [&](int v, ON_3dPoint& p) { if (v == 2) p.x = nan; })},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectJoinedAsByDistance(c.mesh, false);
    }
}

// Many points at one x, which the search for near points must pass without comparing them all.
TEST(BoundaryLines, PairsALongColumnOfEqualX)
{
    ON_Mesh mesh;
    const int rows = 2000;
    for (int r = 0; r <= rows; ++r)
    {
        mesh.SetVertex(2 * r, ON_3fPoint(0.0f, float(r), 0.0f));
        mesh.SetVertex(2 * r + 1, ON_3fPoint(1.0f, float(r), 0.0f));
    }
    for (int r = 0; r < rows; ++r)
        mesh.SetQuad(r, 2 * r, 2 * r + 1, 2 * r + 3, 2 * r + 2);
    ExpectJoinedAsByDistance(mesh, true);
}

TEST(BoundaryLines, AClosedMeshHasNoLines)
{
    const ON_Mesh tetrahedron = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                  {Tri(0, 2, 1), Tri(0, 1, 3), Tri(1, 2, 3), Tri(0, 3, 2)});
    const BoundaryLines boundary(tetrahedron.Topology(), kTolerance);
    EXPECT_EQ(boundary.Lines().Count(), 0);
}
} // namespace
