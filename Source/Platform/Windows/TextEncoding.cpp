/*
 * Converts between UTF-8 bytes and wide strings, storing each code point in one wchar_t and
 * turning each malformed piece into U+FFFD instead of dropping it. Decoding accepts a sequence
 * only after checking the lead byte's length class, every continuation byte, the shortest-form
 * minimum and the scalar range. Encoding first maps surrogates and values past U+10FFFF to U+FFFD,
 * then picks one to four bytes by magnitude.
 */
#include "TextEncoding.h"

namespace
{
constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0u) == 0x80u;
}

bool IsScalarValue(char32_t code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}
} // namespace

std::wstring WideFromUtf8(const char* text, std::size_t length)
{
    std::wstring wide;
    wide.reserve(length);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < length)
    {
        const unsigned char lead = bytes[i];
        std::size_t count = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if (lead < 0x80u)
        {
            wide += wchar_t(lead);
            ++i;
            continue;
        }
        // Lead bytes 0x80-0xBF and 0xF8-0xFF match no class, so count stays 0 and the byte becomes
        // one U+FFFD.
        if ((lead & 0xE0u) == 0xC0u)
        {
            count = 1, code = lead & 0x1Fu, smallest = 0x80;
        }
        else if ((lead & 0xF0u) == 0xE0u)
        {
            count = 2, code = lead & 0x0Fu, smallest = 0x800;
        }
        else if ((lead & 0xF8u) == 0xF0u)
        {
            count = 3, code = lead & 0x07u, smallest = 0x10000;
        }
        std::size_t used = 1;
        // The check length - i > count makes sure every continuation byte lies inside the text
        // before any of them is read.
        bool valid = count > 0 && length - i > count;
        // A bad continuation byte stops the loop and only the lead byte is replaced, so that byte
        // is decoded again on the next pass: C3 41 gives U+FFFD then 'A'. An overlong C0 80
        // decodes to 0, which is below smallest (0x80), and is refused.
        for (; valid && used <= count; ++used)
        {
            valid = IsContinuation(bytes[i + used]);
            code = (code << 6) | (bytes[i + used] & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        if (valid && code >= smallest && IsScalarValue(code))
        {
            wide += wchar_t(code);
            i += count + 1;
        }
        else
        {
            wide += wchar_t(ReplacementCharacter);
            ++i;
        }
    }
    return wide;
}

std::string Utf8FromWide(const wchar_t* text, std::size_t length)
{
    std::string utf8;
    utf8.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
    {
        char32_t code = char32_t(text[i]);
        if (!IsScalarValue(code))
        {
            code = ReplacementCharacter;
        }
        if (code < 0x80)
        {
            utf8 += char(code);
        }
        else if (code < 0x800)
        {
            // Example: U+00E9 gives 0xC0|(0xE9>>6) = C3, then 0x80|0x29 = A9.
            utf8 += char(0xC0 | (code >> 6));
            utf8 += char(0x80 | (code & 0x3F));
        }
        else if (code < 0x10000)
        {
            utf8 += char(0xE0 | (code >> 12));
            utf8 += char(0x80 | ((code >> 6) & 0x3F));
            utf8 += char(0x80 | (code & 0x3F));
        }
        else
        {
            utf8 += char(0xF0 | (code >> 18));
            utf8 += char(0x80 | ((code >> 12) & 0x3F));
            utf8 += char(0x80 | ((code >> 6) & 0x3F));
            utf8 += char(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}
