/*
 * Checks the basic rules of `ON_MeshFace` and `ON_Mesh`: face validity, kind and flip; setters and
 * the capacity constructor; counts and when optional per-vertex arrays count as present; and copy,
 * move and self-assignment, including how the cached topology's mesh pointer follows the object.
 * It also covers cache invalidation, casting, mesh validity, cached bounding boxes, flipping,
 * appending, transforms and computed normals.
 */
#include "opennurbs_mesh_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace MeshFixtures;
using ::testing::ElementsAre;

namespace
{
// Single-precision infinity, used for out-of-range coordinates and non-finite vertices.
constexpr float kInf = std::numeric_limits<float>::infinity();

// `IsValid(4)` looks only at indices. Each must be in [0,4), the first three must differ, and the
// fourth must repeat the third or differ from all three. For example, {0,1,2,0} and {3,1,2,3} fail
// because the fourth repeats the first.
TEST(MeshFace, IsValidComparesIndicesOnly)
{
    const struct
    {
        Face face;
        bool valid;
    } cases[] = {{{0, 1, 2, 2}, true},   {{0, 1, 2, 3}, true},  {{0, 1, 1, 2}, false},
                 {{0, 1, 2, 0}, false},  {{0, 1, 2, 1}, false}, {{0, 1, 2, 4}, false},
                 {{-1, 1, 2, 2}, false}, {{0, 0, 1, 2}, false}, {{3, 1, 2, 3}, false}};
    for (const auto& c : cases)
    {
        const ON_MeshFace f = {{c.face[0], c.face[1], c.face[2], c.face[3]}};
        EXPECT_EQ(f.IsValid(4), c.valid) << ::testing::PrintToString(c.face);
    }
}

// A face is a triangle when vi[2]==vi[3] and a quad otherwise, so {5,5,7,7} counts as a triangle
// despite its repeated first pair.
TEST(MeshFace, KindIsDecidedByTheLastTwoIndices)
{
    const ON_MeshFace triangle = {{0, 1, 2, 2}};
    const ON_MeshFace quad = {{0, 1, 2, 3}};
    const ON_MeshFace bad = {{5, 5, 7, 7}};
    EXPECT_TRUE(triangle.IsTriangle());
    EXPECT_FALSE(triangle.IsQuad());
    EXPECT_TRUE(quad.IsQuad());
    EXPECT_FALSE(quad.IsTriangle());
    EXPECT_TRUE(bad.IsTriangle());
}

// Corner 0 stays and the rest reverse: (0,1,2,3) becomes (0,3,2,1). A triangle keeps its repeated
// last index, so (0,1,2,2) becomes (0,2,1,1).
TEST(MeshFace, FlipKeepsCornerZeroAndReversesTheOrder)
{
    ON_MeshFace triangle = {{0, 1, 2, 2}};
    ON_MeshFace quad = {{0, 1, 2, 3}};
    triangle.Flip();
    quad.Flip();
    EXPECT_THAT(triangle.vi, ElementsAre(0, 2, 1, 1));
    EXPECT_THAT(quad.vi, ElementsAre(0, 3, 2, 1));
}

// Arrays are reserved for 10 faces and 20 vertices but hold nothing, so `HasVertexNormals` is
// false.
TEST(Mesh, CapacityConstructorReservesWithoutCounting)
{
    const ON_Mesh mesh(10, 20, true, true);
    EXPECT_EQ(mesh.FaceCount(), 0);
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_EQ(mesh.m_N.Count(), 0);
    EXPECT_EQ(mesh.m_T.Count(), 0);
    EXPECT_GE(mesh.m_F.Capacity(), 10);
    EXPECT_GE(mesh.m_V.Capacity(), 20);
    EXPECT_GE(mesh.m_N.Capacity(), 20);
    EXPECT_GE(mesh.m_T.Capacity(), 20);
    EXPECT_FALSE(mesh.HasVertexNormals());
}

// An index below the count overwrites, an index equal to it appends, and any other index is
// rejected. Both float and double points are accepted.
TEST(Mesh, SetVertexOverwritesOrAppendsOnly)
{
    ON_Mesh mesh;
    EXPECT_FALSE(mesh.SetVertex(1, ON_3dPoint(1, 2, 3)));
    EXPECT_FALSE(mesh.SetVertex(-1, ON_3dPoint(1, 2, 3)));
    EXPECT_TRUE(mesh.SetVertex(0, ON_3dPoint(1, 2, 3)));
    EXPECT_TRUE(mesh.SetVertex(1, ON_3fPoint(4, 5, 6)));
    EXPECT_TRUE(mesh.SetVertex(0, ON_3dPoint(7, 8, 9)));
    EXPECT_THAT(Vertices(mesh), ElementsAre(ON_3dPoint(7, 8, 9), ON_3dPoint(4, 5, 6)));
    EXPECT_EQ(mesh.m_N.Count(), 0);
}

// 0.1 rounds to 0.1f, and 1e39 exceeds the float range and becomes +inf. `ON_UNSET_VALUE` becomes
// -inf.
TEST(Mesh, SetVertexRoundsToSinglePrecision)
{
    ON_Mesh mesh;
    mesh.SetVertex(0, ON_3dPoint(0.1, 1e39, ON_UNSET_VALUE));
    EXPECT_EQ(mesh.m_V[0].x, 0.1f);
    EXPECT_EQ(mesh.m_V[0].y, kInf);
    EXPECT_EQ(mesh.m_V[0].z, -kInf);
}

// The face is appended but reported false because no vertex exists yet. Later, index 3 is past the
// face count of 2 and is rejected. {0,0,2,2} is stored but reported false for its repeated index.
TEST(Mesh, SetQuadStoresInvalidFacesAndReportsThem)
{
    ON_Mesh mesh;
    EXPECT_FALSE(mesh.SetQuad(0, 0, 1, 2, 3)); // no vertices yet
    EXPECT_EQ(mesh.FaceCount(), 1);
    for (int k = 0; k < 4; ++k)
        mesh.SetVertex(k, ON_3dPoint(k, 0, 0));
    EXPECT_TRUE(mesh.SetQuad(0, 0, 1, 2, 3));
    EXPECT_TRUE(mesh.SetTriangle(1, 0, 1, 2));
    EXPECT_FALSE(mesh.SetTriangle(3, 0, 1, 2));
    EXPECT_FALSE(mesh.SetTriangle(2, 0, 0, 2));
    EXPECT_THAT(Faces(mesh), ElementsAre(Face{0, 1, 2, 3}, Face{0, 1, 2, 2}, Face{0, 0, 2, 2}));
}

// (0,3,4) is scaled to (0,0.6,0.8). A zero vector cannot be unitized, so it is stored as zero and
// reported false. Index 4 is past the count of 3 and is rejected.
TEST(Mesh, SetVertexNormalUnitizes)
{
    ON_Mesh mesh;
    EXPECT_TRUE(mesh.SetVertexNormal(0, ON_3dVector(0, 3, 4)));
    EXPECT_FALSE(mesh.SetVertexNormal(1, ON_3dVector(0, 0, 0))); // stored as zero
    EXPECT_TRUE(mesh.SetVertexNormal(2, ON_3fVector(2, 0, 0)));
    EXPECT_FALSE(mesh.SetVertexNormal(4, ON_3dVector(1, 0, 0)));
    ASSERT_EQ(mesh.m_N.Count(), 3);
    EXPECT_EQ(mesh.m_N[0], ON_3fVector(0, 0.6f, 0.8f));
    EXPECT_EQ(mesh.m_N[1], ON_3fVector(0, 0, 0));
    EXPECT_EQ(mesh.m_N[2], ON_3fVector(1, 0, 0));
}

// Stored as floats; index 2 is past the count of 1 and is rejected.
TEST(Mesh, SetTextureCoordStoresFloats)
{
    ON_Mesh mesh;
    EXPECT_TRUE(mesh.SetTextureCoord(0, 0.25, 0.1));
    EXPECT_FALSE(mesh.SetTextureCoord(2, 0.0, 0.0));
    ASSERT_EQ(mesh.m_T.Count(), 1);
    EXPECT_EQ(mesh.m_T[0], ON_2fPoint(0.25f, 0.1f));
}

// Of the four stored faces, only the quad and `Tri(0, 1, 2)` are index-valid, so each kind counts
// 1. After face 2 becomes (0,1,3,3), the triangle count is 2.
TEST(Mesh, CountsLeaveOutFacesThatAreNotIndexValid)
{
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                            {{0, 1, 2, 3}, Tri(0, 1, 2), Tri(0, 1, 7), {0, 1, 2, 0}});
    EXPECT_EQ(mesh.FaceCount(), 4);
    EXPECT_EQ(mesh.QuadCount(), 1);
    EXPECT_EQ(mesh.TriangleCount(), 1);
    mesh.m_F[2].vi[2] = mesh.m_F[2].vi[3] = 3; // edited in place: counted again on the next query
    EXPECT_EQ(mesh.TriangleCount(), 2);
    EXPECT_TRUE(mesh.CountQuads());
}

