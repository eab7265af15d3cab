/*
 * Tests how a mesh's topology groups mesh vertices by position, numbers the groups, edges and face
 * sides in a fixed order, and answers IsValid. Small helpers copy topology arrays into vectors so
 * that gmock matchers can compare them. Hand-built fixtures pin exact numberings. Reference
 * restates the numbering rules independently, and ExpectNumberingRules compares a built topology
 * against it on random, scattered and fan meshes. The remaining tests check when IsValid reuses
 * its kept answer and when it checks again: after in-place edits, after arrays move to new
 * storage, and after any single byte changes.
 */
#include "opennurbs_mesh_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

using namespace MeshFixtures;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace
{
// Copies count ints from values into a vector. A null pointer gives an empty vector whatever the
// count, so a group without edges (null m_topei, count 0) compares as empty.
std::vector<int> List(const int* values, int count)
{
    return values == nullptr ? std::vector<int>() : std::vector<int>(values, values + count);
}

// One entry per mesh vertex: the index of the top vertex (position group) it falls in.
std::vector<int> Map(const ON_MeshTopology& top)
{
    return List(top.m_topv_map.Array(), top.m_topv_map.Count());
}

std::vector<int> VertexEdges(const ON_MeshTopology& top, int tv)
{
    return List(top.m_topv[tv].m_topei, top.m_topv[tv].m_tope_count);
}

std::vector<int> MeshVertices(const ON_MeshTopology& top, int tv)
{
    return List(top.m_topv[tv].m_vi, top.m_topv[tv].m_v_count);
}

// Each edge's two top vertex ends, in edge order. Each edge is stored lower end first.
std::vector<std::pair<int, int>> EdgeEnds(const ON_MeshTopology& top)
{
    std::vector<std::pair<int, int>> ends;
    for (int e = 0; e < top.TopEdgeCount(); ++e)
        ends.emplace_back(top.m_tope[e].m_topvi[0], top.m_tope[e].m_topvi[1]);
    return ends;
}

std::vector<int> EdgeFaces(const ON_MeshTopology& top, int e)
{
    return List(top.m_tope[e].m_topfi, top.m_tope[e].m_topf_count);
}

// Always reads four entries, so a triangle's fourth entry repeats the edge of its third side, as
// in (0, 1, 2, 2) below.
std::vector<int> FaceEdges(const ON_MeshTopology& top, int fi)
{
    return List(top.m_topf[fi].m_topei, 4);
}

// Side j runs from corner (j+3)%4 to corner j. Its flag is 1 when that start lies in a higher
// group than the end, as ExpectNumberingRules checks.
std::vector<int> FaceReversals(const ON_MeshTopology& top, int fi)
{
    const char* reve = top.m_topf[fi].m_reve;
    return {reve[0], reve[1], reve[2], reve[3]};
}

using Ends = std::vector<std::pair<int, int>>;

TEST(MeshTopology, OneTriangleIsNumberedByPosition)
{
    const ON_Mesh mesh = OneTriangle();
    const ON_MeshTopology& top = mesh.Topology();
    ASSERT_TRUE(top.IsValid());
    EXPECT_EQ(top.m_mesh, &mesh);
    EXPECT_THAT(Map(top), ElementsAre(0, 2, 1)); // A, C, B
    EXPECT_EQ(EdgeEnds(top), (Ends{{0, 1}, {0, 2}, {1, 2}}));
    for (int e = 0; e < 3; ++e)
        EXPECT_THAT(EdgeFaces(top, e), ElementsAre(0));
    EXPECT_THAT(VertexEdges(top, 0), ElementsAre(0, 1));
    EXPECT_THAT(VertexEdges(top, 1), ElementsAre(0, 2));
    EXPECT_THAT(VertexEdges(top, 2), ElementsAre(1, 2));
    EXPECT_THAT(FaceEdges(top, 0), ElementsAre(0, 1, 2, 2));
    // Worked trace with map A→0, B→2, C→1: side 0 runs from corner 3 (C, group 1) to A (group 0),
    // so edge {0,1} is reversed. Side 1 runs A→B, edge {0,2}, forward. Side 2 runs B→C, edge
    // {1,2}, reversed.
    EXPECT_THAT(FaceReversals(top, 0), ElementsAre(1, 0, 1, 0));
    EXPECT_TRUE(top.m_topf[0].IsTriangle());
    EXPECT_EQ(top.TopVertexPoint(1), ON_3fPoint(0, 1, 0));
}

TEST(MeshTopology, SquareOfTwoTriangles)
{
    const ON_Mesh mesh = SquareOfTwoTriangles();
    const ON_MeshTopology& top = mesh.Topology();
    ASSERT_TRUE(top.IsValid());
    EXPECT_THAT(Map(top), ElementsAre(0, 2, 3, 1));
    EXPECT_EQ(EdgeEnds(top), (Ends{{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}}));
    EXPECT_THAT(EdgeFaces(top, 0), ElementsAre(1));
    EXPECT_THAT(EdgeFaces(top, 1), ElementsAre(0));
    // Edge 2 is the shared diagonal, the only edge listing both faces.
    EXPECT_THAT(EdgeFaces(top, 2), ElementsAre(0, 1));
    EXPECT_THAT(EdgeFaces(top, 3), ElementsAre(1));
    EXPECT_THAT(EdgeFaces(top, 4), ElementsAre(0));
    EXPECT_THAT(VertexEdges(top, 0), ElementsAre(0, 1, 2));
    EXPECT_THAT(VertexEdges(top, 1), ElementsAre(0, 3));
    EXPECT_THAT(VertexEdges(top, 2), ElementsAre(1, 4));
    EXPECT_THAT(VertexEdges(top, 3), ElementsAre(2, 3, 4));
    EXPECT_THAT(FaceEdges(top, 0), ElementsAre(2, 1, 4, 4));
    EXPECT_THAT(FaceReversals(top, 0), ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(FaceEdges(top, 1), ElementsAre(0, 2, 3, 3));
    EXPECT_THAT(FaceReversals(top, 1), ElementsAre(1, 0, 1, 0));
}

TEST(MeshTopology, TopEdgeFindsEitherOrder)
{
    const ON_Mesh mesh = SquareOfTwoTriangles();
    const ON_MeshTopology& top = mesh.Topology();
    // Takes two top vertex indices in either order. Gives -1 when no edge joins them, when both
    // are the same, or when one is out of range.
    EXPECT_EQ(top.TopEdge(2, 0), 1);
    EXPECT_EQ(top.TopEdge(0, 2), 1);
    EXPECT_EQ(top.TopEdge(3, 2), 4);
    EXPECT_EQ(top.TopEdge(1, 2), -1);
    EXPECT_EQ(top.TopEdge(3, 3), -1);
    EXPECT_EQ(top.TopEdge(0, 9), -1);
}

TEST(MeshTopology, TopEdgeLineRunsFromTheLowerEnd)
{
    const ON_Mesh mesh = OneTriangle();
    const ON_MeshTopology& top = mesh.Topology();
    // The line always starts at the edge's lower-numbered end. Edge indices outside the edge range
    // give unset points at both ends.
    const ON_Line line = top.TopEdgeLine(2); // C -> B
    EXPECT_EQ(line.from, ON_3dPoint(0, 1, 0));
    EXPECT_EQ(line.to, ON_3dPoint(1, 0, 0));
    for (int e : {-1, 3})
    {
        EXPECT_EQ(top.TopEdgeLine(e).from, ON_3dPoint::UnsetPoint);
        EXPECT_EQ(top.TopEdgeLine(e).to, ON_3dPoint::UnsetPoint);
    }
}

TEST(MeshTopology, GridOfTwoQuadrilaterals)
{
    const ON_Mesh mesh = QuadGrid(2, 3);
    const ON_MeshTopology& top = mesh.Topology();
    ASSERT_TRUE(top.IsValid());
    EXPECT_THAT(Map(top), ElementsAre(0, 2, 4, 1, 3, 5));
    // Seven edges, matching the count formula used on the large grid below: 1*3 + 2*2.
    EXPECT_EQ(EdgeEnds(top), (Ends{{0, 1}, {0, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 5}, {4, 5}}));
    EXPECT_THAT(EdgeFaces(top, 3), ElementsAre(0, 1));
    EXPECT_THAT(FaceEdges(top, 0), ElementsAre(0, 1, 3, 2));
    EXPECT_THAT(FaceReversals(top, 0), ElementsAre(1, 0, 0, 1));
    EXPECT_THAT(FaceEdges(top, 1), ElementsAre(3, 4, 6, 5));
    EXPECT_THAT(FaceReversals(top, 1), ElementsAre(1, 0, 0, 1));
    EXPECT_TRUE(top.m_topf[0].IsQuad());
    int topvi[4] = {};
    EXPECT_TRUE(top.GetTopFaceVertices(1, topvi));
    // Corners of face 1 as top vertex indices, in the face's corner order.
    EXPECT_THAT(topvi, ElementsAre(2, 4, 5, 3));
}

TEST(MeshTopology, GroupsVerticesThatShareAPosition)
{
    // Vertices 0 and 3 share (0,0,0), and 2 and 4 share (1,1,0). In dictionary order the groups
    // are (0,0,0)=[0,3], (0,1,0)=[5], (1,0,0)=[1], (1,1,0)=[2,4]. Each group lists its mesh
    // vertices ascending.
    const ON_Mesh mesh =
        MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                 {Tri(0, 1, 2), Tri(3, 4, 5)});
    const ON_MeshTopology& top = mesh.Topology();
    ASSERT_TRUE(top.IsValid());
    ASSERT_EQ(top.TopVertexCount(), 4);
    EXPECT_THAT(MeshVertices(top, 0), ElementsAre(0, 3));
    EXPECT_THAT(MeshVertices(top, 1), ElementsAre(5));
    EXPECT_THAT(MeshVertices(top, 2), ElementsAre(1));
    EXPECT_THAT(MeshVertices(top, 3), ElementsAre(2, 4));
    EXPECT_EQ(EdgeEnds(top), (Ends{{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}}));
    // Edge {0,3} joins the two shared positions, so both triangles' diagonal sides meet on it.
    EXPECT_THAT(EdgeFaces(top, 2), ElementsAre(0, 1));
}

TEST(MeshTopology, NegativeZeroIsZeroAndNaNIsAloneAtTheEnd)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ON_Mesh mesh;
    mesh.SetVertex(0, ON_3fPoint(nan, 0, 0));
    mesh.SetVertex(1, ON_3fPoint(0, 0, 0));
    // -0 equals 0, so vertices 1 and 2 share group 1. Vertex 4 at x=-1 is lowest. Each NaN vertex
    // is alone in its own group, after all the others, in index order.
    mesh.SetVertex(2, ON_3fPoint(-0.0f, 0, -0.0f));
    mesh.SetVertex(3, ON_3fPoint(nan, 0, 0));
    mesh.SetVertex(4, ON_3fPoint(-1, 0, 0));
    const ON_MeshTopology& top = mesh.Topology();
    ASSERT_EQ(top.TopVertexCount(), 4);
    EXPECT_THAT(MeshVertices(top, 0), ElementsAre(4));
    EXPECT_THAT(MeshVertices(top, 1), ElementsAre(1, 2));
    EXPECT_THAT(MeshVertices(top, 2), ElementsAre(0));
    EXPECT_THAT(MeshVertices(top, 3), ElementsAre(3));
}

