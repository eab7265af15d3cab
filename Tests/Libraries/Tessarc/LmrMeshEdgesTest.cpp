/*
 * Checks the edge-level edits of LmrMesh on small meshes, mostly the unit square split along one
 * diagonal: finding an edge from a line, reading its ends, listing edges, and deleting, swapping,
 * moving and collapsing edges. An edit either returns 1 and changes the mesh, or returns 0, leaves
 * the mesh byte for byte as it was and sets LmrMesh's error text, which ExpectRefused checks.
 * Tests of successful calls also check that the text is still the marker the base fixture sets, so
 * a success must not write it. Lookups take a line and match it to an edge by its end positions.
 */
#include "LmrMesh.h"

#include "LmrMeshRefineFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace
{
// The corners of the unit square, counter-clockwise from the origin, so W-Y is one diagonal and
// X-Z the other.
const ON_3dPoint W(0, 0, 0);
const ON_3dPoint X(1, 0, 0);
const ON_3dPoint Y(1, 1, 0);
const ON_3dPoint Z(0, 1, 0);

// The unit square as the triangles f = (W, X, Y) and g = (W, Y, Z) on the diagonal W-Y.
ON_Mesh SquareOfTwoTriangles()
{
    // Both triangles run counter-clockwise seen from +z, so the mesh has five edges: the four
    // sides and the diagonal W-Y.
    return MakeMesh({W, X, Y, Z}, {Tri(0, 1, 2), Tri(0, 2, 3)});
}

// Fixture for the edge tests; it adds a helper for calls that are expected to refuse.
class LmrMeshEdges : public LmrMeshTest
{
protected:
    // The failure's text, with the mesh as it was.
    void ExpectRefused(const ON_Mesh& mesh, const ON_Mesh& before, const wchar_t* text)
    {
        // SameMesh compares the vertex, face, normal and texture arrays byte by byte, so a refused
        // edit may not even reorder or rebuild them.
        EXPECT_TRUE(SameMesh(mesh, before));
        EXPECT_EQ(LmrMesh::GetError(), text);
    }
};

TEST_F(LmrMeshEdges, GetEdgeIndexMatchesEitherDirectionWithin1em4)
{
    const ON_Mesh mesh = SquareOfTwoTriangles();
    const int diagonal = LmrMesh::GetEdgeIndex(mesh, ON_Line(W, Y));
    ASSERT_GE(diagonal, 0);
    // The line's direction does not matter: the reversed diagonal finds the same edge.
    EXPECT_EQ(LmrMesh::GetEdgeIndex(mesh, ON_Line(Y, W)), diagonal);
    // An end 5e-5 off the vertex is still within the 1e-4 tolerance of the test's name.
    EXPECT_EQ(LmrMesh::GetEdgeIndex(mesh, ON_Line(ON_3dPoint(0, 0, 5e-5), Y)), diagonal);
    // At 2e-4 off, the end is beyond the tolerance and no edge matches.
    EXPECT_EQ(LmrMesh::GetEdgeIndex(mesh, ON_Line(ON_3dPoint(0, 0, 2e-4), Y)), -1);
    EXPECT_EQ(LmrMesh::GetEdgeIndex(mesh, ON_Line(X, Z)), -1); // the other diagonal
    // An empty mesh has no edges, so any line gives -1.
    EXPECT_EQ(LmrMesh::GetEdgeIndex(ON_Mesh(), ON_Line(W, Y)), -1);
    // A failed lookup returns -1 but does not write the error text.
    EXPECT_EQ(LmrMesh::GetError(), L"earlier text");
}

TEST_F(LmrMeshEdges, GetEdgeVerticesGivesTheEdgeEnds)
{
    const ON_Mesh mesh = SquareOfTwoTriangles();
    ON_3dPoint first;
    ON_3dPoint second;
    // For an edge found from a reversed line the ends may come back in either order, so only the
    // pair is checked.
    LmrMesh::GetEdgeVertices(mesh, LmrMesh::GetEdgeIndex(mesh, ON_Line(Y, W)), first, second);
    EXPECT_THAT((std::vector<ON_3dPoint>{first, second}),
                UnorderedElementsAre(SamePoint(W), SamePoint(Y)));
    // For an index, the ends come back in the same order as the topology's own edge line.
    const ON_Line line = mesh.Topology().TopEdgeLine(0);
    LmrMesh::GetEdgeVertices(mesh, 0, first, second);
    EXPECT_THAT(first, SamePoint(line.from));
    EXPECT_THAT(second, SamePoint(line.to));
}

TEST_F(LmrMeshEdges, GetEdgesAppendsOneLinePerEdge)
{
    const ON_Mesh mesh = SquareOfTwoTriangles();
    ON_ClassArray<ON_Line> lines;
    // A line already in the array must survive: GetEdges appends and does not clear.
    lines.Append(ON_Line(ON_3dPoint(7, 7, 7), ON_3dPoint(8, 8, 8)));
    LmrMesh::GetEdges(mesh, lines);
    // One kept line plus the five edges of the square.
    ASSERT_EQ(lines.Count(), 6);
    EXPECT_THAT(lines[0].from, SamePoint(ON_3dPoint(7, 7, 7)));
    std::vector<int> found;
    for (int i = 1; i < lines.Count(); ++i)
        found.push_back(LmrMesh::GetEdgeIndex(mesh, lines[i]));
    // Mapping each appended line back to its edge gives 0 to 4, so the lines follow the topology's
    // edge order with no repeats.
    EXPECT_THAT(found, ElementsAre(0, 1, 2, 3, 4)); // edge order, each edge once
    for (const ON_Line& side : {ON_Line(W, X), ON_Line(X, Y), ON_Line(Y, Z), ON_Line(Z, W)})
        EXPECT_GE(LmrMesh::GetEdgeIndex(mesh, side), 0);
}

TEST_F(LmrMeshEdges, DeleteEdgeRemovesTheFacesOfTheEdge)
{
    ON_Mesh boundary = SquareOfTwoTriangles();
    // The reversed side X-W is a boundary edge with only face f, so just f goes; X, used by no
    // other face, is dropped with it, leaving 3 vertices.
    EXPECT_EQ(LmrMesh::DeleteEdge(boundary, ON_Line(X, W)), 1);
    ASSERT_EQ(boundary.FaceCount(), 1);
    EXPECT_THAT(FaceCorners(boundary, 0), ElementsAre(SamePoint(W), SamePoint(Y), SamePoint(Z)));
    EXPECT_EQ(boundary.VertexCount(), 3); // X went with its last face

    ON_Mesh interior = SquareOfTwoTriangles();
    // The diagonal carries both faces, so the mesh ends up empty; DeleteEdge still returns 1,
    // unlike MoveEdgeBy and CollapseEdge, which refuse an empty result.
    EXPECT_EQ(LmrMesh::DeleteEdge(interior, LmrMesh::GetEdgeIndex(interior, ON_Line(W, Y))), 1);
    EXPECT_EQ(interior.FaceCount(), 0);
    EXPECT_EQ(interior.VertexCount(), 0);
    EXPECT_EQ(LmrMesh::GetError(), L"earlier text");
}

TEST_F(LmrMeshEdges, DeleteEdgeKeepsTheThirdFaceOfANonManifoldEdge)
{
    // Three triangles on the edge from the origin to (1, 0, 0).
    ON_Mesh fin = MakeMesh({W, X, {0.5, 1, 0}, {0.5, -1, 0}, {0.5, 0, 1}},
                           {Tri(0, 1, 2), Tri(1, 0, 3), Tri(0, 1, 4)});
    // Two of the three faces on W-X go; the one left is the last listed, with its apex at (0.5, 0,
    // 1).
    EXPECT_EQ(LmrMesh::DeleteEdge(fin, ON_Line(W, X)), 1);
    ASSERT_EQ(fin.FaceCount(), 1);
    EXPECT_THAT(FaceCorners(fin, 0),
                ElementsAre(SamePoint(W), SamePoint(X), SamePoint(ON_3dPoint(0.5, 0, 1))));
}

TEST_F(LmrMeshEdges, LineOverloadsRefuseALineThatIsNoEdge)
{
    const ON_Mesh before = SquareOfTwoTriangles();
    for (const auto& edit :
         std::vector<std::function<int(ON_Mesh&, const ON_Line&)>>{
             [](ON_Mesh&m, const ON_Line&l) { return LmrMesh::DeleteEdge(m, l); },
             [](ON_Mesh&m, const ON_Line&l) { return LmrMesh::SwapEdge(m, l); }})
    {
        // The text is cleared first so that the expected message can only come from this call.
        LmrMesh::SetError(L"");
        ON_Mesh mesh = before;
        // X-Z is the square's other diagonal, which is no edge, so both edits return 0.
        EXPECT_EQ(edit(mesh, ON_Line(X, Z)), 0);
        ExpectRefused(mesh, before, L"Line segment is not an edge of the mesh");
    }
}

TEST_F(LmrMeshEdges, AnIndexOutsideTheEdgeListChangesNothing)
{
    const ON_Mesh before = SquareOfTwoTriangles();
    const int edgeCount = before.Topology().TopEdgeCount();
    const std::vector<std::function<int(ON_Mesh&, int)>> edits = {
        [](ON_Mesh& m, int i) { return LmrMesh::DeleteEdge(m, i); },
        [](ON_Mesh& m, int i) { return LmrMesh::MoveEdgeBy(m, i, ON_3dVector(1, 0, 0)); },
        [](ON_Mesh& m, int i) { return LmrMesh::CollapseEdge(m, i); },
        [](ON_Mesh& m, int i) { return LmrMesh::SwapEdge(m, i); },
    };
    // One below the range, exactly one past the last edge, and far beyond it; all four index
    // overloads must refuse each.
    for (const int index : {-1, edgeCount, 1 << 30})
        for (size_t e = 0; e < edits.size(); ++e)
        {
            SCOPED_TRACE(testing::Message() << "edit " << e << ", index " << index);
            LmrMesh::SetError(L"");
            ON_Mesh mesh = before;
            EXPECT_EQ(edits[e](mesh, index), 0);
            ExpectRefused(mesh, before, L"Invalid edge index");
        }
    ON_3dPoint first(9, 9, 9);
    ON_3dPoint second(9, 9, 9);
    // An index past the end leaves both outputs untouched, which the 9, 9, 9 sentinels show.
    LmrMesh::GetEdgeVertices(before, edgeCount, first, second);
    EXPECT_THAT(first, SamePoint(ON_3dPoint(9, 9, 9)));
    EXPECT_THAT(second, SamePoint(ON_3dPoint(9, 9, 9)));
}

TEST_F(LmrMeshEdges, SwapEdgeTurnsTheDiagonalKeepingOrientation)
{
    ON_Mesh mesh = SquareOfTwoTriangles();
    // Swapping replaces W-Y by X-Z inside the same two faces.
    ASSERT_EQ(LmrMesh::SwapEdge(mesh, ON_Line(W, Y)), 1);
    ASSERT_EQ(mesh.FaceCount(), 2);
    EXPECT_EQ(mesh.VertexCount(), 4); // the triangles share their vertices
    // The new faces run Z, X, Y and X, Z, W: both stay counter-clockwise, so their normals still
    // point along +z.
    EXPECT_THAT(FaceCorners(mesh, 0), ElementsAre(SamePoint(Z), SamePoint(X), SamePoint(Y)));
    EXPECT_THAT(FaceCorners(mesh, 1), ElementsAre(SamePoint(X), SamePoint(Z), SamePoint(W)));
    EXPECT_GE(LmrMesh::GetEdgeIndex(mesh, ON_Line(X, Z)), 0);
    EXPECT_EQ(LmrMesh::GetEdgeIndex(mesh, ON_Line(W, Y)), -1);
    EXPECT_GT(NormalZ(mesh, 0), 0.0);
    EXPECT_GT(NormalZ(mesh, 1), 0.0);

    // Swapping back gives the original triangles, but their corners may start elsewhere, so
    // SameRing compares them up to rotation.
    ASSERT_EQ(LmrMesh::SwapEdge(mesh, ON_Line(X, Z)), 1);
    EXPECT_TRUE(SameRing(FaceCorners(mesh, 0), {W, Y, Z}));
    EXPECT_TRUE(SameRing(FaceCorners(mesh, 1), {W, X, Y}));
    EXPECT_GT(NormalZ(mesh, 0), 0.0);
    EXPECT_GT(NormalZ(mesh, 1), 0.0);
    EXPECT_EQ(LmrMesh::GetError(), L"earlier text");
}

TEST_F(LmrMeshEdges, SwapEdgeOfClockwiseTrianglesKeepsThemClockwise)
{
    // The same square with both triangles wound clockwise, so their normals point along -z before
    // and after the swap.
    ON_Mesh mesh = MakeMesh({W, X, Y, Z}, {Tri(0, 2, 1), Tri(0, 3, 2)});
    ASSERT_EQ(LmrMesh::SwapEdge(mesh, ON_Line(W, Y)), 1);
    EXPECT_LT(NormalZ(mesh, 0), 0.0);
    EXPECT_LT(NormalZ(mesh, 1), 0.0);
}

TEST_F(LmrMeshEdges, SwapEdgeRefusesWhatItCannotSwap)
{
    struct Case
    {
        std::string name;
        ON_Mesh mesh;
        ON_Line edge;
        const wchar_t* text;
    };
    const wchar_t* notConvex = L"Swapping this edge results in an invalid mesh";
    const wchar_t* notTwoTriangles = L"Edge must connect two triangular faces";
    const ON_3dPoint A(0, 0, 0), B(1, 0, 0), C(1, 1, 0);
    // The convexity refusals all test the quadrilateral formed by the two triangles as seen in XY.
    // In "concave in XY" the other diagonal, from (1, 0) to (-1, -0.5), meets the line y = x at x
    // = -1/3, outside A-C, so the swap would fold the faces. A vertical plane projects to a line,
    // and collinear corners in XY give a zero cross product. The remaining cases fail because the
    // edge does not join exactly two usable triangles, or lies on the boundary.
    const std::vector<Case> cases = {
        {"concave in XY", MakeMesh({A, B, C, {-1, -0.5, 0}}, {Tri(0, 1, 2), Tri(0, 2, 3)}),
         ON_Line(A, C), notConvex},
        {"three corners collinear in XY",
         MakeMesh({A, B, C, {-1, -1, 1}}, {Tri(0, 1, 2), Tri(0, 2, 3)}), ON_Line(A, C), notConvex},
        {"in a vertical plane",
         MakeMesh({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}, {Tri(0, 1, 2), Tri(0, 2, 3)}),
         ON_Line(ON_3dPoint(0, 0, 0), ON_3dPoint(0, 1, 1)), notConvex},
        // A convex rectangle whose cross products, 5e-5, fall below the absolute bound.
        {"small rectangle",
         MakeMesh({A, {0.01, 0, 0}, {0.01, 0.005, 0}, {0, 0.005, 0}}, {Tri(0, 1, 2), Tri(0, 2, 3)}),
         ON_Line(A, ON_3dPoint(0.01, 0.005, 0)), notConvex},
        {"triangle beside a quadrilateral",
         MakeMesh({A, B, C, {0, 1, 0}, {-1, 0.5, 0}}, {Tri(0, 1, 2), Quad(0, 2, 3, 4)}),
         ON_Line(A, C), notTwoTriangles},
        {"boundary edge", SquareOfTwoTriangles(), ON_Line(W, X),
         L"Boundary edges cannot be swapped"},
        {"three triangles on the edge",
         MakeMesh({W, X, {0.5, 1, 0}, {0.5, -1, 0}, {0.5, 0, 1}},
                  {Tri(0, 1, 2), Tri(1, 0, 3), Tri(0, 1, 4)}),
         ON_Line(W, X), notTwoTriangles},
        {"duplicated triangle on vertices of its own",
         MakeMesh({A, B, C, A, C, B}, {Tri(0, 1, 2), Tri(3, 4, 5)}), ON_Line(A, B),
         notTwoTriangles},
        {"triangle with two corners at one position", MakeMesh({A, C, C}, {Tri(0, 1, 2)}),
         ON_Line(A, C), notTwoTriangles},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LmrMesh::SetError(L"");
        // Each case edits a copy so that the original stays available for the byte comparison.
        ON_Mesh mesh = c.mesh;
        EXPECT_EQ(LmrMesh::SwapEdge(mesh, c.edge), 0);
        ExpectRefused(mesh, c.mesh, c.text);
    }
}

TEST_F(LmrMeshEdges, MoveEdgeByMovesEveryVertexAtItsEnds)
{
    ON_Mesh mesh = SquareOfTwoTriangles();
    const ON_Mesh before = mesh;
    // A zero move still succeeds and leaves every byte in place.
    EXPECT_EQ(LmrMesh::MoveEdgeBy(mesh, 0, ON_3dVector(0, 0, 0)), 1);
    EXPECT_TRUE(SameMesh(mesh, before));

    // A third triangle touches the square at W and X through vertices of its own.
    mesh = MakeMesh({W, X, Y, Z, W, {0.5, -1, 0}, X}, {Tri(0, 1, 2), Tri(0, 2, 3), Tri(4, 5, 6)});
    // Moving W-X moves every vertex at those positions, including the third triangle's own copies
    // (vertices 4 and 6), which share no index with the square.
    ASSERT_EQ(
        LmrMesh::MoveEdgeBy(mesh, LmrMesh::GetEdgeIndex(mesh, ON_Line(W, X)), ON_3dVector(0, 0, 2)),
        1);
    const ON_3dPoint movedW(0, 0, 2), movedX(1, 0, 2);
    EXPECT_THAT(FaceCorners(mesh, 0),
                ElementsAre(SamePoint(movedW), SamePoint(movedX), SamePoint(Y)));
    EXPECT_THAT(FaceCorners(mesh, 1), ElementsAre(SamePoint(movedW), SamePoint(Y), SamePoint(Z)));
    EXPECT_THAT(
        FaceCorners(mesh, 2),
        ElementsAre(SamePoint(movedW), SamePoint(ON_3dPoint(0.5, -1, 0)), SamePoint(movedX)));
}

TEST_F(LmrMeshEdges, MoveEdgeByThatEmptiesTheMeshFails)
{
    // W moved onto Y collapses the only triangle.
    const ON_Mesh before = MakeMesh({W, X, Y}, {Tri(0, 1, 2)});
    ON_Mesh mesh = before;
    // Y - W is (1, 1, 0): W lands on Y and X on (2, 1, 0), so the only triangle loses its area and
    // the edit is undone.
    EXPECT_EQ(LmrMesh::MoveEdgeBy(mesh, LmrMesh::GetEdgeIndex(mesh, ON_Line(W, X)), Y - W), 0);
    ExpectRefused(mesh, before, L"Operation results in an invalid mesh");
}

TEST_F(LmrMeshEdges, CollapseEdgeMergesItsEndsAtTheMidpoint)
{
    // A square of side 2 as four triangles around its centre.
    const ON_3dPoint centre(1, 1, 0);
    ON_Mesh mesh = MakeMesh({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, centre},
                            {Tri(0, 1, 4), Tri(1, 2, 4), Tri(2, 3, 4), Tri(3, 0, 4)});
    // The edge from the origin to the centre collapses to its midpoint (0.5, 0.5, 0). The two
    // triangles on that edge lose their area and go. The other two keep their order, with the
    // centre replaced by the merged point. The origin vertex is no longer used, so 5 vertices
    // become 4.
    ASSERT_EQ(LmrMesh::CollapseEdge(mesh, LmrMesh::GetEdgeIndex(mesh, ON_Line(W, centre))), 1);
    EXPECT_EQ(mesh.FaceCount(), 2);
    EXPECT_EQ(mesh.VertexCount(), 4);
    const ON_3dPoint merged(0.5, 0.5, 0);
    EXPECT_THAT(FaceCorners(mesh, 0),
                ElementsAre(SamePoint(ON_3dPoint(2, 0, 0)), SamePoint(ON_3dPoint(2, 2, 0)),
                            SamePoint(merged)));
    EXPECT_THAT(FaceCorners(mesh, 1),
                ElementsAre(SamePoint(ON_3dPoint(2, 2, 0)), SamePoint(ON_3dPoint(0, 2, 0)),
                            SamePoint(merged)));
}

TEST_F(LmrMeshEdges, CollapseEdgeOfTheOnlyTriangleFails)
{
    const ON_Mesh before = MakeMesh({W, X, Y}, {Tri(0, 1, 2)});
    ON_Mesh mesh = before;
    // Collapsing any edge of a lone triangle leaves no face, so the call refuses.
    EXPECT_EQ(LmrMesh::CollapseEdge(mesh, 0), 0);
    ExpectRefused(mesh, before, L"Operation results in an invalid mesh");
}
} // namespace
