#include "LmrMesh.h"

#include "LmrPoint.h"
#include "LmrMeshRefineFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace
{
using Corners = std::vector<ON_3dPoint>;

const ON_3dPoint A(0, 0, 0);
const ON_3dPoint B(1, 0, 0);
const ON_3dPoint C(1, 1, 0);
const ON_3dPoint D(0, 1, 0);

class LmrMeshRefinement : public LmrMeshTest
{
protected:
    // The failure's text, with the mesh as it was.
    static void ExpectRefused(const ON_Mesh& mesh, const ON_Mesh& before, const wchar_t* text)
    {
        EXPECT_TRUE(SameMesh(mesh, before));
        EXPECT_EQ(LmrMesh::GetError(), text);
    }
};

// A unit square at z = 5, with corner 2 lifted by `lift`.
ON_Mesh SquareAtFive(double lift)
{
    ON_Mesh mesh =
        MakeMesh({{0, 0, 5}, {1, 0, 5}, {1, 1, 5 + lift}, {0, 1, 5}}, {Quad(0, 1, 2, 3)});
    AddUpNormals(mesh);
    return mesh;
}

TEST_F(LmrMeshRefinement, BreakQuadsWithoutQuadrilateralsTouchesNothing)
{
    ON_Mesh mesh = MakeMesh({A, B, C, D}, {Tri(0, 1, 2), Tri(0, 2, 3)});
    AddUpNormals(mesh);
    const ON_Mesh before = mesh;
    int broken = 42;
    EXPECT_EQ(LmrMesh::BreakQuads(mesh, LmrMesh::BreakAllQuads, &broken), 1);
    EXPECT_TRUE(SameMesh(mesh, before));
    EXPECT_TRUE(mesh.HasVertexNormals());
    EXPECT_EQ(broken, 42);
    EXPECT_EQ(LmrMesh::GetError(), L"");
}

TEST_F(LmrMeshRefinement, BreakAllQuadsBreaksEachInPlaceOnItsVertices)
{
    const ON_Mesh grid = QuadGrid(2);
    ON_Mesh mesh = grid;
    int broken = -1;
    ASSERT_EQ(LmrMesh::BreakQuads(mesh, LmrMesh::BreakAllQuads, &broken), 1);
    EXPECT_EQ(broken, 4);
    ASSERT_EQ(mesh.FaceCount(), 8);
    EXPECT_EQ(mesh.VertexCount(), grid.VertexCount());
    for (int q = 0; q < 4; ++q)
    {
        const int* v = grid.m_F[q].vi;
        EXPECT_THAT(mesh.m_F[2 * q].vi, ElementsAre(v[0], v[1], v[2], v[2]));
        EXPECT_THAT(mesh.m_F[2 * q + 1].vi, ElementsAre(v[2], v[3], v[0], v[0]));
    }
    EXPECT_EQ(LmrMesh::GetError(), L"");
}

TEST_F(LmrMeshRefinement, BreakModesSelectByPlanarity)
{
    struct Case
    {
        std::string name;
        int mode;
        double lift;
        int broken;
    };
    const std::vector<Case> cases = {
        {"planar, planar ones", LmrMesh::BreakPlanarQuads, 0.0, 1},
        {"planar, non-planar ones", LmrMesh::BreakNonPlanarQuads, 0.0, 0},
        {"planar, all", LmrMesh::BreakAllQuads, 0.0, 1},
        {"planar, mode 7", 7, 0.0, 0},
        {"planar, mode -1", -1, 0.0, 0},
        {"lifted, planar ones", LmrMesh::BreakPlanarQuads, 0.001, 0},
        {"lifted, non-planar ones", LmrMesh::BreakNonPlanarQuads, 0.001, 1},
        {"lifted, all", LmrMesh::BreakAllQuads, 0.001, 1},
        {"lifted, mode 7", 7, 0.001, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ON_Mesh before = SquareAtFive(c.lift);
        ON_Mesh mesh = before;
        int broken = -1;
        ASSERT_EQ(LmrMesh::BreakQuads(mesh, c.mode, &broken), 1);
        EXPECT_EQ(broken, c.broken);
        EXPECT_FALSE(mesh.HasVertexNormals()); // rebuilt also when nothing is broken
        const Corners p = FaceCorners(before, 0);
        if (c.broken == 1)
            EXPECT_EQ(FacePositions(mesh),
                      (std::vector<Corners>{{p[0], p[1], p[2]}, {p[2], p[3], p[0]}}));
        else
            EXPECT_EQ(FacePositions(mesh), std::vector<Corners>{p});
    }
}

TEST_F(LmrMeshRefinement, BreakQuadsTakesANullCount)
{
    ON_Mesh mesh = SquareAtFive(0.001);
    ASSERT_EQ(LmrMesh::BreakQuads(mesh, LmrMesh::BreakNonPlanarQuads, nullptr), 1);
    EXPECT_EQ(mesh.FaceCount(), 2);
}

TEST_F(LmrMeshRefinement, BreakQuadsEmptiesTheTextAndCountsBeforeValidating)
{
    ON_Mesh triangle = MakeMesh({A, B, D}, {Tri(0, 1, 2)});
    EXPECT_EQ(LmrMesh::BreakQuad(triangle, 0), 0);
    EXPECT_EQ(LmrMesh::GetError(), L"Face is not a quad");
    EXPECT_EQ(LmrMesh::BreakQuads(triangle, LmrMesh::BreakNonPlanarQuads, nullptr), 1);
    EXPECT_EQ(LmrMesh::GetError(), L"");

    // A corner that is not a number makes the result invalid.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ON_Mesh before = MakeMesh({A, B, {1, 1, nan}, D}, {Quad(0, 1, 2, 3)});
    ON_Mesh mesh = before;
    int broken = -1;
    EXPECT_EQ(LmrMesh::BreakQuads(mesh, LmrMesh::BreakAllQuads, &broken), 0);
    EXPECT_EQ(broken, 1);
    ExpectRefused(mesh, before, L"Operation results in an invalid mesh");
}

TEST_F(LmrMeshRefinement, IsFacePlanar)
{
    struct Case
    {
        std::string name;
        ON_Mesh mesh;
        int index;
        int planar;
    };
    const std::vector<Case> cases = {
        {"quadrilateral at z = 5", SquareAtFive(0.0), 0, 1},
        {"corner lifted by 0.001", SquareAtFive(0.001), 0, 0},
        {"corner lifted by one step of single precision", SquareAtFive(0x1p-21), 0, 0},
        {"quadrilateral in the plane z = x",
         MakeMesh({{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0}}, {Quad(0, 1, 2, 3)}), 0, 1},
        {"triangle", MakeMesh({A, B, {0, 1, 3}}, {Tri(0, 1, 2)}), 0, 1},
        // Nothing outside the lists is read.
        {"triangle naming vertices that do not exist", MakeMesh({A}, {Tri(0, 5, 6)}), 0, 1},
        {"quadrilateral naming a vertex that does not exist",
         MakeMesh({A, B, C}, {Quad(0, 1, 2, 3)}), 0, 0},
        {"index -1", SquareAtFive(0.0), -1, 0},
        {"index equal to the face count", SquareAtFive(0.0), 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LmrMesh::IsFacePlanar(c.mesh, c.index), c.planar);
    }
    EXPECT_EQ(LmrMesh::GetError(), L"earlier text");
}

TEST_F(LmrMeshRefinement, BreakQuadPutsItsTrianglesLastOnNewVertices)
{
    ON_Mesh mesh = MakeMesh({A, B, C, D, {2, 0, 0}, {0.5, 2, 0}},
                            {Tri(1, 4, 2), Quad(0, 1, 2, 3), Tri(3, 2, 5)});
    ASSERT_EQ(LmrMesh::BreakQuad(mesh, 1), 1);
    EXPECT_EQ(FacePositions(mesh),
              (std::vector<Corners>{{B, {2, 0, 0}, C}, {D, C, {0.5, 2, 0}}, {A, B, C}, {C, D, A}}));
    // A went with the quadrilateral; six vertices came with the two triangles.
    EXPECT_EQ(mesh.VertexCount(), 5 + 6);
    for (int fi = 2; fi < 4; ++fi)
        for (int k = 0; k < 3; ++k)
            EXPECT_GE(mesh.m_F[fi].vi[k], 5);
    EXPECT_EQ(LmrMesh::GetError(), L"earlier text");
}

TEST_F(LmrMeshRefinement, BreakQuadRefusesATriangleOrAMissingFace)
{
    const ON_Mesh before = MakeMesh({A, B, C, D, {2, 0, 0}}, {Tri(1, 4, 2), Quad(0, 1, 2, 3)});
    ON_Mesh mesh = before;
    EXPECT_EQ(LmrMesh::BreakQuad(mesh, 0), 0);
    ExpectRefused(mesh, before, L"Face is not a quad");
    for (const int index : {-1, 2})
    {
        LmrMesh::SetError(L"");
        EXPECT_EQ(LmrMesh::BreakQuad(mesh, index), 0);
        ExpectRefused(mesh, before, L"Invalid face index");
    }
}

TEST_F(LmrMeshRefinement, SubDivideGivesEachFaceFourOnVerticesOfTheirOwn)
{
    ON_Mesh triangle = MakeMesh({A, B, D}, {Tri(0, 1, 2)});
    ASSERT_EQ(LmrMesh::SubDivide(triangle), 1);
    ON_Mesh expected;
    ASSERT_EQ(LmrMesh::CreateSubDividedFace(expected, A, B, D, D), 1);
    EXPECT_EQ(FacePositions(triangle), FacePositions(expected));
    EXPECT_EQ(triangle.VertexCount(), 12);

    ON_Mesh quad = QuadGrid(1);
    ASSERT_EQ(LmrMesh::SubDivide(quad), 1);
    ASSERT_EQ(quad.FaceCount(), 4);
    EXPECT_EQ(quad.VertexCount(), 16);
    for (int fi = 0; fi < 4; ++fi)
    {
        EXPECT_TRUE(quad.m_F[fi].IsQuad());
        EXPECT_EQ(FaceCorners(quad, fi)[2], ON_3dPoint(0.5, 0.5, 0)); // they meet at the centre
    }
    EXPECT_EQ(LmrMesh::GetError(), L"earlier text");
}

TEST_F(LmrMeshRefinement, SubDivideLeavesNoTJunction)
{
    // Quadrilaterals on shared vertices beside two triangles on vertices of their own.
    ON_Mesh mesh = RectangularGrid(3, 2, [](int i, int j) { return 0.25 * i * j; });
    ASSERT_EQ(LmrMesh::BreakQuad(mesh, 4), 1);
    ASSERT_EQ(mesh.FaceCount(), 7);
    ASSERT_EQ(LmrMesh::SubDivide(mesh), 1);
    EXPECT_EQ(mesh.FaceCount(), 4 * 7);
    EXPECT_EQ(EdgesWithFaceCount(mesh, 1), 2 * 10); // each side of the outline halved
    EXPECT_EQ(mesh.Topology().TopEdgeCount(),
              EdgesWithFaceCount(mesh, 1) + EdgesWithFaceCount(mesh, 2));
}

TEST_F(LmrMeshRefinement, SubDivideTellsTrianglesByTheirIndices)
{
    // Corners 2 and 3 at one position on two vertices: a quadrilateral, subdivided into four
    // quadrilaterals, of which the two with a collapsed side come out as triangles. As a
    // triangle it would have given four triangles.
    ON_Mesh mesh = MakeMesh({A, B, C, C}, {Quad(0, 1, 2, 3)});
    ASSERT_EQ(LmrMesh::SubDivide(mesh), 1);
    ASSERT_EQ(mesh.FaceCount(), 4);
    EXPECT_TRUE(mesh.m_F[0].IsQuad());
    EXPECT_TRUE(mesh.m_F[1].IsQuad());
}

TEST_F(LmrMeshRefinement, SubDivideReadsCornersThroughTheTopology)
{
    // The origin on two vertices, the first with x = -0: both triangles' sub-faces take the
    // position of the first.
    const ON_3dPoint negativeZero(-0.0, 0, 0);
    ON_Mesh mesh = MakeMesh({negativeZero, B, D, A, {0, -1, 0}, B}, {Tri(0, 1, 2), Tri(3, 4, 5)});
    ASSERT_EQ(LmrMesh::SubDivide(mesh), 1);
    ASSERT_EQ(mesh.FaceCount(), 8);
    EXPECT_TRUE(Identical(FaceCorners(mesh, 4)[0], negativeZero));

    // The other way round, with the origin on a third vertex too: every sub-face at the origin
    // takes the +0 of the first.
    ON_Mesh three = MakeMesh({A, B, D, negativeZero, {0, -1, 0}, B, {-1, 0, 0}, negativeZero},
                             {Tri(0, 1, 2), Tri(3, 4, 5), Tri(6, 7, 2)});
    ASSERT_EQ(LmrMesh::SubDivide(three), 1);
    ASSERT_EQ(three.FaceCount(), 12);
    EXPECT_TRUE(Identical(FaceCorners(three, 4)[0], A));
    EXPECT_TRUE(Identical(FaceCorners(three, 9)[0], A));
}

TEST_F(LmrMeshRefinement, SubDivideOfNothingFails)
{
    const ON_Mesh before;
    ON_Mesh mesh;
    EXPECT_EQ(LmrMesh::SubDivide(mesh), 0);
    ExpectRefused(mesh, before, L"Operation results in an invalid mesh");
    // Only degenerate pieces.
    const ON_Mesh point = MakeMesh({A, A, A}, {Tri(0, 1, 2)});
    mesh = point;
    LmrMesh::SetError(L"");
    EXPECT_EQ(LmrMesh::SubDivide(mesh), 0);
    ExpectRefused(mesh, point, L"Operation results in an invalid mesh");
}

// A square of side 2 as four triangles around its centre, with normals and a vertex that no face
// uses.
ON_Mesh Fan()
{
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 0}, {9, 9, 9}},
                            {Tri(0, 1, 4), Tri(1, 2, 4), Tri(2, 3, 4), Tri(3, 0, 4)});
    AddUpNormals(mesh);
    return mesh;
}

