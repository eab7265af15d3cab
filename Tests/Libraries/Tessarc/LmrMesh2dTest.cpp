/*
 * Tests LmrMesh2d's planar mesh routines. These are triangulating a closed polyline, splitting a
 * mesh by one polygon or by an outer polygon with holes, flattening to z = 0, and testing faces
 * and points against polygons and meshes. The fixture stores the error text "before" ahead of each
 * test. A test can therefore show that a call set its own message or left the earlier one in
 * place. A RecordingDesktop captures progress events, so tests can count them and check their
 * captions, limits and positions. Meshes are compared by face corner positions, by face indices
 * and by vertex lists built with the shared fixtures.
 */
#include "LmrMesh2d.h"

#include "LmrMeshFixtures.h"
#include "PolylineFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using TessarcTest::operator<<;
using Kind = DesktopEvent::Kind;
using Corners = std::vector<std::vector<ON_3dPoint>>;

// Turns (x, y) pairs into points at z = 0, in the order given.
std::vector<ON_3dPoint> XY(std::initializer_list<std::pair<double, double>> points)
{
    std::vector<ON_3dPoint> result;
    for (const auto& p : points)
        result.emplace_back(p.first, p.second, 0.0);
    return result;
}

// The closed axis-aligned rectangle from (x0, y0) to (x1, y1), counter-clockwise.
ON_Polyline Rectangle(double x0, double y0, double x1, double y1)
{
    // Repeating the first corner at the end closes the polyline.
    return MakePolyline({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {x0, y0, 0}});
}

class LmrMesh2dTest : public ::testing::Test
{
protected:
    // Seeds the error text so a call that reports nothing leaves "before" in place.
    void SetUp() override { LmrMesh2d::SetError(L"before"); }
    static std::wstring Error() { return LmrMesh2d::GetError().GetString(); }

    // desktop is declared before scope, so desktop is built first and destroyed last, outliving
    // the scope that refers to it.
    RecordingDesktop desktop;
    DesktopScope scope{desktop};
};

// TriangulatePolygon ------------------------------------------------------------------------------

TEST_F(LmrMesh2dTest, TheSquareIsCutFromItsFirstCornerIntoTwoCounterClockwiseFaces)
{
    // Both windings must give the same result. Six vertices for two triangles means each face gets
    // its own three vertices and none are shared.
    for (const ON_Polyline& square : {UnitSquare(), ClockwiseUnitSquare()})
    {
        ON_Mesh mesh;
        ASSERT_EQ(LmrMesh2d::TriangulatePolygon(square, mesh), 1);
        EXPECT_EQ(mesh.VertexCount(), 6);
        EXPECT_EQ(Faces(mesh), (std::vector<Face>{Tri(0, 1, 2), Tri(3, 4, 5)}));
        const Corners faces = FacePositions(mesh);
        for (int fi = 0; fi < 2; ++fi)
        {
            ON_Polyline face;
            for (const ON_3dPoint& corner : faces[size_t(fi)])
                face.Append(corner);
            // Repeats the first corner to close the face before its orientation is measured; 1 is
            // counter-clockwise here.
            face.Append(face[0]);
            EXPECT_EQ(LmrPolygon2d::Orientation(face), 1) << fi;
        }
    }
    ON_Mesh mesh;
    ASSERT_EQ(LmrMesh2d::TriangulatePolygon(UnitSquare(), mesh), 1);
    // The first face is centred on the square's first corner (0, 0), running from (0, 1) to (1,
    // 0). The second face takes the other half.
    EXPECT_EQ(FacePositions(mesh),
              (Corners{XY({{0, 1}, {0, 0}, {1, 0}}), XY({{1, 0}, {1, 1}, {0, 1}})}));
    // A successful triangulation leaves the earlier error text alone.
    EXPECT_EQ(Error(), L"before");
}

TEST_F(LmrMesh2dTest, HeightsTravelWithTheCorners)
{
    const ON_Polyline square =
        MakePolyline({{0, 0, 1}, {1, 0, 2}, {1, 1, 3}, {0, 1, 4}, {0, 0, 1}});
    ON_Mesh mesh;
    ASSERT_EQ(LmrMesh2d::TriangulatePolygon(square, mesh), 1);
    // Each corner keeps its z: (0, 1) carries 4 and (1, 0) carries 2 in both faces where they
    // appear.
    EXPECT_EQ(Vertices(mesh),
              (std::vector<ON_3dPoint>{
                  {0, 1, 4}, {0, 0, 1}, {1, 0, 2}, {1, 0, 2}, {1, 1, 3}, {0, 1, 4}}));
}