TEST(MeshTopology, UnusedVerticesHaveGroupsWithoutEdges)
{
    ON_Mesh mesh = OneTriangle();
    mesh.SetVertex(3, ON_3dPoint(5, 5, 5));
    const ON_MeshTopology& top = mesh.Topology();
    EXPECT_TRUE(top.IsValid());
    ASSERT_EQ(top.TopVertexCount(), 4);
    // Vertex 3 is on no face: it still gets a group, with no edges and a null edge list.
    EXPECT_EQ(top.m_topv[3].m_tope_count, 0);
    EXPECT_EQ(top.m_topv[3].m_topei, nullptr);
}

TEST(MeshTopology, FacesWithCoincidentCornersAreBad)
{
    // Corners 2 and 3 of the quadrilateral share a position; the face is index-valid.
    const ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}}, {{0, 1, 2, 3}});
    EXPECT_TRUE(mesh.IsValid());
    const ON_MeshTopology& top = mesh.Topology();
    EXPECT_FALSE(top.m_topf[0].IsValid());
    EXPECT_FALSE(top.m_topf[0].IsTriangle());
    EXPECT_FALSE(top.m_topf[0].IsQuad());
    // A bad face has every side's edge and direction flag zeroed.
    EXPECT_THAT(FaceEdges(top, 0), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(FaceReversals(top, 0), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(top.TopEdgeCount(), 3); // its three other sides still make edges
    EXPECT_THAT(EdgeFaces(top, 2), ElementsAre(0));
    EXPECT_FALSE(top.IsValid());
}

TEST(MeshTopology, IndexInvalidFacesAddNoSides)
{
    const ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                                  {Tri(0, 1, 2), Tri(1, 3, 9), Tri(1, 1, 3), {0, 1, 2, 0}});
    const ON_MeshTopology& top = mesh.Topology();
    EXPECT_EQ(top.TopEdgeCount(), 3);
    EXPECT_EQ(top.TopFaceCount(), 4);
    for (int fi = 1; fi < 4; ++fi)
        EXPECT_THAT(FaceEdges(top, fi), ElementsAre(0, 0, 0, 0));
    EXPECT_TRUE(top.IsValid());
    int topvi[4] = {7, 7, 7, 7};
    EXPECT_TRUE(top.GetTopFaceVertices(1, topvi));
    // Vertex 1 (1,0,0) is in group 2 and vertex 3 (1,1,0) in group 3. Corners naming no vertex
    // come back as -1.
    EXPECT_THAT(topvi, ElementsAre(2, 3, -1, -1));
    // An out-of-range face index still returns true and leaves the output untouched.
    EXPECT_TRUE(top.GetTopFaceVertices(4, topvi)); // out of range: left as it was
    EXPECT_THAT(topvi, ElementsAre(2, 3, -1, -1));
}