TEST_F(LmrMeshRefinement, SmoothByZeroTouchesNothing)
{
    const ON_Mesh before = Fan();
    ON_Mesh mesh = before;
    EXPECT_EQ(LmrMesh::Smooth(mesh, 0.0), 1);
    EXPECT_TRUE(SameMesh(mesh, before)); // not even refreshed: the unused vertex stays
    EXPECT_TRUE(mesh.HasVertexNormals());
}

TEST_F(LmrMeshRefinement, SmoothMovesTowardTheMeanOfTheVertexAndItsNeighbours)
{
    // The corner (0, 0) has the neighbours (2, 0), (0, 2) and the centre: mean (0.75, 0.75). The
    // centre is the mean of its neighbours and stays.
    for (const double factor : {1.0, 0.5, -1.0, 2.0})
    {
        SCOPED_TRACE(factor);
        ON_Mesh mesh = Fan();
        ASSERT_EQ(LmrMesh::Smooth(mesh, factor), 1);
        ASSERT_EQ(mesh.VertexCount(), 5); // the unused vertex went with the refresh
        EXPECT_TRUE(mesh.HasVertexNormals());
        const double corner = 0.75 * factor;
        EXPECT_THAT(ON_3dPoint(mesh.m_V[0]), IsNearPoint(corner, corner, 0.0, 1e-6));
        EXPECT_THAT(ON_3dPoint(mesh.m_V[1]), IsNearPoint(2 - corner, corner, 0.0, 1e-6));
        EXPECT_TRUE(Identical(ON_3dPoint(mesh.m_V[4]), ON_3dPoint(1, 1, 0)));
    }
    // A boundary vertex of a lone quadrilateral moves onto the mean of itself and its two
    // neighbours.
    ON_Mesh quad = QuadGrid(1);
    ASSERT_EQ(LmrMesh::Smooth(quad, 1.0), 1);
    EXPECT_THAT(ON_3dPoint(quad.m_V[0]), IsNearPoint(1.0 / 3, 1.0 / 3, 0.0, 1e-6));
    EXPECT_THAT(ON_3dPoint(quad.m_V[3]), IsNearPoint(2.0 / 3, 2.0 / 3, 0.0, 1e-6));
}

