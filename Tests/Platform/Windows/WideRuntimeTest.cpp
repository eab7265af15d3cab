/*
 * Checks the wide runtime helpers. _wsplitpath splits a path into drive, directory, name and
 * extension, and cuts any part longer than its buffer. _wtoi reads a leading integer, clamping on
 * overflow.
 */
#include "afxwin.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{
// One path and the four parts it should split into.
struct SplitCase
{
    const wchar_t* path;
    const wchar_t* drive;
    const wchar_t* dir;
    const wchar_t* fname;
    const wchar_t* ext;
};

class SplitPaths : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitPaths, IntoDriveDirectoryNameAndExtension)
{
    wchar_t drive[_MAX_DRIVE];
    wchar_t dir[_MAX_DIR];
    wchar_t fname[_MAX_FNAME];
    wchar_t ext[_MAX_EXT];
    _wsplitpath(GetParam().path, drive, dir, fname, ext);
    EXPECT_STREQ(drive, GetParam().drive);
    EXPECT_STREQ(dir, GetParam().dir);
    EXPECT_STREQ(fname, GetParam().fname);
    EXPECT_STREQ(ext, GetParam().ext);
}

// A POSIX path has no drive. Only the last dot starts an extension, and a dot in a directory does
// not. A trailing slash leaves name and extension empty.
INSTANTIATE_TEST_SUITE_P(
    Paths, SplitPaths,
    testing::Values(SplitCase{L"/opt/addins/Corbelin.so", L"", L"/opt/addins/", L"Corbelin",
                              L".so"},
                    SplitCase{L"C:\\Program Files\\Corbelin.dll", L"C:", L"\\Program Files\\",
                              L"Corbelin", L".dll"},
                    SplitCase{L"archive.tar.gz", L"", L"", L"archive.tar", L".gz"},
                    SplitCase{L"/dotted.dir/plain", L"", L"/dotted.dir/", L"plain", L""},
                    SplitCase{L"/folder/", L"", L"/folder/", L"", L""},
                    SplitCase{L"", L"", L"", L"", L""}));

TEST(SplitPath, NeverWritesPastTheComponentSizes)
{
    const std::wstring longDirectory = L"/" + std::wstring(300, L'd') + L"/";
    // One extra slot holds a sentinel that shows whether the split wrote past _MAX_DIR.
    wchar_t dir[_MAX_DIR + 1];
    dir[_MAX_DIR] = L'#';
    wchar_t fname[_MAX_FNAME];
    // Null buffers are skipped for the parts not wanted.
    _wsplitpath((longDirectory + L"name.x").c_str(), nullptr, dir, fname, nullptr);
    EXPECT_EQ(dir[_MAX_DIR], L'#');
    // The directory is cut to _MAX_DIR - 1 characters plus its terminator.
    EXPECT_EQ(std::wstring(dir), longDirectory.substr(0, _MAX_DIR - 1));
    EXPECT_STREQ(fname, L"name");
}

struct NumberCase
{
    const wchar_t* text;
    int value;
};

class LeadingIntegers : public testing::TestWithParam<NumberCase>
{
};

TEST_P(LeadingIntegers, AreReadUpToTheFirstOtherCharacter)
{
    EXPECT_EQ(_wtoi(GetParam().text), GetParam().value);
}

// Leading spaces and a sign are accepted, and reading stops at the first non-digit, so "+16.2"
// gives 16 and "- 3" gives 0. Values out of range clamp to INT_MAX or INT_MIN, while -2147483648
// fits exactly.
INSTANTIATE_TEST_SUITE_P(Texts, LeadingIntegers,
                         testing::Values(NumberCase{L"17", 17}, NumberCase{L"  -8x", -8},
                                         NumberCase{L"+16.2", 16}, NumberCase{L"", 0},
                                         NumberCase{L"abc", 0}, NumberCase{L"- 3", 0},
                                         NumberCase{L"99999999999", INT_MAX},
                                         NumberCase{L"-99999999999", INT_MIN},
                                         NumberCase{L"-2147483648", INT_MIN}));

TEST(LeadingInteger, OfNoTextIsZero)
{
    // No text at all reads as zero.
    EXPECT_EQ(_wtoi(nullptr), 0);
}
} // namespace
