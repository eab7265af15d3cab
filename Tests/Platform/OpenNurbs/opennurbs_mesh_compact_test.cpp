/*
 * Checks how `CullDegenerateFaces`, `CullUnusedVertices` and `Compact` reshape small fixture
 * meshes. A helper builds the unit square as one face and moves chosen corners onto a shared
 * position. A table of such squares drives the repair-or-remove expectations. The other tests
 * check each method's returned count, the face and vertex arrays left behind, and which cached
 * data survives: face normals, topology, partition and bounding box. `Compact` is expected to cull
 * degenerate faces, then cull the vertices they no longer use, then shrink the arrays to their
 * counts.
 */
#include "opennurbs_mesh_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MeshFixtures;
using ::testing::ElementsAre;

namespace
{
// Four corners a, b, c, d = vertices 0..3 at distinct positions, except that the corners named
// in `same` all sit at the position of the first of them.
ON_Mesh QuadWithCoincidentCorners(const std::string& same, Face face = {0, 1, 2, 3})
{
    // Corners a=(0,0,0), b=(1,0,0), c=(1,1,0), d=(0,1,0) in the order vertices 0..3 are stored.
    ON_3dPoint p[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Each letter maps to the index corner - 'a', so "cd" copies p[2]=(1,1,0) into p[3], while
    // "da" copies p[3] into p[0]; an empty string leaves all four positions distinct.
    for (char corner : same)
        p[corner - 'a'] = p[same[0] - 'a'];
    // `MakeMesh` stores the face through `SetQuad` even when its indices are out of range or
    // repeated, so the table can feed bad faces straight to `CullDegenerateFaces`.
    return MakeMesh({p[0], p[1], p[2], p[3]}, {face});
}

// One row of the repair table: which corners coincide, the face to store, and the faces expected
// afterwards.
struct RepairCase
{
    const char* same;
    Face face;
    // `Tri(a, b, c)` is stored as {a, b, c, c}, so a repaired quad compares equal to a `Tri`, and
    // an empty vector means the face was deleted.
    std::vector<Face> result; // after CullDegenerateFaces
};

// Every row holds exactly one bad face, so the returned count is 1 whether that face was turned
// into a triangle or removed.
TEST(MeshCullDegenerateFaces, RepairsOrRemovesEachKindOfFace)
{
    const Face quad = {0, 1, 2, 3};
    // Worked rows: "ab" makes corners 0 and 1 coincide, so corner 0 is dropped, leaving `Tri(1, 2,
    // 3)`. "cd" drops corner 3, leaving `Tri(0, 1, 2)`. Diagonal pairs such as "ac" and any
    // coincident pair in a triangle leave no area, so the face is removed. An out-of-range or
    // repeated index is dropped like a coincident corner.
    const RepairCase cases[] = {
        {"ab", quad, {Tri(1, 2, 3)}},
        {"bc", quad, {Tri(0, 2, 3)}},
        {"cd", quad, {Tri(0, 1, 2)}},
        {"da", quad, {Tri(1, 2, 3)}},
        {"ac", quad, {}},
        {"bd", quad, {}},
        {"abc", quad, {}},
        {"abcd", quad, {}},
        {"ab", Tri(0, 1, 2), {}},
        {"bc", Tri(0, 1, 2), {}},
        {"ca", Tri(0, 1, 2), {}},
        {"", {0, 1, 2, 7}, {Tri(0, 1, 2)}}, // corner 3 out of range
        {"", {7, 1, 2, 3}, {Tri(1, 2, 3)}}, // corner 0 out of range
        {"", {0, 0, 1, 2}, {Tri(0, 1, 2)}}, // a repeated index
    };
    for (const RepairCase& c : cases)
    {
        ON_Mesh mesh = QuadWithCoincidentCorners(c.same, c.face);
        // Streaming the corner letters labels a failing row in the test output.
        EXPECT_EQ(mesh.CullDegenerateFaces(), 1) << c.same;
        EXPECT_EQ(Faces(mesh), c.result) << c.same << " " << ::testing::PrintToString(c.face);
        EXPECT_EQ(mesh.VertexCount(), 4); // vertices are left alone
    }
}

// Corners 0,1 share (0,0,0) and corners 2,3 share (1,0,0); dropping one corner of a pair still
// leaves the other pair coincident, so the face is removed rather than repaired.
TEST(MeshCullDegenerateFaces, TwoPairsOfCoincidentCornersRemoveTheFace)
{
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {{0, 1, 2, 3}});
    EXPECT_EQ(mesh.CullDegenerateFaces(), 1);
    EXPECT_EQ(mesh.FaceCount(), 0);
}

// Nothing is culled here, so every cache built beforehand must still be in place afterwards.
TEST(MeshCullDegenerateFaces, LeavesGoodFacesAndTheirCachesAlone)
{
    ON_Mesh mesh = SquareOfTwoTriangles();
    mesh.ComputeFaceNormals();
    const ON_MeshTopology* top = &mesh.Topology();
    // The address of the vertex map stands for the cached topology: the same address afterwards
    // shows the topology was not rebuilt.
    const int* map = top->m_topv_map.Array();
    ASSERT_NE(mesh.CreatePartition(100, 100), nullptr);
    EXPECT_EQ(mesh.CullDegenerateFaces(), 0);
    EXPECT_EQ(mesh.m_FN.Count(), 2);
    EXPECT_NE(mesh.Partition(), nullptr);
    EXPECT_EQ(mesh.Topology().m_topv_map.Array(), map);
}

// The repair path and the removal path treat caches differently. A repaired face keeps its face
// normal, but the partition is dropped and the topology is rebuilt. Removing faces empties `m_FN`.
TEST(MeshCullDegenerateFaces, RepairKeepsFaceNormalsRemovalDropsThem)
{
    ON_Mesh repaired = QuadWithCoincidentCorners("cd");
    repaired.ComputeFaceNormals();
    repaired.Topology();
    repaired.CreatePartition(100, 100);
    EXPECT_EQ(repaired.CullDegenerateFaces(), 1);
    EXPECT_EQ(repaired.m_FN.Count(), 1);
    EXPECT_EQ(repaired.Partition(), nullptr);
    EXPECT_TRUE(repaired.Topology().IsValid()); // rebuilt for the repaired face

    ON_Mesh removed = QuadWithCoincidentCorners("ac");
    // Copying face 0 gives a second face, so the count of 2 covers both the diagonal collapse and
    // the index-invalid copy.
    removed.m_F.Append(removed.m_F[0]);
    removed.m_F[1].vi[0] = 3; // (3, 1, 2, 3): not index-valid
    removed.ComputeFaceNormals();
    EXPECT_EQ(removed.CullDegenerateFaces(), 2);
    EXPECT_EQ(removed.m_FN.Count(), 0);
}

TEST(MeshCullDegenerateFaces, ComparesPositionsNumerically)
{
    // Vertex 3 sits at -0.0, which compares equal to vertex 0 at 0.0, so corner d coincides with
    // corner a and the face is repaired as in the table's "da" row.
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {-0.0, 0, 0}}, {{0, 1, 2, 3}});
    EXPECT_EQ(mesh.CullDegenerateFaces(), 1); // d == a although -0 and +0 differ in bits
    EXPECT_THAT(Faces(mesh), ElementsAre(Tri(1, 2, 3)));
}

