/*
 * Tests the run-time class machinery and the geometry helpers of the library through a small
 * hierarchy: a curve holding two points, and a line and an arc derived from it. Cast and IsKindOf
 * are checked against the chain of class ids that the declare and implement macros build. The
 * bounding box and move helpers of ON_Geometry are checked through the curve's overrides of
 * GetBBox and Transform. The curve counts its Transform calls, so the tests can see when a helper
 * skips the call.
 */
#include "opennurbs_test_support.h"

namespace
{
// A small geometry hierarchy declared the way every class of the layer declares itself.
class TestCurve : public ON_Geometry
{
    // Supplies the class id and the Cast overloads the tests use; each declared class has a
    // matching implement line below.
    ON_OBJECT_DECLARE(TestCurve, ON_Geometry);

public:
    ON_3dPoint a;
    ON_3dPoint b;
    // Passed to ON_GetPointListBoundingBox as the point dimension; set to 2, the box gets z = 0.
    int dimension = 3;
    // Counts calls that reach Transform, so the tests can tell whether Translate, Scale and Rotate
    // called it.
    int transforms = 0;

    // Valid only when the two end points differ.
    ON_BOOL32 IsValid(ON_TextLog* = nullptr) const override { return a != b; }
    int Dimension() const override { return dimension; }
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox) const override
    {
        if (!a.IsValid() || !b.IsValid())
            return false;
        // Two points with a stride of three doubles; with dimension 2 only x and y are boxed.
        const double points[6] = {a.x, a.y, a.z, b.x, b.y, b.z};
        return ON_GetPointListBoundingBox(dimension, false, 2, 3, points, boxmin, boxmax,
                                          bGrowBox != 0);
    }
    ON_BOOL32 Transform(const ON_Xform& xform) override
    {
        // Counted before the points move, so every call that reaches the override is seen.
        transforms++;
        a.Transform(xform);
        b.Transform(xform);
        return true;
    }
};

class TestLine : public TestCurve
{
    ON_OBJECT_DECLARE(TestLine, TestCurve);
};

class TestArc : public TestCurve
{
    ON_OBJECT_DECLARE(TestArc, TestCurve);
};

// Each implement line names the same base as its declare line; the class id chain checked below
// follows these bases.
ON_OBJECT_IMPLEMENT(TestCurve, ON_Geometry);
ON_OBJECT_IMPLEMENT(TestLine, TestCurve);
ON_OBJECT_IMPLEMENT(TestArc, TestCurve);

TEST(ObjectCast, FollowsTheClassHierarchy)
{
    TestLine line;
    TestCurve curve;
    ON_Object* object = &line;
    // Cast succeeds for the object's own class and for each ancestor up to ON_Object.
    EXPECT_EQ(TestLine::Cast(object), &line);
    EXPECT_EQ(TestCurve::Cast(object), &line);
    EXPECT_EQ(ON_Geometry::Cast(object), &line);
    EXPECT_EQ(ON_Object::Cast(object), &line);
    // A sibling class and a base-class object both fail, and a null pointer gives null.
    EXPECT_EQ(TestArc::Cast(object), nullptr);                           // a sibling
    EXPECT_EQ(TestLine::Cast(static_cast<ON_Object*>(&curve)), nullptr); // a base
    EXPECT_EQ(TestLine::Cast(static_cast<ON_Object*>(nullptr)), nullptr);

    // The const overload returns a const pointer to the same object.
    const ON_Object* constant = &line;
    const TestCurve* as_curve = TestCurve::Cast(constant);
    EXPECT_EQ(as_curve, &line);
}

TEST(ObjectCast, ClassIdsNameTheClassesAndTheirBases)
{
    const TestLine line;
    EXPECT_STREQ(line.ClassId()->ClassName(), "TestLine");
    EXPECT_STREQ(line.ClassId()->BaseClass()->ClassName(), "TestCurve");
    // Past the two test classes the chain reaches the library's own ids and ends at ON_Object,
    // whose base is null.
    EXPECT_EQ(line.ClassId()->BaseClass()->BaseClass(), &ON_Geometry::m_ON_class_id);
    EXPECT_EQ(ON_Geometry::m_ON_class_id.BaseClass(), &ON_Object::m_ON_class_id);
    EXPECT_EQ(ON_Object::m_ON_class_id.BaseClass(), nullptr);
    EXPECT_TRUE(line.IsKindOf(&ON_Geometry::m_ON_class_id));
    EXPECT_FALSE(line.IsKindOf(&TestArc::m_ON_class_id));
}

