// Whole-mesh refinement on grids of 10^4, 10^5 and 10^6 quadrilaterals or triangles.

#include "LmrMesh.h"
#include "QuadGrid.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace
{
// columns x rows quadrilaterals on shared vertices over a wavy surface, so that none is planar.
ON_Mesh WavyGrid(int columns, int rows)
{
    ON_Mesh mesh(columns * rows, (columns + 1) * (rows + 1), false, false);
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i)
            mesh.SetVertex(mesh.VertexCount(),
                           ON_3dPoint(i, j, 0.3 * std::sin(0.7 * i) * std::cos(0.4 * j)));
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
        {
            const int v = j * (columns + 1) + i;
            mesh.SetQuad(mesh.FaceCount(), v, v + 1, v + columns + 2, v + columns + 1);
        }
    return mesh;
}

// Times the edit on a fresh copy of the grid per iteration: of quadrilaterals, or of triangles
// when range 2 is 1.
template <class Edit> void RunOnGrid(benchmark::State& state, Edit&& edit)
{
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    const ON_Mesh grid =
        state.range(2) ? Triangulated(WavyGrid(columns, rows)) : WavyGrid(columns, rows);
    for (auto _ : state)
    {
        state.PauseTiming();
        ON_Mesh mesh(grid);
        state.ResumeTiming();
        if (!edit(mesh))
            state.SkipWithError("the edit failed");
        benchmark::DoNotOptimize(mesh.m_F.Array());
    }
    state.SetItemsProcessed(state.iterations() * grid.FaceCount());
    state.SetBytesProcessed(state.iterations() *
                            (static_cast<std::int64_t>(grid.VertexCount()) * sizeof(ON_3fPoint) +
                             static_cast<std::int64_t>(grid.FaceCount()) * sizeof(ON_MeshFace)));
}

void BreakQuads(benchmark::State& state)
{
    RunOnGrid(state, [](ON_Mesh& mesh)
              { return LmrMesh::BreakQuads(mesh, LmrMesh::BreakNonPlanarQuads, nullptr); });
}

void SubDivide(benchmark::State& state)
{
    RunOnGrid(state, [](ON_Mesh& mesh) { return LmrMesh::SubDivide(mesh); });
}

void Smooth(benchmark::State& state)
{
    RunOnGrid(state, [](ON_Mesh& mesh) { return LmrMesh::Smooth(mesh, 0.5); });
}

// 10^4, 10^5 and 10^6 quadrilaterals (range 2 = 0), or the same grids of triangles (1).
void FaceCounts(benchmark::internal::Benchmark* benchmark)
{
    for (const int triangles : {0, 1})
        benchmark->Args({100, 100, triangles})
            ->Args({250, 400, triangles})
            ->Args({1000, 1000, triangles});
    benchmark->ArgNames({"columns", "rows", "triangles"});
    benchmark->Unit(benchmark::kMillisecond);
}
} // namespace

BENCHMARK(BreakQuads)->Apply(FaceCounts);
BENCHMARK(SubDivide)->Apply(FaceCounts);
BENCHMARK(Smooth)->Apply(FaceCounts);
