#include "opennurbs_huge_pages.h"

#include <cstdint>
#include <sys/mman.h>

namespace
{
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kPage = 4096;
// From this size a block is worth whole huge pages: the rounding up costs at most as much memory
// again, and saves hundreds of page faults.
constexpr std::size_t kHugePageMinimum = std::size_t(1) << 20;
// More than the C library keeps in front of a block it maps on pages of its own.
constexpr std::size_t kChunkOverhead = 32;
} // namespace

void ON_AdviseHugePages(void* block, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    if (block == nullptr || bytes < kHugePageMinimum)
        return;
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(block) & ~(kPage - 1);
    const std::uintptr_t last =
        (reinterpret_cast<std::uintptr_t>(block) + bytes + kPage - 1) & ~(kPage - 1);
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

// A large block is asked for a little less than a whole number of huge pages, so that the C
// library, which maps such a block on pages of its own together with its few bytes of
// bookkeeping, maps exactly whole huge pages; the kernel places a mapping of that length on a
// huge-page boundary. The block is advised as huge also when the library serves it from memory
// it already holds.
void* ON_AllocateHugePageBytes(std::size_t bytes)
{
    std::size_t size = bytes > 0 ? bytes : 1;
    if (bytes >= kHugePageMinimum)
    {
        if (bytes > SIZE_MAX - kHugePage - kChunkOverhead)
            throw std::bad_alloc();
        size = ((bytes + kChunkOverhead + kHugePage - 1) & ~(kHugePage - 1)) - kChunkOverhead;
    }
    void* block = std::malloc(size);
    if (block == nullptr)
        throw std::bad_alloc();
    ON_AdviseHugePages(block, size);
    return block;
}
