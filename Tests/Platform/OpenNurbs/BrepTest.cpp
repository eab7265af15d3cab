// ON_Brep: the box builder, component links, edge curves and copies.

#include "opennurbs.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Builds a 2 by 3 by 1 box brep from eight corners in SetUp and checks how its vertices, edges,
// trims, loops, faces, surfaces and curves point at each other, the shape of its edge curves,
// copying, translation and invalidation. Components refer to one another only by integer index
// into the brep's arrays: an edge's m_ti indexes m_T, a trim's m_li indexes m_L, and a loop's m_fi
// indexes m_F. Each test follows those indices to reach related parts. The fixture owns the brep
// through a unique_ptr, and a test that resets it must not use m_brep afterwards. Two fixture-free
// tests pass a brep into ON_BrepBox and build an edge by hand.
class BoxBrep : public testing::Test
{
protected:
    void SetUp() override
    {
        const ON_3dPoint corners[8] = {
            ON_3dPoint(0, 0, 0), ON_3dPoint(2, 0, 0), ON_3dPoint(2, 3, 0), ON_3dPoint(0, 3, 0),
            ON_3dPoint(0, 0, 1), ON_3dPoint(2, 0, 1), ON_3dPoint(2, 3, 1), ON_3dPoint(0, 3, 1)};
        // ON_BrepBox is handed the member copy, so the corners stay alive for the whole test
        // rather than only for the duration of SetUp.
        std::copy(corners, corners + 8, m_corners);
        m_brep.reset(ON_BrepBox(m_corners));
        // A fatal failure in SetUp skips the test body, so no test dereferences a null brep.
        ASSERT_NE(m_brep, nullptr);
    }

    ON_3dPoint m_corners[8];
    std::unique_ptr<ON_Brep> m_brep;
};

TEST_F(BoxBrep, ComponentCounts)
{
    const ON_Brep& b = *m_brep;
    // Expected counts: 12 edges each with its own 3-d curve, and 6 faces each with a surface and
    // one loop. There are 24 trims, which is both 6 faces times 4 sides and 12 edges times 2, and
    // each trim has its own 2-d curve.
    EXPECT_EQ(b.m_V.Count(), 8);
    EXPECT_EQ(b.m_E.Count(), 12);
    EXPECT_EQ(b.m_C3.Count(), 12);
    EXPECT_EQ(b.m_S.Count(), 6);
    EXPECT_EQ(b.m_F.Count(), 6);
    EXPECT_EQ(b.m_L.Count(), 6);
    EXPECT_EQ(b.m_T.Count(), 24);
    EXPECT_EQ(b.m_C2.Count(), 24);
    EXPECT_TRUE(b.IsValid());
}

TEST_F(BoxBrep, EveryEdgeJoinsTwoFaces)
{
    const ON_Brep& b = *m_brep;
    for (int e = 0; e < 12; ++e)
    {
        const ON_BrepEdge& edge = b.m_E[e];
        ASSERT_EQ(edge.m_ti.Count(), 2) << e;
        const ON_BrepTrim& t0 = b.m_T[edge.m_ti[0]];
        const ON_BrepTrim& t1 = b.m_T[edge.m_ti[1]];
        EXPECT_EQ(t0.m_type, ON_BrepTrim::mated);
        // The two trims of an edge lie in loops of different faces, so each box edge is shared by
        // exactly two faces.
        EXPECT_NE(b.m_L[t0.m_li].m_fi, b.m_L[t1.m_li].m_fi);
        EXPECT_NE(t0.m_bRev3d, t1.m_bRev3d); // the two faces run the edge opposite ways
        // The edge's own 3-d line from its start vertex to its end vertex.
        const ON_LineCurve* line = ON_LineCurve::Cast(b.m_C3[edge.m_c3i]);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->m_line.from, b.m_V[edge.m_vi[0]].point);
        EXPECT_EQ(line->m_line.to, b.m_V[edge.m_vi[1]].point);
        // The line is parameterised by arc length; an edge from (0,0,0) to (2,0,0) has domain
        // [0,2].
        EXPECT_EQ(line->Domain(), ON_Interval(0, line->m_line.Length()));
    }
    // Edges 0 to 3 ring the bottom corners 0→1→2→3→0, edges 4 to 7 ring the top corners 4→5→6→7→4,
    // and edges 8 to 11 rise from corner i to corner i+4.
    const int from[12] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3};
    const int to[12] = {1, 2, 3, 0, 5, 6, 7, 4, 4, 5, 6, 7};
    for (int e = 0; e < 12; ++e)
    {
        EXPECT_EQ(b.m_E[e].m_vi[0], from[e]);
        EXPECT_EQ(b.m_E[e].m_vi[1], to[e]);
    }
}

