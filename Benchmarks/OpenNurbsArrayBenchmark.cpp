// Growth, copy and sorting of the openNURBS arrays: the containers every algorithm fills.

#include "opennurbs.h"

#include <benchmark/benchmark.h>

#include <random>

namespace
{
// Starts from an empty array on every iteration, so the time includes each regrowth along the way.
void AppendPoints(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        ON_3dPointArray points;
        for (int i = 0; i < count; i++)
            points.Append(ON_3dPoint(i, 2.0 * i, 3.0 * i));
        benchmark::DoNotOptimize(points.Array());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AppendPoints)->Arg(1000)->Arg(1000000);

// Polylines owning heap memory: growth moves them, never deep-copies them.
void AppendPolylines(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    ON_Polyline square;
    // Five points, i from 0 to 4: (0,0), (1,0), (0,1), (1,1), (0,2).
    for (int i = 0; i < 5; i++)
        square.Append(ON_3dPoint(i & 1, i >> 1, 0));
    for (auto _ : state)
    {
        ON_ClassArray<ON_Polyline> polylines;
        // Each Append copies the square into the array; only regrowth moves the polylines already
        // held.
        for (int i = 0; i < count; i++)
            polylines.Append(square);
        benchmark::DoNotOptimize(polylines.Array());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AppendPolylines)->Arg(1000)->Arg(100000);

// Orders by x alone: points with equal x compare as 0 whatever their y and z.
int CompareX(const ON_3dPoint* a, const ON_3dPoint* b)
{
    return a->x < b->x ? -1 : (a->x > b->x ? 1 : 0);
}

ON_3dPointArray RandomPoints(int count)
{
    // A fixed seed, so the heap sort and the quick sort get the same input for the same count.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
    ON_3dPointArray points(count);
    for (int i = 0; i < count; i++)
        points.Append(ON_3dPoint(coordinate(random), coordinate(random), coordinate(random)));
    return points;
}

void HeapSortPoints(benchmark::State& state)
{
    const ON_3dPointArray input = RandomPoints(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        // The copy is inside the timing in both sort benchmarks, so they differ only by the sort
        // itself.
        ON_3dPointArray points = input;
        points.HeapSort(CompareX);
        benchmark::DoNotOptimize(points.Array());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(HeapSortPoints)->Arg(100000);

void QuickSortPoints(benchmark::State& state)
{
    const ON_3dPointArray input = RandomPoints(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        ON_3dPointArray points = input;
        points.QuickSort(CompareX);
        benchmark::DoNotOptimize(points.Array());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(QuickSortPoints)->Arg(100000);
} // namespace
