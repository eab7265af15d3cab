#pragma once

#include "PixFormat.h"

#include <cstdint>
#include <cstdio>
#include <string>

// A ".pix" file being written: the bytes go to a temporary file beside the destination, which
// Commit renames over it; a file never committed is removed. Faults throw PixError.
class PixOutputFile
{
public:
    PixOutputFile(const std::string& path, std::uint32_t kind);
    ~PixOutputFile();
    PixOutputFile(const PixOutputFile&) = delete;
    PixOutputFile& operator=(const PixOutputFile&) = delete;

    // A section of length payload bytes, given by one or more Write calls.
    void BeginSection(const PixFormat::Tag tag, std::uint64_t length);
    void Write(const void* bytes, std::size_t count);
    void EndSection();

    void Commit();

private:
    int CreateTemporary();
    void Put(const void* bytes, std::size_t count);
    [[noreturn]] void Fail(int error) const;

    std::string m_path;
    std::string m_temporary;
    std::FILE* m_file = nullptr;
    std::uint32_t m_crc = 0;
};