TEST_F(BoxBrep, TrimsRunAroundTheirFaceAndMeetTheirEdges)
{
    const ON_Brep& b = *m_brep;
    for (int f = 0; f < 6; ++f)
    {
        const ON_BrepFace& face = b.m_F[f];
        ASSERT_EQ(face.m_li.Count(), 1);
        const ON_BrepLoop& loop = b.m_L[face.m_li[0]];
        EXPECT_EQ(loop.m_type, ON_BrepLoop::outer);
        ASSERT_EQ(loop.m_ti.Count(), 4);
        const ON_NurbsSurface* patch = ON_NurbsSurface::Cast(b.m_S[face.m_si]);
        ASSERT_NE(patch, nullptr);
        EXPECT_EQ(patch->Order(0), 2);
        for (int k = 0; k < 4; ++k)
        {
            const ON_BrepTrim& trim = b.m_T[loop.m_ti[k]];
            const ON_Curve* c2 = b.m_C2[trim.m_c2i];
            ASSERT_EQ(c2->Dimension(), 2);
            // The trim's ends, mapped by the surface, are its vertices.
            const ON_3dPoint uv0 = c2->PointAtStart();
            const ON_3dPoint uv1 = c2->PointAtEnd();
            EXPECT_EQ(patch->PointAt(uv0.x, uv0.y), b.m_V[trim.m_vi[0]].point);
            EXPECT_EQ(patch->PointAt(uv1.x, uv1.y), b.m_V[trim.m_vi[1]].point);
            // Consecutive trims meet.
            const ON_BrepTrim& next = b.m_T[loop.m_ti[(k + 1) % 4]];
            EXPECT_EQ(trim.m_vi[1], next.m_vi[0]);
        }
        // Outward normals: the patch normal points away from the box centre.
        const ON_3dPoint centre(1, 1.5, 0.5);
        const ON_Interval u = patch->Domain(0);
        const ON_Interval v = patch->Domain(1);
        const ON_3dPoint mid = patch->PointAt(u.Mid(), v.Mid());
        EXPECT_GT(patch->NormalAt(u.Mid(), v.Mid()) * (mid - centre), 0.0) << f;
    }
}

TEST_F(BoxBrep, EdgeCurvesThroughTrimsAndThrough3dCurves)
{
    const ON_Brep& b = *m_brep;
    // Edges are reached through trims, so each of the 12 edges is counted twice.
    int through_trims = 0;
    for (int f = 0; f < b.m_F.Count(); ++f)
    {
        const ON_BrepLoop& loop = b.m_L[b.m_F[f].m_li[0]];
        for (int k = 0; k < loop.m_ti.Count(); ++k)
        {
            const ON_BrepEdge& edge = b.m_E[b.m_T[loop.m_ti[k]].m_ei];
            ON_NurbsCurve nurbs;
            ASSERT_NE(edge.NurbsCurve(&nurbs), nullptr);
            ++through_trims;
            EXPECT_EQ(nurbs.Degree(), 1);
            EXPECT_EQ(nurbs.CVCount(), 2);
            ON_3dPoint start;
            nurbs.GetCV(0, start);
            // CV 0 is the edge's start vertex even when the trim that led here runs the edge
            // reversed.
            EXPECT_EQ(start, b.m_V[edge.m_vi[0]].point); // in the edge's direction
            // A degree-1, two-CV curve has two knots, so knot 1 is the domain end, which equals
            // the edge length.
            EXPECT_EQ(nurbs.Knot(1),
                      b.m_V[edge.m_vi[0]].point.DistanceTo(b.m_V[edge.m_vi[1]].point));
        }
    }
    EXPECT_EQ(through_trims, 24);
    for (int i = 0; i < b.m_C3.Count(); ++i)
    {
        ON_NurbsCurve nurbs;
        EXPECT_NE(b.m_C3[i]->NurbsCurve(&nurbs), nullptr);
        EXPECT_TRUE(nurbs.IsValid());
    }
}

