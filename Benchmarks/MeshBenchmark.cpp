// The mesh operations every mesh edit and import pays for, on a grid of 1000 x 1000 quadrilaterals.

#include "opennurbs.h"

#include <benchmark/benchmark.h>

namespace
{
// n x n quadrilaterals, row by row, on n + 1 rows of n + 1 + unused_per_row vertices; the last
// unused_per_row vertices of each row belong to no face.
ON_Mesh QuadGrid(int n, int unused_per_row = 0)
{
    const int columns = n + 1 + unused_per_row;
    ON_Mesh mesh(n * n, (n + 1) * columns, false, false);
    for (int k = 0; k < (n + 1) * columns; ++k)
        mesh.SetVertex(k, ON_3dPoint(k % columns, k / columns, 0.0));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
        {
            const int k = r * columns + c;
            mesh.SetQuad(mesh.FaceCount(), k, k + 1, k + columns + 1, k + columns);
        }
    return mesh;
}

constexpr int kGrid = 1000;

void MeshTopology(benchmark::State& state)
{
    ON_Mesh mesh = QuadGrid(kGrid);
    for (auto _ : state)
    {
        mesh.DestroyTopology();
        benchmark::DoNotOptimize(mesh.Topology().TopEdgeCount());
    }
    state.SetItemsProcessed(state.iterations() * mesh.FaceCount());
}
BENCHMARK(MeshTopology)->Unit(benchmark::kMillisecond);

void MeshCompact(benchmark::State& state)
{
    const ON_Mesh grid = QuadGrid(kGrid, 1); // compaction renumbers every vertex
    for (auto _ : state)
    {
        state.PauseTiming();
        ON_Mesh mesh(grid);
        state.ResumeTiming();
        mesh.Compact();
        benchmark::DoNotOptimize(mesh.VertexCount());
    }
    state.SetItemsProcessed(state.iterations() * grid.FaceCount());
}
BENCHMARK(MeshCompact)->Unit(benchmark::kMillisecond);

void MeshCopy(benchmark::State& state)
{
    const ON_Mesh grid = QuadGrid(kGrid);
    for (auto _ : state)
    {
        ON_Mesh copy(grid);
        benchmark::DoNotOptimize(copy.m_V.Array());
    }
    state.SetItemsProcessed(state.iterations() * grid.FaceCount());
}
BENCHMARK(MeshCopy)->Unit(benchmark::kMillisecond);

void MeshAppend(benchmark::State& state)
{
    const ON_Mesh grid = QuadGrid(kGrid);
    for (auto _ : state)
    {
        ON_Mesh mesh(grid);
        mesh.Append(grid);
        benchmark::DoNotOptimize(mesh.m_F.Array());
    }
    state.SetItemsProcessed(state.iterations() * grid.FaceCount());
}
BENCHMARK(MeshAppend)->Unit(benchmark::kMillisecond);

void MeshBoundingBox(benchmark::State& state)
{
    ON_Mesh mesh = QuadGrid(kGrid);
    for (auto _ : state)
    {
        mesh.InvalidateBoundingBoxes();
        benchmark::DoNotOptimize(mesh.BoundingBox());
    }
    state.SetItemsProcessed(state.iterations() * mesh.VertexCount());
}
BENCHMARK(MeshBoundingBox)->Unit(benchmark::kMillisecond);
} // namespace
