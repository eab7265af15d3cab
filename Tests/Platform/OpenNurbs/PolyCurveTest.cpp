// ON_PolyCurve: segment parameters, evaluation, copies, NURBS form, seams, ends and gaps.

#include "opennurbs.h"

#include <gtest/gtest.h>

namespace
{

// Append refuses a null curve and the poly curve itself. A line built from two points gets the
// domain [0, length], so the lengths 1 and 2 join into [0,3] and segment 1 covers [1,3]. Parameter
// 2 is halfway along that segment, between (1,0,0) and (1,2,0).
TEST(PolyCurve, AppendedSegmentsFollowOnInParameter)
{
    ON_PolyCurve poly;
    EXPECT_FALSE(poly.Append(nullptr));
    EXPECT_FALSE(poly.Append(&poly));
    ASSERT_TRUE(poly.Append(new ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0))));
    ASSERT_TRUE(poly.Append(new ON_LineCurve(ON_3dPoint(1, 0, 0), ON_3dPoint(1, 2, 0))));
    EXPECT_EQ(poly.Count(), 2);
    EXPECT_EQ(poly.Domain(), ON_Interval(0, 3));
    EXPECT_EQ(poly.SegmentDomain(1), ON_Interval(1, 3));
    EXPECT_NE(ON_LineCurve::Cast(poly.SegmentCurve(1)), nullptr);
    EXPECT_EQ(poly.SegmentCurve(2), nullptr);
    EXPECT_EQ(poly.PointAt(2.0), ON_3dPoint(1, 1, 0));
    EXPECT_EQ(poly.Degree(), 1);
    EXPECT_EQ(poly.SpanCount(), 2);
    EXPECT_TRUE(poly.IsValid());

    // Two degree-1 lines give order 2 with 3 control points. The knots 0, 1, 3 are the segment
    // ends in the poly curve's parameter, and the shared corner becomes the middle control point.
    ON_NurbsCurve nurbs;
    ASSERT_EQ(poly.GetNurbForm(nurbs), 1);
    EXPECT_EQ(nurbs.Order(), 2);
    EXPECT_EQ(nurbs.CVCount(), 3);
    EXPECT_EQ(nurbs.Knot(0), 0.0);
    EXPECT_EQ(nurbs.Knot(1), 1.0);
    EXPECT_EQ(nurbs.Knot(2), 3.0);
    ON_3dPoint corner;
    nurbs.GetCV(1, corner);
    EXPECT_EQ(corner, ON_3dPoint(1, 0, 0));
}

// The first line has length 2, so its domain is [0,2], and the second has [0,1] by construction.
// Together they give [0,3]. SetDomain(0,1) scales everything by 1/3, so segment 0 becomes [0,2/3]
// and segment 1 becomes [2/3,1].
TEST(PolyCurve, SegmentsWithOtherDomainsAreRescaled)
{
    ON_PolyCurve poly;
    poly.Append(new ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(2, 0, 0)));
    poly.Append(new ON_LineCurve(ON_Line(ON_3dPoint(2, 0, 0), ON_3dPoint(2, 4, 0)), 0.0, 1.0));
    ASSERT_TRUE(poly.SetDomain(0.0, 1.0));
    EXPECT_EQ(poly.SegmentDomain(0), ON_Interval(0, 2.0 / 3.0));
    ON_3dPoint P;
    ON_3dVector D;
    // At 5/6 we are halfway along the 4-long vertical line, so y = 2. That line now spans 1/3 of
    // the parameter, so dy/dt = 4 / (1/3) = 12.
    ASSERT_TRUE(poly.Ev1Der(5.0 / 6.0, P, D));
    EXPECT_NEAR(P.y, 2.0, 1e-15);
    EXPECT_NEAR(D.y, 12.0, 1e-13); // 4 over a third of the parameter
}

TEST(PolyCurve, ArcSegmentMakesTheNurbsFormRational)
{
    ON_PolyCurve poly;
    poly.Append(new ON_LineCurve(ON_3dPoint(-1, 1, 0), ON_3dPoint(0, 1, 0)));
    // The quarter circle runs from (1,0,0) to (0,1,0). Reversing it makes it start where the line
    // ends and finish at (1,0,0).
    ON_Arc arc(ON_Circle(ON_origin, 1.0), 0.5 * ON_PI);
    arc.Reverse();
    poly.Append(new ON_ArcCurve(arc));
    ON_NurbsCurve nurbs;
    // With the arc included, the result is 2 rather than the 1 the all-line case gives, yet the
    // domain still matches the poly curve's.
    ASSERT_EQ(poly.GetNurbForm(nurbs), 2);
    EXPECT_TRUE(nurbs.IsRational());
    EXPECT_EQ(nurbs.Degree(), 2);
    EXPECT_EQ(nurbs.Domain(), poly.Domain());
    EXPECT_NEAR(nurbs.PointAtEnd().DistanceTo(ON_3dPoint(1, 0, 0)), 0.0, 1e-15);
    EXPECT_FALSE(poly.IsArc());
}