// Each optional array counts as present only when it holds one entry per vertex (3 here), or one
// per face for face normals; a single colour is not enough.
TEST(Mesh, OptionalArraysArePresentAtTheirCountOnly)
{
    ON_Mesh mesh = OneTriangle();
    EXPECT_FALSE(mesh.HasVertexNormals());
    EXPECT_FALSE(mesh.HasFaceNormals());
    for (int vi = 0; vi < 3; ++vi)
    {
        mesh.SetVertexNormal(vi, ON_3dVector(0, 0, 1));
        mesh.SetTextureCoord(vi, 0, 0);
        mesh.m_S.Append(ON_2dPoint(0, 0));
        mesh.m_K.Append(ON_SurfaceCurvature{0, 0});
    }
    mesh.m_C.Append(ON_Color(1, 2, 3));
    mesh.m_FN.Append(ON_3fVector(0, 0, 1));
    EXPECT_TRUE(mesh.HasVertexNormals());
    EXPECT_TRUE(mesh.HasTextureCoordinates());
    EXPECT_TRUE(mesh.HasSurfaceParameters());
    EXPECT_TRUE(mesh.HasPrincipalCurvatures());
    EXPECT_FALSE(mesh.HasVertexColors());
    EXPECT_TRUE(mesh.HasFaceNormals());
}

