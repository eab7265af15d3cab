/*
 * Computes CRC-32C two ways under one running-value convention: the value passed in and returned
 * is the finished CRC, so each function inverts it on entry and on exit. The table method folds
 * eight bytes per step with eight 256-entry tables built once on first use. The instruction method
 * feeds 8-, 4- and 1-byte pieces to the SSE 4.2 CRC32 instruction. Crc32c chooses between them
 * with a processor check made once.
 */
#include "PixChecksum.h"

#include <array>
#include <cstring>
#include <nmmintrin.h>

namespace
{
constexpr std::uint32_t ReflectedPolynomial = 0x82F63B78u;

// Table k holds the CRC of a byte followed by k zero bytes, so eight bytes fold in one step.
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

// Table 0 is the bytewise table of the reflected polynomial; table k is table k-1 advanced through
// one more zero byte.
Tables MakeTables()
{
    Tables tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte)
    {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (ReflectedPolynomial & (0u - (crc & 1u)));
        tables[0][byte] = crc;
    }
    for (std::uint32_t byte = 0; byte < 256; ++byte)
        for (std::size_t k = 1; k < 8; ++k)
            tables[k][byte] = (tables[k - 1][byte] >> 8) ^ tables[0][tables[k - 1][byte] & 0xFFu];
    return tables;
}

const Tables& CrcTables()
{
    static const Tables tables = MakeTables();
    return tables;
}

std::uint32_t Load32(const unsigned char* p)
{
    std::uint32_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}
} // namespace

std::uint32_t Crc32cByTables(std::uint32_t crc, const void* bytes, std::size_t count)
{
    const Tables& t = CrcTables();
    const auto* p = static_cast<const unsigned char*>(bytes);
    crc = ~crc;
    for (; count >= 8; count -= 8, p += 8)
    {
        // The running CRC is combined with the first four bytes. These bytes have seven to four
        // bytes after them in the block, hence tables 7 to 4, while the last four bytes use tables
        // 3 to 0.
        const std::uint32_t low = Load32(p) ^ crc;
        const std::uint32_t high = Load32(p + 4);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^
              t[4][low >> 24] ^ t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^
              t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
    }
    // Fewer than eight bytes left: one table step per byte.
    for (; count > 0; --count, ++p)
        crc = (crc >> 8) ^ t[0][(crc ^ *p) & 0xFF];
    return ~crc;
}

bool HasCrc32cInstruction()
{
    // The processor is asked once; later calls read the stored answer.
    static const bool has = __builtin_cpu_supports("sse4.2");
    return has;
}

// The target attribute enables the SSE 4.2 intrinsics in this function only, so it may run only
// where HasCrc32cInstruction is true, as Crc32c ensures.
__attribute__((target("sse4.2"))) std::uint32_t
Crc32cByInstruction(std::uint32_t crc, const void* bytes, std::size_t count)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    crc = ~crc;
#if defined(__x86_64__)
    // On x86-64 eight bytes go through per instruction; other builds start with four-byte steps.
    std::uint64_t wide = crc;
    for (; count >= 8; count -= 8, p += 8)
    {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        wide = _mm_crc32_u64(wide, word);
    }
    crc = static_cast<std::uint32_t>(wide);
#endif
    for (; count >= 4; count -= 4, p += 4)
        crc = _mm_crc32_u32(crc, Load32(p));
    for (; count > 0; --count, ++p)
        crc = _mm_crc32_u8(crc, *p);
    return ~crc;
}

std::uint32_t Crc32c(std::uint32_t crc, const void* bytes, std::size_t count)
{
    return HasCrc32cInstruction() ? Crc32cByInstruction(crc, bytes, count)
                                  : Crc32cByTables(crc, bytes, count);
}
