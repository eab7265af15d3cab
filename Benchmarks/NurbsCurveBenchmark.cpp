// Sampling a long cubic: a clamped uniform curve of 1,000 spans winding round a helix.

#include "Tessarc.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{

constexpr int SpanCount = 1000;
constexpr int Order = 4;

// Control points on a helix of radius 100 rising 10 per turn, 400 to a turn: two and a half
// turns, along which the curvature vector turns steadily, 9 degrees between samples.
ON_NurbsCurve LongCubic()
{
    const int count = SpanCount + Order - 1;
    ON_3dPointArray points;
    points.Reserve(count);
    for (int i = 0; i < count; ++i)
    {
        const double angle = 2.0 * ON_PI * i / 400.0;
        points.Append(ON_3dPoint(100.0 * std::cos(angle), 100.0 * std::sin(angle), i / 40.0));
    }
    ON_NurbsCurve curve;
    curve.CreateClampedUniformNurbs(3, Order, count, points.Array());
    return curve;
}

void GetPoints(benchmark::State& state)
{
    const ON_NurbsCurve curve = LongCubic();
    ON_3dPointArray out;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(LmrNurbsCurve::GetPoints(curve, out, 15.0));
        benchmark::ClobberMemory();
    }
    state.counters["points"] = out.Count();
}
BENCHMARK(GetPoints)->Unit(benchmark::kMicrosecond);

// Points at most a unit apart along the length (about 1,600 of them).
void CreatePolyline(benchmark::State& state)
{
    const ON_NurbsCurve curve = LongCubic();
    ON_Polyline out;
    for (auto _ : state)
    {
        LmrNurbsCurve::CreatePolyline(curve, 1.0, out);
        benchmark::ClobberMemory();
    }
    state.counters["points"] = out.Count();
}
BENCHMARK(CreatePolyline)->Unit(benchmark::kMillisecond);

} // namespace
