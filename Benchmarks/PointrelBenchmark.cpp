// Reading .pix scans of a million elements, in MB/s of file and against a plain read of the
// same file (vs_plain_read: 1 is as fast as reading the bytes alone).
#include "LmrPointrel.h"
#include "SampleScans.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <memory>

namespace
{
// The three scans, written once into a folder removed at exit.
class ScanFiles
{
public:
    // mkdtemp replaces the trailing XXXXXX in place to make a new folder; without it no file can
    // be written, so the process aborts.
    ScanFiles()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pix-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_folder = pattern;
        // Kinds 1 to 3 go to the files that Path names; Check aborts if a writer returns 0.
        Check(LmrPointrel::WritePIXPointGrid(Path(1).c_str(), 1000, 1000,
                                             SampleScans::CylinderGrid(1000)));
        Check(LmrPointrel::WritePIXHeightField(Path(2).c_str(), SampleScans::Relief(1000)));
        // 8 · 354² = 1 002 528 faces.
        Check(LmrPointrel::WritePIXMeshes(Path(3).c_str(), SampleScans::BoxAndPatch(354)));
    }
    // Removes the folder with its three files; as Files holds the only instance in a static, this
    // runs at exit.
    ~ScanFiles() { std::filesystem::remove_all(m_folder); }

    // Kind 2 gives the folder followed by "/kind-2.pix".
    std::string Path(int kind) const { return m_folder + "/kind-" + std::to_string(kind) + ".pix"; }

private:
    static void Check(int written)
    {
        if (!written)
            std::abort();
    }
    std::string m_folder;
};

const ScanFiles& Files()
{
    // Built on the first call only, so the scans are written once and shared by both benchmarks
    // and all their sizes.
    static const ScanFiles files;
    return files;
}

// The file's bytes read into new memory, as any reader must: the fastest a reader can be.
void PlainRead(const std::string& path, std::size_t size)
{
    // A new buffer of the whole file on each call, so allocation is counted as it is for a reader.
    const std::unique_ptr<char[]> buffer(new char[size]);
    const int file = open(path.c_str(), O_RDONLY);
    std::size_t total = 0;
    // read may return fewer bytes than asked, so it loops until it returns 0 at the end of the
    // file or -1 on failure.
    for (ssize_t got; (got = read(file, buffer.get() + total, size - total)) > 0;)
        total += std::size_t(got);
    close(file);
    benchmark::DoNotOptimize(buffer.get());
}

double SecondsOfPlainRead(const std::string& path, std::size_t size)
{
    // The fastest of five reads, which keeps one slow read from setting the yardstick; 1e9 s is
    // above any real read.
    double best = 1e9;
    for (int i = 0; i < 5; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        PlainRead(path, size);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

void BM_ReadPIXFile(benchmark::State& state)
{
    const std::string path = Files().Path(int(state.range(0)));
    const std::size_t size = std::filesystem::file_size(path);
    // Measured before the loop, outside the benchmark's own timing.
    const double plain = SecondsOfPlainRead(path, size);
    double seconds = 0.0;
    std::size_t output = 0;
    for (auto _ : state)
    {
        int kind = 0;
        int rows = 0;
        int columns = 0;
        ON_3dPointArray points;
        ON_ClassArray<ON_Mesh> meshes;
        // A separate clock around the read alone, so the arrays' destruction at the end of the
        // iteration stays out of the ratio.
        const auto start = std::chrono::steady_clock::now();
        if (!LmrPointrel::ReadPIXFile(path.c_str(), kind, rows, columns, points, meshes))
            state.SkipWithError("the scan was not read");
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        seconds += elapsed.count();
        // Overwritten each iteration, so it reports the last read's allocated capacity, not its
        // element count.
        output = std::size_t(points.Capacity()) * sizeof(ON_3dPoint);
        for (int m = 0; m < meshes.Count(); ++m)
            output += std::size_t(meshes[m].m_V.Capacity()) * sizeof(ON_3fPoint) +
                      std::size_t(meshes[m].m_F.Capacity()) * sizeof(ON_MeshFace);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(size));
    // Plain time over mean read time: 0.01 s against a mean of 0.04 s gives 0.25.
    state.counters["vs_plain_read"] = plain / (seconds / double(state.iterations()));
    state.counters["file_MB"] = double(size) / 1e6;
    state.counters["output_MB"] = double(output) / 1e6;
}

void BM_PlainReadOfAPixFile(benchmark::State& state)
{
    const std::string path = Files().Path(int(state.range(0)));
    const std::size_t size = std::filesystem::file_size(path);
    for (auto _ : state)
        PlainRead(path, size);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(size));
}
} // namespace

// Arguments: the kind (1: 1000 × 1000 point grid, 2: 1000 × 1000 height field, 3: a box and a
// patch of 1 002 528 faces).
BENCHMARK(BM_ReadPIXFile)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
// The baseline on the same three files, as bytes per second.
BENCHMARK(BM_PlainReadOfAPixFile)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
