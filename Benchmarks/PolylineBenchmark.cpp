// Polygon classification, which the planar mesh splitting runs for every face corner, and the
// merge of long straight runs, which compacts in one pass.

#include "LmrPolygon2d.h"
#include "LmrPolyline.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// A closed star with the given number of corners, alternating between radii 1 and 0.5.
ON_Polyline Star(int corners)
{
    ON_Polyline star;
    for (int i = 0; i < corners; ++i)
    {
        const double angle = 2.0 * ON_PI * i / corners;
        const double radius = i % 2 == 0 ? 1.0 : 0.5;
        star.Append(ON_3dPoint(radius * std::cos(angle), radius * std::sin(angle), 0.0));
    }
    star.Append(star[0]);
    return star;
}

void PointAndPolygon(benchmark::State& state)
{
    const ON_Polyline star = Star(static_cast<int>(state.range(0)));
    const ON_3dPoint point(0.1, 0.2, 0.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(LmrPolygon2d::PointAndPolygon(point, star, 1e-4));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PointAndPolygon)->Arg(64)->Arg(4096);

void MergeCollinearSegments(benchmark::State& state)
{
    ON_Polyline straight;
    for (int i = 0; i < state.range(0); ++i)
        straight.Append(ON_3dPoint(i, 2.0 * i, 0.0));
    for (auto _ : state)
    {
        ON_Polyline polyline = straight;
        benchmark::DoNotOptimize(LmrPolyline::MergeCollinearSegments(polyline, 1.0));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(MergeCollinearSegments)->Arg(64)->Arg(4096);
} // namespace
