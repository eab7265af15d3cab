/*
 * Checks ShellExecuteW against a recording desktop and the terminal desktop. The fixture makes a
 * temporary folder holding one document and installs the recorder for each test. The success and
 * error values are checked, as is that a refused call opens nothing. The terminal desktop finds a
 * fake opener script on PATH and must pass the path as one argument.
 */
#include "afxwin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{
using Kind = DesktopEvent::Kind;

// ShellExecuteW reports its result through the handle value, and anything above 32 means success.
INT_PTR Code(HINSTANCE result)
{
    return reinterpret_cast<INT_PTR>(result);
}

// A folder with one document in it, removed at the end.
class ShellExecuteTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/ShellExecuteXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        std::FILE* file = std::fopen((folder + "/Guide.chm").c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    void TearDown() override
    {
        unlink((folder + "/Guide.chm").c_str());
        rmdir(folder.c_str());
    }
    CString Wide(const std::string& text) const { return CString(text.c_str()); }

    std::string folder;
    RecordingDesktop desktop;
    // Members are built in declaration order, so desktop exists before scope takes it and outlives
    // it.
    DesktopScope scope{desktop};
};

TEST_F(ShellExecuteTest, OpensAnExistingDocumentWithTheDesktop)
{
    EXPECT_GT(
        Code(ShellExecuteW(nullptr, L"open", Wide(folder + "/Guide.chm"), L"", nullptr, SW_SHOW)),
        32);
    // A null verb acts as open, and the relative name is resolved against the directory, so the
    // recorded text is the full path.
    EXPECT_GT(Code(ShellExecuteW(nullptr, nullptr, L"Guide.chm", nullptr, Wide(folder), SW_SHOW)),
              32)
        << "relative to the directory given";
    const auto opened = desktop.EventsOf(Kind::OpenDocument);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].text, Wide(folder + "/Guide.chm"));
    EXPECT_EQ(opened[1].text, Wide(folder + "/Guide.chm"));
}

TEST_F(ShellExecuteTest, FailsLikeTheSystemWithoutOpeningAnything)
{
    EXPECT_EQ(
        Code(ShellExecuteW(nullptr, L"open", Wide(folder + "/Missing.chm"), L"", nullptr, SW_SHOW)),
        ERROR_FILE_NOT_FOUND);
    // An empty file name fails the same way as a missing file.
    EXPECT_EQ(Code(ShellExecuteW(nullptr, L"open", L"", L"", nullptr, SW_SHOW)),
              ERROR_FILE_NOT_FOUND);
    // The file exists, but the print verb has no handler, so nothing is opened.
    EXPECT_EQ(
        Code(ShellExecuteW(nullptr, L"print", Wide(folder + "/Guide.chm"), L"", nullptr, SW_SHOW)),
        SE_ERR_NOASSOC);
    EXPECT_TRUE(desktop.EventsOf(Kind::OpenDocument).empty());

    // The queued result makes the recorder fail the next open; the upper-case verb still counts as
    // open.
    desktop.QueueOpenResult(SE_ERR_NOASSOC);
    EXPECT_EQ(
        Code(ShellExecuteW(nullptr, L"OPEN", Wide(folder + "/Guide.chm"), L"", nullptr, SW_SHOW)),
        SE_ERR_NOASSOC)
        << "the desktop's failure comes back";
}

// The terminal desktop runs xdg-open from the PATH with the document as its one argument.
TEST_F(ShellExecuteTest, TheTerminalOpensWithTheSystemsOpener)
{
    const std::string opener = folder + "/xdg-open";
    const std::string record = folder + "/opened";
    std::FILE* script = std::fopen(opener.c_str(), "w");
    ASSERT_NE(script, nullptr);
    // The fake opener writes its argument count and first argument to the record file. It exits 0
    // only for a name ending in Guide.chm, and 4 for anything else.
    std::fprintf(script,
                 "#!/bin/sh\nprintf '%%s|%%s' \"$#\" \"$1\" > '%s'\n"
                 "case \"$1\" in *Guide.chm) exit 0;; *) exit 4;; esac\n",
                 record.c_str());
    std::fclose(script);
    chmod(opener.c_str(), 0755);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath != nullptr ? oldPath : "";
    // PATH holds only the temporary folder, so the only opener found is this script.
    setenv("PATH", folder.c_str(), 1);

    TerminalDesktop terminal(stderr, false, nullptr);
    // The quote and $( ) in the name would change meaning if the path went through a shell.
    const std::string odd = folder + "/it's $(odd).chm";
    std::fclose(std::fopen(odd.c_str(), "w"));
    const int opened = terminal.OpenDocument(Wide(folder + "/Guide.chm"));
    std::FILE* file = std::fopen(record.c_str(), "r");
    char text[512] = "";
    if (file != nullptr)
    {
        std::fgets(text, sizeof text, file);
        std::fclose(file);
    }
    // The script exits 4 for this name, which comes back as SE_ERR_NOASSOC.
    const int refused = terminal.OpenDocument(Wide(odd));
    file = std::fopen(record.c_str(), "r");
    char oddText[512] = "";
    if (file != nullptr)
    {
        std::fgets(oddText, sizeof oddText, file);
        std::fclose(file);
    }
    // With no opener on PATH the open must fail.
    setenv("PATH", "/nonexistent", 1);
    const int missing = terminal.OpenDocument(Wide(folder + "/Guide.chm"));
    // PATH and the files are restored before any expectation is checked, so a failure here does
    // not leave a broken environment for later tests.
    setenv("PATH", savedPath.c_str(), 1);
    unlink(opener.c_str());
    unlink(record.c_str());
    unlink(odd.c_str());

    EXPECT_GT(opened, 32);
    EXPECT_EQ(std::string(text), "1|" + folder + "/Guide.chm");
    EXPECT_EQ(refused, SE_ERR_NOASSOC);
    EXPECT_EQ(std::string(oddText), "1|" + odd) << "the path is one argument, never shell text";
    EXPECT_EQ(missing, SE_ERR_NOASSOC) << "no opener";
}
} // namespace
