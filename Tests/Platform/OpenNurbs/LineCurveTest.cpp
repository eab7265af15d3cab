// ON_LineCurve: length domain, evaluation, closest point, NURBS form.

#include "opennurbs.h"

#include <gtest/gtest.h>

namespace
{

// Checks that ON_LineCurve uses its length as its default domain, so t is the distance from the
// start. For example, (0,0,0)→(3,4,0) has domain [0,5], derivative (0.6,0.8,0), and reaches its
// end at t=5. Further tests cover zero-length and tiny lines, closest points clamped to the
// segment or a sub-interval, a distance limit, 2-d lines and reversal.
TEST(LineCurve, DomainIsTheLengthAndNurbFormKeepsIt)
{
    const ON_LineCurve line(ON_3dPoint(0, 0, 0), ON_3dPoint(3, 4, 0));
    EXPECT_EQ(line.Domain(), ON_Interval(0, 5));
    EXPECT_EQ(line.Dimension(), 3);
    EXPECT_EQ(line.PointAt(5.0), ON_3dPoint(3, 4, 0));
    const ON_3dVector D = line.DerivativeAt(1.0);
    EXPECT_DOUBLE_EQ(D.x, 0.6);
    EXPECT_DOUBLE_EQ(D.y, 0.8);
    EXPECT_EQ(line.CurvatureAt(1.0), ON_3dVector(0, 0, 0));

    ON_NurbsCurve nurbs;
    ASSERT_EQ(line.GetNurbForm(nurbs), 1);
    EXPECT_EQ(nurbs.Order(), 2);
    EXPECT_EQ(nurbs.CVCount(), 2);
    EXPECT_EQ(nurbs.Knot(0), 0.0);
    EXPECT_EQ(nurbs.Knot(1), 5.0);
    ON_3dPoint end;
    nurbs.GetCV(1, end);
    EXPECT_EQ(end, ON_3dPoint(3, 4, 0));

    const ON_Interval part(1.0, 2.5);
    // The NURBS form of the part [1,2.5] keeps that domain, and its first CV is the point at
    // distance 1: (0.6,0.8,0).
    ASSERT_EQ(line.GetNurbForm(nurbs, 0.0, &part), 1);
    EXPECT_EQ(nurbs.Domain(), part);
    nurbs.GetCV(0, end);
    EXPECT_DOUBLE_EQ(end.x, 0.6);
    EXPECT_DOUBLE_EQ(end.y, 0.8);
}

TEST(LineCurve, ShortOrDegenerateLinesGetTheUnitDomain)
{
    // A zero-length line gets domain [0,1] and is invalid, while a 1e-13 long line keeps its tiny
    // length as its domain.
    EXPECT_EQ(ON_LineCurve(ON_3dPoint(1, 1, 1), ON_3dPoint(1, 1, 1)).Domain(), ON_Interval(0, 1));
    EXPECT_FALSE(ON_LineCurve(ON_3dPoint(1, 1, 1), ON_3dPoint(1, 1, 1)).IsValid());
    ON_LineCurve assigned;
    assigned = ON_Line(ON_3dPoint(0, 0, 0), ON_3dPoint(0, 0, 1e-13));
    EXPECT_EQ(assigned.Domain(), ON_Interval(0, 1e-13));
}

TEST(LineCurve, ClosestPointIsClampedToTheSegment)
{
    const ON_LineCurve line(ON_3dPoint(0, 0, 0), ON_3dPoint(10, 0, 0));
    struct Case
    {
        ON_3dPoint P;
        double t;
    };
    // (-5,2,0) projects before the start, so t=0. (4,-3,1) projects to 4. (15,3,0) projects past
    // the end, so t=10.
    for (const Case& c : {Case{ON_3dPoint(-5, 2, 0), 0.0}, Case{ON_3dPoint(4, -3, 1), 4.0},
                          Case{ON_3dPoint(15, 3, 0), 10.0}})
    {
        double t = -1.0;
        ASSERT_TRUE(line.GetClosestPoint(c.P, &t));
        EXPECT_EQ(t, c.t);
    }
    double t = -1.0;
    // (4,3,0) lies 3 from the line, beyond the limit of 2.
    EXPECT_FALSE(line.GetClosestPoint(ON_3dPoint(4, 3, 0), &t, 2.0)); // farther than 2
    const ON_Interval part(5.0, 8.0);
    // The foot at t=4 lies outside [5,8] and clamps to 5.
    ASSERT_TRUE(line.GetClosestPoint(ON_3dPoint(4, 3, 0), &t, 0.0, &part));
    EXPECT_EQ(t, 5.0);

    // A failed call leaves t as it was, so 42 survives.
    t = 42.0;
    EXPECT_FALSE(ON_LineCurve(ON_3dPoint(1, 1, 1), ON_3dPoint(1, 1, 1))
                     .GetClosestPoint(ON_3dPoint(0, 0, 0), &t));
    EXPECT_EQ(t, 42.0);
}

TEST(LineCurve, ShapeAnswersAndReverse)
{
    ON_LineCurve line(ON_2dPoint(0, 0), ON_2dPoint(2, 0));
    EXPECT_EQ(line.Dimension(), 2);
    EXPECT_TRUE(line.IsLinear());
    EXPECT_FALSE(line.IsArc());
    EXPECT_FALSE(line.IsClosed());
    EXPECT_TRUE(line.IsInPlane(ON_xy_plane));
    ASSERT_TRUE(line.Reverse());
    // Reversal negates the domain [0,2] to [-2,0], and the start becomes (2,0).
    EXPECT_EQ(line.Domain(), ON_Interval(-2, 0));
    EXPECT_EQ(line.PointAtStart(), ON_3dPoint(2, 0, 0));
    double t = 0.0;
    // A quarter of length 2 is 0.5 from the start at -2, so t = -1.5.
    ASSERT_TRUE(line.GetNormalizedArcLengthPoint(0.25, &t));
    EXPECT_EQ(t, -1.5);
}

} // namespace
