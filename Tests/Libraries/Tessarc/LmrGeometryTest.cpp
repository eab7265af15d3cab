/*
 * Tests LmrGeometry::Scale, which moves each point of a geometry to the base plus its offset from
 * the base, scaled per axis. A recording one-point geometry counts the transforms Scale applies:
 * one when the base is the origin and three otherwise. A mesh confirms that all its vertices move.
 */
#include "TessarcTestSupport.h"

#include <vector>

namespace
{

using TessarcTest::operator<<;

// A geometry of one point that keeps every transform it is given.
class RecordingGeometry : public ON_Geometry
{
public:
    explicit RecordingGeometry(const ON_3dPoint& point) : m_point(point) {}

    ON_BOOL32 IsValid(ON_TextLog* = nullptr) const override { return true; }
    int Dimension() const override { return 3; }
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 = false) const override
    {
        for (int i = 0; i < 3; ++i)
        {
            boxmin[i] = boxmax[i] = m_point[i];
        }
        return true;
    }
    // Keeps each transform in order and applies it, so a test sees both the count and the final
    // position.
    ON_BOOL32 Transform(const ON_Xform& xform) override
    {
        m_transforms.push_back(xform);
        m_point = xform * m_point;
        return true;
    }

    ON_3dPoint m_point;
    std::vector<ON_Xform> m_transforms;
};

struct ScaleCase
{
    const char* name;
    ON_3dPoint point;
    ON_3dVector factors;
    ON_3dPoint base;
    ON_3dPoint expected;
    std::size_t transforms;
};

class LmrGeometryScale : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(LmrGeometryScale, MovesEveryPointToBasePlusScaledOffset)
{
    const ScaleCase& c = GetParam();
    RecordingGeometry geometry(c.point);
    LmrGeometry::Scale(geometry, c.factors, c.base);
    EXPECT_EQ(geometry.m_point.x, c.expected.x);
    EXPECT_EQ(geometry.m_point.y, c.expected.y);
    EXPECT_EQ(geometry.m_point.z, c.expected.z);
    EXPECT_EQ(geometry.m_transforms.size(), c.transforms);
}

// PerAxis: (3, -1, 5) minus base (1, 1, 1) is (2, -2, 4); scaled by (2, 0.5, -1) that becomes (4,
// -1, -4), and adding the base back gives (5, 0, -3). Negative zero compares equal to zero, so it
// counts as the origin.
INSTANTIATE_TEST_SUITE_P(
    Cases, LmrGeometryScale,
    ::testing::Values(ScaleCase{"AboutABase", {2, 2, 2}, {2, 2, 2}, {1, 1, 1}, {3, 3, 3}, 3},
                      // A base at the origin scales alone, with no translation.
                      ScaleCase{"AboutTheOrigin", {2, 2, 2}, {2, 2, 2}, {0, 0, 0}, {4, 4, 4}, 1},
                      ScaleCase{
                          "AboutNegativeZero", {2, 2, 2}, {2, 2, 2}, {-0.0, 0, 0}, {4, 4, 4}, 1},
                      ScaleCase{"PerAxis", {3, -1, 5}, {2, 0.5, -1}, {1, 1, 1}, {5, 0, -3}, 3},
                      ScaleCase{"BaseInOneAxis", {4, 4, 4}, {0.25, 1, 1}, {0, 0, 2}, {1, 4, 4}, 3},
                      ScaleCase{"Flatten", {1, 2, 3}, {1, 1, 0}, {0, 0, 0}, {1, 2, 0}, 1}),
    CaseName());

TEST(LmrGeometry, ScaleOfAMeshMovesEveryVertex)
{
    ON_Mesh mesh;
    mesh.SetVertex(0, ON_3dPoint(1, 1, 1));
    mesh.SetVertex(1, ON_3dPoint(3, 1, 1));
    mesh.SetVertex(2, ON_3dPoint(1, 5, 2));
    mesh.SetTriangle(0, 0, 1, 2);
    // Vertex (1, 5, 2) is offset (0, 4, 1) from the base, scaled to (0, 2, 3) and moved back to
    // (1, 3, 4); the vertex at the base stays put.
    LmrGeometry::Scale(mesh, ON_3dVector(2, 0.5, 3), ON_3dPoint(1, 1, 1));
    EXPECT_EQ(ON_3dPoint(mesh.m_V[0]), ON_3dPoint(1, 1, 1));
    EXPECT_EQ(ON_3dPoint(mesh.m_V[1]), ON_3dPoint(5, 1, 1));
    EXPECT_EQ(ON_3dPoint(mesh.m_V[2]), ON_3dPoint(1, 3, 4));
}

} // namespace
