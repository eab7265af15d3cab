/*
 * Tests how LmrMesh cuts faces. CreateSplitFace and CreateSubDividedFace build new pieces from
 * given corners, while SplitEdge, SplitFace and SubDivideFace replace faces inside an existing
 * mesh. Each test builds a mesh with the fixture helpers, makes one call and then checks one of
 * three things: the corner positions face by face, the winding seen from +z, or how many faces
 * each topology edge has. A refused call must leave the mesh equal to a copy taken beforehand and
 * must set the error text. A successful call must leave the text as it stood. Where one test
 * expects several refusals, it clears the text with SetError between calls.
 */
#include "LmrMesh.h"

#include "LmrMeshRefineFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using TessarcTest::operator<<;

namespace
{
using Corners = std::vector<ON_3dPoint>;

// Corners of the unit square, counter-clockwise from the origin, so any face built from them in
// this order has a normal with positive z.
const ON_3dPoint A(0, 0, 0);
const ON_3dPoint B(1, 0, 0);
const ON_3dPoint C(1, 1, 0);
const ON_3dPoint D(0, 1, 0);

// The unit square as the triangles (A, B, C) and (A, C, D) on the diagonal A-C.
ON_Mesh SquareOfTwoTriangles()
{
    return MakeMesh({A, B, C, D}, {Tri(0, 1, 2), Tri(0, 2, 3)});
}

class LmrMeshSplitting : public LmrMeshTest
{
protected:
    // Every face turns counter-clockwise seen from +z.
    static void ExpectCounterClockwise(const ON_Mesh& mesh)
    {
        // Each face's normal must point up; a flipped piece fails with its face index in the
        // message.
        for (int fi = 0; fi < mesh.FaceCount(); ++fi)
            EXPECT_GT(NormalZ(mesh, fi), 0.0) << "face " << fi;
    }