TEST(MeshTopology, EmptyMeshesHaveNoValidTopology)
{
    ON_Mesh mesh;
    // With no vertices there are no groups, and the topology is not valid.
    EXPECT_FALSE(mesh.Topology().IsValid());
    EXPECT_EQ(mesh.Topology().TopVertexCount(), 0);
    mesh = OneTriangle(); // the next request builds
    EXPECT_TRUE(mesh.Topology().IsValid());

    // Vertices without faces give a valid topology with zero edges.
    const ON_Mesh vertices_only = MakeMesh({{0, 0, 0}, {1, 0, 0}}, {});
    EXPECT_TRUE(vertices_only.Topology().IsValid());
    EXPECT_EQ(vertices_only.Topology().TopEdgeCount(), 0);
}

TEST(MeshTopology, IsBuiltOnceAndKeptUntilDestroyed)
{
    ON_Mesh mesh = OneTriangle();
    const ON_MeshTopology& top = mesh.Topology();
    const int* map = top.m_topv_map.Array();
    mesh.SetVertex(0, ON_3dPoint(2, 2, 2)); // a live topology is not touched by vertex writes
    mesh.SetTriangle(0, 0, 2, 1);
    // Same storage pointer: edits did not rebuild the kept topology.
    EXPECT_EQ(mesh.Topology().m_topv_map.Array(), map);
    EXPECT_FALSE(mesh.Topology().IsValid()); // stale: faces no longer match
    mesh.DestroyTopology();
    // After rebuilding, vertex 0 sits at (2,2,2) and sorts last (group 2). C at (0,1,0) becomes
    // group 0 and B at (1,0,0) group 1.
    EXPECT_THAT(Map(mesh.Topology()), ElementsAre(2, 1, 0));
    EXPECT_TRUE(mesh.Topology().IsValid());
}

