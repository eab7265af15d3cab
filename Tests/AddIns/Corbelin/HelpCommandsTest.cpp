/*
 * Runs the Help and About commands of the loaded add-in and checks the document opened, the
 * warning on failure and the about box. All of these are recorded by a desktop installed for each
 * test. Help finds its file in the library's folder rather than the working directory, so one test
 * moves to "/" and TearDown moves back. A separate test reads that file and checks that it is a
 * compiled help container listing the pages.
 */
#include "CorbelinHostFixture.h"

#include "afxwin.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
using Kind = DesktopEvent::Kind;

// The folder of the add-in's library, as the system resolves it.
std::string LibraryFolder()
{
    // realpath resolves relative parts and links; on failure the path is empty. find_last_of then
    // gives npos, and substr(0, npos) leaves an empty folder.
    char* real = realpath(CORBELIN_LIBRARY, nullptr);
    std::string path = real != nullptr ? real : "";
    std::free(real);
    return path.substr(0, path.find_last_of('/'));
}

class HelpCommandsTest : public CorbelinHostFixture
{
protected:
    void SetUp() override
    {
        CorbelinHostFixture::SetUp();
        // getcwd with a null buffer and size 0 allocates the string, which is freed with free once
        // copied.
        char* directory = getcwd(nullptr, 0);
        m_directory = directory;
        std::free(directory);
    }
    // Restoring the directory keeps one test's chdir("/") from reaching the tests after it.
    void TearDown() override { ASSERT_EQ(chdir(m_directory.c_str()), 0); }

    RecordingDesktop desktop;
    DesktopScope scope{desktop};

private:
    std::string m_directory;
};

TEST_F(HelpCommandsTest, HelpOpensTheHelpFileBesideTheLibraryFromAnyDirectory)
{
    ASSERT_EQ(chdir("/"), 0);
    // The callback text carries a hint after the comma, yet the Help command still runs.
    host.RunCallback(L"Corbelin@Corbelin_Help, Display the help file");
    const auto opened = desktop.EventsOf(Kind::OpenDocument);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, CString((LibraryFolder() + "/Corbelin.chm").c_str()));
    EXPECT_TRUE(desktop.EventsOf(Kind::MessageBox).empty());
    EXPECT_EQ(host.CallCount("HostApp::GetRevision"), 1) << "the caption is built first";
}

TEST_F(HelpCommandsTest, HelpThatCannotOpenShowsAWarningTitledWithTheCaption)
{
    host.SetRevision(L"16.2.0");
    // The next open returns this shell error code, which makes Help fall back to the warning box.
    desktop.QueueOpenResult(SE_ERR_NOASSOC);
    host.RunCallback(L"Corbelin@Corbelin_Help");
    const auto boxes = desktop.EventsOf(Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, L"Corbelin for SolidWorks 2008 version 1.0");
    EXPECT_EQ(boxes[0].text, L"Error displaying Corbelin for SolidWorks help file.");
    EXPECT_EQ(boxes[0].type, MB_ICONWARNING);
}

TEST_F(HelpCommandsTest, AboutShowsTheAboutBoxWithTheCaption)
{
    host.SetRevision(L"13.0");
    host.RunCallback(L"Corbelin@Corbelin_About");
    const auto about = desktop.EventsOf(Kind::About);
    ASSERT_EQ(about.size(), 1u);
    EXPECT_EQ(about[0].caption, L"Corbelin for SolidWorks 2005 version 1.0");
}

TEST_F(HelpCommandsTest, CommandsAfterTheHostsEndDoNothing)
{
    ASSERT_EQ(host.FireDestroy(), S_OK);
    // After the destroy event, neither command may add a host call or a desktop event.
    const int calls = int(host.Calls().size());
    host.RunCallback(L"Corbelin@Corbelin_Help");
    host.RunCallback(L"Corbelin@Corbelin_About");
    EXPECT_TRUE(desktop.Events().empty());
    EXPECT_EQ(int(host.Calls().size()), calls);
}

// Reads four bytes at offset as a little-endian number; bytes 03 00 00 00 give 3. at() would throw
// past the end, but the size check in the test guards offsets 4 and 8.
std::uint32_t Word(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t(std::uint8_t(bytes.at(offset + i))) << (8 * i);
    return value;
}

// The compiled help file: an ITSF container (version 3, its 0x60-byte header) whose directory
// lists the pages.
TEST(HelpFile, IsACompiledHelpFileOfThePages)
{
    // Reads the whole file in 4096-byte chunks until fread returns 0.
    std::FILE* file = std::fopen((LibraryFolder() + "/Corbelin.chm").c_str(), "rb");
    ASSERT_NE(file, nullptr) << "Corbelin.chm lies beside the library";
    std::string bytes;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, read);
    std::fclose(file);
    ASSERT_GT(bytes.size(), 0x60u);
    EXPECT_EQ(bytes.substr(0, 4), "ITSF");
    EXPECT_EQ(Word(bytes, 4), 3u);
    EXPECT_EQ(Word(bytes, 8), 0x60u);
    EXPECT_NE(bytes.find("ITSP"), std::string::npos) << "the directory header";
    // Page names are searched as raw bytes anywhere in the file, not through the directory
    // structure.
    for (const char* page :
         {"/index.html", "/ImportOptions.html", "/Units.html", "/ScanFiles.html", "/#SYSTEM"})
        EXPECT_NE(bytes.find(page), std::string::npos) << page;
}
} // namespace