// With no vertices the face is left in place and not counted, even though its indices are out of
// range.
TEST(MeshCullDegenerateFaces, NeedsFacesAndVertices)
{
    ON_Mesh faces_only = MakeMesh({}, {Tri(0, 1, 2)});
    EXPECT_EQ(faces_only.CullDegenerateFaces(), 0);
    EXPECT_EQ(faces_only.FaceCount(), 1);
}

// Only vertices 1, 3 and 4 are used. The two others are removed, and the survivors become 0, 1, 2
// in their old order. Normals and colours move with them, while texture coordinates, whose count
// does not match, are left alone.
TEST(MeshCullUnusedVertices, RenumbersTheSurvivorsInOrder)
{
    ON_Mesh mesh =
        MakeMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {Tri(1, 3, 4)});
    for (int vi = 0; vi < 5; ++vi)
    {
        // The normal (vi,0,1) is unitized, so each vertex carries a different normal; the one at
        // old index 3 is saved below to compare after renumbering.
        mesh.SetVertexNormal(vi, ON_3dVector(vi, 0, 1));
        // The red value equals the old index, so the unsigned colour values read back at the end
        // show which old vertices survived: 1, 3, 4.
        mesh.m_C.Append(ON_Color(vi, 0, 0));
    }
    mesh.SetTextureCoord(0, 0.5, 0.5); // wrong count: left untouched
    // Old vertex 3 becomes new vertex 1, so its normal must turn up at `m_N[1]`.
    const ON_3fVector normal3 = mesh.m_N[3];
    ASSERT_TRUE(mesh.Topology().IsValid());
    EXPECT_EQ(mesh.CullUnusedVertices(), 2);
    EXPECT_THAT(Vertices(mesh),
                ElementsAre(ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(0, 1, 0)));
    EXPECT_THAT(Faces(mesh), ElementsAre(Tri(0, 1, 2)));
    ASSERT_EQ(mesh.m_N.Count(), 3);
    EXPECT_EQ(mesh.m_N[1], normal3);
    EXPECT_THAT((std::vector<unsigned int>{mesh.m_C[0], mesh.m_C[1], mesh.m_C[2]}),
                ElementsAre(1u, 3u, 4u));
    EXPECT_EQ(mesh.m_T.Count(), 1);
    EXPECT_TRUE(mesh.Topology().IsValid()); // rebuilt
}