TEST_F(BoxBrep, CopyIsIndependentAndBoxIsTheCorners)
{
    ON_Brep copy(*m_brep);
    // Destroying the original first shows that the copy's later answers rely on nothing the
    // original owned.
    m_brep.reset();
    ASSERT_TRUE(copy.IsValid());
    // By the from/to tables above, edge 5 ends at corner 6, which is (2,3,1).
    EXPECT_EQ(copy.m_E[5].PointAtEnd(), ON_3dPoint(2, 3, 1));
    const ON_BoundingBox box = copy.BoundingBox();
    EXPECT_EQ(box.m_min, ON_3dPoint(0, 0, 0));
    EXPECT_EQ(box.m_max, ON_3dPoint(2, 3, 1));
    ASSERT_TRUE(copy.Translate(ON_3dVector(0, 0, 5)));
    // Translation moves the edge curve and the vertex together: corner 6 goes from (2,3,1) to
    // (2,3,6).
    EXPECT_EQ(copy.m_E[5].PointAtEnd(), ON_3dPoint(2, 3, 6));
    EXPECT_EQ(copy.m_V[6].point, ON_3dPoint(2, 3, 6));
}

TEST_F(BoxBrep, DamagedIndicesMakeItInvalid)
{
    // -1 indexes no surface.
    m_brep->m_F[2].m_si = -1;
    EXPECT_FALSE(m_brep->IsValid());
}

TEST(Brep, BoxNeedsCornersAndReusesAGivenBrep)
{
    EXPECT_EQ(ON_BrepBox(nullptr), nullptr);
    ON_Brep brep;
    // The brep starts with one vertex at (9,9,9). It ends with 8 vertices and the first corner at
    // index 0, so the prior vertex is replaced rather than appended to.
    brep.NewVertex(ON_3dPoint(9, 9, 9));
    const ON_3dPoint corners[8] = {ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0),
                                   ON_3dPoint(0, 1, 0), ON_3dPoint(0, 0, 1), ON_3dPoint(1, 0, 1),
                                   ON_3dPoint(1, 1, 1), ON_3dPoint(0, 1, 1)};
    EXPECT_EQ(ON_BrepBox(corners, &brep), &brep);
    EXPECT_EQ(brep.m_V.Count(), 8);
    EXPECT_EQ(brep.m_V[0].point, ON_3dPoint(0, 0, 0));
}

TEST(Brep, BuildingByHand)
{
    ON_Brep brep;
    EXPECT_EQ(brep.AddSurface(nullptr), -1);
    EXPECT_EQ(brep.AddEdgeCurve(nullptr), -1);
    // The curve is given in 2-d.
    const int c3 = brep.AddEdgeCurve(new ON_LineCurve(ON_2dPoint(0, 0), ON_2dPoint(1, 0)));
    EXPECT_EQ(brep.m_C3[c3]->Dimension(), 3); // made 3-d
    ON_BrepVertex& v0 = brep.NewVertex(ON_3dPoint(0, 0, 0));
    ON_BrepVertex& v1 = brep.NewVertex(ON_3dPoint(1, 0, 0));
    const ON_Interval half(0.0, 0.5);
    // The line from (0,0) to (1,0) has domain [0,1], so restricting the edge to [0,0.5] ends it at
    // (0.5,0,0).
    ON_BrepEdge& edge = brep.NewEdge(brep.m_V[0], brep.m_V[1], c3, &half);
    (void)v0;
    (void)v1;
    EXPECT_EQ(edge.Domain(), half);
    EXPECT_EQ(edge.PointAtEnd(), ON_3dPoint(0.5, 0, 0));
    // NewEdge records edge index 0 in the edge lists of both end vertices.
    EXPECT_EQ(brep.m_V[0].m_ei.Count(), 1);
    EXPECT_EQ(brep.m_V[1].m_ei[0], 0);
}

} // namespace