TEST(Geometry, BoundingBoxComesFromGetBBox)
{
    TestCurve curve;
    curve.a.Set(1, 5, -2);
    curve.b.Set(3, 0, 4);
    ON_BoundingBox box = curve.BoundingBox();
    // Min and max are taken per coordinate: x from 1 and 3, y from 5 and 0, z from -2 and 4.
    EXPECT_EQ(box.m_min, ON_3dPoint(1, 0, -2));
    EXPECT_EQ(box.m_max, ON_3dPoint(3, 5, 4));

    curve.dimension = 2; // a 2-d object gets z = 0
    box = curve.BoundingBox();
    EXPECT_EQ(box.m_min, ON_3dPoint(1, 0, 0));
    EXPECT_EQ(box.m_max, ON_3dPoint(3, 5, 0));

    curve.dimension = 3;
    // Growing unions with the given box: the min of (0,0,0) and (1,0,-2) is (0,0,-2), and the
    // curve's (3,5,4) exceeds 2 in every coordinate, so it becomes the max.
    ON_BoundingBox grown(ON_3dPoint(0, 0, 0), ON_3dPoint(2, 2, 2));
    EXPECT_TRUE(curve.GetBoundingBox(grown, true));
    EXPECT_EQ(grown.m_min, ON_3dPoint(0, 0, -2));
    EXPECT_EQ(grown.m_max, ON_3dPoint(3, 5, 4));

    // A default box is invalid, so growing it gives just the curve's box.
    ON_BoundingBox invalid;
    EXPECT_TRUE(curve.GetBoundingBox(invalid, true)); // an invalid box is replaced
    EXPECT_EQ(invalid.m_min, ON_3dPoint(1, 0, -2));
}

TEST(Geometry, FailingBoxGivesTheEmptyBoxOrKeepsTheGrownOne)
{
    TestCurve curve;
    // An unset point makes GetBBox return false before any box is written.
    curve.a = ON_UNSET_POINT; // GetBBox fails
    EXPECT_FALSE(curve.BoundingBox().IsValid());
    // On failure BoundingBox returns a fixed box that is not valid; its min is (1, 0, 0).
    EXPECT_EQ(curve.BoundingBox().m_min, ON_3dPoint(1, 0, 0));

    ON_BoundingBox kept(ON_3dPoint(0, 0, 0), ON_3dPoint(2, 2, 2));
    // With bGrowBox true a failing GetBBox leaves the given box as it was; with false the box is
    // made invalid.
    EXPECT_FALSE(curve.GetBoundingBox(kept, true));
    EXPECT_EQ(kept.m_max, ON_3dPoint(2, 2, 2));
    EXPECT_FALSE(curve.GetBoundingBox(kept, false));
    EXPECT_FALSE(kept.IsValid());
}

TEST(Geometry, MovesThroughTransform)
{
    TestCurve curve;
    curve.a.Set(1, 0, 0);
    curve.b.Set(2, 0, 0);

    // Zero translation, unit scale and zero angle return true without calling Transform.
    EXPECT_TRUE(curve.Translate(ON_3dVector(0, 0, 0)));
    EXPECT_TRUE(curve.Scale(1.0));
    EXPECT_TRUE(curve.Rotate(0.0, ON_zaxis, ON_origin));
    EXPECT_EQ(curve.transforms, 0); // identities leave the object alone

    // (1,0,0) and (2,0,0) shift to a = (2,2,3) and b = (3,2,3); scaling by 2 about the origin then
    // gives a = (4,4,6) and b = (6,4,6).
    EXPECT_TRUE(curve.Translate(ON_3dVector(1, 2, 3)));
    EXPECT_EQ(curve.a, ON_3dPoint(2, 2, 3));
    EXPECT_TRUE(curve.Scale(2.0));
    EXPECT_EQ(curve.b, ON_3dPoint(6, 4, 6));
    // A quarter turn about the z line through (6,4): b lies on that line and stays; a sits at
    // offset (-2,0), which turns to (0,-2), giving (6,2,6).
    EXPECT_TRUE(curve.Rotate(ON_HALFPI, ON_zaxis, ON_3dPoint(6, 4, 0)));
    EXPECT_EQ(curve.b, ON_3dPoint(6, 4, 6));
    EXPECT_EQ(curve.a, ON_3dPoint(6, 2, 6));
    // Only the three moves that were not identities reached Transform.
    EXPECT_EQ(curve.transforms, 3);
}
} // namespace