TEST(MeshTopology, DetectsVerticesMovedApartWithinAGroup)
{
    ON_Mesh mesh =
        MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, {Tri(0, 1, 2), Tri(3, 1, 2)});
    ASSERT_TRUE(mesh.Topology().IsValid());
    // Vertex 3 leaves vertex 0's position while still counted in its group.
    mesh.m_V[3].z = 1;
    EXPECT_FALSE(mesh.Topology().IsValid());
}

// A checked topology answers again without a check only while the mesh holds the same bytes.
// Each edit below is made in place on the mesh of a valid, checked topology; the answer is the
// one the whole check gives on the edited mesh, and undoing the edit makes it valid again.
TEST(MeshTopology, IsValidChecksAgainAfterInPlaceEdits)
{
    // Two triangles on their own vertices; vertices 0 and 3 share a position.
    const ON_Mesh original = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, 1, 0}},
                                      {Tri(0, 1, 2), Tri(3, 4, 1)});
    // Each case names an edit, applies it to the mesh in place, and gives the answer the whole
    // check must give afterwards.
    const struct
    {
        const char* edit;
        std::function<void(ON_Mesh&)> apply;
        bool valid;
    } cases[] = {
        {"vertex moved off its group's position", [](ON_Mesh& m) { m.m_V[3].z = 1; }, false},
        {"vertex alone at its position moved", [](ON_Mesh& m) { m.m_V[4].z = 1; }, true},
        {"zero of a shared position negated", [](ON_Mesh& m) { m.m_V[3].x = -0.0f; }, true},
        {"face index changed", [](ON_Mesh& m) { m.m_F[1].vi[1] = 2; }, false},
        {"face index moved to a vertex at the same position",
         [](ON_Mesh& m) { m.m_F[1].vi[0] = 0; }, true},
        {"face corners rotated", [](ON_Mesh& m) { m.SetTriangle(1, 4, 1, 3); }, false},
        {"face appended", [](ON_Mesh& m) { m.SetTriangle(2, 0, 1, 4); }, false},
        {"vertex appended", [](ON_Mesh& m) { m.SetVertex(5, ON_3dPoint(2, 2, 2)); }, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.edit);
        ON_Mesh mesh = original;
        const ON_MeshTopology& top = mesh.Topology();
        ASSERT_TRUE(top.IsValid());
        // Copy of the mesh arrays, used to undo the edit afterwards.
        const ON_Mesh kept = mesh;
        c.apply(mesh);
        EXPECT_EQ(top.IsValid(), c.valid);
        EXPECT_EQ(top.IsValid(), c.valid); // and again, from what it kept
        // Restoring both arrays brings back the bytes the topology was built from.
        mesh.m_V = kept.m_V;
        mesh.m_F = kept.m_F;
        EXPECT_TRUE(top.IsValid());
    }
}

