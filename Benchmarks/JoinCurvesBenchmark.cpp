// Joining the boundary edges of a mesh into loops: an n x n grid of quadrilaterals with 100 holes
// gives 800, 1664 and 4400 lines for n = 100, 316 and 1000, joined into 101 loops, as line curves
// and as lines.

#include "QuadGridWithHoles.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// Collects the edges that border exactly one face, which are the grid's outer rim and the rims of
// its holes; QuadGridWithHoles(n, 10) leaves 10 x 10 single-face holes.
ON_SimpleArray<ON_Line> GridBoundaryLines(int n)
{
    const ON_Mesh mesh = QuadGridWithHoles(n, 10);
    const ON_MeshTopology& topology = mesh.Topology();
    ON_SimpleArray<ON_Line> lines;
    for (int e = 0; e < topology.TopEdgeCount(); ++e)
    {
        const ON_MeshTopologyEdge& edge = topology.m_tope[e];
        if (edge.m_topf_count == 1)
            lines.Append(ON_Line(ON_3dPoint(topology.TopVertexPoint(edge.m_topvi[0])),
                                 ON_3dPoint(topology.TopVertexPoint(edge.m_topvi[1]))));
    }
    return lines;
}

void JoinCurvesOfGridBoundary(benchmark::State& state)
{
    const ON_SimpleArray<ON_Line> lines = GridBoundaryLines(int(state.range(0)));
    // The line curves are made once, outside the timed loop; owned keeps them alive while curves
    // holds their plain pointers.
    std::vector<std::unique_ptr<ON_LineCurve>> owned;
    ON_SimpleArray<const ON_Curve*> curves;
    for (int i = 0; i < lines.Count(); ++i)
    {
        owned.push_back(std::make_unique<ON_LineCurve>(lines[i]));
        curves.Append(owned.back().get());
    }
    for (auto _ : state)
    {
        // A fresh output array each iteration, so each join starts from empty.
        ON_CurveArray joined;
        benchmark::DoNotOptimize(ON_JoinCurves(curves, joined, 1e-4));
    }
    // Items are the input curves, so the time per item shows whether joining stays linear in their
    // count.
    state.SetItemsProcessed(state.iterations() * curves.Count());
}
BENCHMARK(JoinCurvesOfGridBoundary)
    ->Arg(100)
    ->Arg(316)
    ->Arg(1000)
    ->ArgName("n")
    ->Unit(benchmark::kMillisecond);

void JoinLinesOfGridBoundary(benchmark::State& state)
{
    const ON_SimpleArray<ON_Line> lines = GridBoundaryLines(int(state.range(0)));
    for (auto _ : state)
    {
        // Unlike the curve case, this joins the lines as plain values into polylines, with no
        // curve objects.
        ON_ClassArray<ON_Polyline> joined;
        ON_JoinLines(lines, 1e-4, joined);
        benchmark::DoNotOptimize(joined.Count());
    }
    state.SetItemsProcessed(state.iterations() * lines.Count());
}
BENCHMARK(JoinLinesOfGridBoundary)
    ->Arg(100)
    ->Arg(316)
    ->Arg(1000)
    ->ArgName("n")
    ->Unit(benchmark::kMillisecond);
} // namespace
