#include "opennurbs_hash.h"
#include "opennurbs_test_support.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace
{
// Calls check(data, size, seed) on random bytes: sizes at the bounds of XXH3's paths (short
// inputs up to 240 bytes, then 64-byte stripes in 1024-byte blocks with a tail) and of a mesh's
// arrays, each at several alignments and with a zero and a nonzero seed.
void ForEachInput(
    const std::function<void(const unsigned char*, std::size_t, std::uint64_t)>& check)
{
    std::vector<unsigned char> bytes(280000 + 8);
    std::mt19937 random(17);
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(random());
    for (const std::size_t size :
         {0, 1, 3, 4, 8, 9, 16, 17, 128, 129, 240, 241, 1023, 1024, 1025, 4096 + 63, 280000})
        for (const std::size_t offset : {0, 1, 5})
            for (const std::uint64_t seed : {std::uint64_t(0), std::uint64_t(0x9E3779B97F4A7C15)})
            {
                SCOPED_TRACE(testing::Message()
                             << "size " << size << ", offset " << offset << ", seed " << seed);
                check(bytes.data() + offset, size, seed);
            }
}

TEST(HashBytes, IsSeededXxh3)
{
    ForEachInput(
        [](const unsigned char* data, std::size_t size, std::uint64_t seed)
        { EXPECT_EQ(ON_HashBytes(data, size, seed), XXH3_64bits_withSeed(data, size, seed)); });
}

// The reference above is this test's own build, without AVX2 or AVX-512.
TEST(HashBytes, VectorUnitsGiveTheSameValues)
{
    using Hash = std::uint64_t (*)(const void*, std::size_t, std::uint64_t);
    const struct
    {
        const char* name;
        bool supported;
        Hash hash;
    } units[] = {{"AVX2", __builtin_cpu_supports("avx2") != 0, ON_HashBytesAvx2},
                 {"AVX-512", __builtin_cpu_supports("avx512f") != 0, ON_HashBytesAvx512}};
    for (const auto& unit : units)
    {
        if (!unit.supported)
            continue;
        SCOPED_TRACE(unit.name);
        ForEachInput([&](const unsigned char* data, std::size_t size, std::uint64_t seed)
                     { EXPECT_EQ(unit.hash(data, size, seed), XXH3_64bits_withSeed(data, size, seed)); });
    }
}
} // namespace