TEST_F(LmrMesh2dTest, APolygonGivenUpPartWayKeepsItsTriangles)
{
    ON_Mesh mesh;
    const ON_Polyline bowTie =
        MakePolyline({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 0}});
    // The self-crossing bow tie still returns 1 but yields only the single triangle (0, 2), (2,
    // 0), (2, 2).
    ASSERT_EQ(LmrMesh2d::TriangulatePolygon(bowTie, mesh), 1);
    EXPECT_EQ(FacePositions(mesh), (Corners{XY({{0, 2}, {2, 0}, {2, 2}})}));
}

TEST_F(LmrMesh2dTest, TriangulationFailuresLeaveTheMeshAlone)
{
    struct Failure
    {
        ON_Polyline polyline;
        const wchar_t* text;
    };
    // The first polyline does not return to its start. The second is closed but collinear, so it
    // encloses no area.
    const Failure failures[] = {
        {MakePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), L"Polyline is not closed"},
        {MakePolyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}}), L"Created mesh was invalid"},
    };
    for (const Failure& failure : failures)
    {
        // The mesh starts with a known face so the test can see it was not overwritten.
        ON_Mesh mesh = OneTriangle(5);
        EXPECT_EQ(LmrMesh2d::TriangulatePolygon(failure.polyline, mesh), 0);
        EXPECT_EQ(Error(), failure.text);
        // On failure the faces are compared with a fresh OneTriangle(5) and show no change.
        EXPECT_EQ(Faces(mesh), Faces(OneTriangle(5)));
    }
}

// SplitMesh ---------------------------------------------------------------------------------------

int CornerCount(const Corners& faces)
{
    int count = 0;
    for (const std::vector<ON_3dPoint>& face : faces)
        count += int(face.size());
    return count;
}

// A large triangle, a small one beside it, and a square whose triangle (2, 3, 0) is its upper
// left half.
ON_Mesh ThreeFaces()
{
    // Vertices 0–2 form the large triangle, 3–5 the small one, and 6–9 the square's quadrilateral.
    return MakeMesh({{0, 0, 0},
                     {10, 0, 0},
                     {0, 10, 0},
                     {20, 0, 0},
                     {30, 0, 0},
                     {20, 10, 0},
                     {40, 0, 0},
                     {50, 0, 0},
                     {50, 10, 0},
                     {40, 10, 0}},
                    {Tri(0, 1, 2), Tri(3, 4, 5), {6, 7, 8, 9}});
}

// One split: the cutting polygon and the expected corner lists of the faces sorted inside and
// outside.
struct SplitCase
{
    std::string name;
    ON_Polyline polygon;
    Corners inside;
    Corners outside;
};

class SplitMeshByAPolygon : public LmrMesh2dTest, public ::testing::WithParamInterface<SplitCase>
{
};

TEST_P(SplitMeshByAPolygon, SortsEveryFaceKeepingOnlyTheVerticesInUse)
{
    const SplitCase& c = GetParam();
    // inside starts non-empty to show the split replaces it. The last argument 0 asks for no
    // progress display.
    ON_Mesh inside = OneTriangle(5);
    ON_Mesh outside;
    ASSERT_EQ(LmrMesh2d::SplitMesh(ThreeFaces(), c.polygon, inside, outside, 0), 1);
    EXPECT_EQ(FacePositions(inside), c.inside);
    EXPECT_EQ(FacePositions(outside), c.outside);
    // Only the vertices in use, each face's own here.
    EXPECT_EQ(inside.VertexCount(), CornerCount(c.inside));
    EXPECT_EQ(outside.VertexCount(), CornerCount(c.outside));

    // The array form with the polygon alone does the same.
    ON_ClassArray<ON_Polyline> polygons;
    polygons.Append(c.polygon);
    ON_Mesh arrayInside;
    ON_Mesh arrayOutside;
    // With the lone polygon as outer index 0 and no holes, the result must match the
    // single-polygon form exactly.
    ASSERT_EQ(LmrMesh2d::SplitMesh(ThreeFaces(), polygons, 0, arrayInside, arrayOutside, 0), 1);
    EXPECT_EQ(Faces(arrayInside), Faces(inside));
    EXPECT_EQ(Vertices(arrayInside), Vertices(inside));
    EXPECT_EQ(Faces(arrayOutside), Faces(outside));
    EXPECT_EQ(Vertices(arrayOutside), Vertices(outside));
}

const std::vector<ON_3dPoint> LargeTriangle = XY({{0, 0}, {10, 0}, {0, 10}});
const std::vector<ON_3dPoint> SmallTriangle = XY({{20, 0}, {30, 0}, {20, 10}});
const std::vector<ON_3dPoint> Square = XY({{40, 0}, {50, 0}, {50, 10}, {40, 10}});