TEST(MeshTopology, IsValidKeepsItsAnswerForAnInvalidTopology)
{
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}}, {{0, 1, 2, 3}});
    const ON_MeshTopology& top = mesh.Topology();
    EXPECT_FALSE(top.IsValid());
    EXPECT_FALSE(top.IsValid());
    // The test expects false here too, once the kept answer was false.
    mesh.m_V[3] = ON_3fPoint(0, 1, 0); // corners apart again: the sides now match other edges
    EXPECT_FALSE(top.IsValid());
}

TEST(MeshTopology, IsValidChecksAgainWhenTheMeshArraysMove)
{
    ON_Mesh mesh = QuadGrid(6, 7);
    const ON_MeshTopology& top = mesh.Topology();
    ASSERT_TRUE(top.IsValid());
    // The copy has its own storage. Only its first face is changed, then it replaces the mesh's
    // face array.
    ON_SimpleArray<ON_MeshFace> faces = mesh.m_F;
    ON_MeshFace* first = faces.Array();
    ASSERT_NE(first, nullptr);
    first->vi[0] = first->vi[2]; // same count and bytes elsewhere, new storage
    mesh.m_F = std::move(faces);
    EXPECT_FALSE(top.IsValid());
}

// Every byte of the mesh's vertices and faces counts: on a grid with two vertices at each
// position, whose arrays are long enough for every path of the hash, changing any one byte makes
// the kept topology invalid, and restoring it makes it valid again.
TEST(MeshTopology, IsValidChecksAgainAfterAnyByteChanges)
{
    ON_Mesh mesh = QuadGrid(9, 10);
    const auto once = mesh.m_V;
    // Appends a second copy of every vertex, so each grid position has two mesh vertices, and the
    // faces use only the first copies.
    mesh.m_V.Append(once.Count(), once.Array());
    const ON_MeshTopology& top = mesh.Topology();
    ASSERT_TRUE(top.IsValid());
    const struct
    {
        const char* array;
        unsigned char* bytes;
        std::size_t size;
    } arrays[] = {
        {"vertices", reinterpret_cast<unsigned char*>(mesh.m_V.Array()),
         sizeof(ON_3fPoint) * mesh.m_V.UnsignedCount()},
        {"faces", reinterpret_cast<unsigned char*>(mesh.m_F.Array()),
         sizeof(ON_MeshFace) * mesh.m_F.UnsignedCount()},
    };
    for (const auto& a : arrays)
        for (std::size_t i = 0; i < a.size; ++i)
        {
            SCOPED_TRACE(testing::Message() << a.array << ", byte " << i);
            // Flipping the lowest bit of a byte changes one value, and flipping it back restores
            // the exact bytes.
            a.bytes[i] ^= 1;
            EXPECT_FALSE(top.IsValid());
            a.bytes[i] ^= 1;
            EXPECT_TRUE(top.IsValid());
        }
}

// A topology answers IsValid from what its build kept: the answer of the whole check, which it
// gives once the same bytes lie in new storage.
TEST(MeshTopology, BuildKeepsTheAnswerOfTheWholeCheck)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ON_Mesh empty;
    ON_Mesh non_manifold = SquareOfTwoTriangles();
    non_manifold.SetVertex(4, ON_3dPoint(0.5, 0.5, 1));
    non_manifold.SetTriangle(2, 0, 2, 4); // a third face on the diagonal
    ON_Mesh grid_with_nan = QuadGrid(4, 5);
    // One grid vertex gets a NaN coordinate, which puts it alone in a group.
    grid_with_nan.m_V[7].y = static_cast<float>(nan);
    const struct
    {
        const char* name;
        const ON_Mesh& mesh;
        bool valid;
    } cases[] = {
        {"empty", empty, false},
        {"vertices only", MakeMesh({{0, 0, 0}, {1, 0, 0}}, {}), true},
        {"one triangle", OneTriangle(), true},
        {"grid", QuadGrid(6, 7), true},
        {"shared positions",
         MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                  {Tri(0, 1, 2), Tri(3, 4, 5)}),
         true},
        {"shared position with zeros of both signs",
         MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-0.0, 0, -0.0}, {1, 1, 0}},
                  {Tri(0, 1, 2), Tri(3, 4, 1)}),
         true},
        {"vertices with NaN coordinates", grid_with_nan, true},
        {"two faces on their own NaN vertices",
         MakeMesh({{0, 0, 0}, {nan, 0, 0}, {0, 1, 0}, {nan, 0, 0}}, {Tri(0, 1, 2), Tri(0, 3, 2)}),
         true},
        {"index-invalid faces",
         MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                  {Tri(0, 1, 2), Tri(1, 3, 9), Tri(1, 1, 3), {0, 1, 2, 0}, {-1, 0, 1, 2}}),
         true},
        {"index-invalid faces only", MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {Tri(0, 1, 7)}),
         false},
        {"non-manifold edge", non_manifold, true},
        {"quadrilateral with corners 2 and 3 at one position",
         MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}}, {{0, 1, 2, 3}}), false},
        {"degenerate face with its sides on edge 0 only",
         MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 1, 0}},
                  {Tri(0, 1, 2), {0, 2, 3, 4}}),
         true},
        {"degenerate face with its sides on edge 0 and another",
         MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, {Tri(0, 1, 2), {0, 1, 3, 2}}),
         false},
        {"faces with fewer than three edges",
         MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {{0, 1, 2, 3}}), false},
        {"every vertex at one position",
         MakeMesh({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {Tri(0, 1, 2)}), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ON_Mesh mesh = c.mesh;
        EXPECT_EQ(mesh.Topology().IsValid(), c.valid);
        // Moving the vertices into new storage with the same bytes makes IsValid check again, and
        // the answer must not change.
        ON_3fPointArray moved(mesh.m_V);
        mesh.m_V = std::move(moved);
        EXPECT_EQ(mesh.Topology().IsValid(), c.valid);
    }
}