// Culling vertices neither recomputes the cached box nor drops the partition. The box still
// reaches the removed vertex at (9,9,9), and a second call finds nothing left to remove.
TEST(MeshCullUnusedVertices, LeavesTheBoxAndPartition)
{
    ON_Mesh mesh = OneTriangle();
    // Index 3 equals the vertex count, so `SetVertex` appends a fourth vertex that the triangle
    // does not use.
    mesh.SetVertex(3, ON_3dPoint(9, 9, 9));
    ASSERT_EQ(mesh.BoundingBox().m_max, ON_3dPoint(9, 9, 9));
    ASSERT_NE(mesh.CreatePartition(100, 100), nullptr);
    EXPECT_EQ(mesh.CullUnusedVertices(), 1);
    EXPECT_EQ(mesh.BoundingBox().m_max, ON_3dPoint(9, 9, 9));
    EXPECT_NE(mesh.Partition(), nullptr);
    EXPECT_EQ(mesh.CullUnusedVertices(), 0);
}

// A mesh with no faces uses none of its vertices, so both are removed along with their normals. A
// mesh with faces but no vertices returns 0, yet its face is dropped as well.
TEST(MeshCullUnusedVertices, DestroysAMeshWithoutUsedVertices)
{
    ON_Mesh no_faces = MakeMesh({{0, 0, 0}, {1, 0, 0}}, {});
    no_faces.SetVertexNormal(0, ON_3dVector(0, 0, 1));
    EXPECT_EQ(no_faces.CullUnusedVertices(), 2);
    EXPECT_EQ(no_faces.VertexCount(), 0);
    EXPECT_EQ(no_faces.m_N.Count(), 0);

    ON_Mesh no_vertices = MakeMesh({}, {Tri(0, 1, 2)});
    EXPECT_EQ(no_vertices.CullUnusedVertices(), 0);
    EXPECT_EQ(no_vertices.FaceCount(), 0);
}