// Copy construction and assignment both duplicate the arrays. Neither carries over the partition,
// and each rebuilt topology points at its own mesh. Editing `copy` leaves `source` unchanged.
TEST(Mesh, CopiesAreDeepAndCarryNoTopologyOrPartition)
{
    ON_Mesh source = SquareOfTwoTriangles();
    for (int vi = 0; vi < 4; ++vi)
    {
        source.SetVertexNormal(vi, ON_3dVector(0, 0, 1));
        source.SetTextureCoord(vi, vi, 0);
        source.m_C.Append(ON_Color(vi, 0, 0));
    }
    ASSERT_TRUE(source.Topology().IsValid());
    ASSERT_NE(source.CreatePartition(100, 100), nullptr);
    const ON_BoundingBox box = source.BoundingBox();

    ON_Mesh copy(source);
    ON_Mesh assigned = OneTriangle();
    assigned = source;
    for (const ON_Mesh* mesh : {&copy, &assigned})
    {
        EXPECT_EQ(Faces(*mesh), Faces(source));
        EXPECT_EQ(Vertices(*mesh), Vertices(source));
        EXPECT_EQ(mesh->m_N[3], ON_3fVector(0, 0, 1));
        EXPECT_EQ(mesh->m_T[3], ON_2fPoint(3, 0));
        EXPECT_EQ(mesh->m_C[3], ON_Color(3, 0, 0));
        EXPECT_EQ(mesh->Partition(), nullptr);
        EXPECT_EQ(mesh->BoundingBox().m_max, box.m_max);
        const ON_MeshTopology& top = mesh->Topology();
        EXPECT_EQ(top.m_mesh, mesh);
        EXPECT_TRUE(top.IsValid());
    }
    copy.m_V[0].x = 5;
    EXPECT_EQ(source.m_V[0].x, 0.0f);
}

// Assigning a mesh to itself keeps the cached topology at the same address, with the triangle's 3
// edges.
TEST(Mesh, SelfAssignmentKeepsEverything)
{
    ON_Mesh mesh = OneTriangle();
    const ON_MeshTopology* top = &mesh.Topology();
    ON_Mesh& alias = mesh;
    mesh = alias;
    EXPECT_EQ(mesh.FaceCount(), 1);
    EXPECT_EQ(&mesh.Topology(), top);
    EXPECT_EQ(mesh.Topology().TopEdgeCount(), 3);
}

// The moved topology is retargeted at `moved` and keeps its 5 edges: four sides and the diagonal.
// The source is left with no faces.
TEST(Mesh, MovesTakeTheTopologyAlong)
{
    ON_Mesh source = SquareOfTwoTriangles();
    ASSERT_EQ(source.Topology().TopEdgeCount(), 5);
    ON_Mesh moved(std::move(source));
    EXPECT_EQ(moved.Topology().m_mesh, &moved);
    EXPECT_TRUE(moved.Topology().IsValid());
    EXPECT_EQ(moved.Topology().TopEdgeCount(), 5);
    EXPECT_EQ(source.FaceCount(), 0); // NOLINT(bugprone-use-after-move): left empty
    EXPECT_FALSE(source.Topology().IsValid());
}

