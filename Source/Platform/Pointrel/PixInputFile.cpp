/*
 * Reads a .pix file through a POSIX descriptor and tracks the byte position, so every failure
 * becomes a PixError sentence naming the file and the offset. The constructor opens and checks the
 * file, and ReadHeader checks the signature and version. A section is then read with OpenSection
 * (or PassSection when unknown), ReadPayload calls and CloseSection, which compares the running
 * CRC-32C with the stored one. Framed checks each declared length against the file size before any
 * payload is read, and ExpectEnd rejects trailing bytes.
 */
#include "PixInputFile.h"

#include "PixChecksum.h"
#include "PixError.h"
#include "PixText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A passed-over payload goes through a buffer of at most this size.
constexpr std::uint64_t PassBufferBytes = 1 << 18;
} // namespace

PixInputFile::PixInputFile(const std::string& path) : m_path(path)
{
    // open would cut the path at a null byte and could open another file, so such a path is
    // refused first.
    if (path.find('\0') != std::string::npos)
        throw PixError(
            PixText::FileSentence(path, "cannot be opened: its name holds a null character"));
    // Non-blocking so that a named pipe cannot hang the open; regular files ignore the flag.
    m_descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_descriptor < 0)
        throw PixError(
            PixText::FileSentence(path, "cannot be opened: " + PixText::SystemError(errno)));
    struct stat status;
    std::string fault;
    // Only a regular file is read, so a size from fstat can bound every section; the descriptor is
    // closed before throwing, since the destructor will not run.
    if (::fstat(m_descriptor, &status) != 0)
        fault = "cannot be read: " + PixText::SystemError(errno);
    else if (!S_ISREG(status.st_mode))
        fault = "cannot be read: it is not a regular file";
    if (!fault.empty())
    {
        ::close(m_descriptor);
        throw PixError(PixText::FileSentence(path, fault));
    }
    // This size, taken once, bounds ReadHeader and every section length check.
    m_size = static_cast<std::uint64_t>(status.st_size);
}

PixInputFile::~PixInputFile()
{
    ::close(m_descriptor);
}

// Always throws; callers rely on control never returning from it.
void PixInputFile::Fail(const std::string& what) const
{
    throw PixError(PixText::FileSentence(m_path, what));
}

