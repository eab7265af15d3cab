#pragma once

// 64-bit hashes of byte blocks, for telling whether data changed since it was last seen. Internal
// to the layer: the topology keys its validity answer with them.

#include "opennurbs_system.h"

#include <cstdint>

// XXH3 (64 bits, seeded) of [data, data + bytes). Computed with AVX-512 or AVX2 where the
// processor has it, with the build's baseline instructions elsewhere; the value is the same
// either way.
ON_DECL std::uint64_t ON_HashBytes(const void* data, std::size_t bytes, std::uint64_t seed);

// The AVX2 computation alone; call it only when __builtin_cpu_supports("avx2").
ON_DECL std::uint64_t ON_HashBytesAvx2(const void* data, std::size_t bytes, std::uint64_t seed);

// The AVX-512 computation alone; call it only when __builtin_cpu_supports("avx512f").
ON_DECL std::uint64_t ON_HashBytesAvx512(const void* data, std::size_t bytes, std::uint64_t seed);
