/*
 * Checks the BSTR functions: the stored length, embedded nulls with a terminator after them, null
 * treated as the empty text, and a null result for a length too large to allocate.
 */
#include "Bstr.h"

#include <gtest/gtest.h>

#include <cwchar>

TEST(Bstr, KeepsItsLengthAndText)
{
    BSTR text = SysAllocString(L"Corbelin");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 8u);
    EXPECT_STREQ(text, L"Corbelin");
    SysFreeString(text);
}

TEST(Bstr, HoldsNullCharactersAndIsTerminated)
{
    const wchar_t withNull[] = {L'a', L'\0', L'b'};
    BSTR text = SysAllocStringLen(withNull, 3);
    EXPECT_EQ(SysStringLen(text), 3u);
    EXPECT_EQ(text[2], L'b');
    EXPECT_EQ(text[3], L'\0');
    SysFreeString(text);

    // With no source, the four characters are zero, so the text reads as empty although its length
    // is 4.
    BSTR zeroed = SysAllocStringLen(nullptr, 4);
    EXPECT_EQ(SysStringLen(zeroed), 4u);
    EXPECT_EQ(std::wcslen(zeroed), 0u);
    SysFreeString(zeroed);
}

TEST(Bstr, NullIsTheEmptyText)
{
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
    BSTR empty = SysAllocString(L"");
    EXPECT_EQ(SysStringLen(empty), 0u);
    SysFreeString(empty);
}

TEST(Bstr, ALengthBeyondTheLimitGivesNull)
{
    EXPECT_EQ(SysAllocStringLen(nullptr, 0xFFFFFFFFu), nullptr);
}