// Loops because read may return fewer bytes than asked, and retries on EINTR. End of file before
// count bytes fails, naming what was being read. m_position advances with each piece, so later
// messages give the true offset.
void PixInputFile::Read(void* destination, std::size_t count, const char* what)
{
    auto* bytes = static_cast<unsigned char*>(destination);
    while (count > 0)
    {
        const ssize_t got = ::read(m_descriptor, bytes, count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail("cannot be read at byte " + std::to_string(m_position) + ": " +
                 PixText::SystemError(errno));
        if (got == 0)
            Fail("ends early at byte " + std::to_string(m_position) + ", inside " + what);
        bytes += got;
        count -= static_cast<std::size_t>(got);
        m_position += static_cast<std::uint64_t>(got);
    }
}

std::uint32_t PixInputFile::ReadHeader()
{
    unsigned char header[PixFormat::HeaderSize];
    const std::size_t signatureSize = sizeof PixFormat::Signature;
    // A file shorter than the signature is reported as not a .pix file rather than as ending
    // early.
    if (m_size >= signatureSize)
        Read(header, signatureSize, "the signature");
    if (m_size < signatureSize || std::memcmp(header, PixFormat::Signature, signatureSize) != 0)
        Fail("is not a .pix scan file: it does not begin with the .pix signature");
    Read(header + signatureSize, PixFormat::HeaderSize - signatureSize, "the file header");
    std::uint32_t version;
    std::uint32_t kind;
    // Version at bytes 8 to 11 and kind at 12 to 15, copied as they lie on the little-endian host.
    std::memcpy(&version, header + 8, 4);
    std::memcpy(&kind, header + 12, 4);
    if (version != PixFormat::Version)
        Fail("has .pix format version " + std::to_string(version) +
             ", which this reader does not know (it reads version " +
             std::to_string(PixFormat::Version) + ")");
    return kind;
}

PixInputFile::Section PixInputFile::OpenSection(const PixFormat::Tag tag, const char* name)
{
    const std::uint64_t start = m_position;
    const std::string expected = std::string(name) + " (" + tag + ")";
    // With nothing left, the message says where the section should have begun, instead of
    // reporting an early end inside its head.
    if (BytesLeft() == 0)
        Fail("ends early at byte " + std::to_string(start) + ", where " + expected +
             " should begin");
    unsigned char head[PixFormat::SectionHeadSize];
    Read(head, sizeof head, ("the head of " + expected).c_str());
    if (std::memcmp(head, tag, 4) != 0)
        Fail("is damaged at byte " + std::to_string(start) + ": a section tagged " +
             PixText::Quoted(head, 4) + " stands where " + expected + " should be");
    return Framed(head, start, name);
}

// Requires the declared length plus the 4-byte checksum to fit in the bytes left, before anything
// is allocated or read. Checking available ≥ 4 first and then comparing with available − 4 avoids
// overflow from a huge length. Example: 20 bytes left allow at most 16 bytes of payload. The
// running CRC starts over the 12-byte head.
PixInputFile::Section PixInputFile::Framed(const unsigned char* head, std::uint64_t start,
                                           const char* name) const
{
    Section section{name, start, 0, 0, 0};
    std::memcpy(&section.length, head + 4, 8);
    const std::uint64_t available = BytesLeft();
    if (available < PixFormat::SectionTailSize ||
        section.length > available - PixFormat::SectionTailSize)
        Fail("ends early at byte " + std::to_string(m_size) + ": " + name + " at byte " +
             std::to_string(section.start) + " declares " + std::to_string(section.length) +
             " bytes of data, but only " + std::to_string(available) +
             " bytes follow its head, checksum included");
    section.crc = Crc32c(0, head, PixFormat::SectionHeadSize);
    section.remaining = section.length;
    return section;
}

// Folds each piece into the running CRC as it is read, so a payload need not be held whole. count
// must not exceed section.remaining.
void PixInputFile::ReadPayload(Section& section, void* destination, std::size_t count)
{
    Read(destination, count, section.name);
    section.crc = Crc32c(section.crc, destination, count);
    section.remaining -= count;
}

// The stored CRC follows the payload, so damage in the payload is reported only after all of it
// was read.
void PixInputFile::CloseSection(Section& section)
{
    unsigned char stored[PixFormat::SectionTailSize];
    Read(stored, sizeof stored, (std::string("the checksum of ") + section.name).c_str());
    std::uint32_t crc;
    std::memcpy(&crc, stored, sizeof crc);
    if (crc != section.crc)
        Fail(std::string("is damaged: the checksum of ") + section.name + " at byte " +
             std::to_string(section.start) + " does not match its contents");
}

// For sections of one fixed size: any other declared length is damage, reported before any payload
// is read.
void PixInputFile::ReadFixedSection(const PixFormat::Tag tag, const char* name, void* payload,
                                    std::size_t size)
{
    Section section = OpenSection(tag, name);
    if (section.length != size)
        Fail("is damaged at byte " + std::to_string(section.start) + ": " + name + " holds " +
             std::to_string(section.length) + " bytes of data instead of " + std::to_string(size));
    ReadPayload(section, payload, size);
    CloseSection(section);
}

// Skips a section this reader does not know but still verifies it: the tag must be four ASCII
// letters, the length must fit the file, and the checksum must match.
void PixInputFile::PassSection()
{
    const std::uint64_t start = m_position;
    unsigned char head[PixFormat::SectionHeadSize];
    Read(head, sizeof head, "the head of a section");
    const std::string name = "the section " + PixText::Quoted(head, 4);
    const auto letter = [](unsigned char c)
    { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (!std::all_of(head, head + 4, letter))
        Fail("is damaged at byte " + std::to_string(start) + ": " + name +
             " is not named by four letters");
    Section section = Framed(head, start, name.c_str());
    // The buffer holds at most 256 KiB whatever the declared length. An empty payload allocates
    // nothing, and the loop does not run.
    std::vector<unsigned char> buffer(
        std::size_t(std::min<std::uint64_t>(section.length, PassBufferBytes)));
    while (section.remaining > 0)
        ReadPayload(section, buffer.data(),
                    std::size_t(std::min<std::uint64_t>(section.remaining, buffer.size())));
    CloseSection(section);
}

void PixInputFile::ExpectEnd()
{
    // Any byte left after the last expected section is damage, reported with the count and its
    // starting offset.
    if (BytesLeft() != 0)
        Fail("has " + std::to_string(BytesLeft()) +
             " unexpected bytes after its last section, from byte " + std::to_string(m_position));
}