TEST_F(LmrMeshRefinement, SmoothOfNothingFails)
{
    const ON_Mesh before;
    ON_Mesh mesh;
    EXPECT_EQ(LmrMesh::Smooth(mesh, 0.5), 0);
    ExpectRefused(mesh, before, L"Operation results in an invalid mesh");
}

// Smooth as its steps describe it: each vertex's neighbours found by looking its position up in
// the mesh (GetConnectedVertices), the new positions written to a copy, which is then refreshed.
ON_Mesh SmoothAsDescribed(const ON_Mesh& mesh, double factor)
{
    ON_Mesh copy(mesh);
    for (int vi = 0; vi < mesh.VertexCount(); ++vi)
    {
        const ON_3dPoint p(mesh.m_V[vi]);
        ON_3dPointArray neighbours;
        EXPECT_EQ(LmrMesh::GetConnectedVertices(mesh, p, neighbours), 1);
        ON_3dPointArray points;
        points.Append(p);
        LmrPoint::AppendPoints(points, neighbours);
        const ON_3dPoint c = LmrPoint::Average(points);
        ON_3dPoint moved = p;
        if (c != p)
        {
            ON_3dVector toward = c - p;
            const double distance = p.DistanceTo(c);
            toward.Unitize();
            moved = p + toward * (factor * distance);
        }
        copy.SetVertex(vi, moved);
    }
    LmrMesh::Clean(copy);
    return copy;
}

