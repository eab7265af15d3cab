/*
 * Writes a ".pix" file through a stdio stream on a newly created temporary file. The constructor
 * writes the signature, version and kind. Each section is then BeginSection, any number of Write
 * calls and EndSection, which appends the CRC-32C of the section's head and payload. Commit closes
 * the stream and renames the temporary over the destination; when Commit is never reached, the
 * destructor closes the temporary and unlinks it instead.
 */
#include "PixOutputFile.h"

#include "PixChecksum.h"
#include "PixError.h"
#include "PixText.h"

#include <cerrno>
#include <atomic>
#include <fcntl.h>
#include <unistd.h>

PixOutputFile::PixOutputFile(const std::string& path, std::uint32_t kind) : m_path(path)
{
    // A std::string can hold a null byte at which c_str would end the name, so such a path is
    // refused before any file is made.
    if (path.find('\0') != std::string::npos)
        throw PixError(
            PixText::FileSentence(path, "cannot be written: its name holds a null character"));
    const int descriptor = CreateTemporary();
    m_file = ::fdopen(descriptor, "wb");
    if (m_file == nullptr)
    {
        // errno is saved first because close and unlink may overwrite it.
        const int error = errno;
        ::close(descriptor);
        ::unlink(m_temporary.c_str());
        Fail(error);
    }
    Put(PixFormat::Signature, sizeof PixFormat::Signature);
    Put(&PixFormat::Version, sizeof PixFormat::Version);
    Put(&kind, sizeof kind);
}

int PixOutputFile::CreateTemporary()
{
    // A new name beside the destination, made with the permissions any new file gets.
    static std::atomic<unsigned> serial{0};
    for (;;)
    {
        // The process id keeps names apart between processes, and the atomic serial keeps them
        // apart between threads and repeated writes in one process. O_EXCL turns an existing file
        // of the same name into an EEXIST retry with the next serial, so no file is ever shared.
        m_temporary =
            m_path + ".partial-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
        const int descriptor =
            ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            return descriptor;
        if (errno != EEXIST)
            Fail(errno);
    }
}

PixOutputFile::~PixOutputFile()
{
    if (m_file == nullptr)
        return;
    std::fclose(m_file);
    ::unlink(m_temporary.c_str());
}

void PixOutputFile::Fail(int error) const
{
    throw PixError(
        PixText::FileSentence(m_path, "cannot be written: " + PixText::SystemError(error)));
}

void PixOutputFile::Put(const void* bytes, std::size_t count)
{
    // An empty array may have no memory at all, and fwrite takes no null pointer.
    if (count != 0 && std::fwrite(bytes, 1, count, m_file) != count)
        Fail(errno);
}

void PixOutputFile::BeginSection(const PixFormat::Tag tag, std::uint64_t length)
{
    unsigned char head[PixFormat::SectionHeadSize];
    std::copy(tag, tag + 4, head);
    std::copy(reinterpret_cast<const unsigned char*>(&length),
              reinterpret_cast<const unsigned char*>(&length) + 8, head + 4);
    // The checksum covers the tag and the length as well as the payload, and restarts from 0 for
    // each section.
    m_crc = Crc32c(0, head, sizeof head);
    Put(head, sizeof head);
}

void PixOutputFile::Write(const void* bytes, std::size_t count)
{
    m_crc = Crc32c(m_crc, bytes, count);
    Put(bytes, count);
}

void PixOutputFile::EndSection()
{
    Put(&m_crc, sizeof m_crc);
}

void PixOutputFile::Commit()
{
    std::FILE* file = m_file;
    // The stream is cleared before closing, so the destructor, which runs after a failed close or
    // rename throws, returns at once instead of closing the stream a second time.
    m_file = nullptr;
    if (std::fclose(file) != 0 || std::rename(m_temporary.c_str(), m_path.c_str()) != 0)
    {
        const int error = errno;
        ::unlink(m_temporary.c_str());
        Fail(error);
    }
}
