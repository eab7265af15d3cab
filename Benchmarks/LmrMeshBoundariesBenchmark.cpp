// The boundary polylines of n x n grids of quadrilaterals with 100 holes: from a mesh without a
// topology (the topology, the pass over its edges and the joining), from one whose topology is
// built, and from one whose built topology was checked already (in both the check answers from
// what was kept: a hash of the mesh and the rest).

#include "LmrMesh.h"
#include "QuadGridWithHoles.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

namespace
{
// range 1: 0 nothing before the timing, 1 the topology is built, 2 built and checked.
void GetBoundaryPolylinesOfGrid(benchmark::State& state)
{
    ON_Mesh mesh = QuadGridWithHoles(static_cast<int>(state.range(0)), 10);
    const std::int64_t prepared = state.range(1);
    for (auto _ : state)
    {
        state.PauseTiming();
        mesh.DestroyTopology();
        if (prepared >= 1)
            mesh.Topology();
        if (prepared >= 2)
            benchmark::DoNotOptimize(mesh.Topology().IsValid());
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
    ->ArgsProduct({{100, 316, 1000}, {0, 1, 2}})
    ->ArgNames({"n", "prepared"})
    ->Unit(benchmark::kMillisecond);
// The whole check of a freshly built topology of the same grids: with the vertices moved to new
// storage, nothing the build kept applies.
void MeshTopologyIsValid(benchmark::State& state)
{
    ON_Mesh mesh = QuadGridWithHoles(static_cast<int>(state.range(0)), 10);
    for (auto _ : state)
    {
        state.PauseTiming();
        mesh.DestroyTopology();
        mesh.Topology();
        ON_3fPointArray moved(mesh.m_V);
        mesh.m_V = std::move(moved);
        state.ResumeTiming();
        benchmark::DoNotOptimize(mesh.Topology().IsValid());
    }
    state.SetItemsProcessed(state.iterations() * mesh.FaceCount());
    state.SetBytesProcessed(state.iterations() * mesh.FaceCount() *
                            static_cast<std::int64_t>(sizeof(ON_MeshFace)));
}
BENCHMARK(MeshTopologyIsValid)
    ->Arg(100)
    ->Arg(316)
    ->Arg(1000)
    ->ArgName("n")
    ->Unit(benchmark::kMillisecond);
} // namespace
