// Points of a bicubic surface one at a time, through ON_Surface::PointAt: m x m points of a
// non-rational surface of 200 x 200 control points.

#include "opennurbs.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace
{
constexpr int kControlPoints = 200;

ON_NurbsSurface WavyBicubic()
{
    // Order 4 in each direction (degree 3), three dimensions, non-rational, with 200 control
    // points along each parameter.
    ON_NurbsSurface surface(3, false, 4, 4, kControlPoints, kControlPoints);
    for (int i = 0; i < kControlPoints; ++i)
        for (int j = 0; j < kControlPoints; ++j)
            surface.SetCV(i, j, ON_3dPoint(i, j, std::sin(0.3 * i) * std::cos(0.2 * j)));
    // With knot spacing 1.0, each clamped direction gets the domain [0, kControlPoints - 3] = [0,
    // 197]: 200 control points minus order 4, plus 1.
    surface.MakeClampedUniformKnotVector(0, 1.0);
    surface.MakeClampedUniformKnotVector(1, 1.0);
    return surface;
}

void SurfacePointAt(benchmark::State& state)
{
    const ON_NurbsSurface surface = WavyBicubic();
    // Evaluation goes through the ON_Surface reference, so each point is reached through the
    // base-class interface.
    const ON_Surface& base = surface;
    const int m = static_cast<int>(state.range(0));
    // Parameters a * step run from 0 to (m - 1) * step, which spans the whole domain. For m = 100,
    // step = 197 / 99 ≈ 1.99, and the last point sits at 197. m must be at least 2; all three Args
    // are.
    const double step = (kControlPoints - 3) / static_cast<double>(m - 1);
    for (auto _ : state)
    {
        double sum = 0.0;
        for (int a = 0; a < m; ++a)
            for (int b = 0; b < m; ++b)
                sum += base.PointAt(a * step, b * step).z;
        // Summing every z and handing the sum to DoNotOptimize keeps the evaluations from being
        // dropped.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * m * m);
    state.SetBytesProcessed(state.iterations() * m * m *
                            static_cast<std::int64_t>(sizeof(ON_3dPoint)));
}
BENCHMARK(SurfacePointAt)->Arg(100)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
