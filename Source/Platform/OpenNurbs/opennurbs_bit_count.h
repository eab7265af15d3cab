#pragma once

// Bit sets held in 64-bit words: their size, and the set bits of a word counted in a few inline
// operations (the baseline instruction set of either width has no population count, and the
// compiler's fallback is a library call per word).

#include <cstddef>
#include <cstdint>

// Words of a bit set over count items.
inline std::size_t ON_BitWords(int count)
{
    return (static_cast<std::size_t>(count) + 63) / 64;
}

inline int ON_BitCount(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((x * 0x0101010101010101u) >> 56);
}
