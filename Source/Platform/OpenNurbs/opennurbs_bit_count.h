#pragma once

// Set bits of a word, counted in a few inline operations: the baseline instruction set of either
// width has no population count, and the compiler's fallback is a library call per word.

#include <cstdint>

inline int ON_BitCount(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((x * 0x0101010101010101u) >> 56);
}
