#pragma once

// Blocks mapped from the kernel directly, each on a huge-page boundary, and the freed ones kept
// for reuse up to a bound. Internal to the layer's memory functions.

#include "opennurbs_memory.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <unordered_map>

class ON_BlockPool
{
public:
    static constexpr std::size_t kHugePage = ON_MemoryDetail::kHugePage;
    // From this size the C library maps a block on pages of its own and gives them back as soon
    // as it is freed, so that the next block of the kind faults in fresh pages: such blocks come
    // from here instead.
    static constexpr std::size_t kMinimum = std::size_t(128) << 10;
    // From this size a block is worth whole huge pages: the rounding up costs at most as much
    // memory again, and saves hundreds of page faults.
    static constexpr std::size_t kHugeMinimum = std::size_t(1) << 20;
    // Freed blocks kept for reuse, at most: as much as a C library keeps of its heap at most
    // before it gives memory back.
    static constexpr std::size_t kKeptLimit = std::size_t(64) << 20;

    static ON_BlockPool& Instance();

    // A block of at least bytes (>= kMinimum), on a huge-page boundary; null when none is left.
    void* Allocate(std::size_t bytes);
    // The length of a block from Allocate, 0 for any other pointer on a huge-page boundary.
    std::size_t BytesOf(const void* block);
    // Makes a block from Allocate at least bytes long (>= kMinimum) without moving it, giving back
    // the pages it no longer needs; false when it would have to grow.
    bool ResizeInPlace(void* block, std::size_t bytes);
    // Frees a block from Allocate; false for any other pointer on a huge-page boundary.
    bool Release(void* block);

    // The length of the blocks in use, now and at most since the last ResetPeak.
    std::size_t BytesInUse();
    std::size_t PeakBytesInUse();
    void ResetPeak();

private:
    struct Block
    {
        void* start;
        std::size_t bytes;
    };

    // The length of a block for bytes: whole huge pages from kHugeMinimum, whole pages below.
    static std::size_t Length(std::size_t bytes);
    static void* Map(std::size_t length);
    static void Unmap(void* start, std::size_t bytes);
    // Takes the smallest kept block on a huge-page boundary that holds length, trimmed to it;
    // null when none does.
    void* Reuse(std::size_t length);
    // Keeps freed pages for reuse, giving back the largest beyond the bound.
    void Keep(void* start, std::size_t bytes);

    std::mutex m_mutex;
    std::unordered_map<const void*, std::size_t> m_in_use;
    // Oldest first; pieces trimmed off a block start anywhere, and serve when they join again.
    std::deque<Block> m_kept;
    std::size_t m_kept_bytes = 0;
    std::size_t m_bytes_in_use = 0;
    std::size_t m_peak_bytes_in_use = 0;
};
