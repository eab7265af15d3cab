// LmrMesh's queries and vertex move on a grid of 1000 x 1000 quadrilaterals (10^6 faces).

#include "QuadGrid.h"
#include "Tessarc.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int kGrid = 1000;

const ON_Mesh& Grid()
{
    static const ON_Mesh grid = QuadGridMesh(kGrid);
    return grid;
}

// A point on the last face: every face is looked at.
void LmrMeshIsPointOnMeshLastFace(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LmrMesh::IsPointOnMesh(Grid(), {999.5, 999.5, 0.0}, 1e-6));
    state.SetItemsProcessed(state.iterations() * Grid().FaceCount());
}
BENCHMARK(LmrMeshIsPointOnMeshLastFace)->Unit(benchmark::kMillisecond);

// A point just above the grid's middle: on no face.
void LmrMeshIsPointOnMeshMiss(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LmrMesh::IsPointOnMesh(Grid(), {500.5, 500.5, 0.5}, 1e-6));
    state.SetItemsProcessed(state.iterations() * Grid().FaceCount());
}
BENCHMARK(LmrMeshIsPointOnMeshMiss)->Unit(benchmark::kMillisecond);

void LmrMeshDropPointOnMeshLastFace(benchmark::State& state)
{
    ON_3dPoint hit;
    for (auto _ : state)
        benchmark::DoNotOptimize(LmrMesh::DropPointOnMesh(Grid(), {999.5, 999.5, 3.0}, hit));
    state.SetItemsProcessed(state.iterations() * Grid().FaceCount());
}
BENCHMARK(LmrMeshDropPointOnMeshLastFace)->Unit(benchmark::kMillisecond);

void LmrMeshGetClosestFaceIndex(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LmrMesh::GetClosestFaceIndex(Grid(), {999.5, 999.5, 1.0}, 10.0));
    state.SetItemsProcessed(state.iterations() * Grid().FaceCount());
}
BENCHMARK(LmrMeshGetClosestFaceIndex)->Unit(benchmark::kMillisecond);

// One move of the middle vertex, up and back down on alternate iterations: finding it, copying,
// refreshing and validating the mesh, and handing the result back.
void LmrMeshMoveVertexTo(benchmark::State& state)
{
    ON_Mesh mesh = Grid();
    ON_3dPoint at(kGrid / 2, kGrid / 2, 0.0);
    for (auto _ : state)
    {
        const ON_3dPoint to(at.x, at.y, at.z == 0.0 ? 0.25 : 0.0);
        if (!LmrMesh::MoveVertexTo(mesh, at, to))
            state.SkipWithError("the move failed");
        at = to;
    }
    state.SetItemsProcessed(state.iterations() * mesh.FaceCount());
}
BENCHMARK(LmrMeshMoveVertexTo)->Unit(benchmark::kMillisecond);
} // namespace