// Face 0 has corners 0 and 1 at the same position and is removed. Vertices 0..2 are then unused
// and removed, so `Tri(3, 4, 5)` is renumbered to `Tri(0, 1, 2)`. Removing a face drops `m_FN`,
// and the capacities end at exactly 3 vertices and 1 face.
TEST(MeshCompact, RemovesDegenerateFacesThenUnusedVertices)
{
    // A triangle with two corners at one position, then a good triangle on other vertices.
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}},
                            {Tri(0, 1, 2), Tri(3, 4, 5)});
    mesh.ComputeFaceNormals();
    EXPECT_TRUE(mesh.Compact());
    EXPECT_THAT(Faces(mesh), ElementsAre(Tri(0, 1, 2)));
    EXPECT_THAT(Vertices(mesh),
                ElementsAre(ON_3dPoint(5, 0, 0), ON_3dPoint(6, 0, 0), ON_3dPoint(5, 1, 0)));
    EXPECT_EQ(mesh.m_FN.Count(), 0);
    EXPECT_EQ(mesh.m_V.Capacity(), 3);
    EXPECT_EQ(mesh.m_F.Capacity(), 1);
    EXPECT_TRUE(mesh.IsValid());
}

// Once the only face is removed, every vertex goes too. The empty result fails `IsValid`, which
// needs faces, and its topology is invalid.
TEST(MeshCompact, EmptiesAMeshWhoseFacesAreAllDegenerate)
{
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {Tri(0, 1, 2)});
    mesh.SetVertexNormal(0, ON_3dVector(0, 0, 1));
    EXPECT_TRUE(mesh.Compact());
    EXPECT_EQ(mesh.FaceCount(), 0);
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_EQ(mesh.m_N.Count(), 0);
    EXPECT_FALSE(mesh.IsValid());
    EXPECT_FALSE(mesh.Topology().IsValid());
}

TEST(MeshCompact, QuadrilateralPiecesWithACollapsedSideBecomeValidTriangles)
{
    // p3 = p0: the triangle (p1, p2, p0-position); p3 = p2: the triangle (p0, p1, p2).
    ON_Mesh closing = QuadWithCoincidentCorners("ad");
    // "ad" puts d at (0,0,0), so old vertices 1, 2, 3 survive as (1,0,0), (1,1,0), (0,0,0). "cd"
    // keeps `Tri(0, 1, 2)` and drops vertex 3.
    ON_Mesh last = QuadWithCoincidentCorners("cd");
    // Building the topology of the quad with coincident corners yields an invalid one, which is
    // then cached.
    ASSERT_FALSE(last.Topology().IsValid());
    for (ON_Mesh* mesh : {&closing, &last})
    {
        // Drops that cached topology, so the topology checked after `Compact` is built from the
        // repaired triangle.
        mesh->DestroyRuntimeCache(true);
        mesh->Compact();
        EXPECT_EQ(mesh->FaceCount(), 1);
        EXPECT_EQ(mesh->VertexCount(), 3);
        EXPECT_TRUE(mesh->IsValid());
        EXPECT_TRUE(mesh->Topology().IsValid());
        EXPECT_TRUE(mesh->Topology().m_topf[0].IsTriangle());
    }
    EXPECT_THAT(Vertices(closing),
                ElementsAre(ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(0, 0, 0)));
    EXPECT_THAT(Vertices(last),
                ElementsAre(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0)));
}

// A 4 x 5 grid has 20 vertices and 12 quads, none degenerate and all vertices used, so `Compact`
// leaves faces and vertices as they were.
TEST(MeshCompact, KeepsACleanMeshAsItIs)
{
    ON_Mesh mesh = QuadGrid(4, 5);
    const std::vector<Face> faces = Faces(mesh);
    EXPECT_TRUE(mesh.Compact());
    EXPECT_EQ(Faces(mesh), faces);
    EXPECT_EQ(mesh.VertexCount(), 20);
}
} // namespace
