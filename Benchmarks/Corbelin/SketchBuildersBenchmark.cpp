// A mesh drawn as a 3-D sketch of its edges: grids of n x n quadrilaterals, 2 n (n + 1) edges, up
// to 1000 x 1000 (about two million edges). Time and peak memory per edge should not grow with n.
//
// Each run starts from a mesh without topology, as a mesh arrives from a scan, so the builder
// pays for the topology. Peak memory is the rise of the process's resident high-water mark.

#include "CountingDocument.h"
#include "HostBuilders.h"
#include "InProcessHost.h"
#include "QuadGrid.h"
#include "ResidentPeak.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace
{
void ReportPerEdge(benchmark::State& state, double edges, double peakBytes)
{
    state.SetItemsProcessed(state.iterations() * int64_t(edges));
    state.counters["edges"] = edges;
    state.counters["peakMB"] = peakBytes / (1 << 20);
    state.counters["peakBytesPerEdge"] = peakBytes / edges;
}

// The builder alone: a document that counts the lines and keeps none.
void CreateMeshEdgeSketchCounted(benchmark::State& state)
{
    const ON_Mesh grid = QuadGridMesh(int(state.range(0)));
    double peakBytes = 0.0;
    CountingDocument document;
    for (auto _ : state)
    {
        state.PauseTiming();
        const ON_Mesh mesh(grid);
        const ResidentPeak peak;
        state.ResumeTiming();

        CreateMeshEdgeSketch(&document, mesh, 0.001, 0);

        state.PauseTiming();
        peakBytes = std::max(peakBytes, peak.RiseBytes());
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(document.CoordinateSum());
    if (document.References() != 0)
        state.SkipWithError("entity references not released");
    ReportPerEdge(state, double(document.Lines()) / double(state.iterations()), peakBytes);
}
BENCHMARK(CreateMeshEdgeSketchCounted)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The builder and the in-process host, which checks every line and keeps it with its journal.
void CreateMeshEdgeSketchInProcessHost(benchmark::State& state)
{
    const ON_Mesh grid = QuadGridMesh(int(state.range(0)));
    double peakBytes = 0.0;
    double edges = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const ON_Mesh mesh(grid);
        auto host = std::make_unique<InProcessHost>();
        HostPart* part = nullptr;
        host->App().NewPart(&part);
        part->Release();
        HostDocument* document = nullptr;
        host->App().GetActiveDocument(&document);
        const ResidentPeak peak;
        state.ResumeTiming();

        CreateMeshEdgeSketch(document, mesh, 0.001, 0);

        state.PauseTiming();
        peakBytes = std::max(peakBytes, peak.RiseBytes());
        edges = double(host->Documents().at(0).sketch.size());
        document->Release();
        host.reset();
        state.ResumeTiming();
    }
    ReportPerEdge(state, edges, peakBytes);
}
BENCHMARK(CreateMeshEdgeSketchInProcessHost)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
} // namespace
