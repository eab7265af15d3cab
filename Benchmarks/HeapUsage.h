#pragma once

// The program's heap in use, counted by wrappers of the C allocation functions (every C++
// allocation ends in them) with the geometry layer's large blocks, which it maps apart, so that
// a benchmark can report the peak memory of an operation beside the size of what it leaves. The
// peak adds the two parts' own peaks: where they come at different times it is an upper bound.

#include <cstddef>

namespace HeapUsage
{
// Bytes allocated and not yet freed.
std::ptrdiff_t Current();
// The largest Current() since the last ResetPeak().
std::ptrdiff_t Peak();
void ResetPeak();
} // namespace HeapUsage
