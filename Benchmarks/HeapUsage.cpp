/*
 * Replaces the C allocation functions with wrappers that forward to the C library and add each
 * block's usable size, as malloc_usable_size reports it, to a running total, raising the peak
 * whenever the total passes it. Current, Peak and ResetPeak combine these totals with the geometry
 * layer's own large-block counts.
 */
#include "HeapUsage.h"

#include "opennurbs_memory.h"

#include <atomic>
#include <malloc.h>

// The C library's own entry points, which the wrappers below forward to.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* pointer, std::size_t size);
extern "C" void __libc_free(void* pointer);

namespace
{
std::atomic<std::ptrdiff_t> current{0};
std::atomic<std::ptrdiff_t> peak{0};

// A lock-free maximum: if another thread raised the peak first, compare_exchange_weak reloads
// seen, and the loop retries only while now is still higher.
void Add(std::ptrdiff_t bytes)
{
    const std::ptrdiff_t now = current.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::ptrdiff_t seen = peak.load(std::memory_order_relaxed);
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed))
    {
    }
}

std::ptrdiff_t SizeOf(void* pointer)
{
    return pointer ? static_cast<std::ptrdiff_t>(malloc_usable_size(pointer)) : 0;
}
} // namespace

extern "C" void* malloc(std::size_t size)
{
    void* pointer = __libc_malloc(size);
    Add(SizeOf(pointer));
    return pointer;
}

extern "C" void* calloc(std::size_t count, std::size_t size)
{
    void* pointer = __libc_calloc(count, size);
    Add(SizeOf(pointer));
    return pointer;
}

extern "C" void* realloc(void* pointer, std::size_t size)
{
    // The change is counted as new usable size minus old, e.g. growing from 32 to 48 usable bytes
    // adds 16; with size 0 the old block counts as freed.
    const std::ptrdiff_t before = SizeOf(pointer);
    void* moved = __libc_realloc(pointer, size);
    // A failed reallocation keeps the old block.
    if (moved != nullptr || size == 0)
        Add(SizeOf(moved) - before);
    return moved;
}

extern "C" void free(void* pointer)
{
    Add(-SizeOf(pointer));
    __libc_free(pointer);
}

namespace HeapUsage
{
std::ptrdiff_t Current()
{
    return current.load(std::memory_order_relaxed) +
           static_cast<std::ptrdiff_t>(ON_LargeBlockBytes());
}

std::ptrdiff_t Peak()
{
    return peak.load(std::memory_order_relaxed) +
           static_cast<std::ptrdiff_t>(ON_LargeBlockPeakBytes());
}

void ResetPeak()
{
    // The peak restarts from the current total, not from zero.
    peak.store(current.load(std::memory_order_relaxed), std::memory_order_relaxed);
    ON_ResetLargeBlockPeak();
}
} // namespace HeapUsage