// A 6 x 6 grid around the origin, each cell on vertices of its own (a quadrilateral, or two
// triangles in some cells away from the origin), with uneven heights, a vertex that no face uses
// and zeros of both signs in x and y at the origin, whose neighbours' x and y add up to zero.
ON_Mesh GridOfPieces()
{
    const auto point = [](int i, int j)
    { return ON_3dPoint(i, j, std::sin(1.7 * i + 0.3 * j * j) * 0.4 + 0.01 * (i + 3)); };
    ON_Mesh mesh;
    for (int j = -3; j < 3; ++j)
        for (int i = -3; i < 3; ++i)
        {
            const ON_3dPoint p0 = point(i, j), p1 = point(i + 1, j), p2 = point(i + 1, j + 1),
                             p3 = point(i, j + 1);
            if ((i + 2 * j) % 4 == 1)
            {
                LmrMesh::AddTriangle(mesh, p0, p1, p2);
                LmrMesh::AddTriangle(mesh, p2, p3, p0);
            }
            else
                LmrMesh::AddQuad(mesh, p0, p1, p2, p3);
        }
    int signs = 0;
    for (int vi = 0; vi < mesh.VertexCount(); ++vi)
        if (mesh.m_V[vi].x == 0.0f && mesh.m_V[vi].y == 0.0f)
        {
            mesh.m_V[vi].x = (signs & 1) ? -0.0f : 0.0f;
            mesh.m_V[vi].y = (signs & 2) ? -0.0f : 0.0f;
            ++signs;
        }
    EXPECT_EQ(signs, 4);
    mesh.SetVertex(mesh.VertexCount(), ON_3dPoint(0.5, 0.5, 7));
    return mesh;
}

