/*
 * Tests ON_BoundingBox and ON_GetPointListBoundingBox. The empty box is the fixed invalid pair min
 * (1,0,0), max (-1,0,0), and ExpectEmpty checks for it. The constructor, Destroy and every failing
 * union or set must produce it. Union and Set treat an invalid box as "nothing yet": a valid input
 * replaces it, and an invalid input is skipped. The point-list function reads rational points as
 * (x, y, w) divided by w, skips zero weights, and only grows a box that is already valid.
 */
#include "opennurbs_test_support.h"

namespace
{
// kUnitBox is the shared valid input: min (0,0,0), max (1,1,1).
const ON_BoundingBox kUnitBox(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 1));

void ExpectEmpty(const ON_BoundingBox& box)
{
    // Here min.x > max.x, which makes the box invalid by construction.
    EXPECT_EQ(box.m_min, ON_3dPoint(1, 0, 0));
    EXPECT_EQ(box.m_max, ON_3dPoint(-1, 0, 0));
    EXPECT_FALSE(box.IsValid());
}

TEST(BoundingBox, DefaultIsTheEmptyBox)
{
    ExpectEmpty(ON_BoundingBox());
    ExpectEmpty(ON_BoundingBox::EmptyBoundingBox);
    ON_BoundingBox box = kUnitBox;
    box.Destroy();
    ExpectEmpty(box);
}

TEST(BoundingBox, ValidityNeedsOrderedSetCorners)
{
    EXPECT_TRUE(kUnitBox.IsValid());
    // Equal corners form a valid, degenerate box. A min above the max on any axis, or an unset
    // corner, is invalid.
    EXPECT_TRUE(ON_BoundingBox(ON_3dPoint(1, 2, 3), ON_3dPoint(1, 2, 3)).IsValid());
    EXPECT_FALSE(ON_BoundingBox(ON_3dPoint(0, 0, 2), ON_3dPoint(1, 1, 1)).IsValid());
    EXPECT_FALSE(ON_BoundingBox(ON_UNSET_POINT, ON_3dPoint(1, 1, 1)).IsValid());
}

TEST(BoundingBox, Measures)
{
    const ON_BoundingBox box(ON_3dPoint(1, 2, 3), ON_3dPoint(3, 6, 4));
    // The center is the midpoint of each axis, e.g. (1+3)/2 = 2. The diagonal is max minus min,
    // e.g. 6 - 2 = 4.
    EXPECT_EQ(box.Center(), ON_3dPoint(2, 4, 3.5));
    EXPECT_EQ(box.Diagonal(), ON_3dVector(2, 4, 1));
    EXPECT_EQ(box.Min(), ON_3dPoint(1, 2, 3));
    EXPECT_EQ(box.Max(), ON_3dPoint(3, 6, 4));
}

TEST(BoundingBox, UnionGrowsReplacesOrIgnores)
{
    ON_BoundingBox box;
    EXPECT_TRUE(box.Union(kUnitBox)); // an invalid box takes a valid one
    EXPECT_EQ(box.m_min, kUnitBox.m_min);
    EXPECT_EQ(box.m_max, kUnitBox.m_max);

    // Only the axes where the other box reaches further change: x goes down to -1 and z up to 3.
    EXPECT_TRUE(box.Union(ON_BoundingBox(ON_3dPoint(-1, 0.5, 0.5), ON_3dPoint(0.5, 0.5, 3))));
    EXPECT_EQ(box.m_min, ON_3dPoint(-1, 0, 0));
    EXPECT_EQ(box.m_max, ON_3dPoint(1, 1, 3));

    EXPECT_TRUE(box.Union(ON_BoundingBox())); // an invalid input is ignored
    EXPECT_EQ(box.m_max, ON_3dPoint(1, 1, 3));

    ON_BoundingBox bad(ON_3dPoint(5, 5, 5), ON_3dPoint(0, 0, 0));
    // With both boxes invalid, the union fails and leaves the empty box.
    EXPECT_FALSE(bad.Union(ON_BoundingBox())); // both invalid: the empty box
    ExpectEmpty(bad);
}

TEST(BoundingBox, UnionOfTwo)
{
    ON_BoundingBox box;
    const ON_BoundingBox other(ON_3dPoint(2, 2, 2), ON_3dPoint(3, 3, 3));
    // The box's own earlier contents play no part: the result is built only from the two
    // arguments.
    EXPECT_TRUE(box.Union(kUnitBox, other));
    EXPECT_EQ(box.m_min, ON_3dPoint(0, 0, 0));
    EXPECT_EQ(box.m_max, ON_3dPoint(3, 3, 3));
    // An invalid argument is skipped, so the result equals other alone.
    EXPECT_TRUE(box.Union(ON_BoundingBox(), other));
    EXPECT_EQ(box.m_min, ON_3dPoint(2, 2, 2));
    // This box is passed as an argument and also receives the result. The union must read it
    // before writing.
    EXPECT_TRUE(box.Union(box, kUnitBox)); // may alias this box
    EXPECT_EQ(box.m_min, ON_3dPoint(0, 0, 0));
    EXPECT_FALSE(box.Union(ON_BoundingBox(), ON_BoundingBox()));
    ExpectEmpty(box);
}

