// The point-grid functions of LmrPoint: nr rows of nc points stored row after row.

#include "GridMesh.h"
#include "LmrNurbsCurve.h"
#include "LmrNurbsSurface.h"
#include "LmrPoint.h"

#include <cstdint>

namespace
{

// The grid functions other than the surface read points 0 .. nr*nc-1 without looking further.
bool GridFitsPoints(int nr, int nc, const ON_3dPointArray& points)
{
    // The product is taken in 64 bits so that a large nr*nc cannot wrap around int and slip past
    // the check; nr = nc = 65536 gives 2^32, above any count. A zero side passes with any count.
    if (nr < 0 || nc < 0 || std::int64_t{nr} * nc > points.Count())
    {
        LmrPoint::SetError(L"Incorrect number of control points");
        return false;
    }
    return true;
}

} // namespace

int LmrPoint::PointMatrixToLines(int nr, int nc, const ON_3dPointArray& points,
                                 ON_ClassArray<ON_Line>& rowLines,
                                 ON_ClassArray<ON_Line>& columnLines)
{
    if (!GridFitsPoints(nr, nc, points))
    {
        return 0;
    }
    // The outputs are cleared only after the check, so a failed call leaves them as they were.
    rowLines.Destroy();
    columnLines.Destroy();
    const ON_3dPoint* p = points.Array();
    const int count = nr * nc;
    if (nc > 1)
    {
        rowLines.Reserve(nr * (nc - 1));
    }
    for (int k = 1; k < count; ++k)
    {
        // k % nc == 0 marks the first point of a row, whose predecessor ends the row before; nr =
        // 2, nc = 3 gives segments 0-1, 1-2, 3-4, 4-5. With nc = 0 the count is 0, so the loop
        // never divides by zero.
        if (k % nc != 0)
        {
            rowLines.Append(ON_Line(p[k - 1], p[k]));
        }
    }
    // Each of these points links to the point nc further on; nr = 2, nc = 3 gives upper = 3 and
    // segments 0-3, 1-4, 2-5.
    const int upper = count - nc; // points with a neighbour below
    columnLines.Reserve(upper);
    for (int k = 0; k < upper; ++k)
    {
        columnLines.Append(ON_Line(p[k], p[k + nc]));
    }
    return 1;
}

int LmrPoint::PointMatrixToPolylines(int nr, int nc, const ON_3dPointArray& points,
                                     ON_ClassArray<ON_Polyline>& rowPolylines,
                                     ON_ClassArray<ON_Polyline>& columnPolylines)
{
    if (!GridFitsPoints(nr, nc, points))
    {
        return 0;
    }
    rowPolylines.Destroy();
    columnPolylines.Destroy();
    const ON_3dPoint* p = points.Array();
    rowPolylines.Reserve(nr);
    for (int r = 0; r < nr; ++r)
    {
        ON_Polyline& row = rowPolylines.AppendNew();
        // Row r is contiguous: nc points starting at index r * nc.
        row.Append(nc, p + r * nc);
    }
    columnPolylines.Reserve(nc);
    for (int c = 0; c < nc; ++c)
    {
        ON_Polyline& column = columnPolylines.AppendNew();
        column.Reserve(nr);
        for (int r = 0; r < nr; ++r)
        {
            // Column c takes every nc-th point starting at index c.
            column.Append(p[r * nc + c]);
        }
    }
    return 1;
}

int LmrPoint::PointMatrixToNurbsCurves(int nr, int nc, const ON_3dPointArray& points,
                                       ON_ClassArray<ON_NurbsCurve>& rowCurves,
                                       ON_ClassArray<ON_NurbsCurve>& columnCurves)
{
    if (!GridFitsPoints(nr, nc, points))
    {
        return 0;
    }
    rowCurves.Destroy();
    columnCurves.Destroy();
    // One curve serves every row and column: a failed one leaves the last curve made in it.
    ON_NurbsCurve curve;
    const auto appendCurve =
        [&curve](int count, const ON_3dPoint* line, ON_ClassArray<ON_NurbsCurve>& out)
    {
        // Dimension 3, order 3 (quadratic) with unit knot spacing; a row or column with fewer than
        // three points cannot make such a curve.
        if (!curve.CreateClampedUniformNurbs(3, 3, count, line, 1.0))
        {
            LmrNurbsCurve::SetError(L"Unable to create Nurbs Curve");
        }
        // Appended whether or not creation succeeded, so every row and column still gets one
        // entry.
        out.Append(curve);
    };
    const ON_3dPoint* p = points.Array();
    rowCurves.Reserve(nr);
    for (int r = 0; r < nr; ++r)
    {
        appendCurve(nc, p + r * nc, rowCurves);
    }
    // Column points lie nc apart, not side by side, so they are gathered into this reused scratch
    // array first.
    ON_3dPointArray column(nr);
    columnCurves.Reserve(nc);
    for (int c = 0; c < nc; ++c)
    {
        column.Empty();
        for (int r = 0; r < nr; ++r)
        {
            column.Append(p[r * nc + c]);
        }
        appendCurve(nr, column.Array(), columnCurves);
    }
    return 1;
}

int LmrPoint::PointMatrixToNurbsSurface(int nr, int nc, const ON_3dPointArray& points,
                                        ON_NurbsSurface& surface)
{
    // The column count goes before the row count, and there is no GridFitsPoints check here;
    // LmrNurbsSurface::Create does the checking.
    return LmrNurbsSurface::Create(surface, nc, nr, points, 3, 1, 3, 3);
}

int LmrPoint::PointMatrixToMesh(int nr, int nc, const ON_3dPointArray& points, ON_Mesh& mesh)
{
    if (!GridFitsPoints(nr, nc, points))
    {
        return 0;
    }
    const int count = nr * nc;
    // Capacity for (nr-1)*(nc-1) quads, or none when a side has one point; the mesh has no normals
    // or texture coordinates.
    ON_Mesh grid(nr > 1 && nc > 1 ? (nr - 1) * (nc - 1) : 0, count, false, false);
    const ON_3dPoint* p = points.Array();
    for (int k = 0; k < count; ++k)
    {
        // Vertices are stored as single-precision points.
        grid.m_V.Append(ON_3fPoint(p[k]));
    }
    AppendGridQuads(grid, nr, nc, false);
    // The mesh is built locally, so the caller's mesh stays untouched when validation fails.
    if (!grid.IsValid())
    {
        SetError(L"Invalid mesh");
        return 0;
    }
    // The caller's mesh is replaced only after the grid has passed validation.
    mesh = std::move(grid);
    return 1;
}
