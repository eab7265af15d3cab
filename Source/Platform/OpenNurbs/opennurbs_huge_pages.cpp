#include "opennurbs_huge_pages.h"

#include <cstdint>
#include <sys/mman.h>

namespace
{
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kPage = 4096;
} // namespace

void ON_AdviseHugePages(void* block, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    if (block == nullptr || bytes < 2 * kHugePage)
        return;
    const std::uintptr_t first =
        (reinterpret_cast<std::uintptr_t>(block) + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(kPage - 1);
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}
