/*
 * Routes allocation by size between the large-block pool and std::malloc, and frees or resizes by
 * telling the two apart afterwards. An address on a 2 MiB boundary sends the block to the pool,
 * whose own record then decides whether it is one of its blocks.
 */
#include "opennurbs_memory.h"

#include "opennurbs_block_pool.h"

#include <cstdlib>
#include <cstring>

void* ON_AllocateBlock(std::size_t bytes)
{
    // Zero bytes still get a one-byte malloc, so a successful call never returns null.
    void* block = bytes >= ON_BlockPool::kMinimum ? ON_BlockPool::Instance().Allocate(bytes)
                                                  : std::malloc(bytes > 0 ? bytes : 1);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void* ON_ResizeBlock(void* block, std::size_t kept_bytes, std::size_t bytes)
{
    if (block == nullptr)
        return ON_AllocateBlock(bytes);
    ON_BlockPool& pool = ON_BlockPool::Instance();
    const bool large = bytes >= ON_BlockPool::kMinimum;
    // An aligned address alone is not proof: a malloc block can fall on a 2 MiB boundary, so the
    // pool must also know its size.
    const bool pooled = ON_MemoryDetail::IsOnHugePageBoundary(block) && pool.BytesOf(block) != 0;
    if (!pooled && !large)
    {
        void* resized = std::realloc(block, bytes > 0 ? bytes : 1);
        if (resized == nullptr)
            throw std::bad_alloc();
        return resized;
    }
    // A pooled block that stays large may be resized within its mapping; otherwise the data moves,
    // copying kept_bytes or, if fewer, the new size.
    if (pooled && large && pool.ResizeInPlace(block, bytes))
        return block;
    void* resized = ON_AllocateBlock(bytes);
    std::memcpy(resized, block, kept_bytes < bytes ? kept_bytes : bytes);
    ON_FreeBlock(block);
    return resized;
}

void ON_MemoryDetail::FreeOnHugePageBoundary(void* block) noexcept
{
    // Release refuses a block the pool does not own, which is then a malloc block that happens to
    // be aligned.
    if (!ON_BlockPool::Instance().Release(block))
        std::free(block);
}

std::size_t ON_LargeBlockBytes()
{
    return ON_BlockPool::Instance().BytesInUse();
}

std::size_t ON_LargeBlockPeakBytes()
{
    return ON_BlockPool::Instance().PeakBytesInUse();
}

void ON_ResetLargeBlockPeak()
{
    ON_BlockPool::Instance().ResetPeak();
}
