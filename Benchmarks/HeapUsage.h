#pragma once

// The program's heap in use, counted by wrappers of the C allocation functions (every C++
// allocation ends in them), so that a benchmark can report the peak memory of an operation
// beside the size of what it leaves.

#include <cstddef>

namespace HeapUsage
{
// Bytes allocated and not yet freed.
std::ptrdiff_t Current();
// The largest Current() since the last ResetPeak().
std::ptrdiff_t Peak();
void ResetPeak();
} // namespace HeapUsage