// Appending moves the stored meshes as the array grows. Each topology must still name its own
// mesh, and grid i has 1 + i quads.
TEST(Mesh, GrowingAnArrayOfMeshesKeepsEachTopologyItsOwn)
{
    ON_ClassArray<ON_Mesh> meshes;
    for (int i = 0; i < 20; ++i)
    {
        meshes.Append(QuadGrid(2, 2 + i));
        ASSERT_TRUE(meshes[i].Topology().IsValid());
    }
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_EQ(meshes[i].Topology().m_mesh, &meshes[i]);
        EXPECT_TRUE(meshes[i].Topology().IsValid());
        EXPECT_EQ(meshes[i].Topology().TopFaceCount(), 1 + i);
    }
}

// `Destroy` also empties face normals and the topology.
TEST(Mesh, DestroyEmptiesEverything)
{
    ON_Mesh mesh = SquareOfTwoTriangles();
    mesh.ComputeFaceNormals();
    mesh.Topology();
    mesh.Destroy();
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_EQ(mesh.FaceCount(), 0);
    EXPECT_EQ(mesh.m_FN.Count(), 0);
    EXPECT_EQ(mesh.Topology().TopVertexCount(), 0);
}

// Writing `m_V` directly refreshes nothing. `DestroyRuntimeCache(true)` drops the partition, box
// and topology, so they are rebuilt from the new position (2,0,0), giving box max (2,1,0).
TEST(Mesh, DestroyRuntimeCacheDropsTopologyPartitionAndBox)
{
    ON_Mesh mesh = OneTriangle();
    ASSERT_EQ(mesh.Topology().m_topv_map[0], 0);
    ASSERT_NE(mesh.CreatePartition(10, 10), nullptr);
    ASSERT_TRUE(mesh.BoundingBox().IsValid());
    mesh.m_V[0] = ON_3fPoint(2, 0, 0);
    mesh.DestroyRuntimeCache(true);
    EXPECT_EQ(mesh.Partition(), nullptr);
    EXPECT_EQ(mesh.BoundingBox().m_max, ON_3dPoint(2, 1, 0));
    EXPECT_EQ(mesh.Topology().m_topv_map[0], 2); // now the last position
    EXPECT_TRUE(mesh.Topology().IsValid());
}

// `Cast` works through base pointers, both const and non-const, and returns null for a null
// object.
TEST(Mesh, CastsThroughTheObjectHierarchy)
{
    ON_Mesh mesh;
    ON_Object* object = &mesh;
    const ON_Object* const_object = &mesh;
    EXPECT_EQ(ON_Mesh::Cast(object), &mesh);
    EXPECT_EQ(ON_Mesh::Cast(const_object), &mesh);
    EXPECT_EQ(ON_Geometry::Cast(object), &mesh);
    EXPECT_EQ(ON_Mesh::Cast(static_cast<ON_Object*>(nullptr)), nullptr);
    EXPECT_STREQ(mesh.ClassId()->ClassName(), "ON_Mesh");
    EXPECT_EQ(mesh.Dimension(), 3);
}

// Validity

TEST(MeshValidity, NeedsFacesAndThreeVertices)
{
    // A valid mesh needs at least one face, three vertices and index-valid faces; the cases below
    // each break one of these.
    EXPECT_TRUE(OneTriangle().IsValid());
    EXPECT_FALSE(ON_Mesh().IsValid());
    EXPECT_FALSE(MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}).IsValid());
    EXPECT_FALSE(MakeMesh({{0, 0, 0}, {1, 0, 0}}, {Tri(0, 1, 1)}).IsValid());
    EXPECT_FALSE(MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {Tri(0, 1, 3)}).IsValid());
}

// Vertex normals, texture coordinates and surface parameters must each have the vertex count. Two
// normals for three vertices fails, and adding the third passes.
TEST(MeshValidity, OptionalArraysMustMatchTheVertexCount)
{
    ON_Mesh normals = OneTriangle();
    normals.SetVertexNormal(0, ON_3dVector(0, 0, 1));
    normals.SetVertexNormal(1, ON_3dVector(0, 0, 1));
    EXPECT_FALSE(normals.IsValid());
    normals.SetVertexNormal(2, ON_3dVector(0, 0, 1));
    EXPECT_TRUE(normals.IsValid());

    ON_Mesh texture = OneTriangle();
    texture.SetTextureCoord(0, 0, 0);
    EXPECT_FALSE(texture.IsValid());

    ON_Mesh parameters = OneTriangle();
    parameters.m_S.Append(ON_2dPoint(0, 0));
    EXPECT_FALSE(parameters.IsValid());

    ON_Mesh colours = OneTriangle(); // colours and face normals are not checked
    colours.m_C.Append(ON_Color(0, 0, 0));
    colours.m_FN.Append(ON_3fVector(0, 0, 1));
    colours.m_FN.Append(ON_3fVector(0, 0, 1));
    EXPECT_TRUE(colours.IsValid());
}

