/*
 * Tests LmrBrep's edge-curve extraction on a 2 x 3 x 4 box brep and on a one-face brep with a
 * partial edge. GetEdgeCurves walks faces, their loops and the loops' trims in order. For each
 * trim it yields the part of the edge curve the edge uses, as a NURBS curve in the edge's
 * direction. Trims with edge index -1 are skipped. Bad indices or missing surfaces or curves stop
 * it with 0 and a message, keeping the curves gathered so far. GetUniqueEdgeCurves instead yields
 * each stored 3d curve whole, once, in storage order. It skips null slots and keeps curves no edge
 * uses. Both empty their output first.
 */
#include "TessarcTestSupport.h"

#include <functional>

namespace
{

using TessarcTest::operator<<;

// A 2 x 3 x 4 box: corners 0-3 counter-clockwise at z = 0, 4-7 above them.
const ON_3dPoint Corners[8] = {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0},
                               {0, 0, 4}, {2, 0, 4}, {2, 3, 4}, {0, 3, 4}};

// The box's edges from corner to corner: the bottom ring, the top ring, the verticals.
const int EdgeEnds[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                             {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

// The edges of the box's trims, face by face in loop order.
const int TrimEdges[24] = {0, 9, 4, 8,  1, 10, 5, 9, 2, 11, 6, 10,
                           3, 8, 7, 11, 3, 2,  1, 0, 4, 5,  6, 7};

// Each test gets a fresh box and the error-text setup of ErrorTextTest.
class LmrBrepTest : public ErrorTextTest
{
protected:
    void SetUp() override
    {
        ErrorTextTest::SetUp();
        // ON_BrepBox returns the brep it filled, or null on failure.
        ASSERT_EQ(ON_BrepBox(Corners, &box), &box);
    }

    ON_Brep box;
};

// The curve must be a line running from the edge's first corner to its second, which checks its
// direction as well as its ends.
void ExpectRunsAlongEdge(const ON_NurbsCurve& curve, int edge)
{
    EXPECT_EQ(curve.Degree(), 1) << "edge " << edge;
    EXPECT_TRUE(curve.PointAtStart() == Corners[EdgeEnds[edge][0]]) << "edge " << edge;
    EXPECT_TRUE(curve.PointAtEnd() == Corners[EdgeEnds[edge][1]]) << "edge " << edge;
}

TEST_F(LmrBrepTest, EdgeCurvesOfABoxListEveryEdgeOncePerTrimInItsOwnDirection)
{
    ON_ClassArray<ON_NurbsCurve> curves;
    ASSERT_EQ(LmrBrep::GetEdgeCurves(box, curves), 1);
    // Six faces of four trims each give 24 curves, listed in the order of TrimEdges.
    ASSERT_EQ(curves.Count(), 24);
    for (int i = 0; i < 24; ++i)
    {
        ExpectRunsAlongEdge(curves[i], TrimEdges[i]);
    }
    // Success leaves the error text as the fixture set it.
    EXPECT_EQ(LmrBrep::GetError(), Untouched);
}

TEST_F(LmrBrepTest, UniqueEdgeCurvesOfABoxListEachCurveOnce)
{
    ON_ClassArray<ON_NurbsCurve> curves;
    ASSERT_EQ(LmrBrep::GetUniqueEdgeCurves(box, curves), 1);
    ASSERT_EQ(curves.Count(), 12);
    for (int i = 0; i < 12; ++i)
    {
        ExpectRunsAlongEdge(curves[i], i);
    }
    // Edge 8 goes from corner 0 up to corner 4, length 4. Its line curve's domain is [0, 4].
    EXPECT_EQ(curves[8].Domain(), ON_Interval(0, 4)); // a line curve over [0, length]
}

TEST_F(LmrBrepTest, OutputsAreEmptiedAndReleasedFirst)
{
    ON_ClassArray<ON_NurbsCurve> curves(100);
    curves.AppendNew();
    ASSERT_EQ(LmrBrep::GetUniqueEdgeCurves(box, curves), 1);
    EXPECT_EQ(curves.Count(), 12);
    // The arrays start with capacity 100 and one stale curve. Afterwards they hold exactly the new
    // curves and have smaller capacity, so they were emptied and their memory given back first.
    EXPECT_LT(curves.Capacity(), 100);

    ON_ClassArray<ON_NurbsCurve> edges(100);
    edges.AppendNew();
    ASSERT_EQ(LmrBrep::GetEdgeCurves(box, edges), 1);
    EXPECT_EQ(edges.Count(), 24);
    EXPECT_LT(edges.Capacity(), 100);
}

TEST_F(LmrBrepTest, TrimsWithoutAnEdgeAreSkipped)
{
    // Face 1's trims run over edges 1, 10, 5, 9 at positions 4 to 7. Dropping the third trim moves
    // edge 9 from position 7 to position 6.
    box.m_T[box.m_L[1].m_ti[2]].m_ei = -1; // face 1's third trim, on edge 5
    ON_ClassArray<ON_NurbsCurve> curves;
    ASSERT_EQ(LmrBrep::GetEdgeCurves(box, curves), 1);
    ASSERT_EQ(curves.Count(), 23);
    ExpectRunsAlongEdge(curves[6], 9);
}

// Damage to the box, the message it gives and how many curves come before it.
struct Damage
{
    const char* name;
    std::function<void(ON_Brep&)> apply;
    const wchar_t* message;
    int curvesBefore;
};

class LmrBrepDamage : public LmrBrepTest, public ::testing::WithParamInterface<Damage>
{
};

// Each damage stops GetEdgeCurves with 0 and its message. The curves of the trims before the
// damage stay in the output in order.
TEST_P(LmrBrepDamage, StopsEdgeCurvesWithItsMessage)
{
    const Damage& c = GetParam();
    c.apply(box);
    ON_ClassArray<ON_NurbsCurve> curves;
    EXPECT_EQ(LmrBrep::GetEdgeCurves(box, curves), 0);
    EXPECT_EQ(LmrBrep::GetError(), c.message);
    ASSERT_EQ(curves.Count(), c.curvesBefore);
    for (int i = 0; i < c.curvesBefore; ++i)
    {
        ExpectRunsAlongEdge(curves[i], TrimEdges[i]);
    }
}

void ReplaceByNull(ON_Surface*& surface)
{
    // Leaves a null pointer in the brep's array slot, so the index stays in range but names no
    // object.
    delete surface;
    surface = nullptr;
}

void ReplaceByNull(ON_Curve*& curve)
{
    delete curve;
    curve = nullptr;
}

// Face 2's loop: its second trim, the tenth of the box.
ON_BrepTrim& SecondTrimOfFace2(ON_Brep& brep)
{
    // The face's first loop, then that loop's second trim; at four trims a face, it is trim 9 of
    // the box.
    return brep.m_T[brep.m_L[brep.m_F[2].m_li[0]].m_ti[1]];
}

// The counts show where each check stops the walk. A bad surface on face 2 stops it after faces 0
// and 1 (8 curves); on face 0 it stops at 0, and a missing surface on face 3 stops it at 12.
// Damage to face 2's second trim leaves 9, and a bad loop on face 1 leaves 4. An edge index of -1
// is skipped, but -2 is invalid.
INSTANTIATE_TEST_SUITE_P(
    Cases, LmrBrepDamage,
    ::testing::Values(
        Damage{"SurfaceIndexMinusOne", [](ON_Brep& b) { b.m_F[2].m_si = -1; },
               L"Invalid surface index", 8},
        Damage{"SurfaceIndexPastTheEnd", [](ON_Brep& b) { b.m_F[0].m_si = 6; },
               L"Invalid surface index", 0},
        Damage{"SurfaceMissing", [](ON_Brep& b) { ReplaceByNull(b.m_S[b.m_F[3].m_si]); },
               L"Unable to retrieve underlying surface", 12},
        Damage{"TrimCurveIndexPastTheEnd", [](ON_Brep& b) { SecondTrimOfFace2(b).m_c2i = 24; },
               L"Invalid 2d curve index", 9},
        Damage{"TrimCurveIndexNegative", [](ON_Brep& b) { SecondTrimOfFace2(b).m_c2i = -1; },
               L"Invalid 2d curve index", 9},
        Damage{"TrimCurveMissing",
               [](ON_Brep& b) { ReplaceByNull(b.m_C2[SecondTrimOfFace2(b).m_c2i]); },
               L"Unable to retrieve 2d curve", 9},
        Damage{"LoopIndexPastTheEnd", [](ON_Brep& b) { b.m_F[1].m_li[0] = 6; },
               L"Invalid loop index", 4},
        Damage{"TrimIndexNegative", [](ON_Brep& b) { b.m_L[b.m_F[2].m_li[0]].m_ti[1] = -1; },
               L"Invalid trim index", 9},
        Damage{"EdgeIndexPastTheEnd", [](ON_Brep& b) { SecondTrimOfFace2(b).m_ei = 12; },
               L"Invalid edge index", 9},
        Damage{"EdgeIndexBelowMinusOne", [](ON_Brep& b) { SecondTrimOfFace2(b).m_ei = -2; },
               L"Invalid edge index", 9}),
    CaseName());

TEST_F(LmrBrepTest, UniqueEdgeCurvesSkipMissingCurvesAndKeepUnusedOnes)
{
    // With slot 3 null, stored curve 4 becomes output 3. The added line, which no edge uses, comes
    // last at index 11, giving 11 + 1 = 12.
    ReplaceByNull(box.m_C3[3]);
    box.AddEdgeCurve(new ON_LineCurve(ON_3dPoint(9, 9, 9), ON_3dPoint(9, 9, 10)));
    ON_ClassArray<ON_NurbsCurve> curves;
    ASSERT_EQ(LmrBrep::GetUniqueEdgeCurves(box, curves), 1);
    ASSERT_EQ(curves.Count(), 12);
    ExpectRunsAlongEdge(curves[2], 2);
    ExpectRunsAlongEdge(curves[3], 4);
    EXPECT_TRUE(curves[11].PointAtStart() == ON_3dPoint(9, 9, 9));
    EXPECT_EQ(LmrBrep::GetError(), Untouched);
}

// One face with one edge over the middle half of a line, used by a trim that runs against it.
class LmrBrepPartialEdge : public ErrorTextTest
{
protected:
    void SetUp() override
    {
        ErrorTextTest::SetUp();
        // A plane face, a 3d line from (0, 0, 0) to (4, 0, 0), and a trim curve from (1, 0) back
        // to (0, 0).
        const int si = brep.AddSurface(new ON_PlaneSurface(ON_Plane::World_xy));
        const int c3i =
            brep.AddEdgeCurve(new ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(4, 0, 0)));
        const int c2i = brep.AddTrimCurve(new ON_LineCurve(ON_2dPoint(1, 0), ON_2dPoint(0, 0)));
        brep.NewVertex(ON_3dPoint(1, 0, 0));
        brep.NewVertex(ON_3dPoint(3, 0, 0));
        const ON_Interval middle(1, 3);
        // The edge uses only [1, 3] of the line, between vertices at x = 1 and x = 3.
        brep.NewEdge(brep.m_V[0], brep.m_V[1], c3i, &middle);
        brep.NewFace(si);
        brep.NewLoop(ON_BrepLoop::outer, brep.m_F[0]);
        // The trim is marked reversed against its edge.
        brep.NewTrim(brep.m_E[0], true, brep.m_L[0], c2i);
    }

    ON_Brep brep;
};

TEST_F(LmrBrepPartialEdge, EdgeCurvesGiveThePartTheEdgeUsesInTheEdgesDirection)
{
    ON_ClassArray<ON_NurbsCurve> curves;
    ASSERT_EQ(LmrBrep::GetEdgeCurves(brep, curves), 1);
    ASSERT_EQ(curves.Count(), 1);
    // Despite the reversed trim, the curve is the used part, from (1, 0, 0) to (3, 0, 0) in the
    // edge's direction.
    EXPECT_TRUE(curves[0].PointAtStart() == ON_3dPoint(1, 0, 0));
    EXPECT_TRUE(curves[0].PointAtEnd() == ON_3dPoint(3, 0, 0));
}

TEST_F(LmrBrepPartialEdge, UniqueEdgeCurvesGiveTheWholeCurve)
{
    ON_ClassArray<ON_NurbsCurve> curves;
    ASSERT_EQ(LmrBrep::GetUniqueEdgeCurves(brep, curves), 1);
    ASSERT_EQ(curves.Count(), 1);
    // The stored line is given whole, from (0, 0, 0) to (4, 0, 0) over [0, 4], ignoring the edge's
    // sub-domain.
    EXPECT_TRUE(curves[0].PointAtStart() == ON_3dPoint(0, 0, 0));
    EXPECT_TRUE(curves[0].PointAtEnd() == ON_3dPoint(4, 0, 0));
    EXPECT_EQ(curves[0].Domain(), ON_Interval(0, 4));
}

TEST(LmrBrep, AnEmptyBrepHasNoEdgeCurves)
{
    const ON_Brep brep;
    ON_ClassArray<ON_NurbsCurve> curves;
    // An empty brep is not an error: both calls succeed and leave no curves.
    EXPECT_EQ(LmrBrep::GetEdgeCurves(brep, curves), 1);
    EXPECT_EQ(LmrBrep::GetUniqueEdgeCurves(brep, curves), 1);
    EXPECT_EQ(curves.Count(), 0);
}

} // namespace