TEST(PolyCurve, CopiesOwnTheirSegmentsAndRemoveShifts)
{
    ON_PolyCurve poly;
    poly.Append(new ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0)));
    poly.Append(new ON_LineCurve(ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0)));
    poly.Append(new ON_LineCurve(ON_3dPoint(1, 1, 0), ON_3dPoint(0, 1, 0)));
    // The copy is deep: removing a segment from poly leaves the copy's three segments in place.
    const ON_PolyCurve copy(poly);
    ASSERT_TRUE(poly.Remove(1));
    EXPECT_EQ(poly.Count(), 2);
    // Removing the 1-long middle segment leaves domains [0,1] and [1,2], with no hole in the
    // parameter.
    EXPECT_EQ(poly.Domain(), ON_Interval(0, 2));
    EXPECT_EQ(copy.Count(), 3);
    // 2.5 is halfway along the copy's third line, from (1,1,0) to (0,1,0).
    EXPECT_EQ(copy.PointAt(2.5), ON_3dPoint(0.5, 1, 0));
    ASSERT_TRUE(poly.Prepend(new ON_LineCurve(ON_3dPoint(0, -1, 0), ON_3dPoint(0, 0, 0))));
    // The prepended 1-long line extends the domain backwards to -1 rather than shifting the later
    // segments.
    EXPECT_EQ(poly.Domain(), ON_Interval(-1, 2));
    EXPECT_EQ(poly.PointAtStart(), ON_3dPoint(0, -1, 0));
}

TEST(PolyCurve, ClosedSquare)
{
    ON_PolyCurve square;
    const ON_3dPoint c[5] = {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0),
                             ON_3dPoint(0, 1, 0), ON_3dPoint(0, 0, 0)};
    for (int i = 0; i < 4; ++i)
        square.Append(new ON_LineCurve(c[i], c[i + 1]));
    EXPECT_TRUE(square.IsClosed());
    ON_SimpleArray<ON_3dPoint> points;
    // A closed square gives 5 points, with the start repeated at the end.
    EXPECT_EQ(square.IsPolyline(&points), 5);
    EXPECT_EQ(points[4], points[0]);
    ASSERT_TRUE(square.Reverse());
    // Reversing a closed square keeps its start but runs the other way, so one unit in it reaches
    // (0,1,0).
    EXPECT_EQ(square.PointAtStart(), ON_3dPoint(0, 0, 0));
    EXPECT_EQ(square.PointAt(square.Domain()[0] + 1.0), ON_3dPoint(0, 1, 0));
}

// A square of unit lines from (0,0) counter-clockwise, the last one ending at `last`.
ON_PolyCurve Square(const ON_3dPoint& last = ON_3dPoint(0, 0, 0))
{
    // The default last point closes the square. Any other point leaves a gap between its end and
    // its start.
    const ON_3dPoint c[5] = {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0),
                             ON_3dPoint(0, 1, 0), last};
    ON_PolyCurve square;
    for (int i = 0; i < 4; ++i)
        square.Append(new ON_LineCurve(c[i], c[i + 1]));
    return square;
}

