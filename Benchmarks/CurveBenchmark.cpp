// Arc length of long NURBS curves: the cost of one length (of 10^2 to 10^4 spans) and of one
// arc-length point.

#include "opennurbs.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{

// A wavy clamped uniform cubic of span_count spans.
ON_NurbsCurve WavyCubic(int span_count)
{
    std::vector<ON_3dPoint> points;
    for (int i = 0; i < span_count + 3; ++i)
        points.emplace_back(i, std::sin(0.7 * i), std::cos(0.3 * i));
    ON_NurbsCurve curve;
    curve.CreateClampedUniformNurbs(3, 4, static_cast<int>(points.size()), points.data(), 1.0);
    return curve;
}

void BM_NurbsCurveGetLength(benchmark::State& state)
{
    const ON_NurbsCurve curve = WavyCubic(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        double length = 0.0;
        curve.GetLength(&length, 1.0e-8);
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * (state.range(0) + 3) *
                            static_cast<std::int64_t>(3 * sizeof(double)));
}
BENCHMARK(BM_NurbsCurveGetLength)->Arg(100)->Arg(1000)->Arg(10000);

void BM_NurbsCurveGetNormalizedArcLengthPoint(benchmark::State& state)
{
    const ON_NurbsCurve curve = WavyCubic(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        double t = 0.0;
        curve.GetNormalizedArcLengthPoint(0.637, &t, 1.0e-8);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_NurbsCurveGetNormalizedArcLengthPoint)->Arg(1000);

} // namespace
