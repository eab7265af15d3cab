// Whole-mesh refinement on grids of 10^4, 10^5 and 10^6 quadrilaterals; the fitted complexity
// shows how the time grows with the face count.

#include "LmrMesh.h"

#include <benchmark/benchmark.h>

#include <cmath>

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

// Times the edit on a fresh copy of the grid per iteration.
template <class Edit> void RunOnGrid(benchmark::State& state, Edit&& edit)
{
    const ON_Mesh grid =
        WavyGrid(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
    {
        state.PauseTiming();
        ON_Mesh mesh(grid);
        state.ResumeTiming();
        if (!edit(mesh))
            state.SkipWithError("the edit failed");
        benchmark::DoNotOptimize(mesh.m_F.Array());
    }
    state.SetComplexityN(grid.FaceCount());
    state.SetItemsProcessed(state.iterations() * grid.FaceCount());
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

// 10^4, 10^5 and 10^6 faces.
void FaceCounts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({100, 100})->Args({250, 400})->Args({1000, 1000});
    benchmark->Unit(benchmark::kMillisecond)->Complexity();
}
} // namespace

BENCHMARK(BreakQuads)->Apply(FaceCounts);
BENCHMARK(SubDivide)->Apply(FaceCounts);
BENCHMARK(Smooth)->Apply(FaceCounts);
