#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Points and point arrays; row-major point grids. Distances are Euclidean, the square root of
// the sum of the squared coordinate differences, and "within tolerance" means at most.
class TESSARC_API LmrPoint
{
    TESSARC_CLASS_MEMBERS(LmrPoint)

    // Sets every coordinate to ON_UNSET_VALUE.
    static void Unset(ON_3dPoint& point);

    // 1 when the points lie within tolerance of each other; a negative tolerance matches nothing.
    static int Equal(const ON_3dPoint& a, const ON_3dPoint& b, double tolerance);

    // The mean of the points, coordinate sums in index order divided by the count. The array is
    // not changed; an empty one gives coordinates that are not numbers.
    static ON_3dPoint Average(ON_3dPointArray& points);
    // The midpoint, (a + b) * 0.5 per coordinate.
    static ON_3dPoint Average(const ON_3dPoint& a, const ON_3dPoint& b);

    // Appends the source's points to the destination in order; the same array passed as both
    // doubles it once.
    static void AppendPoints(ON_3dPointArray& destination, const ON_3dPointArray& source);

    // Sorts the points ascending by x, then y, then z and keeps one point of each run of equal
    // ones (exact comparison, -0 equal to +0), the last in sorted order: among points that
    // differ only in the signs of zeros, negative zeros sort first, so positive zeros survive.
    // Coordinates that are not numbers sort after all numbers and equal each other. Shows a
    // progress window when showProgress is nonzero. Returns the number of points removed.
    static int RemoveDuplicates(ON_3dPointArray& points, int showProgress);

    // Removes every point within tolerance of the given one, keeping the order of the rest; a
    // tolerance of exactly 0.0 removes only bit-for-bit identical points (so -0 does not match
    // +0). Returns the number removed.
    static int DeletePoint(ON_3dPointArray& points, const ON_3dPoint& point, double tolerance);
    // DeletePoint for each point of pointsToDelete in its order; returns the total removed.
    static int DeletePoints(ON_3dPointArray& points, const ON_3dPointArray& pointsToDelete,
                            double tolerance);

    // The index of the point nearest to the given one, the lowest of equally near ones; -1 when
    // the array is empty or no distance is a finite number.
    static int ClosestPointIndex(ON_3dPoint point, const ON_3dPointArray& points);

    // Point grids: nr rows of nc points stored row after row (point k in row k / nc, column
    // k % nc). Outputs are emptied, their memory released, before they are filled; lines,
    // polylines and curves always give 1. Except for the surface, negative sizes or fewer than
    // nr*nc points give 0 with "Incorrect number of control points" here, outputs untouched.

    // Segments between row neighbours row by row, then between rows r and r+1 in point order.
    static int PointMatrixToLines(int nr, int nc, const ON_3dPointArray& points,
                                  ON_ClassArray<ON_Line>& rowLines,
                                  ON_ClassArray<ON_Line>& columnLines);
    // One polyline through each row, then one down each column.
    static int PointMatrixToPolylines(int nr, int nc, const ON_3dPointArray& points,
                                      ON_ClassArray<ON_Polyline>& rowPolylines,
                                      ON_ClassArray<ON_Polyline>& columnPolylines);
    // Clamped uniform quadratics; a short row or column sets LmrNurbsCurve's text, repeats the
    // last curve made (empty if none).
    static int PointMatrixToNurbsCurves(int nr, int nc, const ON_3dPointArray& points,
                                        ON_ClassArray<ON_NurbsCurve>& rowCurves,
                                        ON_ClassArray<ON_NurbsCurve>& columnCurves);
    // LmrNurbsSurface::Create(surface, nc, nr, points, 3, 1, 3, 3), failing in that class's text.
    static int PointMatrixToNurbsSurface(int nr, int nc, const ON_3dPointArray& points,
                                         ON_NurbsSurface& surface);
    // Vertex k at point k, quads (k, k+1, k+nc+1, k+nc); 0 with "Invalid mesh", mesh untouched.
    static int PointMatrixToMesh(int nr, int nc, const ON_3dPointArray& points, ON_Mesh& mesh);
};
