// The mesh operations every mesh edit and import pays for, on grids of up to 1000 x 1000
// quadrilaterals.

#include "HeapUsage.h"
#include "QuadGrid.h"
#include "opennurbs.h"

#include <benchmark/benchmark.h>

#include <cstdint>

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

double MeshBytes(const ON_Mesh& mesh)
{
    return static_cast<double>(mesh.VertexCount()) * sizeof(ON_3fPoint) +
           static_cast<double>(mesh.FaceCount()) * sizeof(ON_MeshFace);
}

// The finished topology: its arrays and the blocks its pointers point into.
double TopologyBytes(const ON_MeshTopology& topology)
{
    double listed_faces = 0.0;
    for (int e = 0; e < topology.TopEdgeCount(); ++e)
        listed_faces += topology.m_tope[e].m_topf_count;
    return static_cast<double>(topology.m_topv_map.Count()) * sizeof(int) * 2 +
           static_cast<double>(topology.TopVertexCount()) * sizeof(ON_MeshTopologyVertex) +
           static_cast<double>(topology.TopEdgeCount()) *
               (sizeof(ON_MeshTopologyEdge) + 2 * sizeof(int)) +
           static_cast<double>(topology.TopFaceCount()) * sizeof(ON_MeshTopologyFace) +
           listed_faces * sizeof(int);
}

// Topology of an n x n grid of quadrilaterals (range 1 = 0) or of twice as many triangles; with
// the finished structure's size, the heap it holds (its blocks as allocated, rounded up to whole
// pages) and the peak of the heap above the mesh while building it.
void MeshTopology(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    ON_Mesh mesh = state.range(1) ? Triangulated(QuadGrid(n)) : QuadGrid(n);
    double held = 0.0;
    double peak = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        mesh.DestroyTopology();
        HeapUsage::ResetPeak();
        const std::ptrdiff_t before = HeapUsage::Current();
        state.ResumeTiming();
        benchmark::DoNotOptimize(mesh.Topology().TopEdgeCount());
        held = static_cast<double>(HeapUsage::Current() - before);
        peak = static_cast<double>(HeapUsage::Peak() - before);
    }
    state.SetItemsProcessed(state.iterations() * mesh.FaceCount());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(MeshBytes(mesh)));
    state.counters["mesh_MB"] = MeshBytes(mesh) / 1e6;
    state.counters["topology_MB"] = TopologyBytes(mesh.Topology()) / 1e6;
    state.counters["held_MB"] = held / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
}
BENCHMARK(MeshTopology)
    ->ArgsProduct({{100, 316, 1000}, {0, 1}})
    ->ArgNames({"n", "triangles"})
    ->Unit(benchmark::kMillisecond);

// IsValid of a built topology, which answers from what the build kept: a hash of the mesh's
// vertex and face bytes.
void MeshTopologyIsValidKept(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ON_Mesh mesh = state.range(1) ? Triangulated(QuadGrid(n)) : QuadGrid(n);
    const ON_MeshTopology& topology = mesh.Topology();
    for (auto _ : state)
        benchmark::DoNotOptimize(topology.IsValid());
    state.SetItemsProcessed(state.iterations() * mesh.FaceCount());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(MeshBytes(mesh)));
}
BENCHMARK(MeshTopologyIsValidKept)
    ->ArgsProduct({{100, 316, 1000}, {0, 1}})
    ->ArgNames({"n", "triangles"})
    ->Unit(benchmark::kMicrosecond);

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