TEST(PolyCurve, ChangingTheSeamRotatesTheSegmentsOfAClosedCurve)
{
    ON_PolyCurve square = Square();
    EXPECT_EQ(square.FirstSegmentCurve(), square.SegmentCurve(0));
    EXPECT_EQ(square.LastSegmentCurve(), square.SegmentCurve(3));
    const ON_Curve* third = square.SegmentCurve(2);
    // 2.0 is where the third segment starts, so the segments rotate with it first. The domain
    // keeps its length 4 but now runs [2,6]. The old first segment, (0,0,0) to (1,0,0), moves to
    // [4,5], so 4.5 is its midpoint.
    ASSERT_TRUE(square.ChangeClosedCurveSeam(2.0));
    EXPECT_EQ(square.SegmentCurve(0), third);
    EXPECT_EQ(square.Domain(), ON_Interval(2, 6));
    EXPECT_EQ(square.SegmentDomain(3), ON_Interval(5, 6));
    EXPECT_EQ(square.PointAtStart(), ON_3dPoint(1, 1, 0));
    EXPECT_EQ(square.PointAt(4.5), ON_3dPoint(0.5, 0, 0));
    EXPECT_TRUE(square.IsClosed());

    EXPECT_FALSE(square.ChangeClosedCurveSeam(2.5)); // inside a segment
    ON_PolyCurve open = Square(ON_3dPoint(0, 0.5, 0));
    // A seam only moves on a closed curve, so the open square keeps its start.
    EXPECT_FALSE(open.ChangeClosedCurveSeam(1.0));
    EXPECT_EQ(open.PointAtStart(), ON_3dPoint(0, 0, 0));
}

TEST(PolyCurve, EndsMoveWithTheirSegmentsAndGapsAreFound)
{
    // The only gap, 5e-5, lies between the end and the start. HasGap checks where adjacent
    // segments meet, so it reports 0. IsClosable accepts the gap at tolerance 1e-4 but not at
    // 1e-5.
    ON_PolyCurve square = Square(ON_3dPoint(0, 0.00005, 0));
    EXPECT_EQ(square.HasGap(), 0);
    EXPECT_FALSE(square.IsClosed());
    EXPECT_TRUE(square.IsClosable(1e-4));
    EXPECT_FALSE(square.IsClosable(1e-5));
    ASSERT_TRUE(square.SetEndPoint(ON_3dPoint(0, 0, 0)));
    EXPECT_TRUE(square.IsClosed());
    // Moving the start edits the first segment itself, and the join to segment 1 stays intact.
    ASSERT_TRUE(square.SetStartPoint(ON_3dPoint(0.5, 0, 0)));
    EXPECT_EQ(ON_LineCurve::Cast(square.SegmentCurve(0))->m_line.from, ON_3dPoint(0.5, 0, 0));
    EXPECT_EQ(square.HasGap(), 0);
    // Segment 2 now starts at (1,1.5,0), away from segment 1's end at (1,1,0). HasGap reports 2,
    // the moved segment's index.
    ASSERT_TRUE(square.SegmentCurve(2)->SetStartPoint(ON_3dPoint(1, 1.5, 0)));
    EXPECT_EQ(square.HasGap(), 2);
    EXPECT_FALSE(square.IsClosed());
    // An empty poly curve has no segment whose start could move.
    EXPECT_FALSE(ON_PolyCurve().SetStartPoint(ON_3dPoint(0, 0, 0)));
}

TEST(PolyCurve, ClosableNeedsFourSpansAndDegreeAndALengthTenTimesTheGap)
{
    // Two lines back and forth: degree 1 and 2 spans are too few.
    ON_PolyCurve there_and_back;
    there_and_back.Append(new ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0)));
    there_and_back.Append(new ON_LineCurve(ON_3dPoint(1, 0, 0), ON_3dPoint(0, 0.00001, 0)));
    // The gap of 1e-5 is within tolerance, yet two degree-1 spans are too few.
    EXPECT_FALSE(there_and_back.IsClosable(1e-4));
    // Three tiny segments around a gap of a tenth of their length, then of more.
    ON_PolyCurve tiny;
    tiny.Append(new ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(1e-4, 0, 0)));
    tiny.Append(new ON_LineCurve(ON_3dPoint(1e-4, 0, 0), ON_3dPoint(1e-4, 1e-4, 0)));
    // The lengths are 1e-4, 1e-4 and 1.25e-4, together 3.25e-4. The gap is 0.25e-4. Ten times the
    // gap, 2.5e-4, is below the length, but twenty times, 5e-4, is above it. A minimum absolute
    // length of 1.0 rejects the curve outright.
    tiny.Append(new ON_LineCurve(ON_3dPoint(1e-4, 1e-4, 0), ON_3dPoint(0, 0.25e-4, 0)));
    EXPECT_TRUE(tiny.IsClosable(1e-4));
    EXPECT_FALSE(tiny.IsClosable(1e-4, 0.0, 20.0));
    EXPECT_FALSE(tiny.IsClosable(1e-4, 1.0));
    // A single line is one degree-1 span, so it is never closable.
    EXPECT_FALSE(ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(1e-5, 0, 0)).IsClosable(1e-4));
}

} // namespace