// A face goes inside when the polygon overlaps any part of it. The square (41, 8)-(42, 9) touches
// only the upper-left half of the square's quadrilateral, yet the whole quadrilateral goes inside.
// The strip across y 1..2 reaches all three faces. A polygon far away leaves every face outside.
INSTANTIATE_TEST_SUITE_P(Polygons, SplitMeshByAPolygon,
                         ::testing::Values(SplitCase{"WithinTheLargeTriangle",
                                                     Rectangle(1, 1, 2, 2),
                                                     {LargeTriangle},
                                                     {SmallTriangle, Square}},
                                           SplitCase{"UnderTheSecondTriangleOfTheSquare",
                                                     Rectangle(41, 8, 42, 9),
                                                     {Square},
                                                     {LargeTriangle, SmallTriangle}},
                                           SplitCase{"AcrossAllThree",
                                                     Rectangle(5, 1, 45, 2),
                                                     {LargeTriangle, SmallTriangle, Square},
                                                     {}},
                                           SplitCase{"UnderNothing",
                                                     Rectangle(100, 0, 101, 1),
                                                     {},
                                                     {LargeTriangle, SmallTriangle, Square}}),
                         CaseName());

TEST_F(LmrMesh2dTest, SplitMeshShowsItsProgressOverTheFaces)
{
    ON_Mesh inside;
    ON_Mesh outside;
    ASSERT_EQ(LmrMesh2d::SplitMesh(ThreeFaces(), Rectangle(1, 1, 2, 2), inside, outside, 1), 1);
    // Five events: a start whose maximum is the face count 3, then one position per face (0, 1,
    // 2), then an end.
    const std::vector<DesktopEvent>& events = desktop.Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, Kind::ProgressStart);
    EXPECT_EQ(std::wstring(events[0].caption.GetString()), L"Studying mesh");
    EXPECT_EQ(events[0].maximum, 3.0);
    EXPECT_EQ(events[3].kind, Kind::ProgressPosition);
    EXPECT_EQ(events[3].position, 2.0);
    EXPECT_EQ(events[4].kind, Kind::ProgressEnd);

    desktop.Clear();
    ASSERT_EQ(LmrMesh2d::SplitMesh(ThreeFaces(), Rectangle(1, 1, 2, 2), inside, outside, 0), 1);
    // Passing 0 for the last argument shows nothing.
    EXPECT_TRUE(desktop.Events().empty());
}

TEST_F(LmrMesh2dTest, SplitMeshMayWriteOverItsInput)
{
    ON_Mesh mesh = ThreeFaces();
    ON_Mesh outside;
    // The source mesh is also the inside target. The split must still read every face correctly.
    ASSERT_EQ(LmrMesh2d::SplitMesh(mesh, Rectangle(1, 1, 2, 2), mesh, outside, 0), 1);
    EXPECT_EQ(FacePositions(mesh), (Corners{LargeTriangle}));
    EXPECT_EQ(FacePositions(outside), (Corners{SmallTriangle, Square}));
}

// The 6 x 6 grid of unit squares from (0, 0) to (6, 6); the outer polygon reaches x = 4.5, so
// the squares right of x = 5 fall outside; the hole (0.5, 0.5)-(2.5, 2.5) holds only the square
// (1, 1)-(2, 2) whole.
TEST_F(LmrMesh2dTest, FacesWhollyInAHoleMoveToTheEndOfOutsideOnNewVertices)
{
    // The grid's 36 unit squares are split by the hole at polygon index 0 and the outer rectangle
    // at index 1, which is named as outer.
    const ON_Mesh grid = QuadGrid(6);
    ON_ClassArray<ON_Polyline> polygons;
    polygons.Append(Rectangle(0.5, 0.5, 2.5, 2.5));
    polygons.Append(Rectangle(-1, -1, 4.5, 7));
    ON_Mesh inside;
    ON_Mesh outside;
    ASSERT_EQ(LmrMesh2d::SplitMesh(grid, polygons, 1, inside, outside, 0), 1);

    // Outside holds the six squares of the column x 5..6, then the one square wholly in the hole,
    // appended last.
    ASSERT_EQ(outside.FaceCount(), 7);
    EXPECT_EQ(FacePositions(outside)[0], XY({{5, 0}, {6, 0}, {6, 1}, {5, 1}}));
    EXPECT_EQ(FacePositions(outside)[6], XY({{1, 1}, {2, 1}, {2, 2}, {1, 2}}));
    // The column uses 2 × 7 = 14 grid vertices. The hole face gets 4 new ones, numbered 14 to 17.
    EXPECT_EQ(outside.VertexCount(), 18);
    EXPECT_EQ(Faces(outside)[6], (Face{14, 15, 16, 17}));

    // Inside keeps 36 − 7 = 29 squares. They share vertices over the columns x = 0..5, which is 6
    // × 7 = 42, not 4 per face.
    EXPECT_EQ(inside.FaceCount(), 29);
    EXPECT_EQ(inside.VertexCount(), 42);
    const Corners kept = FacePositions(inside);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), XY({{1, 1}, {2, 1}, {2, 2}, {1, 2}})), 0);
    EXPECT_EQ(kept[0], XY({{0, 0}, {1, 0}, {1, 1}, {0, 1}})); // crosses the hole's edge
}

