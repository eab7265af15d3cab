#pragma once

#include <cstddef>
#include <cstdint>

// CRC-32C (Castagnoli), as every ".pix" section carries it. A running value starts at 0 and is
// passed back with the next bytes: Crc32c(Crc32c(0, a), b) is the CRC of a followed by b.
std::uint32_t Crc32c(std::uint32_t crc, const void* bytes, std::size_t count);

// The two ways Crc32c computes, both exposed so that each can be checked: eight table look-ups
// per eight bytes, and the processor's CRC32 instruction (SSE 4.2), which Crc32c takes when the
// processor has it.
std::uint32_t Crc32cByTables(std::uint32_t crc, const void* bytes, std::size_t count);
bool HasCrc32cInstruction();
std::uint32_t Crc32cByInstruction(std::uint32_t crc, const void* bytes, std::size_t count);
