// Compiled with -mavx512f. Nothing here uses an inline function of another header: one emitted by
// this file would be AVX-512 code, which the linker might pick for callers on any processor.

#include "opennurbs_hash.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

static_assert(XXH_VECTOR == XXH_AVX512, "this file is compiled for AVX-512");

std::uint64_t ON_HashBytesAvx512(const void* data, std::size_t bytes, std::uint64_t seed)
{
    return XXH3_64bits_withSeed(data, bytes, seed);
}
