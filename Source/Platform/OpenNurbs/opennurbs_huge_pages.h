#pragma once

// Large blocks on huge pages: a block of many megabytes touched page by page pays one page fault
// per 4 KiB, which on a virtual machine costs more than filling the page. Asking the kernel for
// 2 MiB pages on such blocks makes those faults rare. Internal to the layer: the mesh and its
// topology take their large arrays this way.

#include "opennurbs_array.h"
#include "opennurbs_system.h"

#include <cstddef>

// Advises the kernel to back the whole pages inside [block, block + bytes) with huge pages, when
// the block is large enough to hold some; a request it refuses changes nothing.
ON_DECL void ON_AdviseHugePages(void* block, std::size_t bytes);

// Reserves room for capacity elements, on huge pages when that room is large.
template <class T> void ON_ReserveOnHugePages(ON_SimpleArray<T>& array, int capacity)
{
    array.Reserve(capacity);
    ON_AdviseHugePages(array.Array(), sizeof(T) * static_cast<std::size_t>(array.Capacity()));
}

// target = source, with room taken as ON_ReserveOnHugePages does.
template <class T>
void ON_CopyOnHugePages(ON_SimpleArray<T>& target, const ON_SimpleArray<T>& source)
{
    ON_ReserveOnHugePages(target, source.Count());
    target = source;
}