TEST(BoundingBox, SetFromPoints)
{
    ON_BoundingBox box;
    EXPECT_TRUE(box.Set(ON_3dPoint(1, 2, 3)));
    EXPECT_EQ(box.m_min, ON_3dPoint(1, 2, 3));
    EXPECT_EQ(box.m_max, ON_3dPoint(1, 2, 3));
    // With growing on, the point widens only x down to 0 and y up to 5.
    EXPECT_TRUE(box.Set(ON_3dPoint(0, 5, 3), true));
    EXPECT_EQ(box.m_min, ON_3dPoint(0, 2, 3));
    EXPECT_EQ(box.m_max, ON_3dPoint(1, 5, 3));
    EXPECT_TRUE(box.Set(ON_3dPoint(9, 9, 9))); // not growing: replaced
    EXPECT_EQ(box.m_min, ON_3dPoint(9, 9, 9));

    ON_SimpleArray<ON_3dPoint> points;
    points.Append(ON_3dPoint(1, -1, 0));
    points.Append(ON_3dPoint(-2, 4, 1));
    points.Append(ON_3dPoint(0, 0, -3));
    EXPECT_TRUE(box.Set(points));
    EXPECT_EQ(box.m_min, ON_3dPoint(-2, -1, -3));
    EXPECT_EQ(box.m_max, ON_3dPoint(1, 4, 1));
    // An empty list added to a box leaves it unchanged and succeeds. Without growing, an empty
    // list leaves the empty box and fails.
    EXPECT_TRUE(box.Set(ON_SimpleArray<ON_3dPoint>(), true)); // nothing to add
    EXPECT_EQ(box.m_max, ON_3dPoint(1, 4, 1));
    EXPECT_FALSE(box.Set(ON_SimpleArray<ON_3dPoint>()));
    ExpectEmpty(box);
}

TEST(PointListBoundingBox, BoxesRationalPointsInEuclideanCoordinates)
{
    // (x, y, w): (2, 4, 2) is (1, 2); (3, -3, 3) is (1, -1); the zero weight is skipped.
    const double points[] = {2, 4, 2, 9, 3, -3, 3, 9, 7, 7, 0, 9};
    double boxmin[2];
    double boxmax[2];
    // Dimension 2, rational, 2 points, stride 4: each point takes 4 doubles, and the fourth is
    // skipped. The points become (1,2) and (1,-1).
    EXPECT_TRUE(ON_GetPointListBoundingBox(2, true, 2, 4, points, boxmin, boxmax, false));
    EXPECT_EQ(boxmin[0], 1.0);
    EXPECT_EQ(boxmin[1], -1.0);
    EXPECT_EQ(boxmax[1], 2.0);
    // A count of 3 takes in the zero-weight point, and the call fails. The test then expects x max
    // to read 1.
    EXPECT_FALSE(ON_GetPointListBoundingBox(2, true, 3, 4, points, boxmin, boxmax, false));
    EXPECT_EQ(boxmax[0], 1.0);
}

TEST(PointListBoundingBox, GrowsOnlyAValidBox)
{
    const double points[] = {1, 1, 1};
    double boxmin[3] = {0, 0, 0};
    double boxmax[3] = {0.5, 2, 0.5};
    // The valid box only grows: x max rises to 1, and y max stays at 2 because the point's 1 is
    // lower.
    EXPECT_TRUE(ON_GetPointListBoundingBox(3, false, 1, 3, points, boxmin, boxmax, true));
    EXPECT_EQ(boxmax[0], 1.0);
    EXPECT_EQ(boxmax[1], 2.0);
    EXPECT_EQ(boxmin[0], 0.0);

    double emin[3] = {1, 0, 0};
    double emax[3] = {-1, 0, 0};
    // An invalid box is replaced by the point, not merged with it.
    EXPECT_TRUE(ON_GetPointListBoundingBox(3, false, 1, 3, points, emin, emax, true));
    EXPECT_EQ(emin[0], 1.0); // the invalid box was replaced
    // With no points, the call fails when not growing. It succeeds when growing the now-valid box,
    // even with a null list.
    EXPECT_FALSE(ON_GetPointListBoundingBox(3, false, 0, 3, points, emin, emax, false));
    EXPECT_TRUE(ON_GetPointListBoundingBox(3, false, 0, 3, nullptr, emin, emax, true));
}
} // namespace