TEST(MeshTopology, FaceWithTwoSidesOnOneEdgeIsListedTwice)
{
    // Corners 0 and 2 share a position, so do 1 and 3: all four sides join the same two groups.
    const ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {{0, 1, 2, 3}});
    const ON_MeshTopology& top = mesh.Topology();
    ASSERT_EQ(top.TopEdgeCount(), 1);
    EXPECT_THAT(EdgeFaces(top, 0), ElementsAre(0, 0, 0, 0));
    EXPECT_FALSE(top.m_topf[0].IsValid());
    EXPECT_FALSE(top.IsValid());
}

// The numbering rules restated directly: groups in dictionary order (a vertex with a NaN
// coordinate alone, after all others), edges in order of their ends, lists ascending.
struct Expected
{
    // Top vertex index of each mesh vertex.
    std::vector<int> map;
    // Mesh vertices of each group, ascending.
    std::vector<std::vector<int>> groups;
    // Edge ends, lower group first, in ascending pair order.
    std::vector<std::pair<int, int>> edges;
    // Faces of each edge, one entry per side, in face order.
    std::vector<std::vector<int>> edge_faces;
};

// Builds the expected numbering by brute force: sort vertices, cut groups at each change of
// position, then collect face sides in an ordered map.
Expected Reference(const ON_Mesh& mesh)
{
    Expected x;
    auto has_nan = [&](int v)
    { return std::isnan(mesh.m_V[v].x) || std::isnan(mesh.m_V[v].y) || std::isnan(mesh.m_V[v].z); };
    std::vector<int> order(static_cast<std::size_t>(mesh.VertexCount()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b)
                     {
                         // Any vertex with a NaN goes after every vertex without one. Two NaN
                         // vertices compare equal, so the stable sort keeps them in index order.
                         if (has_nan(a) || has_nan(b))
                             return !has_nan(a) && has_nan(b);
                         const ON_3fPoint& p = mesh.m_V[a];
                         const ON_3fPoint& q = mesh.m_V[b];
                         // Tuple comparison uses float <, so -0 and 0 compare equal and keep index
                         // order.
                         return std::make_tuple(p.x, p.y, p.z) < std::make_tuple(q.x, q.y, q.z);
                     });
    x.map.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        // A NaN vertex compares unequal even to itself, so each one starts a new group.
        if (i == 0 || mesh.m_V[order[i]] != mesh.m_V[order[i - 1]])
            x.groups.emplace_back();
        x.groups.back().push_back(order[i]);
        x.map[order[i]] = static_cast<int>(x.groups.size()) - 1;
    }
    std::map<std::pair<int, int>, std::vector<int>> sides;
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
    {
        const ON_MeshFace& f = mesh.m_F[fi];
        // Faces that fail the index check add no sides, matching the built topology.
        if (!f.IsValid(mesh.VertexCount()))
            continue;
        for (int j = 0; j < 4; ++j)
        {
            const int a = x.map[f.vi[(j + 3) % 4]];
            const int b = x.map[f.vi[j]];
            // Sides whose ends share a group make no edge. This includes a triangle's fourth side,
            // where the repeated index gives a == b.
            if (a != b)
                sides[{std::min(a, b), std::max(a, b)}].push_back(fi);
        }
    }
    // The std::map orders edges by their end pair. Each face list is ascending because faces are
    // visited in order.
    for (const auto& entry : sides)
    {
        x.edges.push_back(entry.first);
        x.edge_faces.push_back(entry.second);
    }
    return x;
}