TEST_F(LmrMeshRefinement, SmoothGivesExactlyThePositionsOfTheDescribedSteps)
{
    const ON_Mesh grid = GridOfPieces();
    for (const double factor : {1.0, 0.37, -0.6, 2.5})
    {
        SCOPED_TRACE(factor);
        ON_Mesh mesh = grid;
        ASSERT_EQ(LmrMesh::Smooth(mesh, factor), 1);
        const ON_Mesh described = SmoothAsDescribed(grid, factor);
        EXPECT_TRUE(SameMesh(mesh, described));
        EXPECT_EQ(mesh.VertexCount(), grid.VertexCount() - 1);
    }
}

// A wavy 5 x 4 grid far from the origin with its vertices numbered out of position order, so
// that the order of each vertex's neighbours by index differs from their order by position and
// the sums' rounding tells the two apart; with a third face on one side and a second vertex at
// one position.
ON_Mesh ScrambledGrid()
{
    const int columns = 5, rows = 4, count = (columns + 1) * (rows + 1);
    const auto index = [&](int i, int j) { return (7 * (j * (columns + 1) + i) + 3) % count; };
    ON_Mesh mesh;
    mesh.m_V.Reserve(count);
    mesh.m_V.SetCount(count);
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i)
            mesh.m_V[index(i, j)] =
                ON_3fPoint(1000.1f + 0.37f * i * i, -2000.3f + 0.91f * j - 0.05f * i,
                           3.3f * std::sin(1.3f * i + 0.7f * j));
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            mesh.SetQuad(mesh.FaceCount(), index(i, j), index(i + 1, j), index(i + 1, j + 1),
                         index(i, j + 1));
    mesh.SetVertex(count, ON_3fPoint(mesh.m_V[index(2, 2)]));
    mesh.SetVertex(count + 1, ON_3dPoint(1001, -1999, 40));
    mesh.SetTriangle(mesh.FaceCount(), count, index(3, 2), count + 1);
    return mesh;
}

