/*
 * Checks ParseImportCommandLine. Options given are stored in the ImportCommandLine, and options
 * not given stay unset. The result is std::nullopt when the import should go on, or the exit
 * status otherwise: UsageStatus for bad input and 0 for help.
 */
#include "ImportCommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::optional<int> Parse(std::vector<const char*> arguments, ImportCommandLine& commandLine)
{
    // The program name is put first, as in argv[0].
    arguments.insert(arguments.begin(), "corbelin-import");
    return ParseImportCommandLine(int(arguments.size()), arguments.data(), commandLine);
}

TEST(ImportCommandLine, OptionsNotGivenStayUnset)
{
    ImportCommandLine commandLine;
    ASSERT_EQ(Parse({"scan.pix"}, commandLine), std::nullopt);
    EXPECT_EQ(commandLine.scan, "scan.pix");
    // No dialog option was given, so the parsed line sets nothing in the dialog.
    EXPECT_FALSE(commandLine.SetsDialog());
    EXPECT_TRUE(commandLine.outPrefix.empty());
}

TEST(ImportCommandLine, EveryOptionSetsItsControl)
{
    ImportCommandLine commandLine;
    ASSERT_EQ(Parse({"--as", "sketch", "--units", "ft", "--solidify", "2.5", "--no-flat-bottom",
                     "--multibody", "--no-progress", "--revision", "16.2.0", "--out", "result",
                     "scan.pix"},
                    commandLine),
              std::nullopt);
    // sketch is code 1 and ft is code 4.
    EXPECT_EQ(commandLine.importAs, 1);
    EXPECT_EQ(commandLine.units, 4);
    EXPECT_EQ(commandLine.solidify, true);
    EXPECT_EQ(commandLine.thickness, 2.5);
    EXPECT_EQ(commandLine.flatBottom, false);
    EXPECT_EQ(commandLine.multiBody, true);
    EXPECT_EQ(commandLine.progress, false);
    EXPECT_EQ(commandLine.revision, "16.2.0");
    EXPECT_EQ(commandLine.outPrefix, "result");
    EXPECT_TRUE(commandLine.SetsDialog());
}

TEST(ImportCommandLine, UnitsMapToTheirCodes)
{
    const std::pair<const char*, int> cases[] = {
        {"mm", 0}, {"cm", 1}, {"m", 2}, {"in", 3}, {"ft", 4}};
    for (const auto& [name, code] : cases)
    {
        ImportCommandLine commandLine;
        ASSERT_EQ(Parse({"--units", name, "scan.pix"}, commandLine), std::nullopt) << name;
        EXPECT_EQ(commandLine.units, code) << name;
    }
}

TEST(ImportCommandLine, NoSolidifyKeepsTheThickness)
{
    ImportCommandLine commandLine;
    // --no-solidify leaves the thickness unset, and solid is code 0.
    ASSERT_EQ(Parse({"--no-solidify", "--as", "solid", "scan.pix"}, commandLine), std::nullopt);
    EXPECT_EQ(commandLine.solidify, false);
    EXPECT_EQ(commandLine.thickness, std::nullopt);
    EXPECT_EQ(commandLine.importAs, 0);
}

TEST(ImportCommandLine, UsageErrorsGiveTheUsageStatus)
{
    // Besides bad values, solidify given both ways and two scan files are errors.
    const std::vector<std::vector<const char*>> cases = {
        {},
        {"--bogus", "scan.pix"},
        {"--as", "cloud", "scan.pix"},
        {"--units", "yd", "scan.pix"},
        {"--solidify", "thick", "scan.pix"},
        {"--solidify", "2", "--no-solidify", "scan.pix"},
        {"scan.pix", "second.pix"},
    };
    // Output is captured so the messages do not clutter the test log; stdout is thrown away and
    // stderr must hold a message.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    for (const auto& arguments : cases)
    {
        ImportCommandLine commandLine;
        // The argument count shows which case failed.
        EXPECT_EQ(Parse(arguments, commandLine), UsageStatus) << arguments.size();
    }
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

TEST(ImportCommandLine, HelpSucceeds)
{
    ImportCommandLine commandLine;
    testing::internal::CaptureStdout();
    // Help returns 0 and its text names --solidify.
    EXPECT_EQ(Parse({"--help"}, commandLine), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("--solidify"), std::string::npos);
}
} // namespace
