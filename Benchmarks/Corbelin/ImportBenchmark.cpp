// Whole imports of large scans, as the import driver runs them: reading the file, the geometry
// library's work, the add-in's builders and the host receiving the part. Each case reports its
// wall time, its peak memory (resident set) and the share of each step; the sizes grow by ten,
// from 10^4 to 10^6 faces, so that the times show whether each step stays linear in the scan's
// size.

#include "HostReplay.h"
#include "ResidentPeak.h"

#include "PartBuilders.h"

#include "InProcessHost.h"
#include "LmrMesh.h"
#include "LmrPoint.h"
#include "LmrPointrel.h"
#include "SampleScans.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace
{
const int Solid = 0;
const int Sketch = 1;
const int Millimetres = 0;

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The scans, written once per process into a folder removed at exit.
class ScanFiles
{
public:
    ~ScanFiles() { std::filesystem::remove_all(m_folder); }

    const std::string& Relief(int side)
    {
        return File("relief", side,
                    [&](const CString& path)
                    { return LmrPointrel::WritePIXHeightField(path, SampleScans::Relief(side)); });
    }
    const std::string& Meshes(int side)
    {
        return File("meshes", side,
                    [&](const CString& path)
                    { return LmrPointrel::WritePIXMeshes(path, SampleScans::BoxAndPatch(side)); });
    }

private:
    template <class Write>
    const std::string& File(const std::string& kind, int side, const Write& write)
    {
        std::string& path = m_files[kind + std::to_string(side)];
        if (path.empty())
        {
            std::filesystem::create_directories(m_folder);
            path = m_folder + "/" + kind + "-" + std::to_string(side) + ".pix";
            if (write(CString(path.c_str())) == 0)
                throw std::runtime_error("cannot write " + path);
        }
        return path;
    }

    std::string m_folder = (std::filesystem::temp_directory_path() /
                            ("corbelin-benchmark-" + std::to_string(getpid())))
                               .string();
    std::map<std::string, std::string> m_files;
};

ScanFiles& Scans()
{
    static ScanFiles scans;
    return scans;
}

struct StepTimes
{
    double reading = 0.0;
    double geometry = 0.0;
    double building = 0.0; // builders and host together
    double host = 0.0;
};

void Report(benchmark::State& state, const StepTimes& times, double faces, double peak)
{
    const double wall = times.reading + times.geometry + times.building;
    state.counters["faces"] = faces;
    state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
    state.counters["reading_%"] = 100.0 * times.reading / wall;
    state.counters["geometry_%"] = 100.0 * times.geometry / wall;
    state.counters["builders_%"] = 100.0 * (times.building - times.host) / wall;
    state.counters["host_%"] = 100.0 * times.host / wall;
    state.counters["ns_per_face"] = 1e9 * wall / faces;
}

// What Pointrel read.
struct Scan
{
    int kind = 0;
    int rows = 0;
    int columns = 0;
    ON_3dPointArray points;
    ON_ClassArray<ON_Mesh> meshes;
};

// One whole import per iteration: the scan read, then build (host, scan, times), which imports
// it and sets the geometry and building times; the host's share is replayed apart.
template <class Build>
void MeasureImport(benchmark::State& state, const std::string& path, double faces,
                   const Build& build)
{
    StepTimes times;
    double peak = 0.0;
    for (auto _ : state)
    {
        InProcessHost host;
        const ResidentPeak resident;
        const Clock::time_point start = Clock::now();
        Scan scan;
        LmrPointrel::ReadPIXFile(CString(path.c_str()), scan.kind, scan.rows, scan.columns,
                                 scan.points, scan.meshes);
        times.reading = Since(start);
        const int built = build(host, scan, times);
        peak = resident.RiseBytes();
        if (built == 0)
            state.SkipWithError("the import failed");
        times.host = HostReplaySeconds(host.Documents().at(0));
        state.SetIterationTime(times.reading + times.geometry + times.building);
    }
    Report(state, times, faces, peak);
}

// A relief of side x side heights: read, made a NURBS surface, imported into a new part.
void ImportRelief(benchmark::State& state)
{
    const int side = int(state.range(0));
    const int importAs = int(state.range(1));
    MeasureImport(
        state, Scans().Relief(side), double(side - 1) * double(side - 1),
        [&](InProcessHost& host, const Scan& scan, StepTimes& times)
        {
            Clock::time_point start = Clock::now();
            ON_NurbsSurface surface;
            LmrPoint::PointMatrixToNurbsSurface(scan.rows, scan.columns, scan.points, surface);
            times.geometry = Since(start);
            start = Clock::now();
            const int built = ImportSurface(&host.App(), surface, Millimetres, importAs, 2.0, 1, 0);
            times.building = Since(start);
            return built;
        });
}

// The box and patch of 8 * side^2 faces: read, imported into one multibody part. The geometry
// step is the library's share inside the import (breaking quads for a solid, the edge topology
// for a sketch), measured on copies and counted out of the builders.
void ImportMeshes(benchmark::State& state)
{
    const int side = int(state.range(0));
    const int importAs = int(state.range(1));
    MeasureImport(state, Scans().Meshes(side), 8.0 * side * side,
                  [&](InProcessHost& host, const Scan& scan, StepTimes& times)
                  {
                      Clock::time_point start = Clock::now();
                      const int built =
                          ::ImportMeshes(&host.App(), scan.meshes, Millimetres, importAs, 1, 0);
                      times.building = Since(start);
                      start = Clock::now();
                      for (int i = 0; i < scan.meshes.Count(); ++i)
                      {
                          ON_Mesh copy(scan.meshes[i]);
                          if (importAs == Solid)
                              LmrMesh::BreakQuads(copy, LmrMesh::BreakNonPlanarQuads, nullptr);
                          else
                              copy.Topology();
                      }
                      times.geometry = Since(start);
                      times.building -= times.geometry;
                      return built;
                  });
}

// About 10^4, 10^5 and 10^6 faces: relief sides 100, 316 and 1000 ((side - 1)^2 faces), mesh
// sides 35, 112 and 354 (8 * side^2 faces).
void ReliefSizes(benchmark::internal::Benchmark* benchmark)
{
    for (int importAs : {Solid, Sketch})
        for (int side : {100, 316, 1000})
            benchmark->Args({side, importAs});
}
void MeshSizes(benchmark::internal::Benchmark* benchmark)
{
    for (int importAs : {Solid, Sketch})
        for (int side : {35, 112, 354})
            benchmark->Args({side, importAs});
}
} // namespace

BENCHMARK(ImportRelief)
    ->Apply(ReliefSizes)
    ->ArgNames({"side", "sketch"})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ImportMeshes)
    ->Apply(MeshSizes)
    ->ArgNames({"side", "sketch"})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
