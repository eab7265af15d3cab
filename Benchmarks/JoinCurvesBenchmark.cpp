// Joining the boundary edges of a large mesh into loops: a 1000 x 1000 grid of quadrilaterals
// with 100 holes gives 4400 lines, joined into 101 loops.

#include "QuadGridWithHoles.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
void JoinCurvesOfGridBoundary(benchmark::State& state)
{
    const ON_Mesh mesh = QuadGridWithHoles(1000, 10);
    const ON_MeshTopology& topology = mesh.Topology();
    std::vector<std::unique_ptr<ON_LineCurve>> lines;
    ON_SimpleArray<const ON_Curve*> curves;
    for (int e = 0; e < topology.TopEdgeCount(); ++e)
    {
        const ON_MeshTopologyEdge& edge = topology.m_tope[e];
        if (edge.m_topf_count != 1)
            continue;
        lines.push_back(
            std::make_unique<ON_LineCurve>(ON_3dPoint(topology.TopVertexPoint(edge.m_topvi[0])),
                                           ON_3dPoint(topology.TopVertexPoint(edge.m_topvi[1]))));
        curves.Append(lines.back().get());
    }
    for (auto _ : state)
    {
        ON_CurveArray joined;
        benchmark::DoNotOptimize(ON_JoinCurves(curves, joined, 1e-4));
    }
    state.SetItemsProcessed(state.iterations() * curves.Count());
}
BENCHMARK(JoinCurvesOfGridBoundary)->Unit(benchmark::kMillisecond);
} // namespace
