#pragma once

#include "PixFormat.h"

#include <cstdint>
#include <string>

// A ".pix" file open for reading, section by section. Every check that fails throws PixError
// with a sentence naming the file and the byte where the fault lies.
class PixInputFile
{
public:
    // Opens a regular file (never blocks on a pipe or device) and learns its size.
    explicit PixInputFile(const std::string& path);
    ~PixInputFile();
    PixInputFile(const PixInputFile&) = delete;
    PixInputFile& operator=(const PixInputFile&) = delete;

    // Signature and version; returns the kind.
    std::uint32_t ReadHeader();

    // A section opened for reading: its tag was the one expected and its payload, whose length
    // is known, lies wholly within the file.
    struct Section
    {
        const char* name;        // for messages, e.g. "the points section"
        std::uint64_t start;     // byte offset of the section
        std::uint64_t length;    // payload bytes
        std::uint32_t crc;       // running checksum of what has been read
        std::uint64_t remaining; // payload bytes not read yet
    };
    Section OpenSection(const PixFormat::Tag tag, const char* name);
    // Reads the next count payload bytes into destination and adds them to the checksum.
    void ReadPayload(Section& section, void* destination, std::size_t count);
    // Reads the checksum after a fully read payload and compares it.
    void CloseSection(Section& section);
    // A whole small section of exactly size bytes.
    void ReadFixedSection(const PixFormat::Tag tag, const char* name, void* payload,
                          std::size_t size);
    // A whole section of any tag of four ASCII letters, its payload checked against its
    // checksum and passed over: a section of a kind that a later revision of the format defines.
    void PassSection();

    // The file must end here.
    void ExpectEnd();

    std::uint64_t Position() const { return m_position; }
    std::uint64_t BytesLeft() const { return m_size - m_position; }

    // "path: what." as one sentence.
    [[noreturn]] void Fail(const std::string& what) const;

private:
    void Read(void* destination, std::size_t count, const char* what);
    // The section whose head, read from byte start, is head: its length checked against the
    // bytes left, its checksum begun.
    Section Framed(const unsigned char* head, std::uint64_t start, const char* name) const;

    std::string m_path;
    int m_descriptor = -1;
    std::uint64_t m_size = 0;
    std::uint64_t m_position = 0;
};
