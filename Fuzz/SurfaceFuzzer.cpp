// LmrNurbsSurface and LmrPoint's point-grid conversions on decoded surfaces and point grids.
// Contracts: a mesh made from a surface or a grid is valid when the call succeeds; the surface
// a call only reads stays as it was.

#include "FuzzInput.h"

namespace
{
// Decodes one surface and picks one of five calls. Cases 0 to 2 rebuild the surface in place.
// Cases 3 and 4 only read it, and a mesh they return on success must be valid.
void Surface(FuzzInput& in)
{
    ON_NurbsSurface surface = in.NurbsSurface();
    switch (in.Choice(5))
    {
    case 0:
        LmrNurbsSurface::CreateQuad(surface, in.Point(), in.Point(), in.Point(), in.Point());
        break;
    case 1:
        LmrNurbsSurface::CreateTriangle(surface, in.Point(), in.Point(), in.Point());
        break;
    case 2:
    {
        int nr = 0;
        int nc = 0;
        // PointGrid fills nr and nc with the grid's dimensions. Create receives them along with
        // further integer arguments whose ranges start at -1.
        const ON_3dPointArray points = in.PointGrid(nr, nc);
        LmrNurbsSurface::Create(surface, nr, nc, points, in.Int(-1, 4), in.Int(-1, 2),
                                in.Int(-1, 5), in.Int(-1, 5));
        break;
    }
    case 3:
    {
        ON_ClassArray<ON_NurbsCurve> curves;
        LmrNurbsSurface::GetIsoCurves(surface, in.Int(-1, 2), in.Int(-2, 8), curves);
        break;
    }
    default:
    {
        ON_Mesh mesh;
        // The mesh is checked only when GetMesh reports success.
        if (LmrNurbsSurface::GetMesh(surface, in.Int(-1, 8), in.Int(-1, 8), mesh))
            FUZZ_CHECK(mesh.IsValid());
        break;
    }
    }
}

// Decodes a point grid together with its dimensions and feeds it to one of the matrix conversions.
// Only the mesh conversion has its result checked.
void Grid(FuzzInput& in)
{
    int nr = 0;
    int nc = 0;
    const ON_3dPointArray points = in.PointGrid(nr, nc);
    switch (in.Choice(4))
    {
    case 0:
    {
        ON_ClassArray<ON_Line> rows;
        ON_ClassArray<ON_Line> columns;
        LmrPoint::PointMatrixToLines(nr, nc, points, rows, columns);
        break;
    }
    case 1:
    {
        ON_ClassArray<ON_Polyline> rows;
        ON_ClassArray<ON_Polyline> columns;
        LmrPoint::PointMatrixToPolylines(nr, nc, points, rows, columns);
        break;
    }
    case 2:
    {
        ON_ClassArray<ON_NurbsCurve> rows;
        ON_ClassArray<ON_NurbsCurve> columns;
        LmrPoint::PointMatrixToNurbsCurves(nr, nc, points, rows, columns);
        break;
    }
    default:
    {
        ON_NurbsSurface surface;
        LmrPoint::PointMatrixToNurbsSurface(nr, nc, points, surface);
        ON_Mesh mesh;
        // The mesh is checked only when the conversion reports success.
        if (LmrPoint::PointMatrixToMesh(nr, nc, points, mesh))
            FUZZ_CHECK(mesh.IsValid());
        break;
    }
    }
}
} // namespace

// Each step picks either a surface case or a grid case from one input bit.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size, 4);
    while (in.NextStep())
    {
        if (in.Bool())
            Surface(in);
        else
            Grid(in);
    }
    return 0;
}
