/*
 * Checks conversion between wide strings and UTF-8. Text round-trips, and bad input becomes
 * replacement characters rather than being dropped.
 */
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::wstring Decoded(const std::string& utf8)
{
    return WideFromUtf8(utf8.data(), utf8.size());
}

TEST(TextEncoding, RoundTripsEveryLength)
{
    // One character for each UTF-8 length from one to four bytes, the last outside the 16-bit
    // range.
    const std::wstring text = L"a\u00e9\u20ac\U0001F600";
    const std::string utf8 = Utf8FromWide(text.data(), text.size());
    EXPECT_EQ(utf8, "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
    EXPECT_EQ(Decoded(utf8), text);
}

TEST(TextEncoding, ReplacesInvalidSequencesWithoutDroppingText)
{
    EXPECT_EQ(Decoded("a\xff"
                      "b"),
              L"a\uFFFDb");                                    // not a lead byte
    EXPECT_EQ(Decoded("a\xc3"), L"a\uFFFD");                   // cut short at the end
    // Each byte of an overlong form is replaced on its own, giving two replacements.
    EXPECT_EQ(Decoded("\xc0\xaf"), L"\uFFFD\uFFFD");           // overlong
    EXPECT_EQ(Decoded("\xed\xa0\x80"), L"\uFFFD\uFFFD\uFFFD"); // surrogate
    // The length is passed explicitly, so an embedded NUL survives decoding.
    EXPECT_EQ(Decoded(std::string("a\0b", 3)), std::wstring(L"a\0b", 3));
    // A lone surrogate and a value above the Unicode range each encode as one replacement
    // character.
    const wchar_t lone[] = {wchar_t(0xD800), wchar_t(0x110000)};
    EXPECT_EQ(Utf8FromWide(lone, 2), "\xef\xbf\xbd\xef\xbf\xbd");
}
} // namespace
