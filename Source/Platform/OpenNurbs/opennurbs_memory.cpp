#include "opennurbs_memory.h"

#include "opennurbs_huge_page_pool.h"

#include <cstdlib>
#include <cstring>

void* ON_AllocateBlock(std::size_t bytes)
{
    void* block = bytes >= ON_HugePagePool::kMinimum ? ON_HugePagePool::Instance().Allocate(bytes)
                                                     : std::malloc(bytes > 0 ? bytes : 1);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void* ON_ResizeBlock(void* block, std::size_t kept_bytes, std::size_t bytes)
{
    if (block == nullptr)
        return ON_AllocateBlock(bytes);
    ON_HugePagePool& pool = ON_HugePagePool::Instance();
    const bool large = bytes >= ON_HugePagePool::kMinimum;
    if (!ON_MemoryDetail::IsOnHugePageBoundary(block) || pool.BytesOf(block) == 0)
    {
        if (!large)
        {
            void* resized = std::realloc(block, bytes > 0 ? bytes : 1);
            if (resized == nullptr)
                throw std::bad_alloc();
            return resized;
        }
    }
    else if (large && pool.ResizeInPlace(block, bytes))
        return block;
    void* resized = ON_AllocateBlock(bytes);
    std::memcpy(resized, block, kept_bytes < bytes ? kept_bytes : bytes);
    ON_FreeBlock(block);
    return resized;
}

void ON_MemoryDetail::FreeOnHugePageBoundary(void* block) noexcept
{
    if (!ON_HugePagePool::Instance().Release(block))
        std::free(block);
}

std::size_t ON_LargeBlockBytes()
{
    return ON_HugePagePool::Instance().BytesInUse();
}

std::size_t ON_LargeBlockPeakBytes()
{
    return ON_HugePagePool::Instance().PeakBytesInUse();
}

void ON_ResetLargeBlockPeak()
{
    ON_HugePagePool::Instance().ResetPeak();
}