TEST_F(LmrMesh2dTest, TrianglesInAHoleMoveToo)
{
    // The small triangle lies wholly inside the hole (0.5..3). The large one only overlaps it, so
    // only the small one moves outside.
    const ON_Mesh mesh =
        MakeMesh({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}},
                 {Tri(0, 1, 2), Tri(3, 4, 5)});
    ON_ClassArray<ON_Polyline> polygons;
    polygons.Append(Rectangle(-1, -1, 5, 5));
    polygons.Append(Rectangle(0.5, 0.5, 3, 3));
    ON_Mesh inside;
    ON_Mesh outside;
    ASSERT_EQ(LmrMesh2d::SplitMesh(mesh, polygons, 0, inside, outside, 0), 1);
    EXPECT_EQ(FacePositions(inside), (Corners{XY({{0, 0}, {4, 0}, {0, 4}})}));
    EXPECT_EQ(FacePositions(outside), (Corners{XY({{1, 1}, {2, 1}, {2, 2}})}));
}

// A face in a hole is found again by the mean of its corners: an earlier face with the same
// mean is the one taken out of inside, while the face itself is added to outside.
TEST_F(LmrMesh2dTest, TheHolePassFindsFacesByTheMeanOfTheirCorners)
{
    // Both triangles have the corner mean (4/3, 4/3). Removing by mean takes the large triangle
    // out of inside, while the small one stays and is also added to outside.
    const ON_Mesh mesh =
        MakeMesh({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {1, 1, 0}, {2, 1, 0}, {1, 2, 0}},
                 {Tri(0, 1, 2), Tri(3, 4, 5)});
    ON_ClassArray<ON_Polyline> polygons;
    polygons.Append(Rectangle(-1, -1, 5, 5));
    polygons.Append(Rectangle(0.5, 0.5, 3, 3));
    ON_Mesh inside;
    ON_Mesh outside;
    ASSERT_EQ(LmrMesh2d::SplitMesh(mesh, polygons, 0, inside, outside, 0), 1);
    EXPECT_EQ(FacePositions(inside), (Corners{XY({{1, 1}, {2, 1}, {1, 2}})}));
    EXPECT_EQ(FacePositions(outside), (Corners{XY({{1, 1}, {2, 1}, {1, 2}})}));
}

TEST_F(LmrMesh2dTest, AnOuterIndexOutsideThePolygonsChangesNothing)
{
    ON_ClassArray<ON_Polyline> polygons;
    polygons.Append(Rectangle(1, 1, 2, 2));
    // With only one polygon, indices -1 and 1 both fall outside the array.
    for (int outerIndex : {-1, 1})
    {
        ON_Mesh inside = OneTriangle(5);
        ON_Mesh outside = OneTriangle(5);
        // The call returns 0 before any progress or error text, even with progress requested.
        EXPECT_EQ(LmrMesh2d::SplitMesh(ThreeFaces(), polygons, outerIndex, inside, outside, 1), 0);
        EXPECT_EQ(Faces(inside), Faces(OneTriangle(5)));
        EXPECT_EQ(Faces(outside), Faces(OneTriangle(5)));
    }
    EXPECT_TRUE(desktop.Events().empty());
    EXPECT_EQ(Error(), L"before");
}

// Make2D, IsFaceInsidePolygon, IsPointInsideMesh -------------------------------------------------