// The tests expect 0.99 to fail and 1.007 to pass, so vertex normals are accepted only within some
// tolerance of unit length; a zero normal fails.
TEST(MeshValidity, VertexNormalsMustBeNearlyUnit)
{
    struct Case
    {
        float length;
        bool valid;
    };
    for (const Case& c :
         {Case{0.99f, false}, Case{1.007f, true}, Case{1.0f, true}, Case{0.0f, false}})
    {
        ON_Mesh mesh = OneTriangle();
        for (int vi = 0; vi < 3; ++vi)
            mesh.m_N.Append(ON_3fVector(0, 0, 1));
        mesh.m_N[1] = ON_3fVector(0, c.length, 0);
        EXPECT_EQ(static_cast<bool>(mesh.IsValid()), c.valid) << c.length;
    }
}

// Vertices 2 and 3 coincide, yet the quad is valid because validity checks only indices.
TEST(MeshValidity, CornerPositionsAreNotLookedAt)
{
    const ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}}, {{0, 1, 2, 3}});
    EXPECT_TRUE(mesh.IsValid());
}

// A vertex set to ±inf or NaN makes the mesh invalid even while the finite cached box is stale.
// After invalidation, the recomputed box is invalid as well.
TEST(MeshValidity, NonFiniteVerticesAreInvalidWhateverTheCachedBox)
{
    for (float bad : {kInf, -kInf, std::numeric_limits<float>::quiet_NaN()})
    {
        ON_Mesh mesh = OneTriangle();
        EXPECT_TRUE(mesh.BoundingBox().IsValid()); // cached while finite
        mesh.m_V[2].y = bad;
        EXPECT_FALSE(mesh.IsValid());
        mesh.InvalidateBoundingBoxes();
        EXPECT_FALSE(mesh.IsValid());
        EXPECT_FALSE(mesh.BoundingBox().IsValid());
        EXPECT_FALSE(mesh.IsValid());
    }
}

// Bounding box

TEST(MeshBoundingBox, SpansEveryVertexUsedOrNot)
{
    // Vertex 3 is used by no face yet still widens the box; z reads back as 0.1f because vertices
    // are stored as floats.
    ON_Mesh mesh = OneTriangle();
    mesh.SetVertex(3, ON_3dPoint(-2, 5, 0.1));
    const ON_BoundingBox box = mesh.BoundingBox();
    EXPECT_EQ(box.m_min, ON_3dPoint(-2, 0, 0));
    EXPECT_EQ(box.m_max, ON_3dPoint(1, 5, static_cast<double>(0.1f)));
}

// Both meshes yield the empty box, with min above max, and `GetBBox` reports false.
TEST(MeshBoundingBox, IsEmptyWithoutAFaceOrThreeVertices)
{
    const ON_Mesh vertices_only = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {});
    const ON_Mesh two_vertices = MakeMesh({{0, 0, 0}, {1, 0, 0}}, {Tri(0, 1, 1)});
    for (const ON_Mesh* mesh : {&vertices_only, &two_vertices})
    {
        const ON_BoundingBox box = mesh->BoundingBox();
        EXPECT_EQ(box.m_min, ON_3dPoint(1, 0, 0));
        EXPECT_EQ(box.m_max, ON_3dPoint(-1, 0, 0));
        double boxmin[3], boxmax[3];
        EXPECT_FALSE(mesh->GetBBox(boxmin, boxmax));
    }
}

// `SetVertex` leaves the cached box as it was. `InvalidateBoundingBoxes` or
// `DestroyRuntimeCache(true)` makes the next call recompute it.
TEST(MeshBoundingBox, IsCachedUntilInvalidated)
{
    ON_Mesh mesh = OneTriangle();
    EXPECT_EQ(mesh.BoundingBox().m_max, ON_3dPoint(1, 1, 0));
    mesh.SetVertex(0, ON_3dPoint(3, 3, 3));
    EXPECT_EQ(mesh.BoundingBox().m_max, ON_3dPoint(1, 1, 0));
    mesh.InvalidateBoundingBoxes();
    EXPECT_EQ(mesh.BoundingBox().m_max, ON_3dPoint(3, 3, 3));
    mesh.m_V[0] = ON_3fPoint(4, 4, 4);
    mesh.DestroyRuntimeCache(true);
    EXPECT_EQ(mesh.BoundingBox().m_max, ON_3dPoint(4, 4, 4));
}

