/*
 * Tests ON_3dPointArray: its bounding box, moves applied to every point, and conversion to and
 * from ON_SimpleArray, plus the capacity of ON_3fPointArray. Corners builds the same three points
 * for each test.
 */
#include "opennurbs_test_support.h"

namespace
{
ON_3dPointArray Corners()
{
    ON_3dPointArray points;
    points.Append(1, 2, 3);
    points.Append(ON_3dPoint(-1, 5, 0));
    points.Append(0, 0, 4);
    return points;
}

TEST(PointArray, BoxesItsPoints)
{
    const ON_BoundingBox box = Corners().BoundingBox();
    EXPECT_EQ(box.m_min, ON_3dPoint(-1, 0, 0));
    EXPECT_EQ(box.m_max, ON_3dPoint(1, 5, 4));
    // An empty array gives an invalid box, and GetBBox on it returns false.
    EXPECT_FALSE(ON_3dPointArray().BoundingBox().IsValid());

    double boxmin[3] = {-5, -5, -5};
    double boxmax[3] = {0, 0, 0};
    // Growing from (-5,-5,-5)..(0,0,0): x keeps -5 as its min, and y takes 5 from the points as
    // its max.
    EXPECT_TRUE(Corners().GetBBox(boxmin, boxmax, true));
    EXPECT_EQ(boxmin[0], -5.0);
    EXPECT_EQ(boxmax[1], 5.0);
    EXPECT_FALSE(ON_3dPointArray().GetBBox(boxmin, boxmax));
}

TEST(PointArray, TransformsEveryPoint)
{
    ON_3dPointArray points = Corners();
    EXPECT_TRUE(points.Translate(ON_3dVector(1, 1, 1)));
    EXPECT_EQ(points[0], ON_3dPoint(2, 3, 4));
    EXPECT_TRUE(points.Rotate(ON_HALFPI, ON_zaxis, ON_3dPoint(0, 0, 0)));
    // (-1,5,0) is (0,6,1) after the translation; a quarter turn about z maps (x,y) to (-y,x),
    // giving (-6,0,1).
    EXPECT_EQ(points[1], ON_3dPoint(-6, 0, 1));
    ON_Xform scale;
    scale.Scale(2, 2, 2);
    EXPECT_TRUE(points.Transform(scale));
    EXPECT_EQ(points[2], ON_3dPoint(-2, 2, 10));
}

TEST(PointArray, ConvertsFromAndToSimpleArrays)
{
    ON_SimpleArray<ON_3dPoint> simple;
    simple.Append(ON_3dPoint(1, 1, 1));
    ON_3dPointArray points(simple);
    EXPECT_EQ(points.Count(), 1);
    points = Corners();
    EXPECT_EQ(points.Count(), 3);
    points = simple;
    EXPECT_EQ(points.Count(), 1);

    ON_3fPointArray floats(4);
    floats.Append(ON_3dPoint(0.5, 1, 2));
    // The count given to the constructor is the initial capacity, which one append does not
    // change.
    EXPECT_EQ(floats.Capacity(), 4);
    EXPECT_EQ(floats[0], ON_3fPoint(0.5f, 1, 2));
}
} // namespace
