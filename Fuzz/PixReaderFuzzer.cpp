// Feeds arbitrary bytes to LmrPointrel::ReadPIXFile through a file in memory, and checks what a
// read promises: on success the outputs match the kind (a later kind gives nothing but its
// code), on failure they are empty and the error says why. Each input is read twice: as it is,
// and with its section checksums made right, so that the checks behind the checksums are reached
// too.
#include "LmrPointrel.h"
#include "PixChecksum.h"
#include "PixFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
int MemoryFile()
{
    static const int descriptor = memfd_create("pix", MFD_CLOEXEC);
    return descriptor;
}
// The input with the checksum of every whole section it holds rewritten.
std::vector<std::uint8_t> WithRightChecksums(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> bytes(data, data + size);
    std::size_t at = PixFormat::HeaderSize;
    while (size - std::min(size, at) >= PixFormat::SectionFrameSize)
    {
        std::uint64_t length;
        std::memcpy(&length, bytes.data() + at + 4, sizeof length);
        if (length > size - at - PixFormat::SectionFrameSize)
            break;
        const std::size_t end = at + PixFormat::SectionHeadSize + std::size_t(length);
        const std::uint32_t crc = Crc32c(0, bytes.data() + at, end - at);
        std::memcpy(bytes.data() + end, &crc, sizeof crc);
        at = end + PixFormat::SectionTailSize;
    }
    return bytes;
}

void ReadOnce(const std::uint8_t* data, std::size_t size)
{
    const int file = MemoryFile();
    if (file < 0 || ftruncate(file, 0) != 0 ||
        pwrite(file, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    const CString path(("/proc/self/fd/" + std::to_string(file)).c_str());

    int kind = -1;
    int rows = -1;
    int columns = -1;
    ON_3dPointArray points;
    ON_ClassArray<ON_Mesh> meshes;
    if (!LmrPointrel::ReadPIXFile(path, kind, rows, columns, points, meshes))
    {
        if (kind != 0 || rows != 0 || columns != 0 || points.Count() != 0 || meshes.Count() != 0 ||
            LmrPointrel::GetError().IsEmpty())
            std::abort();
        return;
    }
    const bool grid = (kind == 1 || kind == 2) && rows > 0 && columns > 0 &&
                      points.Count() == rows * columns && meshes.Count() == 0;
    const bool later =
        kind >= 4 && rows == 0 && columns == 0 && points.Count() == 0 && meshes.Count() == 0;
    bool mesh_ok =
        kind == 3 && rows == 0 && columns == 0 && points.Count() == 0 && meshes.Count() > 0;
    for (int m = 0; mesh_ok && m < meshes.Count(); ++m)
        for (int f = 0; f < meshes[m].m_F.Count(); ++f)
            for (const int vertex : meshes[m].m_F[f].vi)
                mesh_ok = mesh_ok && vertex >= 0 && vertex < meshes[m].m_V.Count();
    if (!(grid || mesh_ok || later) || !LmrPointrel::GetError().IsEmpty())
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadOnce(data, size);
    const std::vector<std::uint8_t> repaired = WithRightChecksums(data, size);
    if (size > 0 && std::memcmp(repaired.data(), data, size) != 0)
        ReadOnce(repaired.data(), repaired.size());
    return 0;
}