// With growing on, the result is the union: the given (-1..0.5) cube and the triangle's (0..1,
// 0..1, 0) give max (1,1,0.5).
TEST(MeshBoundingBox, GrowsAGivenBox)
{
    const ON_Mesh mesh = OneTriangle();
    ON_BoundingBox box(ON_3dPoint(-1, -1, -1), ON_3dPoint(0.5, 0.5, 0.5));
    EXPECT_TRUE(mesh.GetBoundingBox(box, true));
    EXPECT_EQ(box.m_min, ON_3dPoint(-1, -1, -1));
    EXPECT_EQ(box.m_max, ON_3dPoint(1, 1, 0.5));
}
// Orientation, joining and transforms

void SetUnitNormals(ON_Mesh& mesh, const ON_3dVector& normal)
{
    // `SetVertexNormal` appends when vi equals the count, so this fills `m_N` with one unit normal
    // per vertex, in order.
    for (int vi = 0; vi < mesh.VertexCount(); ++vi)
        mesh.SetVertexNormal(vi, normal);
}

// Each face is flipped as in `MeshFace.Flip`. Vertex and face normals are negated, texture
// coordinates stay, and the cached topology is rebuilt.
TEST(MeshFlip, ReversesFacesAndNegatesNormals)
{
    ON_Mesh mesh =
        MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {Tri(0, 1, 2), {0, 1, 2, 3}});
    SetUnitNormals(mesh, ON_3dVector(0, 0, 1));
    mesh.SetTextureCoord(0, 0.5, 0.5);
    mesh.ComputeFaceNormals();
    mesh.Topology();
    mesh.Flip();
    EXPECT_THAT(Faces(mesh), ElementsAre(Tri(0, 2, 1), Face{0, 3, 2, 1}));
    EXPECT_EQ(mesh.m_N[2], ON_3fVector(0, 0, -1));
    EXPECT_EQ(mesh.m_FN[1], ON_3fVector(0, 0, -1));
    EXPECT_EQ(mesh.m_T[0], ON_2fPoint(0.5f, 0.5f));
    EXPECT_THAT(FaceOf(mesh, 0), ElementsAre(0, 2, 1, 1));
    // The topology was destroyed: a fresh one matches the flipped faces.
    EXPECT_TRUE(mesh.Topology().IsValid());
    EXPECT_EQ(mesh.Topology().m_topf[0].m_reve[2], 1); // side 2 now runs from (1,1) to (1,0)
}

// The second mesh's indices are shifted by the 3 vertices already present.
TEST(MeshAppend, OffsetsTheAppendedIndices)
{
    ON_Mesh combined;
    combined.Append(OneTriangle());
    combined.Append(MakeMesh({{5, 0, 0}, {6, 0, 0}, {5, 1, 0}}, {Tri(0, 1, 2)}));
    EXPECT_EQ(combined.VertexCount(), 6);
    EXPECT_THAT(Faces(combined), ElementsAre(Tri(0, 1, 2), Tri(3, 4, 5)));
    EXPECT_EQ(combined.BoundingBox().m_max, ON_3dPoint(6, 1, 0));
}

// Normals survive an append only when both meshes carry them. Appending into an empty mesh copies
// them along.
TEST(MeshAppend, KeepsOptionalArraysOnlyWhenBothHaveThem)
{
    ON_Mesh with_normals = OneTriangle();
    SetUnitNormals(with_normals, ON_3dVector(0, 0, 1));
    with_normals.ComputeFaceNormals();
    ON_Mesh other_normals = OneTriangle();
    SetUnitNormals(other_normals, ON_3dVector(1, 0, 0));
    other_normals.ComputeFaceNormals();

    ON_Mesh both = with_normals;
    both.Append(other_normals);
    ASSERT_EQ(both.m_N.Count(), 6);
    EXPECT_EQ(both.m_N[0], ON_3fVector(0, 0, 1));
    EXPECT_EQ(both.m_N[3], ON_3fVector(1, 0, 0));
    EXPECT_EQ(both.m_FN.Count(), 2);

    ON_Mesh into_plain = OneTriangle();
    into_plain.Append(with_normals);
    EXPECT_EQ(into_plain.m_N.Count(), 0);
    EXPECT_EQ(into_plain.m_FN.Count(), 0);

    ON_Mesh plain_into = with_normals;
    plain_into.Append(OneTriangle());
    EXPECT_EQ(plain_into.m_N.Count(), 0);
    EXPECT_EQ(plain_into.m_FN.Count(), 0);

    ON_Mesh into_empty;
    into_empty.Append(with_normals);
    EXPECT_EQ(into_empty.m_N.Count(), 3);
    EXPECT_TRUE(into_empty.IsValid());
}

