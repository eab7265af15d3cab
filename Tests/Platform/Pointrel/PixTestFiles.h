#pragma once

// Helpers that make ".pix" files byte by byte from the format's description, independently of
// the library, and a scratch folder to write them in.

#include "LmrPointrel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace PixTest
{
using Bytes = std::vector<unsigned char>;

// CRC-32C one bit at a time: the slowest and plainest form, as a reference.
inline std::uint32_t ReferenceCrc32c(const unsigned char* bytes, std::size_t count)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i)
    {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0x82F63B78u & (0u - (crc & 1u)));
    }
    return ~crc;
}

template <class T> void Put(Bytes& bytes, const T& value)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof value);
}

template <class T> Bytes Values(std::initializer_list<T> values)
{
    Bytes bytes;
    for (const T& value : values)
        Put(bytes, value);
    return bytes;
}

inline Bytes Header(std::uint32_t kind, std::uint32_t version = 1)
{
    Bytes bytes = {'P', 'I', 'X', 'S', 'C', 'A', 'N', 0x1A};
    Put(bytes, version);
    Put(bytes, kind);
    return bytes;
}

// Appends a section whose length field says length (the payload's own by default).
inline void Section(Bytes& file, const char* tag, const Bytes& payload,
                    std::uint64_t length = UINT64_MAX)
{
    Bytes section(tag, tag + 4);
    Put(section, length == UINT64_MAX ? std::uint64_t(payload.size()) : length);
    section.insert(section.end(), payload.begin(), payload.end());
    Put(section, ReferenceCrc32c(section.data(), section.size()));
    file.insert(file.end(), section.begin(), section.end());
}

// A folder of its own under the system's temporary folder, removed with what it holds.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/pix-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "no scratch folder";
        m_path = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path(const std::string& name) const { return m_path + "/" + name; }

    std::string Write(const std::string& name, const Bytes& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return Path(name);
    }

private:
    std::string m_path;
};

// A file in memory, rewritten for each case: faster than the file system for many small files.
class MemoryFile
{
public:
    MemoryFile() : m_descriptor(memfd_create("pix", MFD_CLOEXEC)) {}
    ~MemoryFile() { close(m_descriptor); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::string Write(const Bytes& bytes) const
    {
        EXPECT_EQ(ftruncate(m_descriptor, 0), 0);
        EXPECT_EQ(pwrite(m_descriptor, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
        return "/proc/self/fd/" + std::to_string(m_descriptor);
    }

private:
    int m_descriptor;
};

inline Bytes Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What one ReadPIXFile call gave.
struct Scan
{
    int result = 0;
    int kind = -1;
    int rows = -1;
    int columns = -1;
    ON_3dPointArray points;
    ON_ClassArray<ON_Mesh> meshes;
    std::wstring error;
};

// Reads into outputs that hold something already, so that a failure must clear them.
inline Scan Read(const std::string& path)
{
    Scan scan;
    scan.points.Append(ON_3dPoint(1, 2, 3));
    scan.meshes.AppendNew().m_V.Append(ON_3fPoint(1, 2, 3));
    scan.result = LmrPointrel::ReadPIXFile(CString(path.c_str()), scan.kind, scan.rows,
                                           scan.columns, scan.points, scan.meshes);
    scan.error = LmrPointrel::GetError().GetString();
    return scan;
}

// A case's name as GoogleTest takes it: letters and digits, the rest as underscores.
template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& param_info)
{
    std::string name;
    for (const char c : std::string(param_info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

inline std::wstring Wide(const std::string& text)
{
    return CString(text.c_str()).GetString();
}
} // namespace PixTest
