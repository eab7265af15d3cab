// Point-array clean-up and nearest-point search on a million points.

#include "Tessarc.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

namespace
{

// One million, the length of every array built below; both generators reserve it up front so
// building them never regrows.
constexpr int PointCount = 1000000;

// Scan-like data: random points, one in ten repeated elsewhere in the array.
ON_3dPointArray ScanPoints()
{
    // A fixed seed, so every run clean-ups and searches the same array.
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
    std::uniform_int_distribution<int> earlier(0, PointCount - 1);
    ON_3dPointArray points;
    points.Reserve(PointCount);
    for (int i = 0; i < PointCount; ++i)
    {
        // Each tenth index from 10 on repeats an earlier point, 99,999 repeats in all; taking the
        // draw modulo i keeps the index below i, so it names a point already appended (i = 20 and
        // a draw of 4,567 give index 7).
        if (i > 0 && i % 10 == 0)
        {
            points.Append(points[earlier(random) % i]);
        }
        else
        {
            points.Append(ON_3dPoint(coordinate(random), coordinate(random), coordinate(random)));
        }
    }
    return points;
}

// A grid of 100 x 100 x 10 positions, each a hundred times: sorting meets long runs of equals.
ON_3dPointArray RepeatedGridPoints()
{
    ON_3dPointArray points;
    points.Reserve(PointCount);
    for (int i = 0; i < PointCount; ++i)
    {
        // The product is widened first, as 999,999 · 7919 is beyond int; 7919 shares no factor
        // with 100,000, so any 100,000 consecutive i hit every cell once.
        const int cell = static_cast<int>((std::int64_t{i} * 7919) % 100000);
        // The cell splits into x, y and z digits: cell 12,345 is (45, 23, 1), z running 0 to 9.
        points.Append(ON_3dPoint(cell % 100, (cell / 100) % 100, cell / 10000));
    }
    return points;
}

// The copy is untimed, so each timed clean-up starts from the same unchanged input.
void RemoveDuplicates(benchmark::State& state, const ON_3dPointArray& input)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        ON_3dPointArray points = input;
        state.ResumeTiming();
        benchmark::DoNotOptimize(LmrPoint::RemoveDuplicates(points, 0));
    }
    state.SetItemsProcessed(state.iterations() * input.Count());
}

void BM_RemoveDuplicates_Scan(benchmark::State& state)
{
    // Static, so the million points are generated once however often the benchmark repeats.
    static const ON_3dPointArray input = ScanPoints();
    RemoveDuplicates(state, input);
}
BENCHMARK(BM_RemoveDuplicates_Scan)->Unit(benchmark::kMillisecond);

void BM_RemoveDuplicates_RepeatedGrid(benchmark::State& state)
{
    static const ON_3dPointArray input = RepeatedGridPoints();
    RemoveDuplicates(state, input);
}
BENCHMARK(BM_RemoveDuplicates_RepeatedGrid)->Unit(benchmark::kMillisecond);

void BM_ClosestPointIndex(benchmark::State& state)
{
    static const ON_3dPointArray points = ScanPoints();
    // A fresh query per iteration, drawn from the same cube as the points.
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
    for (auto _ : state)
    {
        const ON_3dPoint query(coordinate(random), coordinate(random), coordinate(random));
        benchmark::DoNotOptimize(LmrPoint::ClosestPointIndex(query, points));
    }
    // Each query counts as the whole array, the points a full scan would visit.
    state.SetItemsProcessed(state.iterations() * points.Count());
}
BENCHMARK(BM_ClosestPointIndex)->Unit(benchmark::kMillisecond);

} // namespace