// Appending a mesh to itself doubles it. The copied faces refer to vertices 4..7.
TEST(MeshAppend, AppendsAMeshToItself)
{
    ON_Mesh mesh = SquareOfTwoTriangles();
    SetUnitNormals(mesh, ON_3dVector(0, 0, 1));
    mesh.Append(mesh);
    EXPECT_EQ(mesh.VertexCount(), 8);
    EXPECT_EQ(mesh.m_N.Count(), 8);
    EXPECT_THAT(Faces(mesh), ElementsAre(Tri(0, 1, 2), Tri(0, 2, 3), Tri(4, 5, 6), Tri(4, 6, 7)));
}

// The copies coincide with the originals, so the rebuilt topology has 2 faces but only 3 distinct
// vertices.
TEST(MeshAppend, DropsTopologyAndPartition)
{
    ON_Mesh mesh = OneTriangle();
    mesh.Topology();
    mesh.CreatePartition(100, 100);
    mesh.Append(OneTriangle());
    EXPECT_EQ(mesh.Partition(), nullptr);
    EXPECT_TRUE(mesh.Topology().IsValid());
    EXPECT_EQ(mesh.Topology().TopFaceCount(), 2);
    EXPECT_EQ(mesh.Topology().TopVertexCount(), 3); // the copies share positions
}

// A translation keeps the topology at the same address and refreshes the box. `Translate` by the
// opposite vector restores (1,1,0).
TEST(MeshTransform, MovesVerticesAndKeepsTheTopology)
{
    ON_Mesh mesh = SquareOfTwoTriangles();
    const int* map = mesh.Topology().m_topv_map.Array();
    ASSERT_EQ(mesh.BoundingBox().m_max, ON_3dPoint(1, 1, 0));
    ON_Xform translation;
    translation.Translation(1, 2, 3);
    EXPECT_TRUE(mesh.Transform(translation));
    EXPECT_EQ(ON_3dPoint(mesh.m_V[2]), ON_3dPoint(2, 3, 3));
    EXPECT_EQ(mesh.BoundingBox().m_max, ON_3dPoint(2, 3, 3));
    EXPECT_EQ(mesh.Topology().m_topv_map.Array(), map);
    EXPECT_TRUE(mesh.Translate(ON_3dVector(-1, -2, -3)));
    EXPECT_EQ(ON_3dPoint(mesh.m_V[2]), ON_3dPoint(1, 1, 0));
}

// Normals are carried so they stay perpendicular to the faces and follow the winding.
TEST(MeshTransform, NormalsFollowTheFaces)
{
    ON_Mesh mesh = OneTriangle();
    SetUnitNormals(mesh, ON_3dVector(0, 0, 1));
    mesh.ComputeFaceNormals();

    // `ON_Xform(1.0)` is the identity, and setting [0][2] to 1 adds z to x.
    ON_Xform shear(1.0); // x += z: the plane z = 0 stays, its normal too
    shear.m_xform[0][2] = 1.0;
    ON_Mesh sheared = mesh;
    sheared.Transform(shear);
    EXPECT_EQ(sheared.m_N[0], ON_3fVector(0, 0, 1));

    ON_Xform mirror;
    mirror.Scale(-1, 1, 1); // reverses the winding, so the normal turns with it
    ON_Mesh mirrored = mesh;
    mirrored.Transform(mirror);
    EXPECT_EQ(mirrored.m_N[1], ON_3fVector(0, 0, -1));
    EXPECT_EQ(mirrored.m_FN[0], ON_3fVector(0, 0, -1));

    ON_Xform rotation;
    // A quarter turn about the x axis takes (0,0,1) to (0,-1,0), up to float rounding.
    rotation.Rotation(ON_HALFPI, ON_3dVector::XAxis, ON_3dPoint::Origin);
    ON_Mesh rotated = mesh;
    rotated.Transform(rotation);
    EXPECT_NEAR(rotated.m_N[0].y, -1.0f, 1e-7f);
    EXPECT_NEAR(rotated.m_FN[0].y, -1.0f, 1e-7f);
    EXPECT_TRUE(rotated.IsValid());
}

