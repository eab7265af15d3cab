// Arc length of hard NURBS curves: steep rational weights, near-degenerate speed, huge and tiny
// scales, many spans, and curves whose length cannot be had (which must fail as fast).

#include "Tessarc.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{

ON_NurbsCurve Circle(const ON_3dPoint& center, double radius)
{
    ON_NurbsCurve curve;
    ON_Circle(center, radius).GetNurbForm(curve);
    return curve;
}

// A line whose weights differ fifteen-thousandfold: its speed spans eight orders of magnitude.
ON_NurbsCurve SteepRationalLine()
{
    ON_NurbsCurve line(3, true, 2, 2);
    line.SetKnot(0, 0.0);
    line.SetKnot(1, 1.0);
    line.SetCV(0, ON_4dPoint(0.0, 0.0, 0.0, 30720.58));
    line.SetCV(1, ON_4dPoint(2.0, 2.0, 0.0, 2.0));
    return line;
}

ON_NurbsCurve Quadratic(const std::vector<ON_3dPoint>& points)
{
    ON_NurbsCurve curve;
    curve.CreateClampedUniformNurbs(3, 3, static_cast<int>(points.size()), points.data());
    return curve;
}

// A cubic with a doubled control point in the middle: its speed falls to zero in a cusp.
ON_NurbsCurve Cusp()
{
    ON_NurbsCurve curve;
    const ON_3dPoint points[] = {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(1, 1, 0),
                                 ON_3dPoint(2, 0, 0)};
    curve.CreateClampedUniformNurbs(3, 4, 4, points);
    return curve;
}

// A cubic of 1,000 spans winding round a helix.
ON_NurbsCurve Helix()
{
    std::vector<ON_3dPoint> points;
    for (int i = 0; i < 1003; ++i)
    {
        const double angle = 2.0 * ON_PI * i / 400.0;
        points.emplace_back(100.0 * std::cos(angle), 100.0 * std::sin(angle), i / 40.0);
    }
    ON_NurbsCurve curve;
    curve.CreateClampedUniformNurbs(3, 4, static_cast<int>(points.size()), points.data());
    return curve;
}

// The quadratic through a weight of -2, which passes through infinity: no length.
ON_NurbsCurve ThroughAZeroWeight()
{
    ON_NurbsCurve curve =
        Quadratic({ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(2, 1, 0)});
    curve.MakeRational();
    curve.SetWeight(1, -2.0);
    return curve;
}

void Measure(benchmark::State& state, const ON_NurbsCurve& curve)
{
    double length = 0.0;
    bool measured = false;
    for (auto _ : state)
    {
        measured = curve.GetLength(&length, 1e-8);
        benchmark::DoNotOptimize(length);
    }
    state.counters["measured"] = measured ? 1.0 : 0.0;
}

void MeasureMidpoint(benchmark::State& state, const ON_NurbsCurve& curve)
{
    double t = 0.0;
    for (auto _ : state)
    {
        curve.GetNormalizedArcLengthPoint(0.5, &t, 1e-8);
        benchmark::DoNotOptimize(t);
    }
}

BENCHMARK_CAPTURE(Measure, SteepRationalLine, SteepRationalLine())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MeasureMidpoint, SteepRationalLine, SteepRationalLine())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, Cusp, Cusp())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, HugeCircle, Circle(ON_3dPoint(0, 0, 0), 1e6))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, TinyCircle, Circle(ON_3dPoint(0, 0, 0), 1e-6))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, TinyCircleFarOut, Circle(ON_3dPoint(1000, 1000, 1000), 1e-6))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, ThousandSpanHelix, Helix())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MeasureMidpoint, ThousandSpanHelix, Helix())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, ThroughAZeroWeight, ThroughAZeroWeight())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, HugeControlPoint,
                  Quadratic({ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(1e308, 1, 0)}))
    ->Unit(benchmark::kMicrosecond);

} // namespace
