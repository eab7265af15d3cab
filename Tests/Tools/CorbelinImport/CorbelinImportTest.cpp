/*
 * Runs the import tool end to end through ImportCommandRun, each test in a fresh temporary folder.
 * Checks the JSON report and the OBJ parts the tool writes there, including options remembered
 * between runs, errors from a damaged scan, a file holding only a header, progress output and
 * usage errors.
 */
#include "ImportCommandRun.h"

#include "LmrPointrel.h"
#include "TextEncoding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Lines of the OBJ text that start with the element's letter and a space.
int CountElements(const std::string& obj, char element)
{
    // Walks the text line by line; each pass starts at the character after the previous newline.
    int count = 0;
    const std::string start = std::string(1, element) + " ";
    for (std::size_t line = 0; line < obj.size(); line = obj.find('\n', line) + 1)
    {
        // Matches only at the start of a line, with a space after the letter, e.g. "f ".
        if (obj.compare(line, start.size(), start) == 0)
            ++count;
        // Needed because, after the last newline, find returns npos, and npos + 1 wraps to 0,
        // which would restart the loop at the beginning.
        if (obj.find('\n', line) == std::string::npos)
            break;
    }
    return count;
}

class CorbelinImportTest : public ::testing::Test
{
protected:
    // A fresh run per test, so each gets its own folder and its own registry.
    ImportCommandRun run;
};

TEST_F(CorbelinImportTest, ReliefAsSolidWithThicknessAndFlatBottomIsOneClosedBody)
{
    const ImportCommandResult result =
        run.Run({SampleScan("relief-4.pix"), "--as", "solid", "--units", "mm", "--solidify", "2",
                 "--flat-bottom", "--no-progress", "--out", "relief"});
    ASSERT_EQ(result.status, 0) << result.errors;
    const nlohmann::json report = run.ReadJson("relief.json");
    ASSERT_THAT(report["documents"], SizeIs(1));
    const nlohmann::json& document = report["documents"][0];
    // mm is unit code 0, matching the codes the command-line tests check.
    EXPECT_EQ(document["lengthUnit"], 0);
    ASSERT_THAT(document["bodies"], SizeIs(1));
    const nlohmann::json& body = document["bodies"][0];
    EXPECT_EQ(body["closed"], true);
    EXPECT_EQ(body["knits"], 1);
    // The relief is one bspline surface closed by five planes; together these give one closed
    // body.
    ASSERT_THAT(body["surfaces"], SizeIs(6));
    EXPECT_EQ(body["surfaces"][0]["kind"], "bspline");
    for (int face = 1; face < 6; ++face)
        EXPECT_EQ(body["surfaces"][face]["kind"], "plane") << face;
    EXPECT_THAT(report["unreleasedReferences"], SizeIs(0));
    const std::string obj = run.Read("relief-part1.obj");
    EXPECT_THAT(obj, HasSubstr("millimetres"));
    EXPECT_GT(CountElements(obj, 'f'), 5);
    // Only one part is written.
    EXPECT_FALSE(std::filesystem::exists(run.Folder() + "/relief-part2.obj"));
}

TEST_F(CorbelinImportTest, MeshesWithMultibodyMakeOnePartOfOneBodyPerMesh)
{
    const ImportCommandResult result =
        run.Run({SampleScan("meshes-1.pix"), "--as", "solid", "--multibody", "--out", "meshes"});
    ASSERT_EQ(result.status, 0) << result.errors;
    const nlohmann::json report = run.ReadJson("meshes.json");
    ASSERT_THAT(report["documents"], SizeIs(1));
    const nlohmann::json& bodies = report["documents"][0]["bodies"];
    ASSERT_THAT(bodies, SizeIs(2));
    // The box of six quads is closed; the patch of two triangles is not.
    EXPECT_THAT(bodies[0]["facets"], SizeIs(6));
    EXPECT_EQ(bodies[0]["closed"], true);
    EXPECT_THAT(bodies[1]["facets"], SizeIs(2));
    EXPECT_EQ(bodies[1]["closed"], false);
    // With --multibody both meshes go into one part: 6 + 2 = 8 faces.
    EXPECT_EQ(CountElements(run.Read("meshes-part1.obj"), 'f'), 8);
}