TEST_F(LmrMesh2dTest, Make2DFlattensAndDropsNormals)
{
    // The normals are computed first so the test can show that Make2D drops them.
    ON_Mesh mesh = MakeMesh({{0, 0, 3}, {1, 0, -2}, {1, 1, 7}, {0, 1, 1}}, {{0, 1, 2, 3}});
    ASSERT_TRUE(mesh.ComputeVertexNormals());
    ASSERT_EQ(LmrMesh2d::Make2D(mesh), 1);
    EXPECT_EQ(Vertices(mesh), XY({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(Faces(mesh), (std::vector<Face>{{0, 1, 2, 3}}));
    EXPECT_FALSE(mesh.HasVertexNormals());
}

TEST_F(LmrMesh2dTest, Make2DOfAnUprightFaceFailsSilently)
{
    // The triangle stands in the xz plane, so flattening would collapse it onto a line.
    const ON_Mesh upright = MakeMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {Tri(0, 1, 2)});
    ON_Mesh mesh = upright;
    // Make2D returns 0, keeps the vertices and sets no error text.
    EXPECT_EQ(LmrMesh2d::Make2D(mesh), 0);
    EXPECT_EQ(Vertices(mesh), Vertices(upright));
    EXPECT_EQ(Error(), L"before");
}

// c3 set to ON_3dPoint::UnsetPoint makes the face a triangle. Otherwise it is the fourth corner of
// a quadrilateral.
struct FaceInsideCase
{
    std::string name;
    ON_3dPoint c3;
    ON_3dPoint c0;
    int inside;
};

class FaceInsidePolygon : public ::testing::TestWithParam<FaceInsideCase>
{
};

// Corners c1 = (0.8, 0.2) and c2 = (0.8, 0.8) against the unit square.
TEST_P(FaceInsidePolygon, NeedsEveryCornerStrictlyInside)
{
    const FaceInsideCase& c = GetParam();
    EXPECT_EQ(LmrMesh2d::IsFaceInsidePolygon(UnitSquare(), c.c0, ON_3dPoint(0.8, 0.2, 0),
                                             ON_3dPoint(0.8, 0.8, 0), c.c3),
              c.inside);
}

// TriangleInside gives c0 a z of 5 and still passes, so height is ignored. A corner lying on the
// square's bottom edge fails, so corners must lie strictly inside.
INSTANTIATE_TEST_SUITE_P(
    Corners, FaceInsidePolygon,
    ::testing::Values(FaceInsideCase{"TriangleInside", ON_3dPoint::UnsetPoint, {0.2, 0.2, 5}, 1},
                      FaceInsideCase{"QuadrilateralInside", {0.2, 0.8, 0}, {0.2, 0.2, 0}, 1},
                      FaceInsideCase{"FourthCornerOutside", {5, 5, 0}, {0.2, 0.2, 0}, 0},
                      FaceInsideCase{"CornerOnAnEdge", ON_3dPoint::UnsetPoint, {0.5, 0, 0}, 0},
                      FaceInsideCase{"CornerOutside", ON_3dPoint::UnsetPoint, {-0.2, 0.5, 0}, 0}),
    CaseName());

TEST_F(LmrMesh2dTest, IsPointInsideMeshFindsTheFirstFaceUnderThePoint)
{
    // The square as the triangles (0, 1, 2) and (0, 2, 3), then as one quadrilateral.
    const ON_Mesh halves =
        MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {Tri(0, 1, 2), Tri(0, 2, 3)});
    // (0, 0) is a corner of both triangles, and (0.5, 0.5) at z = 9 lies on their shared diagonal.
    // Both report face 0, the first one found, so edges count as inside and z is ignored. (0.25,
    // 0.75) lies only in the second triangle, and a point off the square gives -1.
    EXPECT_EQ(LmrMesh2d::IsPointInsideMesh(halves, ON_3dPoint(0, 0, 0)), 0);
    EXPECT_EQ(LmrMesh2d::IsPointInsideMesh(halves, ON_3dPoint(0.5, 0.5, 9)), 0);
    EXPECT_EQ(LmrMesh2d::IsPointInsideMesh(halves, ON_3dPoint(0.25, 0.75, 0)), 1);
    EXPECT_EQ(LmrMesh2d::IsPointInsideMesh(halves, ON_3dPoint(2, 2, 0)), -1);

    const ON_Mesh quadrilateral =
        MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2, 3}});
    EXPECT_EQ(LmrMesh2d::IsPointInsideMesh(quadrilateral, ON_3dPoint(0.2, 0.8, 0)), 0);
    // A mesh with no faces has nothing to find, so the result is -1.
    EXPECT_EQ(LmrMesh2d::IsPointInsideMesh(ON_Mesh(), ON_3dPoint(0, 0, 0)), -1);

    ON_Mesh dangling = halves;
    dangling.m_F[0].vi[1] = 7; // names no vertex: passed over
    // With face 0 skipped, the corner (0, 0) is found in face 1.
    EXPECT_EQ(LmrMesh2d::IsPointInsideMesh(dangling, ON_3dPoint(0, 0, 0)), 1);
}
} // namespace
