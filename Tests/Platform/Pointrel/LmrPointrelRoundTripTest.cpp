/*
 * Checks the .pix writers against the reader. Each kind is written from awkward values, read back
 * and compared bit for bit, and grids and meshes are written again from what was read to show that
 * the same bytes result. Later tests pin the writers' exact layout against the Header and Section
 * builders, and check the last error that LmrPointrel::GetError reports.
 */
#include "PixTestFiles.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace
{
using namespace PixTest;

template <class T> bool SameBits(const T* a, const T* b, int count)
{
    // An empty ON_SimpleArray can hand out a null Array(), and memcmp must not receive a null
    // pointer even with a zero size.
    return count == 0 || std::memcmp(a, b, std::size_t(count) * sizeof(T)) == 0;
}

bool SameBits(double a, double b)
{
    // Comparing bytes rather than values keeps -0.0 apart from 0.0.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class LmrPointrelRoundTrip : public ::testing::Test
{
protected:
    ScratchFolder folder;
};

// Values whose bits a careless conversion would change.
const double Awkward[] = {-0.0, 4.9e-324, DBL_MAX, -DBL_MAX, 1.0 / 3.0, 1e-300, 123456.789};
const float AwkwardHeights[] = {-0.0f, 1.4e-45f, FLT_MAX, -FLT_MAX, 1.0f / 3.0f, 0.1f};

TEST_F(LmrPointrelRoundTrip, PointGridComesBackBitForBitAndRewritesTheSameBytes)
{
    ON_3dPointArray points;
    for (int i = 0; i < 12; ++i)
        points.Append(ON_3dPoint(Awkward[i % 7], Awkward[(i + 3) % 7], -Awkward[(i + 5) % 7]));
    const std::string path = folder.Path("grid.pix");
    ASSERT_TRUE(LmrPointrel::WritePIXPointGrid(CString(path.c_str()), 3, 4, points));
    EXPECT_EQ(LmrPointrel::GetError(), L"");

    const Scan scan = Read(path);
    ASSERT_TRUE(scan.result) << scan.error;
    EXPECT_EQ(scan.kind, 1);
    EXPECT_EQ(scan.rows, 3);
    EXPECT_EQ(scan.columns, 4);
    EXPECT_EQ(scan.meshes.Count(), 0);
    ASSERT_EQ(scan.points.Count(), 12);
    EXPECT_TRUE(SameBits(scan.points.Array(), points.Array(), 12));

    const std::string again = folder.Path("again.pix");
    ASSERT_TRUE(LmrPointrel::WritePIXPointGrid(CString(again.c_str()), 3, 4, scan.points));
    // Rewriting the points as read gives the same file, so reading loses no bits.
    EXPECT_EQ(Contents(again), Contents(path));
}

TEST_F(LmrPointrelRoundTrip, HeightFieldBecomesItsLatticePointsExactly)
{
    LmrPixHeightField field;
    field.rows = 3;
    field.columns = 2;
    field.originX = -12.5;
    field.originY = 0.1;
    field.pitchX = 0.3;
    field.pitchY = -1.0 / 7.0;
    for (const float height : AwkwardHeights)
        field.heights.Append(height);
    const std::string path = folder.Path("relief.pix");
    ASSERT_TRUE(LmrPointrel::WritePIXHeightField(CString(path.c_str()), field));

    const Scan scan = Read(path);
    ASSERT_TRUE(scan.result) << scan.error;
    EXPECT_EQ(scan.kind, 2);
    EXPECT_EQ(scan.rows, 3);
    EXPECT_EQ(scan.columns, 2);
    ASSERT_EQ(scan.points.Count(), 6);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
        {
            // Points come back row by row, so row 1, column 0 is index 2.
            const ON_3dPoint& p = scan.points[row * 2 + column];
            // Bit-for-bit equality needs the reader to compute origin plus column times pitch in
            // double exactly as written here. For example, row 2, column 1 has x = -12.5 + 0.3 and
            // y = 0.1 + 2 × (-1/7).
            EXPECT_TRUE(SameBits(p.x, -12.5 + column * 0.3));
            EXPECT_TRUE(SameBits(p.y, 0.1 + row * (-1.0 / 7.0)));
            // Each float height is widened to double, which keeps its value, so -0.0f and the
            // smallest subnormal survive.
            EXPECT_TRUE(SameBits(p.z, double(AwkwardHeights[row * 2 + column])));
        }
}

TEST_F(LmrPointrelRoundTrip, MeshesKeepTheirVerticesFacesAndOrder)
{
    ON_ClassArray<ON_Mesh> meshes;
    ON_Mesh& mixed = meshes.AppendNew();
    for (int i = 0; i < 6; ++i)
        mixed.m_V.Append(ON_3fPoint(AwkwardHeights[i], AwkwardHeights[5 - i], float(i)));
    // A face whose last two indices are equal is a triangle in openNURBS, so mixed holds two
    // triangles and one quad.
    mixed.m_F.Append(ON_MeshFace{{0, 1, 2, 2}});
    mixed.m_F.Append(ON_MeshFace{{2, 3, 4, 5}});
    mixed.m_F.Append(ON_MeshFace{{5, 4, 0, 0}});
    meshes.AppendNew(); // an empty mesh is kept as one
    ON_Mesh& lone = meshes.AppendNew();
    lone.m_V.Append(ON_3fPoint(1, 2, 3));
    const std::string path = folder.Path("meshes.pix");
    ASSERT_TRUE(LmrPointrel::WritePIXMeshes(CString(path.c_str()), meshes))
        << LmrPointrel::GetError().GetString();

    const Scan scan = Read(path);
    ASSERT_TRUE(scan.result) << scan.error;
    EXPECT_EQ(scan.kind, 3);
    EXPECT_EQ(scan.rows, 0);
    EXPECT_EQ(scan.columns, 0);
    EXPECT_EQ(scan.points.Count(), 0);
    ASSERT_EQ(scan.meshes.Count(), 3);
    for (int m = 0; m < 3; ++m)
    {
        SCOPED_TRACE(m);
        ASSERT_EQ(scan.meshes[m].m_V.Count(), meshes[m].m_V.Count());
        ASSERT_EQ(scan.meshes[m].m_F.Count(), meshes[m].m_F.Count());
        // Faces are compared by their raw bytes, four int indices each.
        EXPECT_TRUE(
            SameBits(scan.meshes[m].m_V.Array(), meshes[m].m_V.Array(), meshes[m].m_V.Count()));
        EXPECT_TRUE(
            SameBits(scan.meshes[m].m_F.Array(), meshes[m].m_F.Array(), meshes[m].m_F.Count()));
    }

    const std::string again = folder.Path("again.pix");
    ASSERT_TRUE(LmrPointrel::WritePIXMeshes(CString(again.c_str()), scan.meshes));
    EXPECT_EQ(Contents(again), Contents(path));
}

// The writer's bytes are the ones the format lays down, on every width.
TEST_F(LmrPointrelRoundTrip, WriterLaysOutTheDocumentedBytes)
{
    ON_3dPointArray points;
    points.Append(ON_3dPoint(1, 2, 3));
    points.Append(ON_3dPoint(-4, 5.5, 0));
    const std::string grid = folder.Path("grid.pix");
    ASSERT_TRUE(LmrPointrel::WritePIXPointGrid(CString(grid.c_str()), 1, 2, points));
    // The expected bytes come from the same Header and Section builders as the damaged-file tests,
    // so the writer and the tests agree on one layout.
    Bytes expected = Header(1);
    Section(expected, "GRID", Values<std::int32_t>({1, 2}));
    Section(expected, "PNTS", Values<double>({1, 2, 3, -4, 5.5, 0}));
    EXPECT_EQ(Contents(grid), expected);

    LmrPixHeightField field;
    field.rows = 1;
    field.columns = 1;
    field.originX = 2;
    field.originY = 3;
    field.pitchX = 0.5;
    field.pitchY = 0.25;
    field.heights.Append(7.0f);
    const std::string relief = folder.Path("relief.pix");
    ASSERT_TRUE(LmrPointrel::WritePIXHeightField(CString(relief.c_str()), field));
    expected = Header(2);
    Bytes lattice = Values<std::int32_t>({1, 1});
    for (const double value : {2.0, 3.0, 0.5, 0.25})
        Put(lattice, value);
    Section(expected, "HFLD", lattice);
    Section(expected, "HGTS", Values<float>({7.0f}));
    EXPECT_EQ(Contents(relief), expected);

    ON_ClassArray<ON_Mesh> meshes;
    meshes.AppendNew().m_V.Append(ON_3fPoint(1, 2, 3));
    meshes[0].m_V.Append(ON_3fPoint(4, 5, 6));
    meshes[0].m_V.Append(ON_3fPoint(7, 8, 9));
    meshes[0].m_F.Append(ON_MeshFace{{0, 1, 2, 2}});
    const std::string mesh = folder.Path("mesh.pix");
    ASSERT_TRUE(LmrPointrel::WritePIXMeshes(CString(mesh.c_str()), meshes));
    expected = Header(3);
    Section(expected, "MSHS", Values<std::int32_t>({1}));
    Section(expected, "VRTS", Values<float>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    Section(expected, "FACS", Values<std::int32_t>({0, 1, 2, 2}));
    EXPECT_EQ(Contents(mesh), expected);
}

TEST_F(LmrPointrelRoundTrip, ASuccessfulReadClearsTheLastError)
{
    // A failed read leaves an error that LmrPointrel::GetError still reports afterwards.
    EXPECT_FALSE(Read(folder.Path("missing.pix")).result);
    EXPECT_NE(LmrPointrel::GetError(), L"");
    ON_3dPointArray point;
    point.Append(ON_3dPoint(0, 0, 0));
    const std::string path = folder.Path("one.pix");
    ASSERT_TRUE(LmrPointrel::WritePIXPointGrid(CString(path.c_str()), 1, 1, point));
    EXPECT_TRUE(Read(path).result);
    // The write and the read between both succeed; the check shows only that after them the error
    // is empty.
    EXPECT_EQ(LmrPointrel::GetError(), L"");
}
} // namespace
