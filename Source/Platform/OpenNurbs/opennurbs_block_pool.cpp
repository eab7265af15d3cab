#include "opennurbs_block_pool.h"

#include <algorithm>

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
// Under AddressSanitizer the pages past a block's length, and kept blocks whole, are poisoned,
// so that reading or writing there is caught as it would be in the C library's blocks.
void MarkUsable(void* start, std::size_t used, std::size_t bytes)
{
    ASAN_UNPOISON_MEMORY_REGION(start, used);
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(start) + used, bytes - used);
}

std::size_t RoundUp(std::size_t bytes, std::size_t unit)
{
    return (bytes + unit - 1) / unit * unit;
}
} // namespace

ON_BlockPool& ON_BlockPool::Instance()
{
    // Never destroyed: blocks may be freed by destructors of other static objects.
    static ON_BlockPool* pool = new ON_BlockPool;
    return *pool;
}

std::size_t ON_BlockPool::Length(std::size_t bytes)
{
    static const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    return RoundUp(bytes, bytes >= kHugeMinimum ? kHugePage : page);
}

// Maps one huge page more than asked and gives back the ends around a huge-page boundary.
void* ON_BlockPool::Map(std::size_t length)
{
    void* mapped = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    char* const first = static_cast<char*>(mapped);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(first);
    char* const start = first + (RoundUp(address, kHugePage) - address);
    if (start != first)
        munmap(first, std::size_t(start - first));
    munmap(start + length, kHugePage - std::size_t(start - first));
#ifdef MADV_HUGEPAGE
    if (length >= kHugeMinimum)
        madvise(start, length, MADV_HUGEPAGE); // a refusal changes nothing
#endif
    return start;
}

void ON_BlockPool::Unmap(void* start, std::size_t bytes)
{
    ASAN_UNPOISON_MEMORY_REGION(start, bytes); // the range may be mapped again by anyone
    munmap(start, bytes);
}

void* ON_BlockPool::Reuse(std::size_t length)
{
    // Of equally good fits the last freed, whose pages are likelier to be in the caches.
    auto best = m_kept.end();
    for (auto k = m_kept.begin(); k != m_kept.end(); ++k)
        if (k->bytes >= length && ON_MemoryDetail::IsOnHugePageBoundary(k->start) &&
            (best == m_kept.end() || k->bytes <= best->bytes))
            best = k;
    if (best == m_kept.end())
        return nullptr;
    const Block block = *best;
    m_kept.erase(best);
    m_kept_bytes -= block.bytes;
    if (block.bytes > length)
        Keep(static_cast<char*>(block.start) + length, block.bytes - length);
    return block.start;
}

// Kept pages next to each other are kept as one block, so that a block trimmed in two and freed
// serves a request of its whole length again.
void ON_BlockPool::Keep(void* start, std::size_t bytes)
{
    char* first = static_cast<char*>(start);
    for (auto k = m_kept.begin(); k != m_kept.end();)
    {
        char* const kept = static_cast<char*>(k->start);
        if (kept + k->bytes == first || first + bytes == kept)
        {
            first = std::min(first, kept);
            bytes += k->bytes;
            m_kept_bytes -= k->bytes;
            k = m_kept.erase(k);
        }
        else
            ++k;
    }
    if (bytes > kKeptLimit)
    {
        Unmap(first, bytes);
        return;
    }
    MarkUsable(first, 0, bytes);
    m_kept.push_back({first, bytes});
    m_kept_bytes += bytes;
    // The largest go first: small blocks are the ones asked for again and again, and a large
    // block costs its own faults only once per use.
    while (m_kept_bytes > kKeptLimit)
    {
        const auto largest = std::max_element(m_kept.begin(), m_kept.end(),
                                              [](const Block& a, const Block& b)
                                              { return a.bytes < b.bytes; });
        Unmap(largest->start, largest->bytes);
        m_kept_bytes -= largest->bytes;
        m_kept.erase(largest);
    }
}

void* ON_BlockPool::Allocate(std::size_t bytes)
{
    if (bytes > SIZE_MAX - 2 * kHugePage)
        return nullptr;
    const std::size_t length = Length(bytes);
    std::lock_guard<std::mutex> lock(m_mutex);
    void* block = Reuse(length);
    if (block == nullptr)
        block = Map(length);
    if (block == nullptr)
        return nullptr;
    m_in_use.emplace(block, length);
    m_bytes_in_use += length;
    m_peak_bytes_in_use = std::max(m_peak_bytes_in_use, m_bytes_in_use);
    MarkUsable(block, bytes, length);
    return block;
}

std::size_t ON_BlockPool::BytesOf(const void* block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_in_use.find(block);
    return found == m_in_use.end() ? 0 : found->second;
}

bool ON_BlockPool::ResizeInPlace(void* block, std::size_t bytes)
{
    const std::size_t length = Length(bytes);
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t& held = m_in_use.at(block);
    if (length > held)
        return false;
    if (length < held)
    {
        Keep(static_cast<char*>(block) + length, held - length);
        m_bytes_in_use -= held - length;
    }
    held = length;
    MarkUsable(block, bytes, length);
    return true;
}

bool ON_BlockPool::Release(void* block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_in_use.find(block);
    if (found == m_in_use.end())
        return false;
    const std::size_t bytes = found->second;
    m_in_use.erase(found);
    m_bytes_in_use -= bytes;
    Keep(block, bytes);
    return true;
}

std::size_t ON_BlockPool::BytesInUse()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes_in_use;
}

std::size_t ON_BlockPool::PeakBytesInUse()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_peak_bytes_in_use;
}

void ON_BlockPool::ResetPeak()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_peak_bytes_in_use = m_bytes_in_use;
}
