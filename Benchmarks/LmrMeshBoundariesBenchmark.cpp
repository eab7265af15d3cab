// The boundary polylines of n x n grids of quadrilaterals with 100 holes: from a mesh without a
// topology (the topology, the pass over its edges and the joining), and from one whose topology
// is built.

#include "LmrMesh.h"
#include "QuadGridWithHoles.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
// range 1 = 1: the topology is built before the timing.
void GetBoundaryPolylinesOfGrid(benchmark::State& state)
{
    ON_Mesh mesh = QuadGridWithHoles(static_cast<int>(state.range(0)), 10);
    const bool prebuilt = state.range(1) != 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        mesh.DestroyTopology();
        if (prebuilt)
            mesh.Topology();
        state.ResumeTiming();
        ON_ClassArray<ON_Polyline> polylines;
        int outerIndex = -1;
        benchmark::DoNotOptimize(LmrMesh::GetBoundaryPolylines(mesh, polylines, outerIndex, 0));
    }
    state.SetItemsProcessed(state.iterations() * mesh.FaceCount());
    state.SetBytesProcessed(state.iterations() * mesh.FaceCount() *
                            static_cast<std::int64_t>(sizeof(ON_MeshFace)));
}
BENCHMARK(GetBoundaryPolylinesOfGrid)
    ->ArgsProduct({{100, 316, 1000}, {0, 1}})
    ->ArgNames({"n", "prebuilt"})
    ->Unit(benchmark::kMillisecond);
} // namespace
