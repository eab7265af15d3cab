/*
 * Checks that the scan writers refuse bad input without touching the target file, name the
 * system's reason when a folder is missing, and replace an existing file completely. Each row of
 * the refused-write table pairs one writer call with the reason its message must end with. The
 * parameterised test puts an old file in place, runs the call, then compares the message, the
 * file's bytes and the number of entries in the folder. Points, Field and Triangle build small
 * inputs whose last element can be set to a bad value, so the reason can name that element's
 * index.
 */
#include "PixTestFiles.h"

#include <functional>
#include <limits>

namespace
{
using namespace PixTest;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Point i is (i, 2i, 0), except that the last point takes last as its z; Points(4, NaN) therefore
// puts the NaN in point 3, the index the reason names.
ON_3dPointArray Points(int count, double last = 0.0)
{
    ON_3dPointArray points;
    for (int i = 0; i < count; ++i)
        points.Append(ON_3dPoint(i, 2 * i, i == count - 1 ? last : 0.0));
    return points;
}

// Heights run 0, 1, 2 … with the last one replaced by last; Field(1, 2, 2, 1.0, NaN) gives {0,
// NaN}, so height 1 is the bad one.
LmrPixHeightField Field(int rows, int columns, int heights, double pitch_x = 1.0, float last = 0.0f)
{
    LmrPixHeightField field;
    field.rows = rows;
    field.columns = columns;
    field.pitchX = pitch_x;
    for (int i = 0; i < heights; ++i)
        field.heights.Append(i == heights - 1 ? last : float(i));
    return field;
}

// One face over three vertices, with its last index repeated, the OpenNURBS form of a triangle;
// corner 3 names a vertex past the three, and x sets vertex 1's x coordinate.
ON_ClassArray<ON_Mesh> Triangle(int corner, float x = 1.0f)
{
    ON_ClassArray<ON_Mesh> meshes;
    ON_Mesh& mesh = meshes.AppendNew();
    mesh.m_V.Append(ON_3fPoint(0, 0, 0));
    mesh.m_V.Append(ON_3fPoint(x, 0, 0));
    mesh.m_V.Append(ON_3fPoint(0, 1, 0));
    mesh.m_F.Append(ON_MeshFace{{0, 1, corner, corner}});
    return meshes;
}

struct RefusedWrite
{
    const char* name;
    std::function<int(const CString&)> write;
    const char* why;
};

// 65536 × 65536 is 4294967296 points, past INT_MAX, and a pitch of 1e308 across three columns
// spans 2e308, past the largest finite double.
const RefusedWrite RefusedWrites[] = {
    {"grid without rows",
     [](const CString& path) { return LmrPointrel::WritePIXPointGrid(path, 0, 3, Points(0)); },
     "a grid needs at least one row and one column, not 0 × 3"},
    {"grid with negative columns",
     [](const CString& path) { return LmrPointrel::WritePIXPointGrid(path, 2, -1, Points(2)); },
     "a grid needs at least one row and one column, not 2 × -1"},
    {"grid short of points",
     [](const CString& path) { return LmrPointrel::WritePIXPointGrid(path, 2, 3, Points(5)); },
     "a grid of 2 × 3 needs 6 points, not 5"},
    {"grid whose size overflows an int",
     [](const CString& path)
     { return LmrPointrel::WritePIXPointGrid(path, 65536, 65536, Points(1)); },
     "a grid of 65536 × 65536 needs 4294967296 points, not 1"},
    {"grid with a NaN",
     [](const CString& path) { return LmrPointrel::WritePIXPointGrid(path, 2, 2, Points(4, NaN)); },
     "point 3 has a coordinate that is not finite"},
    {"height field short of heights",
     [](const CString& path) { return LmrPointrel::WritePIXHeightField(path, Field(2, 2, 3)); },
     "a grid of 2 × 2 needs 4 heights, not 3"},
    {"height field with a NaN",
     [](const CString& path)
     { return LmrPointrel::WritePIXHeightField(path, Field(1, 2, 2, 1.0, std::nanf(""))); },
     "height 1 is not finite"},
    {"height field beyond the finite numbers",
     [](const CString& path)
     { return LmrPointrel::WritePIXHeightField(path, Field(1, 3, 3, 1e308)); },
     "the origin and pitch place points beyond the finite numbers"},
    {"no meshes",
     [](const CString& path)
     { return LmrPointrel::WritePIXMeshes(path, ON_ClassArray<ON_Mesh>()); },
     "there is no mesh to write"},
    {"a face past the vertices",
     [](const CString& path) { return LmrPointrel::WritePIXMeshes(path, Triangle(3)); },
     "face 0 of mesh 0 names vertex 3, which the mesh does not have"},
    {"an infinite vertex",
     [](const CString& path) {
         return LmrPointrel::WritePIXMeshes(path,
                                            Triangle(2, std::numeric_limits<float>::infinity()));
     },
     "mesh 0's vertex 1 has a coordinate that is not finite"},
};

class LmrPointrelRefusedWrite : public ::testing::TestWithParam<RefusedWrite>
{
protected:
    ScratchFolder folder;
};

// A refused write says why and leaves the file that was there as it was.
TEST_P(LmrPointrelRefusedWrite, SaysWhyAndKeepsTheFileThatWasThere)
{
    // The old three bytes are here so the test can see them survive the refused write.
    const std::string path = folder.Write("scan.pix", {'o', 'l', 'd'});
    EXPECT_FALSE(GetParam().write(CString(path.c_str())));
    EXPECT_EQ(std::wstring(LmrPointrel::GetError().GetString()),
              Wide("The scan file " + path + " was not written: " + GetParam().why + "."));
    EXPECT_EQ(Contents(path), Bytes({'o', 'l', 'd'}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("")),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

// CaseName keeps letters and digits and turns the rest into underscores, since GoogleTest names
// allow nothing else.
INSTANTIATE_TEST_SUITE_P(Table, LmrPointrelRefusedWrite, ::testing::ValuesIn(RefusedWrites),
                         CaseName<RefusedWrite>);

TEST(LmrPointrelWriter, AFolderThatDoesNotExistIsNamedWithTheReason)
{
    ScratchFolder folder;
    // No folder on this path exists, so the message carries the system's own reason and says
    // "cannot be written" rather than "was not written".
    const std::string path = folder.Path("no/such/folder/scan.pix");
    EXPECT_FALSE(LmrPointrel::WritePIXPointGrid(CString(path.c_str()), 1, 1, Points(1)));
    EXPECT_EQ(std::wstring(LmrPointrel::GetError().GetString()),
              Wide("The scan file " + path + " cannot be written: No such file or directory."));
}

TEST(LmrPointrelWriter, ReplacesAnExistingFileWhole)
{
    ScratchFolder folder;
    // 5000 bytes is longer than the new file, so any old byte left past the new end would show up
    // in the comparison.
    const std::string path = folder.Write("scan.pix", Bytes(5000, 'x'));
    ASSERT_TRUE(LmrPointrel::WritePIXPointGrid(CString(path.c_str()), 1, 1, Points(1)));
    // A header of kind 1, then GRID with rows and columns as 32-bit integers and PNTS with the
    // single point (0, 0, 0) as doubles, each section closed by the reference checksum.
    Bytes expected = Header(1);
    Section(expected, "GRID", Values<std::int32_t>({1, 1}));
    Section(expected, "PNTS", Values<double>({0, 0, 0}));
    EXPECT_EQ(Contents(path), expected);
}
} // namespace
