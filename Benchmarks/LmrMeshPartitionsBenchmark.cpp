// Partitioning a mesh of a million quadrilaterals (two million triangles) into parts of at most
// 2^16 vertices and triangles, and into small parts of 1000.

#include "LmrMesh.h"
#include "QuadGrid.h"

#include <benchmark/benchmark.h>

namespace
{
void PartitionMesh(benchmark::State& state)
{
    const ON_Mesh mesh = QuadGridMesh(1000);
    const int limit = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        ON_ClassArray<ON_Mesh> parts;
        LmrMesh::PartitionMesh(mesh, parts, limit, limit);
        benchmark::DoNotOptimize(parts.Count());
    }
    state.SetItemsProcessed(state.iterations() * mesh.FaceCount());
}
BENCHMARK(PartitionMesh)->Arg(65536)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
