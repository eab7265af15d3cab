/*
 * Tests LmrBoundingBox on single boxes and on unions of meshes. Length, Breadth and Height are the
 * x, y and z extents, computed straight from the corners even for an empty box. MinOfLengthBreadth
 * returns the larger of the first two, as the cases show. GetBoundingBox unions the boxes of the
 * meshes that have vertices and skips the rest; with none it gives the default empty box.
 */
#include "TessarcTestSupport.h"

namespace
{

using TessarcTest::operator<<;

struct MeasureCase
{
    const char* name;
    ON_BoundingBox box;
    double length, breadth, height, larger;
};

class LmrBoundingBoxMeasures : public ::testing::TestWithParam<MeasureCase>
{
};

TEST_P(LmrBoundingBoxMeasures, AreTheExtentsOfTheBox)
{
    const MeasureCase& c = GetParam();
    EXPECT_EQ(LmrBoundingBox::Length(c.box), c.length);
    EXPECT_EQ(LmrBoundingBox::Breadth(c.box), c.breadth);
    EXPECT_EQ(LmrBoundingBox::Height(c.box), c.height);
    EXPECT_EQ(LmrBoundingBox::MinOfLengthBreadth(c.box), c.larger);
}

// For Square, (-1, -2, -3) to (4, 3, 5) gives 5, 5 and 8. The empty box runs from x = 1 to x = -1,
// so its length is -2.
INSTANTIATE_TEST_SUITE_P(Cases, LmrBoundingBoxMeasures,
                         ::testing::Values(
                             // The "minimum" of length and breadth is the larger of the two.
                             MeasureCase{"Long", {{0, 0, 0}, {10, 3, 1}}, 10, 3, 1, 10},
                             MeasureCase{"Wide", {{0, 0, 0}, {3, 10, 1}}, 3, 10, 1, 10},
                             MeasureCase{"Square", {{-1, -2, -3}, {4, 3, 5}}, 5, 5, 8, 5},
                             MeasureCase{"Point", {{7, 7, 7}, {7, 7, 7}}, 0, 0, 0, 0},
                             // The empty box measures as its corners say.
                             MeasureCase{"Empty", ON_BoundingBox(), -2, 0, 0, 0}),
                         CaseName());

// A mesh of one triangle over the three given vertices.
ON_Mesh Triangle(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c)
{
    ON_Mesh mesh;
    mesh.SetVertex(0, a);
    mesh.SetVertex(1, b);
    mesh.SetVertex(2, c);
    mesh.SetTriangle(0, 0, 1, 2);
    return mesh;
}

void ExpectBox(const ON_BoundingBox& box, const ON_3dPoint& min, const ON_3dPoint& max)
{
    EXPECT_EQ(box.m_min, min);
    EXPECT_EQ(box.m_max, max);
}

TEST(LmrBoundingBox, GetBoundingBoxOfNoMeshIsTheEmptyBox)
{
    // With no meshes, the result is the default box with min (1, 0, 0) above max (-1, 0, 0), which
    // reports invalid.
    const ON_BoundingBox box = LmrBoundingBox::GetBoundingBox(ON_ClassArray<ON_Mesh>());
    EXPECT_FALSE(box.IsValid());
    ExpectBox(box, ON_3dPoint(1, 0, 0), ON_3dPoint(-1, 0, 0));
}

TEST(LmrBoundingBox, GetBoundingBoxOfOneMeshIsItsBox)
{
    ON_ClassArray<ON_Mesh> meshes;
    meshes.Append(Triangle({1, 2, 3}, {-1, 5, 3}, {0, 0, 4}));
    // The box is the per-axis minimum and maximum of the three vertices.
    ExpectBox(LmrBoundingBox::GetBoundingBox(meshes), ON_3dPoint(-1, 0, 3), ON_3dPoint(1, 5, 4));
}

TEST(LmrBoundingBox, GetBoundingBoxIsTheUnionOfTheMeshesBoxes)
{
    ON_ClassArray<ON_Mesh> meshes;
    meshes.Append(Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    meshes.Append(ON_Mesh()); // no vertices: no box, ignored
    meshes.Append(Triangle({5, -2, 1}, {6, -2, 1}, {5, -1, 3}));
    ExpectBox(LmrBoundingBox::GetBoundingBox(meshes), ON_3dPoint(0, -2, 0), ON_3dPoint(6, 1, 3));
}

TEST(LmrBoundingBox, GetBoundingBoxStartingWithAMeshWithoutBoxTakesTheOthers)
{
    ON_ClassArray<ON_Mesh> meshes;
    meshes.Append(ON_Mesh());
    meshes.Append(Triangle({5, -2, 1}, {6, -2, 1}, {5, -1, 3}));
    // Only the second mesh's box results, so the vertexless first mesh neither widens it nor
    // leaves the invalid default in it.
    ExpectBox(LmrBoundingBox::GetBoundingBox(meshes), ON_3dPoint(5, -2, 1), ON_3dPoint(6, -1, 3));
}

} // namespace
