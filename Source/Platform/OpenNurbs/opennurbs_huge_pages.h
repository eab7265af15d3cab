#pragma once

// Large blocks on huge pages: a block of many megabytes touched page by page pays one page fault
// per 4 KiB, which on a virtual machine costs more than filling the page. Placing such a block on
// whole 2 MiB pages (its size rounded up to them, its mapping on a huge-page boundary, advised to
// the kernel as huge) makes those faults rare. Internal to the layer: the mesh and its topology
// take their large arrays this way.

#include "opennurbs_array.h"
#include "opennurbs_system.h"

#include <cstddef>
#include <cstring>
#include <new>

// Advises the kernel to back the pages that [block, block + bytes) touches with huge pages, when
// the block is a megabyte or more; a request it refuses changes nothing.
ON_DECL void ON_AdviseHugePages(void* block, std::size_t bytes);

// Uninitialised memory for bytes from std::malloc, to be released with std::free; from a megabyte
// up, on whole huge pages. Throws std::bad_alloc when none is left.
ON_DECL void* ON_AllocateHugePageBytes(std::size_t bytes);

// Uninitialised room for count elements, as ON_AllocateHugePageBytes gives it.
template <class T> T* ON_AllocateOnHugePages(std::size_t count)
{
    if (count > SIZE_MAX / sizeof(T))
        throw std::bad_alloc();
    return static_cast<T*>(ON_AllocateHugePageBytes(count * sizeof(T)));
}

// Reserves room for capacity elements, on huge pages when that room is large.
template <class T> void ON_ReserveOnHugePages(ON_SimpleArray<T>& array, int capacity)
{
    if (capacity <= array.Capacity())
        return;
    T* room = ON_AllocateOnHugePages<T>(static_cast<std::size_t>(capacity));
    if (array.Count() > 0)
        std::memcpy(static_cast<void*>(room), array.Array(),
                    sizeof(T) * static_cast<std::size_t>(array.Count()));
    array.SetArray(room, array.Count(), capacity);
}

// target = source, with room taken as ON_ReserveOnHugePages does.
template <class T>
void ON_CopyOnHugePages(ON_SimpleArray<T>& target, const ON_SimpleArray<T>& source)
{
    ON_ReserveOnHugePages(target, source.Count());
    target = source;
}