TEST_F(CorbelinImportTest, MeshesAsSketchGiveOneLinePerEdge)
{
    const ImportCommandResult result =
        run.Run({SampleScan("meshes-1.pix"), "--as", "sketch", "--no-multibody", "--out", "edges"});
    ASSERT_EQ(result.status, 0) << result.errors;
    const nlohmann::json report = run.ReadJson("edges.json");
    // Without --multibody each mesh becomes its own document and part.
    ASSERT_THAT(report["documents"], SizeIs(2));
    // A box of six quads has 12 edges; two triangles sharing one edge have 5.
    EXPECT_THAT(report["documents"][0]["sketch"], SizeIs(12));
    EXPECT_THAT(report["documents"][1]["sketch"], SizeIs(5));
    EXPECT_EQ(CountElements(run.Read("edges-part1.obj"), 'l'), 12);
    EXPECT_EQ(CountElements(run.Read("edges-part2.obj"), 'l'), 5);
}

TEST_F(CorbelinImportTest, OptionsNotGivenKeepTheLastImportsChoices)
{
    // The first run stores sketch, cm and multibody in the run's own registry, and the second run
    // gives no such options.
    ASSERT_EQ(
        run.Run({SampleScan("meshes-1.pix"), "--as", "sketch", "--units", "cm", "--multibody"})
            .status,
        0);
    const ImportCommandResult result = run.Run({SampleScan("meshes-1.pix"), "--out", "again"});
    ASSERT_EQ(result.status, 0) << result.errors;
    const nlohmann::json report = run.ReadJson("again.json");
    ASSERT_THAT(report["documents"], SizeIs(1));
    // cm is unit code 1, and one multibody sketch holds 12 + 5 = 17 lines.
    EXPECT_EQ(report["documents"][0]["lengthUnit"], 1);
    EXPECT_THAT(report["documents"][0]["sketch"], SizeIs(17));
}

TEST_F(CorbelinImportTest, DamagedScanGivesPointrelsMessageAndNoPart)
{
    const std::string damaged = run.Folder() + "/damaged.pix";
    std::filesystem::copy_file(SampleScan("relief-4.pix"), damaged);
    {
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        // One byte in the middle of a copy of a good scan is overwritten.
        file.seekp(std::streamoff(std::filesystem::file_size(damaged) / 2));
        file.put('\x5a');
    }
    int kind = 0, rows = 0, columns = 0;
    ON_3dPointArray points;
    ON_ClassArray<ON_Mesh> meshes;
    // Reading the damaged file directly gives the library's own error message; 0 means the read
    // failed.
    ASSERT_EQ(
        LmrPointrel::ReadPIXFile(CString(damaged.c_str()), kind, rows, columns, points, meshes), 0);
    const CString message = LmrPointrel::GetError();

    const ImportCommandResult result =
        run.Run({damaged, "--as", "solid", "--revision", "16.2.0", "--out", "damaged"});
    EXPECT_NE(result.status, 0);
    // The tool's errors must hold that same message in UTF-8.
    EXPECT_THAT(result.errors, HasSubstr(Utf8FromWide(message, std::size_t(message.GetLength()))));
    EXPECT_THAT(result.errors, HasSubstr("Corbelin for SolidWorks 2008 version 1.0"));
    // A report is still written, with no documents.
    EXPECT_THAT(run.ReadJson("damaged.json")["documents"], SizeIs(0));
    EXPECT_FALSE(std::filesystem::exists(run.Folder() + "/damaged-part1.obj"));
}

TEST_F(CorbelinImportTest, LaterKindMakesNoPartAndSucceeds)
{
    const std::string later = run.Folder() + "/later.pix";
    // A file holding only this header; the tool is expected to succeed quietly and write no part.
    const char header[] = {'P', 'I', 'X', 'S', 'C', 'A', 'N', 0x1A, 1, 0, 0, 0, 4, 0, 0, 0};
    std::ofstream(later, std::ios::binary).write(header, sizeof header);

    const ImportCommandResult result = run.Run({later, "--as", "solid", "--out", "later"});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_THAT(run.ReadJson("later.json")["documents"], SizeIs(0));
    EXPECT_FALSE(std::filesystem::exists(run.Folder() + "/later-part1.obj"));
}

TEST_F(CorbelinImportTest, ProgressBarsGoToStandardError)
{
    const ImportCommandResult result =
        run.Run({SampleScan("meshes-1.pix"), "--as", "solid", "--multibody", "--progress"});
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.errors, HasSubstr("Creating solid"));
}

TEST_F(CorbelinImportTest, UsageErrorsHaveTheirOwnStatus)
{
    // No arguments, an unknown option and an unknown unit must each give status 2 with a message.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{},
          {"--bogus", SampleScan("relief-4.pix")},
          {SampleScan("relief-4.pix"), "--units", "yards"}})
    {
        const ImportCommandResult result = run.Run(arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_FALSE(result.errors.empty());
    }
}
} // namespace
