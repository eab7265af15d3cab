#pragma once

// Memory for the layer's arrays. A block of 128 KiB or more is mapped from the kernel on a
// huge-page boundary, and from a megabyte on whole 2 MiB pages advised to the kernel as huge, so
// that touching it pays a page fault per 2 MiB instead of per 4 KiB, which on a virtual machine
// costs more than filling the page. Freed blocks of that size are kept for reuse up to a bound,
// so that a mesh or topology built again after one was freed finds its pages in place, where the
// C library would give them back at once. Smaller blocks come from std::malloc. Every function
// throws std::bad_alloc when no memory is left.

#include "opennurbs_system.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

// Uninitialised memory for bytes (at least one byte is allocated).
ON_DECL __attribute__((returns_nonnull)) void* ON_AllocateBlock(std::size_t bytes);

// Room for bytes in place of block (from this family or from std::malloc, or null), keeping
// block's first kept_bytes; block is freed unless it is returned.
ON_DECL __attribute__((returns_nonnull)) void* ON_ResizeBlock(void* block, std::size_t kept_bytes,
                                                              std::size_t bytes);

namespace ON_MemoryDetail
{
// Large blocks start on a huge-page boundary; no other pointer needs looking up when freed.
constexpr std::size_t kHugePage = std::size_t(2) << 20;

inline bool IsOnHugePageBoundary(const void* block)
{
    return (reinterpret_cast<std::uintptr_t>(block) & (kHugePage - 1)) == 0;
}

// ON_FreeBlock for a block on a huge-page boundary.
ON_DECL void FreeOnHugePageBoundary(void* block) noexcept;
} // namespace ON_MemoryDetail

// Frees a block from this family or from std::malloc; null is ignored.
inline void ON_FreeBlock(void* block) noexcept
{
    if (!ON_MemoryDetail::IsOnHugePageBoundary(block))
        std::free(block);
    else if (block != nullptr)
        ON_MemoryDetail::FreeOnHugePageBoundary(block);
}

// Bytes of blocks of 128 KiB or more in use now, in the whole pages they take; the most in use at
// once since the last ON_ResetLargeBlockPeak. They are mapped apart from the C library's heap, so
// what measures that heap adds them.
ON_DECL std::size_t ON_LargeBlockBytes();
ON_DECL std::size_t ON_LargeBlockPeakBytes();
ON_DECL void ON_ResetLargeBlockPeak();

// Frees with ON_FreeBlock: the deleter of a std::unique_ptr that owns a block.
struct ON_FreeBlockDeleter
{
    void operator()(void* block) const noexcept { ON_FreeBlock(block); }
};

// Uninitialised room for count elements.
template <class T> T* ON_AllocateArray(std::size_t count)
{
    if (count > SIZE_MAX / sizeof(T))
        throw std::bad_alloc();
    return static_cast<T*>(ON_AllocateBlock(count * sizeof(T)));
}

// A standard allocator over ON_AllocateBlock, for temporaries whose large buffers are to be kept
// for reuse as the layer's arrays are.
template <class T> struct ON_BlockAllocator
{
    using value_type = T;

    ON_BlockAllocator() = default;
    template <class U> ON_BlockAllocator(const ON_BlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return ON_AllocateArray<T>(count); }
    void deallocate(T* block, std::size_t) noexcept { ON_FreeBlock(block); }

    template <class U> bool operator==(const ON_BlockAllocator<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const ON_BlockAllocator<U>&) const noexcept { return false; }
};

template <class T> using ON_BlockVector = std::vector<T, ON_BlockAllocator<T>>;