void ExpectNumberingRules(const ON_Mesh& mesh)
{
    const Expected x = Reference(mesh);
    const ON_MeshTopology& top = mesh.Topology();
    ASSERT_EQ(Map(top), x.map);
    ASSERT_EQ(top.TopVertexCount(), static_cast<int>(x.groups.size()));
    for (int tv = 0; tv < top.TopVertexCount(); ++tv)
        ASSERT_EQ(MeshVertices(top, tv), x.groups[tv]);
    ASSERT_EQ(EdgeEnds(top), x.edges);
    for (int e = 0; e < top.TopEdgeCount(); ++e)
        ASSERT_EQ(EdgeFaces(top, e), x.edge_faces[e]);
    // Edges at a vertex: every edge with that end, ascending.
    std::vector<std::vector<int>> vertex_edges(x.groups.size());
    for (int e = 0; e < top.TopEdgeCount(); ++e)
    {
        vertex_edges[x.edges[e].first].push_back(e);
        vertex_edges[x.edges[e].second].push_back(e);
    }
    for (int tv = 0; tv < top.TopVertexCount(); ++tv)
        ASSERT_EQ(VertexEdges(top, tv), vertex_edges[tv]);
    // Boundary edges: those with one face side.
    std::vector<int> boundary;
    for (int e = 0; e < top.TopEdgeCount(); ++e)
        if (x.edge_faces[e].size() == 1)
            boundary.push_back(e);
    ON_SimpleArray<int> listed;
    top.GetBoundaryEdges(listed);
    ASSERT_EQ(std::vector<int>(listed.Array(), listed.Array() + listed.Count()), boundary);
    ASSERT_EQ(top.BoundaryEdgeCount(), static_cast<int>(boundary.size()));
    // Good faces name the edge of each side and its direction; bad ones are all zeros.
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
    {
        const ON_MeshTopologyFace& f = top.m_topf[fi];
        if (!f.IsValid())
        {
            ASSERT_THAT(FaceEdges(top, fi), ElementsAre(0, 0, 0, 0));
            ASSERT_THAT(FaceReversals(top, fi), ElementsAre(0, 0, 0, 0));
            continue;
        }
        // A triangle's fourth side joins two equal indices, so only three sides are checked.
        const int sides = mesh.m_F[fi].IsTriangle() ? 3 : 4;
        for (int j = 0; j < sides; ++j)
        {
            const int a = x.map[mesh.m_F[fi].vi[(j + 3) % 4]];
            const int b = x.map[mesh.m_F[fi].vi[j]];
            ASSERT_EQ(x.edges[f.m_topei[j]], std::make_pair(std::min(a, b), std::max(a, b)));
            ASSERT_EQ(f.m_reve[j], a > b ? 1 : 0);
        }
    }
}

// Faces on random vertices of the mesh, every triangle_every-th a triangle, the others
// quadrilaterals.
void AddRandomFaces(std::mt19937& random, ON_Mesh& mesh, int face_count, int triangle_every)
{
    // Indices may repeat, so some faces come out index-invalid or degenerate. The mesh needs at
    // least one vertex.
    std::uniform_int_distribution<int> vertex(0, mesh.VertexCount() - 1);
    for (int fi = 0; fi < face_count; ++fi)
    {
        const int a = vertex(random), b = vertex(random), c = vertex(random);
        if (fi % triangle_every == 0)
            mesh.SetTriangle(fi, a, b, c);
        else
            mesh.SetQuad(fi, a, b, c, vertex(random));
    }
}

ON_Mesh RandomMesh(std::mt19937& random, int vertex_count, int face_count)
{
    // Few distinct coordinates, so that positions repeat, with -0 among them.
    const float coordinates[] = {-1.5f, -0.0f, 0.0f, 0.25f, 2.0f, 1e30f};
    std::uniform_int_distribution<int> coordinate(0, 5);
    ON_Mesh mesh;
    for (int v = 0; v < vertex_count; ++v)
        mesh.SetVertex(v,
                       ON_3fPoint(coordinates[coordinate(random)], coordinates[coordinate(random)],
                                  coordinates[coordinate(random)]));
    AddRandomFaces(random, mesh, face_count, 3);
    return mesh;
}

TEST(MeshTopology, FollowsTheNumberingRulesOnRandomMeshes)
{
    std::mt19937 random(7);
    for (const auto& size : {std::pair<int, int>{10, 8}, {300, 400}, {5000, 3000}})
        ExpectNumberingRules(RandomMesh(random, size.first, size.second));
}

