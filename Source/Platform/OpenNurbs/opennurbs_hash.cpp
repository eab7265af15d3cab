#include "opennurbs_hash.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace
{
using Hash = std::uint64_t (*)(const void*, std::size_t, std::uint64_t);

std::uint64_t HashBytesBaseline(const void* data, std::size_t bytes, std::uint64_t seed)
{
    return XXH3_64bits_withSeed(data, bytes, seed);
}
} // namespace

// XXH3's loop over long inputs runs several times as fast with AVX2 as with SSE2, and with
// AVX-512 takes about half the instructions of AVX2 again.
std::uint64_t ON_HashBytes(const void* data, std::size_t bytes, std::uint64_t seed)
{
    static const Hash hash = __builtin_cpu_supports("avx512f") ? ON_HashBytesAvx512
                             : __builtin_cpu_supports("avx2")  ? ON_HashBytesAvx2
                                                               : HashBytesBaseline;
    return hash(data, bytes, seed);
}