TEST_F(LmrMeshRefinement, SmoothSumsTheNeighboursInPositionOrder)
{
    const ON_Mesh grid = ScrambledGrid();
    for (const double factor : {1.0, 0.5})
    {
        SCOPED_TRACE(factor);
        ON_Mesh mesh = grid;
        ASSERT_EQ(LmrMesh::Smooth(mesh, factor), 1);
        EXPECT_TRUE(SameMesh(mesh, SmoothAsDescribed(grid, factor)));
    }
}

TEST_F(LmrMeshRefinement, SmoothDropsAnUnusedNaNVertexAndMovesTheRestAsWithout)
{
    ON_Mesh mesh = Fan();
    mesh.m_V[5] = ON_3fPoint(std::nanf(""), 0, 0);
    ON_Mesh without = Fan();
    ASSERT_EQ(LmrMesh::Smooth(mesh, 0.5), 1);
    ASSERT_EQ(LmrMesh::Smooth(without, 0.5), 1);
    EXPECT_TRUE(SameMesh(mesh, without));
}
} // namespace

namespace
{
// A fan of triangles around a centre, on rim points of uneven radius and height, so that the
// centre has more neighbours than a vertex of a grid and their order by position matters.
ON_Mesh WideFan(int rim)
{
    ON_Mesh mesh;
    mesh.SetVertex(0, ON_3dPoint(0.3, -0.2, 0.1));
    for (int k = 0; k < rim; ++k)
    {
        const double angle = 2 * ON_PI * k / rim;
        const double radius = 2 + 0.37 * std::sin(3.1 * k);
        mesh.SetVertex(k + 1, ON_3dPoint(radius * std::cos(angle), radius * std::sin(angle),
                                         0.2 * std::cos(1.7 * k)));
    }
    for (int k = 0; k < rim; ++k)
        mesh.SetTriangle(k, 0, k + 1, (k + 1) % rim + 1);
    return mesh;
}

TEST_F(LmrMeshRefinement, SmoothOfAVertexWithManyNeighboursSumsThemInPositionOrder)
{
    for (const int rim : {5, 40})
    {
        SCOPED_TRACE(rim);
        const ON_Mesh fan = WideFan(rim);
        ON_Mesh mesh = fan;
        ASSERT_EQ(LmrMesh::Smooth(mesh, 0.8), 1);
        EXPECT_TRUE(SameMesh(mesh, SmoothAsDescribed(fan, 0.8)));
    }
}

TEST_F(LmrMeshRefinement, SmoothSumsInPositionOrderWhereTheSumsRound)
{
    // Two neighbouring rim coordinates along one axis, opposite and far larger than the rest,
    // make the sums along it round: whether the small terms are lost or kept depends on where
    // the large ones come among them, so only the order by position gives the described result.
    const auto set = [](ON_3fPoint& p, int axis, float value) {
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
    };
    for (int axis = 0; axis < 3; ++axis)
        for (const int rim : {2, 8}) // among the first vertices, and the last
        {
            SCOPED_TRACE(testing::Message() << "axis " << axis << ", rim vertex " << rim);
            ON_Mesh fan = WideFan(9);
            set(fan.m_V[rim], axis, 1e17f);
            set(fan.m_V[rim + 1], axis, -1e17f);
            for (const double factor : {1.0, 0.4})
            {
                ON_Mesh mesh = fan;
                ASSERT_EQ(LmrMesh::Smooth(mesh, factor), 1);
                EXPECT_TRUE(SameMesh(mesh, SmoothAsDescribed(fan, factor)));
            }
        }
}

TEST_F(LmrMeshRefinement, SmoothIgnoresAFaceWithAMissingCornerAndDropsIt)
{
    // A face naming a vertex that does not exist joins nothing; the refresh drops it, and the
    // rest moves as without it, whether the mesh was moved in place or through a copy.
    for (const bool withUnusedVertex : {false, true})
    {
        SCOPED_TRACE(withUnusedVertex);
        ON_Mesh without = WideFan(7);
        if (withUnusedVertex)
            without.SetVertex(without.VertexCount(), ON_3dPoint(5, 5, 5));
        ON_Mesh mesh = without;
        mesh.m_F.Append(ON_MeshFace{{1, 2, mesh.VertexCount() + 3, mesh.VertexCount() + 3}});
        ASSERT_EQ(LmrMesh::Smooth(mesh, 0.6), 1);
        ASSERT_EQ(LmrMesh::Smooth(without, 0.6), 1);
        EXPECT_TRUE(SameMesh(mesh, without));
        EXPECT_EQ(mesh.FaceCount(), 7);
    }
}

TEST_F(LmrMeshRefinement, SmoothThatCollapsesAFaceRefreshesTheResult)
{
    // Every corner of the triangle moves onto its centroid (1, 1, 0), and the refresh drops the
    // face and its vertices; the quadrilateral stays.
    const ON_Mesh pieces =
        MakeMesh({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {5, 0, 0}, {7, 0, 0}, {7, 2, 0}, {5, 2, 0}},
                 {Tri(0, 1, 2), Quad(3, 4, 5, 6)});
    ON_Mesh mesh = pieces;
    ASSERT_EQ(LmrMesh::Smooth(mesh, 1.0), 1);
    EXPECT_EQ(mesh.FaceCount(), 1);
    EXPECT_EQ(mesh.VertexCount(), 4);
    EXPECT_TRUE(SameMesh(mesh, SmoothAsDescribed(pieces, 1.0)));
}

TEST_F(LmrMeshRefinement, SmoothToBeyondSinglePrecisionLeavesTheMeshAsItWas)
{
    // Every vertex is used and every face stays whole, but the moved positions overflow: the
    // mesh keeps its vertices bit for bit, the signs of its zeros and its normals included.
    ON_Mesh before = QuadGrid(2);
    before.m_V[0].x = -0.0f;
    AddUpNormals(before);
    ON_Mesh mesh = before;
    EXPECT_EQ(LmrMesh::Smooth(mesh, 1e300), 0);
    ExpectRefused(mesh, before, L"Operation results in an invalid mesh");
}
} // namespace
