/*
 * Lays out each BSTR in one calloc block: a 32-bit byte count, then the characters, then a zero
 * terminator. Callers get a pointer just past the count, and PrefixOf steps back from it to read
 * the length or to free the block.
 */
#include "Bstr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <limits>

namespace
{
// The length prefix is a 32-bit count of bytes, as automation stores it.
typedef std::uint32_t LengthPrefix;

LengthPrefix* PrefixOf(BSTR text)
{
    return reinterpret_cast<LengthPrefix*>(text) - 1;
}
} // namespace

BSTR SysAllocString(LPCOLESTR text)
{
    if (text == nullptr)
        return nullptr;
    const std::size_t length = std::wcslen(text);
    // A text longer than UINT can count gets null, just as when memory runs out.
    if (length > std::numeric_limits<UINT>::max())
        return nullptr;
    return SysAllocStringLen(text, UINT(length));
}

BSTR SysAllocStringLen(LPCOLESTR text, UINT length)
{
    // Bounds the length so that its byte count fits the 32-bit prefix.
    const std::size_t maxLength = (std::numeric_limits<LengthPrefix>::max() / sizeof(OLECHAR)) - 1;
    if (length > maxLength)
        return nullptr;
    // calloc zeroes the block, so the terminator after the copied characters, and every character
    // when text is null, is zero. With 2-byte characters, length 3 takes 4 + 8 = 12 bytes and
    // stores 6 in the prefix.
    void* block =
        std::calloc(1, sizeof(LengthPrefix) + (std::size_t(length) + 1) * sizeof(OLECHAR));
    if (block == nullptr)
        return nullptr;
    *static_cast<LengthPrefix*>(block) = LengthPrefix(length * sizeof(OLECHAR));
    BSTR characters = reinterpret_cast<BSTR>(static_cast<LengthPrefix*>(block) + 1);
    if (text != nullptr)
        std::memcpy(characters, text, std::size_t(length) * sizeof(OLECHAR));
    return characters;
}

void SysFreeString(BSTR text)
{
    if (text != nullptr)
        std::free(PrefixOf(text));
}

UINT SysStringLen(BSTR text)
{
    return text != nullptr ? UINT(*PrefixOf(text) / sizeof(OLECHAR)) : 0;
}
