/*
 * Tests the LmrPoint conversions that turn an nr x nc grid of points, stored row by row, into row
 * and column lines, polylines, NURBS curves, a NURBS surface or a mesh. Each test builds a grid
 * with GridPoints and makes a conversion. Segments and Indices then read the outputs back as point
 * indices. Error text is read from LmrPoint, LmrNurbsCurve or LmrNurbsSurface and compared with
 * Untouched to show whether a message was written. Parameterized suites cover surface shapes,
 * refused surfaces and grids larger than their point arrays, and each refused call must leave its
 * outputs as they were.
 */
#include "TessarcTestSupport.h"

#include <limits>
#include <utility>
#include <vector>

namespace
{

using TessarcTest::operator<<;

using Segment = std::pair<int, int>; // point indices of a segment's ends

class LmrPointGridTest : public ErrorTextTest
{
};

// The indices into the grid of nr x nc GridPoints of the ends of each line.
std::vector<Segment> Segments(const ON_ClassArray<ON_Line>& lines, int nc)
{
    // Inverts the grid layout: a point at column x and row y has index y * nc + x, so with nc = 3
    // the point (1, 1) is index 4. The casts truncate, so only whole-number coordinates read back
    // correctly.
    const auto index = [nc](const ON_3dPoint& p)
    { return static_cast<int>(p.y) * nc + static_cast<int>(p.x); };
    std::vector<Segment> segments;
    for (int i = 0; i < lines.Count(); ++i)
    {
        // from and to are kept as given, so the expected pairs also check the direction of each
        // segment.
        segments.emplace_back(index(lines[i].from), index(lines[i].to));
    }
    return segments;
}

// Applies the same mapping to every vertex of a polyline, in order; column 0 of a 3 x 2 grid reads
// 0, 2, 4.
std::vector<int> Indices(const ON_3dPointArray& points, int nc)
{
    std::vector<int> indices;
    for (int i = 0; i < points.Count(); ++i)
    {
        indices.push_back(static_cast<int>(points[i].y) * nc + static_cast<int>(points[i].x));
    }
    return indices;
}

// Lines and polylines

TEST_F(LmrPointGridTest, LinesRunAlongTheRowsThenBetweenRowsInPointOrder)
{
    ON_ClassArray<ON_Line> rows, columns;
    // A 2 x 3 grid gives nr * (nc - 1) = 4 row segments and (nr - 1) * nc = 3 segments between
    // rows.
    ASSERT_EQ(LmrPoint::PointMatrixToLines(2, 3, GridPoints(2, 3), rows, columns), 1);
    EXPECT_EQ(Segments(rows, 3), (std::vector<Segment>{{0, 1}, {1, 2}, {3, 4}, {4, 5}}));
    EXPECT_EQ(Segments(columns, 3), (std::vector<Segment>{{0, 3}, {1, 4}, {2, 5}}));

    // With 3 x 2 the segments between rows come in point order, 0-2 and 1-3 before 2-4, not column
    // by column.
    ASSERT_EQ(LmrPoint::PointMatrixToLines(3, 2, GridPoints(3, 2), rows, columns), 1);
    EXPECT_EQ(Segments(rows, 2), (std::vector<Segment>{{0, 1}, {2, 3}, {4, 5}}));
    EXPECT_EQ(Segments(columns, 2), (std::vector<Segment>{{0, 2}, {1, 3}, {2, 4}, {3, 5}}));
    // No message was written, so the error text is still Untouched.
    EXPECT_EQ(LmrPoint::GetError(), Untouched);
}

TEST_F(LmrPointGridTest, LinesOfASingleRowOrColumn)
{
    ON_ClassArray<ON_Line> rows, columns;
    // One row yields nc - 1 row segments and no column segments, and one column yields the
    // reverse; an empty 0 x 0 grid still succeeds with both outputs empty.
    ASSERT_EQ(LmrPoint::PointMatrixToLines(1, 3, GridPoints(1, 3), rows, columns), 1);
    EXPECT_EQ(Segments(rows, 3), (std::vector<Segment>{{0, 1}, {1, 2}}));
    EXPECT_EQ(columns.Count(), 0);
    ASSERT_EQ(LmrPoint::PointMatrixToLines(3, 1, GridPoints(3, 1), rows, columns), 1);
    EXPECT_EQ(rows.Count(), 0);
    EXPECT_EQ(Segments(columns, 1), (std::vector<Segment>{{0, 1}, {1, 2}}));
    ASSERT_EQ(LmrPoint::PointMatrixToLines(0, 0, ON_3dPointArray(), rows, columns), 1);
    EXPECT_EQ(rows.Count() + columns.Count(), 0);
}

TEST_F(LmrPointGridTest, PolylinesFollowEachRowAndEachColumn)
{
    ON_ClassArray<ON_Polyline> rows, columns;
    // Each of the 3 rows becomes a polyline of nc = 2 points, and each of the 2 columns a polyline
    // of nr = 3 points.
    ASSERT_EQ(LmrPoint::PointMatrixToPolylines(3, 2, GridPoints(3, 2), rows, columns), 1);
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(Indices(rows[0], 2), (std::vector<int>{0, 1}));
    EXPECT_EQ(Indices(rows[2], 2), (std::vector<int>{4, 5}));
    ASSERT_EQ(columns.Count(), 2);
    EXPECT_EQ(Indices(columns[0], 2), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(Indices(columns[1], 2), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(LmrPoint::GetError(), Untouched);
}

TEST_F(LmrPointGridTest, OutputsAreEmptiedAndReleasedBeforeTheyAreFilled)
{
    ON_ClassArray<ON_Line> rowLines, columnLines;
    ASSERT_EQ(LmrPoint::PointMatrixToLines(20, 20, GridPoints(20, 20), rowLines, columnLines), 1);
    // The 20 x 20 call leaves 380 lines in each array. The 2 x 2 call must clear them and also
    // shrink the capacity to its 2 lines, so the old storage is released rather than kept.
    ASSERT_EQ(LmrPoint::PointMatrixToLines(2, 2, GridPoints(2, 2), rowLines, columnLines), 1);
    EXPECT_EQ(rowLines.Count(), 2);
    EXPECT_EQ(rowLines.Capacity(), 2);
    EXPECT_EQ(columnLines.Capacity(), 2);

    ON_ClassArray<ON_Polyline> rows, columns;
    ASSERT_EQ(LmrPoint::PointMatrixToPolylines(20, 20, GridPoints(20, 20), rows, columns), 1);
    // Polylines follow the same rule: afterwards there are 2 rows and 3 columns, each array with
    // capacity equal to its count.
    ASSERT_EQ(LmrPoint::PointMatrixToPolylines(2, 3, GridPoints(2, 3), rows, columns), 1);
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Capacity(), 2);
    EXPECT_EQ(columns.Count(), 3);
    EXPECT_EQ(columns.Capacity(), 3);
}

TEST_F(LmrPointGridTest, PointsBeyondTheGridAreIgnored)
{
    ON_ClassArray<ON_Line> rows, columns;
    // GridPoints(3, 2) holds six points, but a 2 x 2 grid reads only the first four, which are
    // rows 0 and 1 of the same layout.
    ASSERT_EQ(LmrPoint::PointMatrixToLines(2, 2, GridPoints(3, 2), rows, columns), 1);
    EXPECT_EQ(Segments(rows, 2), (std::vector<Segment>{{0, 1}, {2, 3}}));
    EXPECT_EQ(Segments(columns, 2), (std::vector<Segment>{{0, 2}, {1, 3}}));
}

// NURBS curves

TEST_F(LmrPointGridTest, NurbsCurvesAreClampedUniformQuadraticsThroughRowsThenColumns)
{
    ON_ClassArray<ON_NurbsCurve> rows, columns;
    // Rows have nc = 4 points and columns nr = 3, both enough for order 3 (degree 2).
    ASSERT_EQ(LmrPoint::PointMatrixToNurbsCurves(3, 4, GridPoints(3, 4), rows, columns), 1);
    ASSERT_EQ(rows.Count(), 3);
    ASSERT_EQ(columns.Count(), 4);
    const ON_NurbsCurve& row = rows[1];
    EXPECT_EQ(row.Dimension(), 3);
    EXPECT_FALSE(row.IsRational());
    EXPECT_EQ(row.Order(), 3);
    ASSERT_EQ(row.CVCount(), 4);
    // Clamped uniform knots for 4 control points of order 3 take 4 + 3 - 2 = 5 values, with the
    // end values repeated: 0, 0, 1, 2, 2.
    const double rowKnots[5] = {0, 0, 1, 2, 2};
    for (int k = 0; k < 5; ++k)
    {
        EXPECT_EQ(row.Knot(k), rowKnots[k]);
    }
    for (int i = 0; i < 4; ++i)
    {
        ON_3dPoint point;
        row.GetCV(i, point);
        // Control point i of row 1 is grid point (1, i) unchanged, so each curve keeps the grid's
        // point order.
        EXPECT_TRUE(point == ON_3dPoint(i, 1, i));
    }
    const ON_NurbsCurve& column = columns[3];
    ASSERT_EQ(column.CVCount(), 3);
    ON_3dPoint last;
    column.GetCV(2, last);
    // Column 3 ends at its row-2 point.
    EXPECT_TRUE(last == ON_3dPoint(3, 2, 6));
    EXPECT_EQ(LmrNurbsCurve::GetError(), Untouched);
}

TEST_F(LmrPointGridTest, ShortRowsStillGetAnEntryAfterTheirMessage)
{
    ON_ClassArray<ON_NurbsCurve> rows, columns;
    // Rows of nc = 2 points are too short for order 3. Each failed row writes the curve class's
    // message, yet the call still returns 1 and LmrPoint's own text is unchanged.
    ASSERT_EQ(LmrPoint::PointMatrixToNurbsCurves(4, 2, GridPoints(4, 2), rows, columns), 1);
    EXPECT_EQ(LmrNurbsCurve::GetError(), L"Unable to create Nurbs Curve");
    EXPECT_EQ(LmrPoint::GetError(), Untouched);
    ASSERT_EQ(rows.Count(), 4);
    for (int r = 0; r < 4; ++r)
    {
        // A failed row still takes an entry, and since no curve had been made yet, that entry is
        // empty.
        EXPECT_EQ(rows[r].CVCount(), 0) << "no curve was made before row " << r;
    }
    ASSERT_EQ(columns.Count(), 2);
    // Columns of 4 points succeed; column 1 ends at its row-3 point.
    EXPECT_EQ(columns[0].CVCount(), 4);
    EXPECT_EQ(columns[1].CVCount(), 4);
    EXPECT_TRUE(columns[1].PointAtEnd() == ON_3dPoint(1, 3, 3));
}

TEST_F(LmrPointGridTest, ShortColumnsRepeatTheLastCurveMade)
{
    ON_ClassArray<ON_NurbsCurve> rows, columns;
    // Here rows of 3 points succeed and columns of 2 points fail. Each column entry copies the
    // last curve made, the curve of row 1, so all three start at (0, 1, 0) with 3 control points.
    ASSERT_EQ(LmrPoint::PointMatrixToNurbsCurves(2, 3, GridPoints(2, 3), rows, columns), 1);
    EXPECT_EQ(LmrNurbsCurve::GetError(), L"Unable to create Nurbs Curve");
    ASSERT_EQ(columns.Count(), 3);
    for (int c = 0; c < 3; ++c)
    {
        ASSERT_EQ(columns[c].CVCount(), 3);
        EXPECT_TRUE(columns[c].PointAtStart() == ON_3dPoint(0, 1, 0)); // row 1
    }
}

// Surface

TEST_F(LmrPointGridTest, SurfaceOfAFourByFiveGrid)
{
    ON_NurbsSurface surface;
    // In a 4 x 5 grid the surface's first direction runs along the columns with nc = 5 control
    // points, and its second along the rows with nr = 4.
    ASSERT_EQ(LmrPoint::PointMatrixToNurbsSurface(4, 5, GridPoints(4, 5), surface), 1);
    EXPECT_TRUE(surface.IsValid());
    // The surface is rational although the points carry no weights: every weight is 1, as the
    // check on the seventh point shows.
    EXPECT_TRUE(surface.IsRational());
    EXPECT_EQ(surface.Order(0), 3);
    EXPECT_EQ(surface.Order(1), 3);
    EXPECT_EQ(surface.CVCount(0), 5);
    EXPECT_EQ(surface.CVCount(1), 4);
    // Knot counts are CV count + order - 2, so 6 for u and 5 for v, clamped with unit spacing; the
    // domains come out as [0, nc - 2] and [0, nr - 2].
    const std::vector<double> uKnots = {0, 0, 1, 2, 3, 3}, vKnots = {0, 0, 1, 2, 2};
    for (int k = 0; k < 6; ++k)
    {
        EXPECT_EQ(surface.Knot(0, k), uKnots[static_cast<std::size_t>(k)]);
    }
    for (int k = 0; k < 5; ++k)
    {
        EXPECT_EQ(surface.Knot(1, k), vKnots[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(surface.Domain(0), ON_Interval(0, 3));
    EXPECT_EQ(surface.Domain(1), ON_Interval(0, 2));
    ON_4dPoint seventh;
    ASSERT_TRUE(surface.GetCV(2, 1, seventh)); // point 7: row 1, column 2
    EXPECT_TRUE(seventh.x == 2 && seventh.y == 1 && seventh.z == 2 && seventh.w == 1);
    EXPECT_EQ(LmrNurbsSurface::GetError(), Untouched);
    EXPECT_EQ(LmrPoint::GetError(), Untouched);
}

// The points are transposed into the surface's storage in tiles: grids that end inside a tile
// and grids much wider than high keep every point in its place.
class LmrPointGridSurfaceShape : public LmrPointGridTest,
                                 public ::testing::WithParamInterface<std::pair<int, int>>
{
};

// Control point (k % nc, k / nc) must hold point k with weight 1; in a 33 x 65 grid, point 100
// lands at (35, 1).
TEST_P(LmrPointGridSurfaceShape, MapsPointKToControlPointKModNcKDivNc)
{
    const int nr = GetParam().first, nc = GetParam().second;
    const ON_3dPointArray points = GridPoints(nr, nc);
    ON_NurbsSurface surface;
    ASSERT_EQ(LmrPoint::PointMatrixToNurbsSurface(nr, nc, points, surface), 1);
    int misplaced = 0;
    for (int k = 0; k < nr * nc; ++k)
    {
        ON_4dPoint cv;
        surface.GetCV(k % nc, k / nc, cv);
        // Misplaced points are counted rather than reported one by one, so a wrong mapping shows
        // as one failure instead of thousands.
        misplaced +=
            !(cv.x == points[k].x && cv.y == points[k].y && cv.z == points[k].z && cv.w == 1.0);
    }
    EXPECT_EQ(misplaced, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LmrPointGridSurfaceShape,
                         ::testing::Values(std::make_pair(3, 3), std::make_pair(33, 65),
                                           std::make_pair(64, 31), std::make_pair(3, 200),
                                           std::make_pair(131, 4)));

// Describes one refused surface call: the grid size nr x nc as asked, pointCount points laid out
// in one row, and the message expected in LmrNurbsSurface; name labels the case.
struct SurfaceFailure
{
    const char* name;
    int nr, nc, pointCount;
    const wchar_t* message;
};

class LmrPointGridSurfaceFailure : public LmrPointGridTest,
                                   public ::testing::WithParamInterface<SurfaceFailure>
{
};

TEST_P(LmrPointGridSurfaceFailure, LandsInTheSurfaceClassText)
{
    const SurfaceFailure& c = GetParam();
    ON_NurbsSurface surface;
    // A valid 3 x 3 surface is built first, so the refused call can be seen to keep its 9 control
    // points and its validity.
    ASSERT_EQ(LmrPoint::PointMatrixToNurbsSurface(3, 3, GridPoints(3, 3), surface), 1);
    EXPECT_EQ(LmrPoint::PointMatrixToNurbsSurface(c.nr, c.nc, GridPoints(1, c.pointCount), surface),
              0);
    EXPECT_EQ(LmrNurbsSurface::GetError(), c.message);
    // Surface failures report in LmrNurbsSurface's text, not in LmrPoint's.
    EXPECT_EQ(LmrPoint::GetError(), Untouched);
    EXPECT_EQ(surface.CVCount(), 9);
    EXPECT_TRUE(surface.IsValid());
}

// A 4 x 5 grid needs 20 points and gets 19. Two rows or two columns have exactly enough points but
// cannot make order 3. A 0 x 0 grid matches its empty array but is still not a valid surface.
INSTANTIATE_TEST_SUITE_P(
    Cases, LmrPointGridSurfaceFailure,
    ::testing::Values(SurfaceFailure{"OnePointShort", 4, 5, 19,
                                     L"Incorrect number of control points"},
                      SurfaceFailure{"TwoRows", 2, 5, 10, L"Invalid Nurbs Surface"},
                      SurfaceFailure{"TwoColumns", 5, 2, 10, L"Invalid Nurbs Surface"},
                      SurfaceFailure{"Empty", 0, 0, 0, L"Invalid Nurbs Surface"}),
    CaseName());

// Mesh

TEST_F(LmrPointGridTest, MeshKeepsThePointsAndGoesRoundEachCellRowFirst)
{
    const ON_3dPointArray points = GridPoints(2, 3);
    ON_Mesh mesh;
    // The vertices are the grid points in their order, converted to float.
    ASSERT_EQ(LmrPoint::PointMatrixToMesh(2, 3, points, mesh), 1);
    ASSERT_EQ(mesh.VertexCount(), 6);
    for (int k = 0; k < 6; ++k)
    {
        EXPECT_TRUE(mesh.m_V[k] == ON_3fPoint(points[k])) << "vertex " << k;
    }
    // There is one quad per cell, (nr - 1) * (nc - 1) in all; cell (0, 0) of a 2 x 3 grid is 0, 1,
    // 4, 3.
    EXPECT_EQ(MeshFaces(mesh), (std::vector<std::vector<int>>{{0, 1, 4, 3}, {1, 2, 5, 4}}));
    // (r, c), (r, c+1), (r+1, c+1), (r+1, c) with x along the columns and y down the rows: the
    // faces turn counter-clockwise seen from above.
    ASSERT_TRUE(mesh.ComputeFaceNormals());
    // A face normal pointing mostly along +z confirms the counter-clockwise turn.
    EXPECT_GT(mesh.m_FN[0].z, 0.8f);
    // Only the explicit call computes face normals; the conversion leaves the mesh without vertex
    // normals.
    EXPECT_FALSE(mesh.HasVertexNormals());
    EXPECT_EQ(LmrPoint::GetError(), Untouched);

    // Reusing the mesh for a 3 x 3 grid replaces its faces: there are exactly four, none left over
    // from the 2 x 3 mesh.
    ASSERT_EQ(LmrPoint::PointMatrixToMesh(3, 3, GridPoints(3, 3), mesh), 1);
    EXPECT_EQ(MeshFaces(mesh), (std::vector<std::vector<int>>{
                                   {0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}}));
}

TEST_F(LmrPointGridTest, MeshThatIsNotValidLeavesTheMeshUntouched)
{
    ON_Mesh mesh;
    // A 2 x 2 mesh with 4 vertices and 1 face is the state that each refusal below must keep.
    ASSERT_EQ(LmrPoint::PointMatrixToMesh(2, 2, GridPoints(2, 2), mesh), 1);
    ON_3dPointArray broken = GridPoints(3, 3);
    // The centre point gets a NaN z, so the full 3 x 3 size fails on it. The sizes 1 x 5 and 5 x 1
    // have no cells, and 0 x 0 has no vertices.
    broken[4].z = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<int, int>> sizes = {{1, 5}, {5, 1}, {0, 0}, {3, 3}};
    for (const auto& size : sizes)
    {
        // Resetting before each size makes every pass show that its own call wrote the message.
        LmrPoint::SetError(Untouched);
        EXPECT_EQ(LmrPoint::PointMatrixToMesh(size.first, size.second, broken, mesh), 0);
        EXPECT_EQ(LmrPoint::GetError(), L"Invalid mesh");
        EXPECT_EQ(mesh.VertexCount(), 4);
        EXPECT_EQ(mesh.FaceCount(), 1);
    }
}

// Grids larger than their arrays

// Each call starts with outputs holding one entry, which a refused call must keep.
using GridCall = int (*)(int nr, int nc, const ON_3dPointArray& points);

// Adapts the three two-array conversions to GridCall. Each output is seeded with one entry, and
// any result other than 1 must find both outputs still holding that entry, so a refused call may
// not clear them.
template <class T,
          int (*Function)(int, int, const ON_3dPointArray&, ON_ClassArray<T>&, ON_ClassArray<T>&)>
int CallKeepingOutputs(int nr, int nc, const ON_3dPointArray& points)
{
    ON_ClassArray<T> rows, columns;
    rows.AppendNew();
    columns.AppendNew();
    const int result = Function(nr, nc, points, rows, columns);
    EXPECT_TRUE(result == 1 || (rows.Count() == 1 && columns.Count() == 1));
    return result;
}

// The mesh counterpart of the adapter above: the single vertex at (7, 7, 7) must remain after a
// refusal.
int MeshKeepingOutput(int nr, int nc, const ON_3dPointArray& points)
{
    ON_Mesh mesh;
    mesh.SetVertex(0, ON_3dPoint(7, 7, 7));
    const int result = LmrPoint::PointMatrixToMesh(nr, nc, points, mesh);
    EXPECT_TRUE(result == 1 || mesh.VertexCount() == 1);
    return result;
}

struct ShortGrid
{
    const char* name;
    GridCall call;
};

class LmrPointGridShort : public LmrPointGridTest, public ::testing::WithParamInterface<ShortGrid>
{
};

TEST_P(LmrPointGridShort, IsRefusedWithOutputsUntouched)
{
    const GridCall call = GetParam().call;
    const ON_3dPointArray points = GridPoints(3, 3);
    // A 3 x 4 grid needs 12 points and the array has 9, so the call is refused with the message in
    // LmrPoint's text.
    EXPECT_EQ(call(3, 4, points), 0);
    EXPECT_EQ(LmrPoint::GetError(), L"Incorrect number of control points");
    LmrPoint::SetError(Untouched);
    // -3 x -3 multiplies to 9, the array's count, but negative sizes are refused the same way; the
    // reset just before shows the message is written anew.
    EXPECT_EQ(call(-3, -3, points), 0);
    EXPECT_EQ(LmrPoint::GetError(), L"Incorrect number of control points");
    // The exact size succeeds, which shows the refusals came from the sizes alone.
    EXPECT_EQ(call(3, 3, points), 1);
}

// The surface conversion is not listed here because it reports in LmrNurbsSurface's text and fills
// a single output.
INSTANTIATE_TEST_SUITE_P(
    Functions, LmrPointGridShort,
    ::testing::Values(
        ShortGrid{"Lines", &CallKeepingOutputs<ON_Line, &LmrPoint::PointMatrixToLines>},
        ShortGrid{"Polylines", &CallKeepingOutputs<ON_Polyline, &LmrPoint::PointMatrixToPolylines>},
        ShortGrid{"NurbsCurves",
                  &CallKeepingOutputs<ON_NurbsCurve, &LmrPoint::PointMatrixToNurbsCurves>},
        ShortGrid{"Mesh", &MeshKeepingOutput}),
    CaseName());

} // namespace
