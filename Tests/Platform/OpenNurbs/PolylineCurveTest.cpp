// ON_PolylineCurve: parameters, evaluation, closest point, NURBS form.

#include "opennurbs.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

// The polyline parameter is the point index, so these three points give the domain [0,2] whatever
// the segment lengths.
ON_PolylineCurve LShape()
{
    ON_3dPointArray points;
    points.Append(0, 0, 0);
    points.Append(2, 0, 0);
    points.Append(2, 1, 0);
    return ON_PolylineCurve(points);
}

TEST(PolylineCurve, PointIndexIsTheParameter)
{
    const ON_PolylineCurve curve = LShape();
    EXPECT_TRUE(curve.IsValid());
    EXPECT_EQ(curve.Domain(), ON_Interval(0, 2));
    EXPECT_EQ(curve.SpanCount(), 2);
    // 0.5 is halfway from point 0 to point 1. 1.5 is halfway up the 1-long second segment.
    EXPECT_EQ(curve.PointAt(0.5), ON_3dPoint(1, 0, 0));
    EXPECT_EQ(curve.PointAt(1.5), ON_3dPoint(2, 0.5, 0));
    ON_3dPoint P;
    ON_3dVector D;
    // At the corner, side -1 takes the first segment's derivative: its vector (2,0,0) per unit
    // parameter. Side 1 takes the second segment's, (0,1,0).
    ASSERT_TRUE(curve.Ev1Der(1.0, P, D, -1));
    EXPECT_EQ(D, ON_3dVector(2, 0, 0));
    ASSERT_TRUE(curve.Ev1Der(1.0, P, D, 1));
    EXPECT_EQ(D, ON_3dVector(0, 1, 0));

    ON_NurbsCurve nurbs;
    ASSERT_EQ(curve.GetNurbForm(nurbs), 1);
    // The knots are the point parameters, so order 2 with 3 control points needs just 3 of them.
    EXPECT_EQ(nurbs.KnotCount(), 3);
    EXPECT_EQ(nurbs.Knot(0), 0.0);
    EXPECT_EQ(nurbs.Knot(1), 1.0);
    EXPECT_EQ(nurbs.Knot(2), 2.0);
}

TEST(PolylineCurve, ClosestPointWalksTheSegments)
{
    const ON_PolylineCurve curve = LShape();
    double t = -1.0;
    // (3,0.75,0) projects to (2,0.75,0) on the second segment, giving parameter 1 + 0.75.
    // (0.5,-1,0) projects to (0.5,0,0), a quarter of the way along the 2-long first segment.
    ASSERT_TRUE(curve.GetClosestPoint(ON_3dPoint(3, 0.75, 0), &t));
    EXPECT_EQ(t, 1.75);
    ASSERT_TRUE(curve.GetClosestPoint(ON_3dPoint(0.5, -1, 0), &t));
    EXPECT_EQ(t, 0.25);
    // The nearest point is 1 away, beyond the maximum distance 0.5, so the search fails.
    EXPECT_FALSE(curve.GetClosestPoint(ON_3dPoint(0.5, -1, 0), &t, 0.5));
    EXPECT_FALSE(ON_PolylineCurve().GetClosestPoint(ON_origin, &t));
}

TEST(PolylineCurve, ClosestPointOnAnInfiniteSegmentFails)
{
    // The parameter along the infinite first segment, nearest its finite end, is NaN: no
    // segment, no answer.
    const double infinity = std::numeric_limits<double>::infinity();
    ON_Polyline polyline;
    for (const ON_3dPoint& p :
         {ON_3dPoint(0, 5, 0), ON_3dPoint(infinity, 5, 0), ON_3dPoint(0, 1, 0)})
        polyline.Append(p);
    const ON_PolylineCurve curve(polyline);
    double t = -1.0;
    // On failure t keeps its earlier value.
    EXPECT_FALSE(curve.GetClosestPoint(ON_3dPoint(0, 3, 0), &t));
    EXPECT_EQ(t, -1.0);
}

TEST(PolylineCurve, ShapeQuestionsGoThroughTheNurbsForm)
{
    const ON_PolylineCurve curve = LShape();
    EXPECT_FALSE(curve.IsLinear());
    EXPECT_TRUE(curve.IsPlanar());
    EXPECT_TRUE(curve.IsInPlane(ON_xy_plane));
    EXPECT_FALSE(curve.IsClosed());
    ON_3dPointArray straight;
    straight.Append(0, 0, 0);
    straight.Append(1, 1, 0);
    straight.Append(3, 3, 0);
    // These points are collinear, so the polyline counts as linear even though its two segments
    // differ in length.
    EXPECT_TRUE(ON_PolylineCurve(straight).IsLinear());
}

} // namespace
