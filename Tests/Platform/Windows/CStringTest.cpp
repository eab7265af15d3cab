/*
 * Checks that CString behaves like MFC's string: construction from wide and UTF-8 narrow text,
 * conversion to a terminated pointer, concatenation and comparison, clamped substring extraction,
 * searching, trimming and case changes, direct buffer writes and UTF-8 stream output. The
 * substring cases form a value-parameterised suite whose CString results are all computed from one
 * shared constant when its argument list is evaluated. Every other test builds its own strings and
 * shares no state.
 */
#include "afxwin.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
TEST(CString, ConstructsFromWideAndUtf8Text)
{
    EXPECT_EQ(CString(L"abc"), L"abc");
    // The narrow constructor decodes UTF-8, so the two bytes after "caf" become the single wide
    // character U+00E9.
    EXPECT_EQ(CString("caf\xc3\xa9"), L"caf\u00e9");
    EXPECT_EQ(CString(L"abcdef", 3), L"abc");
    // A null pointer of either character type gives an empty string; the casts pick the wide or
    // the narrow overload.
    EXPECT_TRUE(CString(static_cast<LPCWSTR>(nullptr)).IsEmpty());
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    CString text;
    text = "narrow";
    EXPECT_EQ(text.GetLength(), 6);
    text.Empty();
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CString, ConvertsToANullTerminatedPointer)
{
    const CString text = L"abc";
    const LPCTSTR pointer = text;
    EXPECT_EQ(std::wcslen(pointer), 3u);
    EXPECT_EQ(text[1], L'b');
    // GetAt checks its index: 3 is one past the last character of "abc" and -1 is negative, so
    // both throw.
    EXPECT_THROW(text.GetAt(3), std::out_of_range);
    EXPECT_THROW(text.GetAt(-1), std::out_of_range);
}

TEST(CString, ConcatenatesAndCompares)
{
    CString text = L"ab";
    text += L"c";
    text += L'd';
    text += CString(L"e");
    EXPECT_EQ(text, L"abcde");
    // A wide literal or a single character may stand on either side of +, so the chain builds "x",
    // then "abcde", then 'y', from left to right.
    EXPECT_EQ(L"x" + text + L'y', L"xabcdey");
    EXPECT_EQ(L'<' + CString(L"a") + CString(L">"), L"<a>");
    EXPECT_TRUE(CString(L"a") < CString(L"b"));
    EXPECT_TRUE(CString(L"b") >= CString(L"a"));
    EXPECT_NE(CString(L"a"), L"A");
    EXPECT_EQ(CString(L"Hello").CompareNoCase(L"hELLO"), 0);
    // Compare treats a null pointer as empty text, so an empty string equals it.
    EXPECT_EQ(CString().Compare(nullptr), 0);
}

struct SubstringCase
{
    CString actual;
    const wchar_t* expected;
};

class CStringSubstrings : public testing::TestWithParam<SubstringCase>
{
};

TEST_P(CStringSubstrings, ClampLikeMfc)
{
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

// Defined above the instantiation, so it is already initialised when that argument list is
// evaluated within this file.
const CString abcdef = L"abcdef";

// Bad starts and counts clamp instead of failing: a negative count gives "", a count past the end
// gives the whole rest, Mid(-2, 3) starts at 0 and gives "abc", and Mid(9, 2) starts past the end
// and gives "".
INSTANTIATE_TEST_SUITE_P(
    LeftRightMid, CStringSubstrings,
    testing::Values(SubstringCase{abcdef.Left(2), L"ab"}, SubstringCase{abcdef.Left(-1), L""},
                    SubstringCase{abcdef.Left(99), L"abcdef"},
                    SubstringCase{abcdef.Right(2), L"ef"}, SubstringCase{abcdef.Right(-3), L""},
                    SubstringCase{abcdef.Right(99), L"abcdef"},
                    SubstringCase{abcdef.Mid(2), L"cdef"}, SubstringCase{abcdef.Mid(2, 2), L"cd"},
                    SubstringCase{abcdef.Mid(-2, 3), L"abc"},
                    SubstringCase{abcdef.Mid(4, 99), L"ef"}, SubstringCase{abcdef.Mid(6), L""},
                    SubstringCase{abcdef.Mid(9, 2), L""}, SubstringCase{abcdef.Mid(1, -1), L""}));

TEST(CString, FindsCharactersAndTexts)
{
    const CString text = L"abcabc";
    EXPECT_EQ(text.Find(L'b'), 1);
    EXPECT_EQ(text.Find(L'b', 2), 4);
    EXPECT_EQ(text.Find(L'z'), -1);
    EXPECT_EQ(text.Find(L'a', 6), -1);
    EXPECT_EQ(text.Find(L'a', -1), -1);
    EXPECT_EQ(text.Find(L"ca"), 2);
    EXPECT_EQ(text.Find(L"bc", 2), 4);
    EXPECT_EQ(text.Find(L"cb"), -1);
    // Empty text is found at the start position itself, even at the length 6, but a start of 7
    // lies past the end and finds nothing.
    EXPECT_EQ(text.Find(L"", 6), 6);
    EXPECT_EQ(text.Find(L"a", 7), -1);
}

TEST(CString, ChangesCaseAndTrims)
{
    CString text = L"  Mixed Case \t\n";
    // Each one-sided trim works on a copy, so text keeps both margins for Trim. Trim and the case
    // changes alter text itself and return it, so each later line sees the result before it.
    EXPECT_EQ(CString(text).TrimLeft(), L"Mixed Case \t\n");
    EXPECT_EQ(CString(text).TrimRight(), L"  Mixed Case");
    EXPECT_EQ(text.Trim(), L"Mixed Case");
    EXPECT_EQ(text.MakeUpper(), L"MIXED CASE");
    EXPECT_EQ(text.MakeLower(), L"mixed case");
    CString blank = L" \t ";
    EXPECT_TRUE(blank.Trim().IsEmpty());
}

TEST(CString, BufferWritesThrough)
{
    CString text = L"ab";
    // ReleaseBuffer without a length takes it from the terminator that wcscpy wrote, giving 7.
    LPTSTR buffer = text.GetBuffer(10);
    std::wcscpy(buffer, L"written");
    text.ReleaseBuffer();
    EXPECT_EQ(text, L"written");
    EXPECT_EQ(text.GetLength(), 7);

    buffer = text.GetBuffer();
    buffer[0] = L'W';
    // An explicit length of 3 cuts the string to "Wri" even though the terminator lies further on;
    // the write through buffer[0] is kept.
    text.ReleaseBuffer(3);
    EXPECT_EQ(text, L"Wri");
}

TEST(CString, StreamsAsUtf8)
{
    std::ostringstream stream;
    // Stream output encodes the wide text as UTF-8, the reverse of the narrow constructor.
    stream << CString(L"caf\u00e9");
    EXPECT_EQ(stream.str(), "caf\xc3\xa9");
}
} // namespace
