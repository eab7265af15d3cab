// Triangulating polygons by ear clipping, which scans every remaining corner for each candidate
// ear: a convex polygon (every try clips) and a star (every other corner reflex).

#include "LmrMesh2d.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// A closed polygon of the given number of corners around the origin, their radii alternating
// between 100 and inner.
ON_Polyline Polygon(int corners, double inner)
{
    ON_Polyline polygon;
    for (int i = 0; i < corners; ++i)
    {
        const double angle = 2.0 * ON_PI * i / corners;
        const double radius = i % 2 == 0 ? 100.0 : inner;
        polygon.Append(ON_3dPoint(radius * std::cos(angle), radius * std::sin(angle), 0.0));
    }
    polygon.Append(polygon[0]);
    return polygon;
}

void TriangulateConvexPolygon(benchmark::State& state)
{
    const ON_Polyline polygon = Polygon(static_cast<int>(state.range(0)), 100.0);
    for (auto _ : state)
    {
        ON_Mesh mesh;
        benchmark::DoNotOptimize(LmrMesh2d::TriangulatePolygon(polygon, mesh));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TriangulateConvexPolygon)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void TriangulateStar(benchmark::State& state)
{
    const ON_Polyline polygon = Polygon(static_cast<int>(state.range(0)), 90.0);
    for (auto _ : state)
    {
        ON_Mesh mesh;
        benchmark::DoNotOptimize(LmrMesh2d::TriangulatePolygon(polygon, mesh));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TriangulateStar)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace
