/*
 * Stores the client's look and redraws on request. SetBitmap reads the width and height from the
 * BMP headers before changing anything, so a file that fails that check leaves the old name and
 * size in place.
 */
#include "LmrMDIClient.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
// Reads count bytes, highest first. For bytes FE FF with count 2 the loop gives 0xFFFE, and the
// xor and subtraction below turn it into -2.
std::int32_t LittleEndian(const unsigned char* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
    {
        value = (value << 8) | bytes[i];
    }
    // Sign-extend the narrower fields.
    const std::uint32_t sign = std::uint32_t(1) << (8 * count - 1);
    return std::int32_t(count == 4 ? value : (value ^ sign) - sign);
}

// The width and height of a BMP file, from its file header and the size fields of its bitmap
// header (16-bit in the oldest header, 32-bit in all others; a negative height is top-down).
bool ReadBitmapSize(const CString& fileName, CSize& size)
{
    const std::string path = Utf8FromWide(fileName.GetString(), std::size_t(fileName.GetLength()));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
    {
        return false;
    }
    unsigned char header[26] = {};
    const std::size_t count = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    // Twenty-two bytes reach the oldest header's 16-bit height at offset 20; the larger headers
    // need all 26 for their 32-bit height at offset 22.
    if (count < 22 || header[0] != 'B' || header[1] != 'M')
    {
        return false;
    }
    const std::int32_t headerSize = LittleEndian(header + 14, 4);
    const bool coreHeader = headerSize == 12;
    if (!coreHeader && (headerSize < 40 || count < 26))
    {
        return false;
    }
    const int width = LittleEndian(header + 18, coreHeader ? 2 : 4);
    const int height = LittleEndian(header + (coreHeader ? 20 : 22), coreHeader ? 2 : 4);
    // INT32_MIN is refused because std::abs cannot make it positive.
    if (width <= 0 || height == 0 || height == INT32_MIN)
    {
        return false;
    }
    size = CSize(width, std::abs(height));
    return true;
}
} // namespace

LmrMDIClient::LmrMDIClient() : m_bkColor(RGB(128, 128, 128)) {}

void LmrMDIClient::SetBkColor(COLORREF color, int redraw)
{
    m_bkColor = color;
    RedrawIfAsked(redraw);
}

void LmrMDIClient::SetDisplayMode(DisplayModesEnum mode, int redraw)
{
    m_displayMode = mode;
    RedrawIfAsked(redraw);
}

BOOL LmrMDIClient::SetBitmap(LPCTSTR fileName, int redraw)
{
    CSize size;
    if (fileName == nullptr || !ReadBitmapSize(fileName, size))
    {
        return FALSE;
    }
    m_fileName = fileName;
    m_imageSize = size;
    RedrawIfAsked(redraw);
    return TRUE;
}
