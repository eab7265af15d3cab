// The scan road: a point grid becomes a surface, and a surface is sampled into a mesh. Sizes are
// the side of a square grid; the copy of the grid's points is the yardstick for the surface.

#include "Tessarc.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>

namespace
{

// A smooth scan-like height field, nr rows of nc points stored row after row.
ON_3dPointArray ScanGrid(int nr, int nc)
{
    ON_3dPointArray points(nr * nc);
    for (int r = 0; r < nr; ++r)
    {
        for (int c = 0; c < nc; ++c)
        {
            points.Append(ON_3dPoint(c * 0.1, r * 0.1, std::sin(c * 0.01) * std::cos(r * 0.013)));
        }
    }
    return points;
}

// Grids of 62,500 to 4,000,000 points, none a power of two in size.
void GridSides(benchmark::internal::Benchmark* benchmark)
{
    for (const int side : {250, 500, 1000, 2000})
    {
        benchmark->Arg(side);
    }
}

double SurfaceBytes(const ON_NurbsSurface& surface)
{
    return static_cast<double>(surface.CVCount()) * surface.CVSize() * sizeof(double);
}

double MeshBytes(const ON_Mesh& mesh)
{
    return static_cast<double>(mesh.m_V.Capacity()) * sizeof(ON_3fPoint) +
           static_cast<double>(mesh.m_F.Capacity()) * sizeof(ON_MeshFace);
}

// One copy of the grid's points into fresh memory.
void BM_CopyGridPoints(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const ON_3dPointArray points = ScanGrid(side, side);
    for (auto _ : state)
    {
        ON_3dPointArray copy(points);
        benchmark::DoNotOptimize(copy.Array());
    }
    state.SetItemsProcessed(state.iterations() * points.Count());
    state.counters["MB"] = static_cast<double>(points.Count()) * sizeof(ON_3dPoint) / 1e6;
}
BENCHMARK(BM_CopyGridPoints)->Apply(GridSides)->Unit(benchmark::kMillisecond);

// Into a fresh surface each time, as the import does.
void BM_PointMatrixToNurbsSurface(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const ON_3dPointArray points = ScanGrid(side, side);
    double bytes = 0.0;
    for (auto _ : state)
    {
        ON_NurbsSurface surface;
        benchmark::DoNotOptimize(LmrPoint::PointMatrixToNurbsSurface(side, side, points, surface));
        bytes = SurfaceBytes(surface);
    }
    state.SetItemsProcessed(state.iterations() * points.Count());
    state.counters["MB"] = bytes / 1e6;
}
BENCHMARK(BM_PointMatrixToNurbsSurface)->Apply(GridSides)->Unit(benchmark::kMillisecond);

// Into a surface that already has the room: no allocation, the transposition alone.
void BM_PointMatrixToNurbsSurface_Reused(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const ON_3dPointArray points = ScanGrid(side, side);
    ON_NurbsSurface surface;
    LmrPoint::PointMatrixToNurbsSurface(side, side, points, surface);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(LmrPoint::PointMatrixToNurbsSurface(side, side, points, surface));
    }
    state.SetItemsProcessed(state.iterations() * points.Count());
}
BENCHMARK(BM_PointMatrixToNurbsSurface_Reused)->Arg(1000)->Unit(benchmark::kMillisecond);

// side x side samples of the surface of a 1,000 x 1,000 scan.
void BM_GetMesh(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    ON_NurbsSurface surface;
    LmrPoint::PointMatrixToNurbsSurface(1000, 1000, ScanGrid(1000, 1000), surface);
    double bytes = 0.0;
    for (auto _ : state)
    {
        ON_Mesh mesh;
        benchmark::DoNotOptimize(LmrNurbsSurface::GetMesh(surface, side, side, mesh));
        bytes = MeshBytes(mesh);
    }
    state.SetItemsProcessed(state.iterations() * side * side);
    state.counters["MB"] = bytes / 1e6;
}
BENCHMARK(BM_GetMesh)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
