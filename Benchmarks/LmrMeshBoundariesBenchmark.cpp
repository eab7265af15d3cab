// The boundary polylines of a 1000 x 1000 grid of quadrilaterals with 100 holes, from a mesh
// without a topology: the topology, the pass over its two million edges and the joining.

#include "LmrMesh.h"
#include "QuadGridWithHoles.h"

#include <benchmark/benchmark.h>

namespace
{
void GetBoundaryPolylinesOfGrid(benchmark::State& state)
{
    ON_Mesh mesh = QuadGridWithHoles(1000, 10);
    for (auto _ : state)
    {
        mesh.DestroyTopology();
        ON_ClassArray<ON_Polyline> polylines;
        int outerIndex = -1;
        benchmark::DoNotOptimize(LmrMesh::GetBoundaryPolylines(mesh, polylines, outerIndex, 0));
    }
    state.SetItemsProcessed(state.iterations() * mesh.FaceCount());
}
BENCHMARK(GetBoundaryPolylinesOfGrid)->Unit(benchmark::kMillisecond);
} // namespace