// Coordinates of every float magnitude and sign, or from a few values when `few` is set for
// that coordinate, so that many vertices share x, or x and y, and the sort must look further;
// with copied positions (some with the signs of their zeros flipped), NaNs and infinities.
ON_Mesh ScatteredMesh(std::mt19937& random, int vertex_count, std::array<bool, 3> few)
{
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_int_distribution<int> pick(0, 19);
    const float special[] = {0.0f, -0.0f, std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    ON_Mesh mesh;
    for (int v = 0; v < vertex_count; ++v)
    {
        // Draws from 0 to 19: 0 to 2 copy an earlier vertex, where 0 also flips the sign of its
        // zero coordinates, and 3 uses special values. At v == 0 nothing can be copied, so the
        // draw falls through to new coordinates.
        const int kind = pick(random);
        if (v > 0 && kind < 3)
        {
            ON_3fPoint p = mesh.m_V[std::uniform_int_distribution<int>(0, v - 1)(random)];
            for (int c = 0; c < 3; ++c)
                if (p[c] == 0.0f && kind == 0)
                    p[c] = -p[c];
            mesh.SetVertex(v, p);
            continue;
        }
        ON_3fPoint p;
        for (int c = 0; c < 3; ++c)
        {
            // pick % 4 - 1.5 gives one of -1.5, -0.5, 0.5 or 1.5.
            float f = few[c] ? static_cast<float>(pick(random) % 4) - 1.5f : 0.0f;
            if (!few[c])
                do
                {
                    const std::uint32_t u = bits(random);
                    std::memcpy(&f, &u, sizeof f);
                } while (std::isnan(f));
            if (kind == 3)
                f = special[pick(random) % 5];
            p[c] = f;
        }
        mesh.SetVertex(v, p);
    }
    // Every second face is a triangle, one face per vertex.
    AddRandomFaces(random, mesh, vertex_count, 2);
    return mesh;
}

TEST(MeshTopology, FollowsTheNumberingRulesOnScatteredPositions)
{
    // Sizes on both sides of the switch from comparison to radix sort, for the vertices as a
    // whole and for a run of vertices sharing x.
    struct Case
    {
        int vertex_count;
        std::array<bool, 3> few;
    };
    const Case cases[] = {{40, {false, false, false}},
                          {3000, {false, false, false}},
                          {6000, {true, false, false}},
                          {2500, {true, true, false}},
                          {500, {true, true, true}}};
    std::mt19937 random(11);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.vertex_count);
        ExpectNumberingRules(ScatteredMesh(random, c.vertex_count, c.few));
    }
}

TEST(MeshTopology, FollowsTheNumberingRulesAroundVerticesOfHighDegree)
{
    // A fan of 200 triangles round the origin, the lowest position, so that every side at the
    // centre lies in its bucket; each triangle on vertices of its own.
    ON_Mesh fan;
    for (int i = 0; i < 200; ++i)
    {
        // Triangle i's end angle b is computed exactly as triangle i+1's start angle a, so
        // neighbouring triangles place their rim vertices at the same position.
        const double a = 2 * ON_PI * i / 200, b = 2 * ON_PI * (i + 1) / 200;
        const int v = fan.VertexCount();
        fan.SetVertex(v, ON_3dPoint(0, 0, 0));
        fan.SetVertex(v + 1, ON_3dPoint(2 + std::cos(a), 2 + std::sin(a), 1));
        fan.SetVertex(v + 2, ON_3dPoint(2 + std::cos(b), 2 + std::sin(b), 1));
        fan.SetTriangle(i, v, v + 1, v + 2);
    }
    ExpectNumberingRules(fan);
    // Every centre vertex sits at (0,0,0), the lowest position, so all 200 fall in top vertex 0.
    // The test expects 200 edges there.
    EXPECT_EQ(fan.Topology().m_topv[0].m_tope_count, 200);
    EXPECT_TRUE(fan.Topology().IsValid());
}

TEST(MeshTopology, IsValidOnLargeGrids)
{
    const ON_Mesh grid = QuadGrid(60, 70);
    const ON_MeshTopology& top = grid.Topology();
    EXPECT_TRUE(top.IsValid());
    EXPECT_EQ(top.TopVertexCount(), 60 * 70);
    // 59 edges in each of 70 rows plus 69 in each of 60 columns: 4130 + 4140 = 8270.
    EXPECT_EQ(top.TopEdgeCount(), 59 * 70 + 60 * 69);
    // Interior edges have two faces, boundary edges one.
    int boundary = 0;
    for (int e = 0; e < top.TopEdgeCount(); ++e)
        boundary += top.m_tope[e].m_topf_count == 1 ? 1 : 0;
    // The perimeter has 59 edges on each of two sides and 69 on each of the other two, 256 in all.
    EXPECT_EQ(boundary, 2 * (59 + 69));
}
} // namespace
