#pragma once

// The layout of a ".pix" file, version 1 (PixFormat.md describes it byte by byte).

#include <cstddef>
#include <cstdint>

// The file's little-endian numbers are read and written as they lie in memory.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "Pointrel needs a little-endian host");

namespace PixFormat
{
constexpr unsigned char Signature[8] = {'P', 'I', 'X', 'S', 'C', 'A', 'N', 0x1A};
constexpr std::uint32_t Version = 1;
// Signature, version, kind.
constexpr std::size_t HeaderSize = 16;
// A section: a 4-byte tag, a 64-bit payload length, the payload, a CRC-32C of all before it.
constexpr std::size_t SectionHeadSize = 12;
constexpr std::size_t SectionTailSize = 4;
constexpr std::size_t SectionFrameSize = SectionHeadSize + SectionTailSize;

using Tag = char[5];
constexpr Tag GridTag = "GRID";
constexpr Tag PointsTag = "PNTS";
constexpr Tag HeightFieldTag = "HFLD";
constexpr Tag HeightsTag = "HGTS";
constexpr Tag MeshesTag = "MSHS";
constexpr Tag VerticesTag = "VRTS";
constexpr Tag FacesTag = "FACS";

// Payload sizes of the fixed sections and of one element of the arrays.
constexpr std::size_t GridSize = 8;         // rows, columns (int32)
constexpr std::size_t HeightFieldSize = 40; // rows, columns (int32), origin x, y, pitch x, y
constexpr std::size_t MeshesSize = 4;       // mesh count (int32)
constexpr std::size_t PointSize = 24;       // x, y, z (float64)
constexpr std::size_t HeightSize = 4;       // float32
constexpr std::size_t VertexSize = 12;      // x, y, z (float32)
constexpr std::size_t FaceSize = 16;        // four vertex indices (int32)
} // namespace PixFormat