// Flattening z maps vertex 2 from (0,0,1) onto vertex 0. The rebuilt topology has 3 distinct
// positions, and vertex normals are recomputed from the faces.
TEST(MeshTransform, ASingularTransformDropsTheTopologyAndRecomputesNormals)
{
    ON_Mesh mesh =
        MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {Tri(0, 1, 2), Tri(0, 1, 3)});
    SetUnitNormals(mesh, ON_3dVector(1, 0, 0));
    ASSERT_TRUE(mesh.Topology().IsValid());
    ON_Xform flatten;
    flatten.Scale(1, 1, 0); // vertices 0 and 2 now coincide
    mesh.Transform(flatten);
    EXPECT_EQ(mesh.Topology().TopVertexCount(), 3);
    EXPECT_EQ(mesh.m_N[3], ON_3fVector(0, 0, 1)); // from face 1, now in the plane z = 0
}

// The quad gives (0,0,1). `Tri(1, 0, 4)` has edges (-1,0,0) and (-1,0,1), whose cross product is
// (0,1,0). Vertex 0 touches both faces and averages to (0,1,1)/√2, while vertices 2 and 4 take
// their single face's normal.
TEST(MeshNormals, ComputedFromTheFaces)
{
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}},
                            {{0, 1, 2, 3}, Tri(1, 0, 4)});
    EXPECT_TRUE(mesh.ComputeFaceNormals());
    EXPECT_EQ(mesh.m_FN[0], ON_3fVector(0, 0, 1));
    EXPECT_EQ(mesh.m_FN[1], ON_3fVector(0, 1, 0));
    EXPECT_TRUE(mesh.ComputeVertexNormals());
    const float diagonal = static_cast<float>(1.0 / std::sqrt(2.0));
    EXPECT_EQ(mesh.m_N[0], ON_3fVector(0, diagonal, diagonal));
    EXPECT_EQ(mesh.m_N[2], ON_3fVector(0, 0, 1));
    EXPECT_EQ(mesh.m_N[4], ON_3fVector(0, 1, 0));
    EXPECT_TRUE(mesh.IsValid());

    mesh.SetVertex(5, ON_3dPoint(7, 7, 7)); // on no face: up the z axis
    EXPECT_TRUE(mesh.ComputeVertexNormals());
    EXPECT_EQ(mesh.m_N[5], ON_3fVector(0, 0, 1));
    EXPECT_EQ(mesh.m_N[4], ON_3fVector(0, 1, 0));

    // Faces that cancel at a vertex leave it no direction either.
    ON_Mesh folded = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {Tri(0, 1, 2), Tri(0, 2, 1)});
    // `Tri(0, 1, 2)` and `Tri(0, 2, 1)` have opposite normals that sum to zero, so each vertex
    // falls back to (0,0,1). A lone vertex with no faces makes the call return false.
    EXPECT_TRUE(folded.ComputeVertexNormals());
    EXPECT_EQ(folded.m_N[0], ON_3fVector(0, 0, 1));
    EXPECT_FALSE(MakeMesh({{0, 0, 0}}, {}).ComputeVertexNormals());

    // Collinear corners have no normal, so false is returned and zero is stored.
    ON_Mesh flat = MakeMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {Tri(0, 1, 2)});
    EXPECT_FALSE(flat.ComputeFaceNormals());
    EXPECT_EQ(flat.m_FN[0], ON_3fVector(0, 0, 0));
}

// Normals of length 2 fail `IsValid` until unitized; the face normal (0,3,4) becomes (0,0.6,0.8).
TEST(MeshNormals, UnitizeScalesStoredNormals)
{
    ON_Mesh mesh = OneTriangle();
    for (int vi = 0; vi < 3; ++vi)
        mesh.m_N.Append(ON_3fVector(0, 0, 2));
    EXPECT_FALSE(mesh.IsValid());
    EXPECT_TRUE(mesh.UnitizeVertexNormals());
    EXPECT_TRUE(mesh.IsValid());
    mesh.m_FN.Append(ON_3fVector(0, 3, 4));
    EXPECT_TRUE(mesh.UnitizeFaceNormals());
    EXPECT_EQ(mesh.m_FN[0], ON_3fVector(0, 0.6f, 0.8f));
}
} // namespace
