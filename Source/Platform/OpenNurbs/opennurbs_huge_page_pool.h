#pragma once

// Blocks on whole 2 MiB pages, mapped from the kernel directly, and the freed ones kept for reuse
// up to a bound. Internal to the layer's memory functions.

#include "opennurbs_memory.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <unordered_map>

class ON_HugePagePool
{
public:
    static constexpr std::size_t kHugePage = ON_MemoryDetail::kHugePage;
    // From this size a block is worth whole huge pages: the rounding up costs at most as much
    // memory again, and saves hundreds of page faults.
    static constexpr std::size_t kMinimum = std::size_t(1) << 20;
    // Freed blocks kept for reuse, at most: as much as a C library keeps of its heap at most
    // before it gives memory back.
    static constexpr std::size_t kKeptLimit = std::size_t(64) << 20;

    static ON_HugePagePool& Instance();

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

    static std::size_t WholePages(std::size_t bytes);
    static void* Map(std::size_t bytes);
    static void Unmap(void* start, std::size_t bytes);
    // Takes the smallest kept block that holds bytes, trimmed to them; null when none does.
    void* Reuse(std::size_t bytes);
    // Keeps freed pages for reuse, giving back the oldest beyond the bound.
    void Keep(void* start, std::size_t bytes);

    std::mutex m_mutex;
    std::unordered_map<const void*, std::size_t> m_in_use;
    std::deque<Block> m_kept; // oldest first
    std::size_t m_kept_bytes = 0;
    std::size_t m_bytes_in_use = 0;
    std::size_t m_peak_bytes_in_use = 0;
};