    // The failure's text, with the mesh as it was.
    static void ExpectRefused(const ON_Mesh& mesh, const ON_Mesh& before, const wchar_t* text)
    {
        EXPECT_TRUE(SameMesh(mesh, before));
        EXPECT_EQ(LmrMesh::GetError(), text);
    }
};

// One side-cutting case: the face's corners, the point to cut at and the expected pieces, each
// given as corner positions in order.
struct SplitCase
{
    std::string name;
    Corners face; // c0..c3, a triangle repeating c2
    ON_3dPoint point;
    std::vector<Corners> pieces;
};

class CreateSplitFacePatterns : public LmrMeshSplitting,
                                public ::testing::WithParamInterface<SplitCase>
{
};

TEST_P(CreateSplitFacePatterns, CutsAtTheFirstSideThatHoldsThePoint)
{
    const SplitCase& c = GetParam();
    ON_Mesh result;
    ASSERT_EQ(LmrMesh::CreateSplitFace(result, c.point, c.face[0], c.face[1], c.face[2], c.face[3]),
              1);
    EXPECT_EQ(FacePositions(result), c.pieces);
    ExpectCounterClockwise(result);
    EXPECT_EQ(LmrMesh::GetError(), L"earlier text");
}

// A triangle is passed with its third corner twice; the triangle cases expect two pieces, not
// three.
const Corners Triangle = {A, B, D, D};
const Corners Square = {A, B, C, D};

// For a cut point m on side k, the first piece is (ck, m, the corner before ck) and the rest fan
// from m over the corners after ck. For QuadSide12 on A, B, C, D that gives (B, m, A), (m, C, D),
// (m, D, A). The last case keeps the point 2^-14 (about 6.1e-5) above side 0-1 as given in its
// pieces rather than moving it onto the side.
INSTANTIATE_TEST_SUITE_P(
    Sides, CreateSplitFacePatterns,
    ::testing::Values(
        SplitCase{
            "TriangleSide01", Triangle, {0.5, 0, 0}, {{A, {0.5, 0, 0}, D}, {{0.5, 0, 0}, B, D}}},
        SplitCase{"TriangleSide12",
                  Triangle,
                  {0.5, 0.5, 0},
                  {{B, {0.5, 0.5, 0}, A}, {{0.5, 0.5, 0}, D, A}}},
        SplitCase{
            "TriangleSide20", Triangle, {0, 0.5, 0}, {{D, {0, 0.5, 0}, B}, {{0, 0.5, 0}, A, B}}},
        SplitCase{"QuadSide01",
                  Square,
                  {0.5, 0, 0},
                  {{A, {0.5, 0, 0}, D}, {{0.5, 0, 0}, B, C}, {{0.5, 0, 0}, C, D}}},
        SplitCase{"QuadSide12",
                  Square,
                  {1, 0.5, 0},
                  {{B, {1, 0.5, 0}, A}, {{1, 0.5, 0}, C, D}, {{1, 0.5, 0}, D, A}}},
        SplitCase{"QuadSide23",
                  Square,
                  {0.5, 1, 0},
                  {{C, {0.5, 1, 0}, B}, {{0.5, 1, 0}, D, A}, {{0.5, 1, 0}, A, B}}},
        SplitCase{"QuadSide30",
                  Square,
                  {0, 0.5, 0},
                  {{D, {0, 0.5, 0}, C}, {{0, 0.5, 0}, A, B}, {{0, 0.5, 0}, B, C}}},
        SplitCase{"PointWithin1em4OfTheSide",
                  Triangle,
                  {0.5, 0x1p-14, 0},
                  {{A, {0.5, 0x1p-14, 0}, D}, {{0.5, 0x1p-14, 0}, B, D}}}),
    CaseName());

// (0.25, 0.25) lies inside the triangle, off all three sides. A point 2e-4 above side 0-1 is
// refused too, while 2^-14 in the patterns above is accepted. For the second call only the result
// is checked.
TEST_F(LmrMeshSplitting, CreateSplitFaceRefusesAPointOffEverySide)
{
    const ON_Mesh before = MakeMesh({C, D, A}, {Tri(0, 1, 2)});
    ON_Mesh result = before;
    EXPECT_EQ(LmrMesh::CreateSplitFace(result, {0.25, 0.25, 0}, A, B, D, D), 0);
    ExpectRefused(result, before, L"Point does not lie on an edge");
    EXPECT_EQ(LmrMesh::CreateSplitFace(result, {0.5, 2e-4, 0}, A, B, D, D), 0);
}

// The mesh held one face beforehand, so the counts show that each builder keeps only the pieces it
// makes.
TEST_F(LmrMeshSplitting, BuildersReplaceTheirResult)
{
    ON_Mesh result = MakeMesh({C, D, A}, {Tri(0, 1, 2)});
    ASSERT_EQ(LmrMesh::CreateSplitFace(result, {0.5, 0, 0}, A, B, D, D), 1);
    EXPECT_EQ(result.FaceCount(), 2);
    ASSERT_EQ(LmrMesh::CreateSubDividedFace(result, A, B, D, D), 1);
    EXPECT_EQ(result.FaceCount(), 4);
}

TEST_F(LmrMeshSplitting, CreateSubDividedFaceOfATriangle)
{
    ON_Mesh result;
    ASSERT_EQ(LmrMesh::CreateSubDividedFace(result, A, B, D, D), 1);
    const ON_3dPoint m01(0.5, 0, 0), m12(0.5, 0.5, 0), m20(0, 0.5, 0);
    EXPECT_EQ(FacePositions(result),
              (std::vector<Corners>{{A, m01, m20}, {B, m12, m01}, {D, m20, m12}, {m01, m12, m20}}));
    // Three vertices for each of the four triangles: the pieces share none.
    EXPECT_EQ(result.VertexCount(), 12);
    ExpectCounterClockwise(result);
}

TEST_F(LmrMeshSplitting, CreateSubDividedFaceOfAQuadrilateral)
{
    ON_Mesh result;
    ASSERT_EQ(LmrMesh::CreateSubDividedFace(result, A, B, C, D), 1);
    const ON_3dPoint m01(0.5, 0, 0), m12(1, 0.5, 0), m23(0.5, 1, 0), m30(0, 0.5, 0), k(0.5, 0.5, 0);
    EXPECT_EQ(FacePositions(result),
              (std::vector<Corners>{
                  {A, m01, k, m30}, {B, m12, k, m01}, {C, m23, k, m12}, {D, m30, k, m23}}));
    // Four vertices for each of the four quadrilaterals, again none shared.
    EXPECT_EQ(result.VertexCount(), 16);
    ExpectCounterClockwise(result);
}

TEST_F(LmrMeshSplitting, MidpointsAndCentreAreSumsScaled)
{
    // Corners whose sums round: a midpoint is (a + b) * 0.5 and the centre the sum of the four
    // corners divided by 4, both in double precision, then stored in single precision.
    const ON_3dPoint c0(0.1, 0.7, 0.3), c1(1.3, 0.2, 0.9), c2(1.1, 1.9, 0.1), c3(0.2, 1.4, 0.6);
    ON_3dPoint f[4];
    const ON_3dPoint given[4] = {c0, c1, c2, c3};
    for (int k = 0; k < 4; ++k)
        f[k] = ON_3dPoint(ON_3fPoint(given[k])); // as a mesh holds them
    ON_Mesh result;
    ASSERT_EQ(LmrMesh::CreateSubDividedFace(result, f[0], f[1], f[2], f[3]), 1);
    const auto stored = [](double x, double y, double z)
    { return ON_3dPoint(ON_3fPoint(ON_3dPoint(x, y, z))); };
    const ON_3dPoint m01 =
        stored((f[0].x + f[1].x) * 0.5, (f[0].y + f[1].y) * 0.5, (f[0].z + f[1].z) * 0.5);
    const ON_3dPoint k =
        stored((f[0].x + f[1].x + f[2].x + f[3].x) / 4, (f[0].y + f[1].y + f[2].y + f[3].y) / 4,
               (f[0].z + f[1].z + f[2].z + f[3].z) / 4);
    // The first piece runs c0, midpoint of c0-c1, centre, midpoint of c3-c0, as in the
    // quadrilateral case above.
    const Corners first = FaceCorners(result, 0);
    EXPECT_TRUE(Identical(first[1], m01));
    EXPECT_TRUE(Identical(first[2], k));
}

TEST_F(LmrMeshSplitting, BuildersTellTrianglesApartDifferently)
{
    // c3 within 1e-4 of c2 but not on it: a triangle to split, a quadrilateral to subdivide.
    const ON_3dPoint nearD(0, 1, 5e-5);
    ON_Mesh split;
    ASSERT_EQ(LmrMesh::CreateSplitFace(split, {0.5, 0, 0}, A, B, D, nearD), 1);
    // Two pieces, not three: CreateSplitFace took nearD, 5e-5 from D, as a repeat of the third
    // corner.
    EXPECT_EQ(split.FaceCount(), 2);
    ON_Mesh subdivided;
    ASSERT_EQ(LmrMesh::CreateSubDividedFace(subdivided, A, B, D, nearD), 1);
    // Four quadrilaterals: here nearD counted as a fourth corner of its own.
    ASSERT_EQ(subdivided.FaceCount(), 4);
    for (int fi = 0; fi < 4; ++fi)
        EXPECT_TRUE(subdivided.m_F[fi].IsQuad());
}

TEST_F(LmrMeshSplitting, CreateSubDividedFaceOfAPointFails)
{
    const ON_Mesh before = MakeMesh({C, D, A}, {Tri(0, 1, 2)});
    ON_Mesh result = before;
    // Four corners at one point leave only degenerate pieces, which the result check rejects.
    EXPECT_EQ(LmrMesh::CreateSubDividedFace(result, B, B, B, B), 0);
    ExpectRefused(result, before, L"Operation results in an invalid mesh");
}

TEST_F(LmrMeshSplitting, SplitEdgeSplitsBothFacesAtTheProjection)
{
    ON_Mesh mesh = SquareOfTwoTriangles();
    // The point lies 7 above A-C and is projected onto it at s = (0.5, 0.5, 0). A-C is side 2-0 of
    // (A, B, C) and side 0-1 of (A, C, D). The pieces follow the CreateSplitFace patterns: (C, s,
    // B), (s, A, B), then (A, s, D), (s, C, D).
    ASSERT_EQ(LmrMesh::SplitEdge(mesh, LmrMesh::GetEdgeIndex(mesh, ON_Line(A, C)), {0.5, 0.5, 7}),
              1);
    const ON_3dPoint s(0.5, 0.5, 0);
    EXPECT_EQ(FacePositions(mesh),
              (std::vector<Corners>{{C, s, B}, {s, A, B}, {A, s, D}, {s, C, D}}));
    ExpectCounterClockwise(mesh);
    EXPECT_EQ(EdgesWithFaceCount(mesh, 1), 4); // the square's sides; the halves of A-C have two
    EXPECT_EQ(LmrMesh::GetError(), L"earlier text");
}

TEST_F(LmrMeshSplitting, SplitEdgeRefusesAPointAtOrBeyondAnEnd)
{
    const ON_Mesh before = SquareOfTwoTriangles();
    const int diagonal = LmrMesh::GetEdgeIndex(before, ON_Line(A, C));
    // Points beyond either end, and points whose projection lands about 7e-5 from C or from A, all
    // get the same refusal. The projection drops the z of 3 in the last point.
    for (const ON_3dPoint& point : {ON_3dPoint(2, 2, 0), ON_3dPoint(1.00005, 1.00005, 0),
                                    ON_3dPoint(-1, -1, 0), ON_3dPoint(0.00005, 0.00005, 3)})
    {
        LmrMesh::SetError(L"");
        ON_Mesh mesh = before;
        EXPECT_EQ(LmrMesh::SplitEdge(mesh, diagonal, point), 0);
        ExpectRefused(mesh, before, L"Split point coincides with an edge vertex");
    }
}

TEST_F(LmrMeshSplitting, SplitEdgeFaceCounts)
{
    struct Case
    {
        std::string name;
        ON_Mesh mesh;
        ON_Line edge;
        ON_3dPoint point;
        int faceCount;
    };
    // A lone triangle gives two pieces. Each of the two quadrilaterals becomes three triangles
    // around the cut, as in the QuadSide patterns, hence six.
    const std::vector<Case> cases = {
        {"boundary edge of a triangle",
         MakeMesh({A, B, D}, {Tri(0, 1, 2)}),
         ON_Line(A, B),
         {0.5, 0, 0},
         2},
        {"edge between two quadrilaterals", RectangularGrid(2, 1), ON_Line(B, C), {1, 0.5, 0}, 6},
        // Every face of a non-manifold edge is split, so that none is lost.
        {"edge of three triangles",
         MakeMesh({A, B, {0.5, 1, 0}, {0.5, -1, 0}, {0.5, 0, 1}},
                  {Tri(0, 1, 2), Tri(1, 0, 3), Tri(0, 1, 4)}),
         ON_Line(A, B),
         {0.5, 0, 0},
         6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ON_Mesh mesh = c.mesh;
        ASSERT_EQ(LmrMesh::SplitEdge(mesh, LmrMesh::GetEdgeIndex(mesh, c.edge), c.point), 1);
        EXPECT_EQ(mesh.FaceCount(), c.faceCount);
        for (int fi = 0; fi < mesh.FaceCount(); ++fi)
            EXPECT_TRUE(mesh.m_F[fi].IsTriangle());
        EXPECT_EQ(LmrMesh::GetEdgeIndex(mesh, c.edge), -1); // no face keeps the whole edge
    }
}

TEST_F(LmrMeshSplitting, SplitEdgeWithAnIndexOutsideTheEdgeList)
{
    const ON_Mesh before = SquareOfTwoTriangles();
    // Both one below the first edge and the edge count itself are refused.
    for (const int index : {-1, before.Topology().TopEdgeCount()})
    {
        ON_Mesh mesh = before;
        EXPECT_EQ(LmrMesh::SplitEdge(mesh, index, {0.5, 0.5, 0}), 0);
        ExpectRefused(mesh, before, L"Invalid edge index");
    }
}

TEST_F(LmrMeshSplitting, SplitFaceMakesAFanAtTheEndOfTheFaceList)
{
    ON_Mesh mesh = RectangularGrid(2, 1);
    const ON_3dPoint p(0.5, 0.5, 0);
    ASSERT_EQ(LmrMesh::SplitFace(mesh, 0, p), 1);
    // The split face is removed and the other face moves up. The four triangles from the sides of
    // (A, B, C, D) to p follow at the end, in corner order.
    EXPECT_EQ(FacePositions(mesh),
              (std::vector<Corners>{
                  {B, {2, 0, 0}, {2, 1, 0}, C}, {A, B, p}, {B, C, p}, {C, D, p}, {D, A, p}}));
    ExpectCounterClockwise(mesh);

    ON_Mesh triangle = MakeMesh({A, B, D}, {Tri(0, 1, 2)});
    ASSERT_EQ(LmrMesh::SplitFace(triangle, 0, {0.25, 0.25, 0}), 1);
    // A point inside a triangle gives three triangles around it.
    EXPECT_EQ(triangle.FaceCount(), 3);
    ExpectCounterClockwise(triangle);
}

TEST_F(LmrMeshSplitting, SplitFaceRefusesACornerOnlyWhenExactlyOnIt)
{
    const ON_Mesh before = QuadGrid(1);
    ON_Mesh mesh = before;
    EXPECT_EQ(LmrMesh::SplitFace(mesh, 0, C), 0);
    ExpectRefused(mesh, before, L"Point coincides with a mesh vertex");
    // A point 1e-6 from C is accepted, so only an exact coincidence with a corner is refused; the
    // quadrilateral then gives four triangles.
    EXPECT_EQ(LmrMesh::SplitFace(mesh, 0, C + ON_3dVector(-1e-6, 0, 0)), 1);
    EXPECT_EQ(mesh.FaceCount(), 4);
}

TEST_F(LmrMeshSplitting, FaceIndexOutsideTheFaceList)
{
    const ON_Mesh before = SquareOfTwoTriangles();
    for (const int index : {-1, 2})
    {
        SCOPED_TRACE(index);
        ON_Mesh mesh = before;
        EXPECT_EQ(LmrMesh::SplitFace(mesh, index, {0.5, 0.5, 0}), 0);
        ExpectRefused(mesh, before, L"Invalid face index");
        LmrMesh::SetError(L"");
        EXPECT_EQ(LmrMesh::SubDivideFace(mesh, index), 0);
        ExpectRefused(mesh, before, L"Invalid face index");
    }
    // A face that names a vertex which does not exist has no corners to read.
    const ON_Mesh dangling = MakeMesh({A, B, D}, {Tri(0, 1, 7)});
    ON_Mesh mesh = dangling;
    EXPECT_EQ(LmrMesh::SplitFace(mesh, 0, {0.25, 0.25, 0}), 0);
    // The text still names the face index, although index 0 lies inside the face list.
    ExpectRefused(mesh, dangling, L"Invalid face index");
}

TEST_F(LmrMeshSplitting, SubDivideFaceSplitsTheNeighbourAtTheSharedMidpoint)
{
    ON_Mesh mesh = SquareOfTwoTriangles();
    ASSERT_EQ(LmrMesh::SubDivideFace(mesh, 0), 1);
    const ON_3dPoint mAB(0.5, 0, 0), mBC(1, 0.5, 0), mCA(0.5, 0.5, 0);
    // The neighbour (A, C, D) is split at the midpoint of A-C and comes first. The four sub-faces
    // of (A, B, C) follow at the end, in the order CreateSubDividedFace gives for a triangle.
    EXPECT_EQ(FacePositions(mesh), (std::vector<Corners>{{A, mCA, D},
                                                         {mCA, C, D},
                                                         {A, mAB, mCA},
                                                         {B, mBC, mAB},
                                                         {C, mCA, mBC},
                                                         {mAB, mBC, mCA}}));
    ExpectCounterClockwise(mesh);
    // Each half of A-C must have two faces, one from the neighbour's cut and one sub-face, so the
    // diagonal has no T-junction.
    for (const ON_Line& half : {ON_Line(A, mCA), ON_Line(mCA, C)})
    {
        const int edge = LmrMesh::GetEdgeIndex(mesh, half);
        ASSERT_GE(edge, 0);
        EXPECT_EQ(mesh.Topology().m_tope[edge].m_topf_count, 2);
    }
}

TEST_F(LmrMeshSplitting, SubDivideFaceOfALoneTriangle)
{
    ON_Mesh mesh = MakeMesh({A, B, D}, {Tri(0, 1, 2)});
    ASSERT_EQ(LmrMesh::SubDivideFace(mesh, 0), 1);
    ON_Mesh expected;
    ASSERT_EQ(LmrMesh::CreateSubDividedFace(expected, A, B, D, D), 1);
    EXPECT_EQ(FacePositions(mesh), FacePositions(expected));
}

TEST_F(LmrMeshSplitting, SubDivideFaceAmongFourQuadrilateralsLeavesNoTJunction)
{
    ON_Mesh mesh = QuadGrid(3);
    ASSERT_EQ(LmrMesh::SubDivideFace(mesh, 4), 1); // the middle one
    EXPECT_EQ(mesh.FaceCount(), 9 + 11);        // 5 faces replaced by 4 sub-faces and 12 triangles
    EXPECT_EQ(EdgesWithFaceCount(mesh, 1), 12); // the grid's outline, nothing inside
    // Every edge has one or two faces, so no side ends partway along another.
    EXPECT_EQ(mesh.Topology().TopEdgeCount(),
              EdgesWithFaceCount(mesh, 1) + EdgesWithFaceCount(mesh, 2));
    ExpectCounterClockwise(mesh);
}

TEST_F(LmrMeshSplitting, SubDivideFaceSplitsEveryOtherFaceOfANonManifoldSide)
{
    // Three triangles on the side from A to B.
    ON_Mesh mesh = MakeMesh({A, B, {0.5, 1, 0}, {0.5, -1, 0}, {0.5, 0, 1}},
                            {Tri(0, 1, 2), Tri(1, 0, 3), Tri(0, 1, 4)});
    ASSERT_EQ(LmrMesh::SubDivideFace(mesh, 0), 1);
    // The subdivided face gives four pieces; the other two triangles on A-B are each split in two
    // at its midpoint.
    EXPECT_EQ(mesh.FaceCount(), 2 * 2 + 4);
    EXPECT_EQ(LmrMesh::GetEdgeIndex(mesh, ON_Line(A, B)), -1); // no face keeps the whole side
    const int half = LmrMesh::GetEdgeIndex(mesh, ON_Line(A, {0.5, 0, 0}));
    ASSERT_GE(half, 0);
    // The half from A to the midpoint carries one face from each of the three original triangles.
    EXPECT_EQ(mesh.Topology().m_tope[half].m_topf_count, 3);
}

TEST_F(LmrMeshSplitting, SubDivideFaceNeedsEverySideToBeAnEdge)
{
    // Corners 2 and 3 at one position: the side between them is no edge.
    const ON_Mesh before = MakeMesh({A, B, C, C}, {Quad(0, 1, 2, 3)});
    ON_Mesh mesh = before;
    // The side between corners 2 and 3 has zero length and no edge index, so the call is refused
    // before the mesh changes.
    EXPECT_EQ(LmrMesh::SubDivideFace(mesh, 0), 0);
    ExpectRefused(mesh, before, L"Enable to get edge index");
}
} // namespace
