/*
 * Checks CString formatting against MFC's rules for wide text: a table of format strings with
 * expected results, plus long outputs, long double, appending, CString arguments, self-reference
 * and a null format. Formatted passes C-style varargs to FormatV, so each table result is computed
 * once, when the cases are built, and its arguments go through the usual promotions.
 */
#include "afxwin.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

namespace
{
CString Formatted(LPCWSTR format, ...)
{
    CString text;
    va_list arguments;
    va_start(arguments, format);
    text.FormatV(format, arguments);
    va_end(arguments);
    return text;
}

struct FormatCase
{
    const char* name;
    CString actual;
    const wchar_t* expected;
};

class CStringFormatTable : public testing::TestWithParam<FormatCase>
{
};

TEST_P(CStringFormatTable, FollowsMfcRules)
{
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

// The narrow text holds the UTF-8 bytes of é, so both must print as the same wide text.
const wchar_t wide[] = L"wide \u00e9";
const char narrow[] = "narrow \xc3\xa9";

// Worked cases: %hd and %hu keep the low 16 bits, 70000 − 65536 = 4464, and %hhd keeps the low 8,
// 300 − 256 = 44; a negative * width left-aligns, so -4 with 2 gives "2   "; in a wide format %s
// and %ls take wide text while %S and %hs take narrow; %p prints every hex digit of the pointer in
// upper case; unknown conversions, %n among them, stay as written.
INSTANTIATE_TEST_SUITE_P(
    Conversions, CStringFormatTable,
    testing::Values(
        FormatCase{"Integers", Formatted(L"%d %i %u %x %X %o", -42, 7, 42u, 255u, 255u, 8u),
                   L"-42 7 42 ff FF 10"},
        FormatCase{"WidthAndFlags",
                   Formatted(L"[%5d|%-5d|%05d|%+d|% d|%#x]", 42, 42, 42, 42, 42, 42),
                   L"[   42|42   |00042|+42| 42|0x2a]"},
        FormatCase{"StarWidthAndPrecision", Formatted(L"[%*d|%-*d|%.*f]", 4, 1, -4, 2, 2, 3.14159),
                   L"[   1|2   |3.14]"},
        FormatCase{"NegativeStarWidthAlignsLeft", Formatted(L"[%*d]", -3, 5), L"[5  ]"},
        FormatCase{"LongIs32Bits",
                   Formatted(L"%ld %lu %lx", LONG(-5), DWORD(4000000000u), DWORD(0xdeadbeefu)),
                   L"-5 4000000000 deadbeef"},
        FormatCase{
            "SixtyFourBits",
            Formatted(L"%I64d %lld %I64u %llx", INT64_MIN, INT64_MAX, UINT64_MAX,
                      std::uint64_t(0x123456789abcdefULL)),
            L"-9223372036854775808 9223372036854775807 18446744073709551615 123456789abcdef"},
        FormatCase{"PointerWidthAndShort",
                   Formatted(L"%Iu %Id %hd %hu %hhd", std::size_t(12), std::intptr_t(-3), 70000,
                             70000u, 300),
                   L"12 -3 4464 4464 44"},
        FormatCase{"Floating",
                   Formatted(L"%f %.2f %e %g %g %G", 1.5, 2.346, 12345.678, 0.0001, 1e20, 1e-10),
                   L"1.500000 2.35 1.234568e+04 0.0001 1e+20 1E-10"},
        FormatCase{"FloatWidth", Formatted(L"[%10.3f|%-10.1e|%010.2f]", -3.14159, 2.5, 3.14159),
                   L"[    -3.142|2.5e+00   |0000003.14]"},
        FormatCase{"WideAndNarrowTexts", Formatted(L"%s|%ls|%S|%hs", wide, wide, narrow, narrow),
                   L"wide \u00e9|wide \u00e9|narrow \u00e9|narrow \u00e9"},
        FormatCase{"TextWidthAndPrecision",
                   Formatted(L"[%6s|%-6s|%.2s|%.3S]", L"ab", L"ab", L"abcdef", "abcdef"),
                   L"[    ab|ab    |ab|abc]"},
        FormatCase{"NullTexts",
                   Formatted(L"%s %S", static_cast<const wchar_t*>(nullptr),
                             static_cast<const char*>(nullptr)),
                   L"(null) (null)"},
        FormatCase{"Characters", Formatted(L"%c%lc%C%hc%3c", L'\u00e9', L'w', 'n', 'h', L'x'),
                   L"\u00e9wnh  x"},
        FormatCase{"Percent", Formatted(L"100%% %d%%", 5), L"100% 5%"},
        FormatCase{"PointerIsAllHexDigits",
                   Formatted(L"%p", reinterpret_cast<void*>(std::uintptr_t(0xABC))),
                   sizeof(void*) == 8 ? L"0000000000000ABC" : L"00000ABC"},
        FormatCase{"UnknownConversionKeptAsWritten", Formatted(L"%y %n %d", 9), L"%y %n 9"},
        FormatCase{"TrailingPercent", Formatted(L"end %"), L"end %"},
        FormatCase{"NoConversions", Formatted(L"plain text"), L"plain text"},
        FormatCase{"Empty", Formatted(L""), L""}),
    [](const testing::TestParamInfo<FormatCase>& formatCase)
    { return std::string(formatCase.param.name); });

TEST(CStringFormat, LongResultsAreNeverTruncated)
{
    // 100000 characters plus the two brackets and the 7 make 100003.
    const std::wstring long_text(100000, L'x');
    CString text;
    text.Format(L"<%s>%d", long_text.c_str(), 7);
    ASSERT_EQ(text.GetLength(), 100003);
    EXPECT_EQ(text.Left(2), L"<x");
    EXPECT_EQ(text.Right(3), L"x>7");

    // %5000d pads 1 to 5000 characters; %.400f of 1.0 is "1." plus 400 zeros, 402 in all.
    text.Format(L"%5000d|%.400f", 1, 1.0);
    EXPECT_EQ(text.GetLength(), 5000 + 1 + 402);
    EXPECT_EQ(text.Mid(4999, 2), L"1|");

    // 1e300 prints 301 digits before the point, then the point and six decimals: 308 in all.
    text.Format(L"%f", 1e300);
    EXPECT_EQ(text.GetLength(), 301 + 7);
}

TEST(CStringFormat, LongDoubleIsADoubleAsOnWindows)
{
    CString text;
    // Double and long double arguments are expected to print alike under both %Lf and %f.
    text.Format(L"%Lf %Lf %f", 1.5, 2.5L, 3.5L);
    EXPECT_EQ(text, L"1.500000 2.500000 3.500000");
}

TEST(CStringFormat, FormatReplacesAndAppendFormatAppends)
{
    CString text = L"old";
    text.Format(L"%d", 1);
    EXPECT_EQ(text, L"1");
    // AppendFormat keeps what Format left and adds to the end of it.
    text.AppendFormat(L" and %s", L"two");
    EXPECT_EQ(text, L"1 and two");
}

TEST(CStringFormat, CStringArgumentsPassAsTheirText)
{
    const CString name = L"name";
    CString text;
    text.Format(L"%s %s version %d.%d", L"Add-in for", name, 1, 0);
    EXPECT_EQ(text, L"Add-in for name version 1.0");
    text.AppendFormat(L" (%s)", CString(L"more"));
    EXPECT_EQ(text, L"Add-in for name version 1.0 (more)");
}

TEST(CStringFormat, ArgumentMayBeTheTargetItself)
{
    CString text = L"abc";
    // text is read both as a CString and as its raw buffer while Format replaces it, and both must
    // still give abc.
    text.Format(L"%s%s", text, text.GetString());
    EXPECT_EQ(text, L"abcabc");
}

TEST(CStringFormat, NullFormatIsAClearError)
{
    CString text = L"kept";
    EXPECT_THROW(text.Format(nullptr), std::invalid_argument);
    EXPECT_EQ(text, L"kept");
}
} // namespace
