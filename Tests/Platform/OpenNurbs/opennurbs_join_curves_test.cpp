// ON_JoinCurves: chains, their direction and seam, output order, keys and end matching.

#include "opennurbs_mesh_fixtures.h"

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
using MeshFixtures::MakeMesh;
using MeshFixtures::Tri;

// Owns the curves that ON_JoinCurves appends.
struct Joined
{
    ON_CurveArray curves;
    // One entry per input curve, in input order: the index in curves of the output that holds that
    // input. The index counts any curves that were already in the array before the call.
    ON_SimpleArray<int> key;
    // The return value of ON_JoinCurves, which the tests read as the number of curves appended.
    int count = 0;
};

// Copies the vector into the ON_SimpleArray the call takes and always asks for the key. The cell
// widths worked out in the tests below assume this default tolerance of 1e-4.
Joined Join(const std::vector<const ON_Curve*>& in, double tolerance = 1e-4,
            bool preserve_direction = false)
{
    ON_SimpleArray<const ON_Curve*> curves;
    for (const ON_Curve* c : in)
        curves.Append(c);
    Joined joined;
    joined.count = ON_JoinCurves(curves, joined.curves, tolerance, preserve_direction, &joined.key);
    return joined;
}

// The points of a joined curve: segment starts, then the last segment's end.
std::vector<ON_3dPoint> PointsOf(const ON_Curve* curve)
{
    // A polycurve lists one point per segment, so the points that joined ends were moved to show
    // up directly. Any other curve gives only its two ends.
    std::vector<ON_3dPoint> points;
    if (const ON_PolyCurve* poly = ON_PolyCurve::Cast(curve))
    {
        for (int i = 0; i < poly->Count(); ++i)
            points.push_back(poly->SegmentCurve(i)->PointAtStart());
        points.push_back(poly->LastSegmentCurve()->PointAtEnd());
    }
    else
    {
        points.push_back(curve->PointAtStart());
        points.push_back(curve->PointAtEnd());
    }
    return points;
}

std::vector<ON_3dPoint> XY(std::initializer_list<std::pair<double, double>> points)
{
    std::vector<ON_3dPoint> result;
    for (const auto& p : points)
        result.emplace_back(p.first, p.second, 0.0);
    return result;
}

// The boundary edges of a mesh as lines, in topology edge order, each from its first
// topological vertex to its second: what the boundary polylines of a mesh are joined from.
std::vector<std::unique_ptr<ON_LineCurve>> BoundaryLines(const ON_Mesh& mesh)
{
    std::vector<std::unique_ptr<ON_LineCurve>> lines;
    const ON_MeshTopology& top = mesh.Topology();
    for (int e = 0; e < top.TopEdgeCount(); ++e)
    {
        const ON_MeshTopologyEdge& edge = top.m_tope[e];
        // An edge used by exactly one face lies on the boundary; an interior edge has two faces.
        if (edge.m_topf_count == 1)
            lines.push_back(
                std::make_unique<ON_LineCurve>(ON_3dPoint(top.TopVertexPoint(edge.m_topvi[0])),
                                               ON_3dPoint(top.TopVertexPoint(edge.m_topvi[1]))));
    }
    return lines;
}

// One mesh together with the loops its boundary must join into. Each loop is listed as PointsOf
// lists it, beginning and ending at the seam.
struct BoundaryCase
{
    std::string name;
    ON_Mesh mesh;
    std::vector<std::vector<ON_3dPoint>> loops; // in output order
};

// gtest prints a failing parameter through PrintTo; this prints only the case name instead of the
// mesh.
void PrintTo(const BoundaryCase& c, std::ostream* os)
{
    *os << c.name;
}

ON_Mesh GridWithoutMiddle()
{
    ON_Mesh mesh = MeshFixtures::QuadGrid(4, 4);
    // Removing face 4 opens the hole whose loop runs around (1, 1) to (2, 2) in the expected
    // output, so this boundary has an outer loop and an inner loop.
    mesh.m_F.Remove(4);
    return mesh;
}

// Every outer loop here starts at (0, 0) and goes to (0, 1) first. The two separate triangles come
// out with the one at x = 0 before the one at x = 5, and the holed grid lists its outer loop
// before the hole's loop.
std::vector<BoundaryCase> BoundaryCases()
{
    return {
        {"OneTriangle", MeshFixtures::OneTriangle(), {XY({{0, 0}, {0, 1}, {1, 0}, {0, 0}})}},
        {"SquareOfTwoTriangles",
         MeshFixtures::SquareOfTwoTriangles(),
         {XY({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}})}},
        {"OneQuadrilateral",
         MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2, 3}}),
         {XY({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}})}},
        {"GridOfTwoQuadrilaterals",
         MeshFixtures::QuadGrid(2, 3),
         {XY({{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}, {1, 0}, {0, 0}})}},
        {"TwoSeparateTriangles",
         MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}},
                  {Tri(0, 1, 2), Tri(3, 4, 5)}),
         {XY({{0, 0}, {0, 1}, {1, 0}, {0, 0}}), XY({{5, 0}, {5, 1}, {6, 0}, {5, 0}})}},
        {"GridWithoutItsMiddle",
         GridWithoutMiddle(),
         {XY({{0, 0},
              {0, 1},
              {0, 2},
              {0, 3},
              {1, 3},
              {2, 3},
              {3, 3},
              {3, 2},
              {3, 1},
              {3, 0},
              {2, 0},
              {1, 0},
              {0, 0}}),
          XY({{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}})}},
    };
}

class JoinBoundary : public ::testing::TestWithParam<BoundaryCase>
{
};

// Feeds in the boundary lines in topology edge order. Each output must be a closed polycurve whose
// points match the expected loop exactly, including its seam and its direction.
TEST_P(JoinBoundary, GivesTheLoopsInOrderWithTheirSeamAndDirection)
{
    const BoundaryCase& c = GetParam();
    const std::vector<std::unique_ptr<ON_LineCurve>> lines = BoundaryLines(c.mesh);
    std::vector<const ON_Curve*> in;
    for (const auto& line : lines)
        in.push_back(line.get());
    const Joined joined = Join(in);
    ASSERT_EQ(joined.count, int(c.loops.size()));
    for (int i = 0; i < joined.count; ++i)
    {
        ASSERT_NE(ON_PolyCurve::Cast(joined.curves[i]), nullptr) << i;
        EXPECT_TRUE(joined.curves[i]->IsClosed()) << i;
        EXPECT_EQ(PointsOf(joined.curves[i]), c.loops[size_t(i)]) << i;
    }
}

// The lambda names each instantiated test after its case, so case names must be usable as test
// names.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, JoinBoundary, ::testing::ValuesIn(BoundaryCases()),
                         [](const auto& tested) { return tested.param.name; });

// Even an input that joins nothing comes back as a new curve of the same type, not as the input
// pointer, and its key entry is 0.
TEST(JoinCurves, ASingleOpenCurveComesBackAsACopyOfItself)
{
    const ON_LineCurve line(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0));
    const Joined joined = Join({&line});
    ASSERT_EQ(joined.count, 1);
    const ON_LineCurve* copy = ON_LineCurve::Cast(joined.curves[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &line);
    EXPECT_EQ(copy->m_line.from, line.m_line.from);
    EXPECT_EQ(copy->m_line.to, line.m_line.to);
    ASSERT_EQ(joined.key.Count(), 1);
    EXPECT_EQ(joined.key[0], 0);
}

// out starts with one curve already in it, and key starts with a stale 42. The call appends after
// the existing curve and replaces the key entirely. Output order is the closed polyline (out[1]),
// then the chain first + second (out[2]), then the lone line (out[3]), even though lone was the
// first input. So the key maps lone, first, closed and second to 3, 2, 1 and 2.
TEST(JoinCurves, ClosedInputsFirstThenChainsThenCurvesJoinedToNothing)
{
    const ON_LineCurve lone(ON_3dPoint(10, 0, 0), ON_3dPoint(11, 0, 0));
    const ON_LineCurve first(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0));
    ON_3dPointArray square;
    for (const ON_3dPoint& p : XY({{5, 5}, {6, 5}, {6, 6}, {5, 6}, {5, 5}}))
        square.Append(p);
    const ON_PolylineCurve closed(square);
    const ON_LineCurve second(ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0));

    ON_CurveArray out;
    out.Append(new ON_LineCurve(ON_3dPoint(-1, 0, 0), ON_3dPoint(-2, 0, 0)));
    ON_SimpleArray<const ON_Curve*> in;
    for (const ON_Curve* c : std::vector<const ON_Curve*>{&lone, &first, &closed, &second})
        in.Append(c);
    ON_SimpleArray<int> key;
    key.Append(42);
    ASSERT_EQ(ON_JoinCurves(in, out, 1e-4, false, &key), 3);
    ASSERT_EQ(out.Count(), 4);
    EXPECT_NE(ON_PolylineCurve::Cast(out[1]), nullptr);
    EXPECT_EQ(PointsOf(out[2]), XY({{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(PointsOf(out[3]), XY({{10, 0}, {11, 0}}));
    ASSERT_EQ(key.Count(), 4);
    EXPECT_EQ(key[0], 3);
    EXPECT_EQ(key[1], 2);
    EXPECT_EQ(key[2], 1);
    EXPECT_EQ(key[3], 2);
}

// Taken in a's direction, b and c both run backwards, so two of the three lines are reversed and
// only one is not. The chain is therefore turned to follow b and c, from (3, 0) back to (0, 0).
TEST(JoinCurves, AChainRunsTheWayFewerOfItsCurvesAreReversed)
{
    const ON_LineCurve a(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0));
    const ON_LineCurve b(ON_3dPoint(2, 0, 0), ON_3dPoint(1, 0, 0));
    const ON_LineCurve c(ON_3dPoint(3, 0, 0), ON_3dPoint(2, 0, 0));
    const Joined joined = Join({&a, &b, &c});
    ASSERT_EQ(joined.count, 1);
    EXPECT_EQ(PointsOf(joined.curves[0]), XY({{3, 0}, {2, 0}, {1, 0}, {0, 0}}));
    EXPECT_FALSE(joined.curves[0]->IsClosed());
}

// With preserve_direction, only an end may meet a start. Here a's end meets b's end, and b's start
// meets c's start, so nothing joins and three curves come back; without the flag all three join.
// Given d before c, the result is still c then d, because c's end is d's start.
TEST(JoinCurves, PreservingDirectionJoinsOnlyEndsToStarts)
{
    const ON_LineCurve a(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0));
    const ON_LineCurve b(ON_3dPoint(2, 0, 0), ON_3dPoint(1, 0, 0));
    const ON_LineCurve c(ON_3dPoint(2, 0, 0), ON_3dPoint(2, 1, 0));
    EXPECT_EQ(Join({&a, &b, &c}, 1e-4, true).count, 3);
    EXPECT_EQ(Join({&a, &b, &c}, 1e-4, false).count, 1);
    const ON_LineCurve d(ON_3dPoint(2, 1, 0), ON_3dPoint(3, 1, 0));
    const Joined joined = Join({&d, &c}, 1e-4, true);
    ASSERT_EQ(joined.count, 1);
    EXPECT_EQ(PointsOf(joined.curves[0]), XY({{2, 0}, {2, 1}, {3, 1}}));
}

// The gap of 5e-5 is within 1e-4, so both ends move to their midpoint 1.000025 and the polycurve
// has no gap. With a tolerance of 4.9e-5 the gap is too wide and the lines stay apart.
TEST(JoinCurves, EndsWithinTheToleranceMeetAtTheirMidpoint)
{
    const ON_LineCurve a(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0));
    const ON_LineCurve b(ON_3dPoint(1.00005, 0, 0), ON_3dPoint(2, 0, 0));
    const Joined joined = Join({&a, &b});
    ASSERT_EQ(joined.count, 1);
    const std::vector<ON_3dPoint> points = PointsOf(joined.curves[0]);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], ON_3dPoint((1.0 + 1.00005) * 0.5, 0, 0));
    EXPECT_EQ(ON_PolyCurve::Cast(joined.curves[0])->HasGap(), 0);
    EXPECT_EQ(Join({&a, &b}, 4.9e-5).count, 2);
}

// Ends are found through cells a little wider than the tolerance: pairs across cell borders, pairs
// exactly the tolerance apart and pairs far out must be found, pairs just beyond it not.
TEST(JoinCurves, EndsAreFoundAcrossCellBordersUpToTheTolerance)
{
    const double cell = 1.0 / 8192.0; // the cell width for a tolerance of 1e-4
    struct Gap
    {
        double at;  // where the first line ends
        double gap; // how far on the second starts, along x, y and z in turn
        bool joined;
    };
    // The rows are: a gap of 5e-5 that straddles a cell border; gaps of exactly the tolerance in
    // either direction from the origin; a gap of 1.01e-4 that starts just below a cell border and
    // must not join; and a zero gap at 1e300, far from the origin.
    for (const Gap& g :
         {Gap{cell - 0.25e-4, 0.5e-4, true}, Gap{0.0, 1e-4, true}, Gap{0.0, -1e-4, true},
          Gap{5 * cell - 1e-9, 1.01e-4, false}, Gap{1e300, 0.0, true}})
        for (int axis = 0; axis < 3; ++axis)
        {
            ON_3dPoint end(g.at, g.at, g.at);
            ON_3dPoint start = end;
            // The start moves along one axis only, so the gap is exactly the distance between the
            // two ends.
            start[axis] += g.gap;
            const ON_LineCurve a(ON_3dPoint(-1, -1, -1), end);
            const ON_LineCurve b(start, ON_3dPoint(2, 2, 2));
            EXPECT_EQ(Join({&a, &b}).count, g.joined ? 1 : 2)
                << g.at << " " << g.gap << " " << axis;
        }
}

// Cells as small or as large as doubles go: an end just within the tolerance of another is
// found, one just beyond is not, also where cell coordinates underflow.
TEST(JoinCurves, EndsAreFoundWithTolerancesAtTheEdgesOfTheDoubles)
{
    struct Case
    {
        double tolerance;
        double at; // where the first line ends; the second starts at + gap along each axis
    };
    // The tolerances run from the denormal 4e-320 up to 1e300, with ends at zero, at tiny
    // coordinates and at huge ones of either sign.
    for (const Case& c :
         {Case{4e-320, 0.0}, Case{4e-320, 1e-310}, Case{3e-308, -1e-300}, Case{3e-308, 1e-300},
          Case{1e300, 1e-300}, Case{1e300, -1e300}, Case{1e-4, 1e-320}})
        for (const bool within : {true, false})
            for (int axis = 0; axis < 3; ++axis)
            {
                // A gap equal to the tolerance must join, and a gap of twice the tolerance must
                // not.
                const double gap = within ? c.tolerance : 2 * c.tolerance;
                ON_3dPoint end(c.at, c.at, c.at);
                ON_3dPoint start = end;
                start[axis] += gap;
                const ON_LineCurve a(end - ON_3dVector(1, 1, 1), end);
                const ON_LineCurve b(start, start + ON_3dVector(1, 1, 1));
                EXPECT_EQ(Join({&a, &b}, c.tolerance).count, within ? 1 : 2)
                    << c.tolerance << " " << c.at << " " << within << " " << axis;
            }
}

// The polyline already in out ends 5e-5 short of its own start. The call closes it as well, even
// though it is not an input, by moving its end onto (0, 0). The return of 1 counts only the copy
// of the line.
TEST(JoinCurves, CurvesOneToleranceShortOfClosingAreClosedEarlierOnesToo)
{
    ON_3dPointArray open;
    for (const ON_3dPoint& p : XY({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.00005}}))
        open.Append(p);
    ON_CurveArray out;
    out.Append(new ON_PolylineCurve(open));
    const ON_LineCurve line(ON_3dPoint(5, 0, 0), ON_3dPoint(6, 0, 0));
    ON_SimpleArray<const ON_Curve*> in;
    in.Append(&line);
    ASSERT_EQ(ON_JoinCurves(in, out, 1e-4), 1);
    EXPECT_TRUE(out[0]->IsClosed());
    EXPECT_EQ(out[0]->PointAtEnd(), ON_3dPoint(0, 0, 0));
}

// b ends 6e-5 from c's start, which closes the loop a, b, c. The two ends meet at their midpoint
// (0, 3e-5), and the seam sits at the start of a, the first input, at (1, 0).
TEST(JoinCurves, ALoopClosedWithinTheToleranceMeetsAtTheMidpointAndStartsAtItsFirstCurve)
{
    const ON_LineCurve a(ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0));
    const ON_LineCurve b(ON_3dPoint(1, 1, 0), ON_3dPoint(0, 0.00006, 0));
    const ON_LineCurve c(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0));
    const Joined joined = Join({&a, &b, &c});
    ASSERT_EQ(joined.count, 1);
    EXPECT_TRUE(joined.curves[0]->IsClosed());
    EXPECT_EQ(PointsOf(joined.curves[0]), XY({{1, 0}, {1, 1}, {0, 0.00003}, {1, 0}}));
}

// Each refused input returns 0, leaves out as it was and empties key. The refused inputs are: no
// curves at all, a null curve, and a 3-D line mixed with a line built from 2-D points.
TEST(JoinCurves, RefusesNoInputANullInputAndMixedDimensions)
{
    const ON_LineCurve line(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0));
    const ON_LineCurve flat(ON_2dPoint(1, 0), ON_2dPoint(2, 0));
    const std::vector<std::vector<const ON_Curve*>> refused = {
        {}, {&line, nullptr}, {&line, &flat}};
    for (const std::vector<const ON_Curve*>& in : refused)
    {
        ON_CurveArray out;
        out.Append(new ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(0, 1, 0)));
        ON_SimpleArray<const ON_Curve*> curves;
        for (const ON_Curve* c : in)
            curves.Append(c);
        ON_SimpleArray<int> key;
        key.Append(7);
        EXPECT_EQ(ON_JoinCurves(curves, out, 1e-4, false, &key), 0);
        EXPECT_EQ(out.Count(), 1);
        EXPECT_EQ(key.Count(), 0);
    }
}

// The polycurve's two segments join with the line into one polycurve of three plain line segments,
// with no polycurve nested inside another.
TEST(JoinCurves, PolyCurveInputsContributeTheirSegments)
{
    ON_PolyCurve poly;
    poly.Append(new ON_LineCurve(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0)));
    poly.Append(new ON_LineCurve(ON_3dPoint(1, 0, 0), ON_3dPoint(1, 1, 0)));
    const ON_LineCurve line(ON_3dPoint(1, 1, 0), ON_3dPoint(0, 1, 0));
    const Joined joined = Join({&poly, &line});
    ASSERT_EQ(joined.count, 1);
    const ON_PolyCurve* result = ON_PolyCurve::Cast(joined.curves[0]);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Count(), 3);
    EXPECT_EQ(ON_PolyCurve::Cast(result->SegmentCurve(0)), nullptr);
    EXPECT_EQ(PointsOf(result), XY({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
}

// The joiner as first described, pair by pair and chain by chain with explicit lists, for lines
// whose ends either coincide exactly or lie far apart (so that no end moves): the reference for
// the cell search and the linked chains of the layer.
struct Reference
{
    // The output curves, each as PointsOf lists it and in output order, plus the key as
    // ON_JoinCurves fills it.
    std::vector<std::vector<ON_3dPoint>> curves;
    std::vector<int> key;
};

// A pair of ends within the tolerance: end ea of line a and end eb of line b, where 0 means from
// and 1 means to.
struct ReferenceCandidate
{
    double distance;
    int a, ea, b, eb;
};

// Orders candidates by distance, nearest first.
int CompareReference(const ReferenceCandidate* x, const ReferenceCandidate* y)
{
    return x->distance < y->distance ? -1 : (y->distance < x->distance ? 1 : 0);
}

// Lists every pair of ends within tol, sorts the pairs nearest first, and takes each pair whose
// two ends are both still free, starting, extending or merging chains as it goes. owner holds, for
// each end, the 1-based index of the chain that joined it, or 0 while the end is free. A chain
// entry is a line index plus a flag for whether that line runs reversed.
Reference ReferenceJoin(const std::vector<ON_Line>& lines, double tol)
{
    const int n = int(lines.size());
    auto point = [&](int k, int end) { return end ? lines[size_t(k)].to : lines[size_t(k)].from; };
    ON_SimpleArray<ReferenceCandidate> cands;
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
        {
            if (b == a)
                continue;
            // Start-to-end pairs are tried for both orders of a and b, while start-start and
            // end-end pairs are tried only with a < b, so each pair of ends is listed once.
            if (point(a, 0).DistanceTo(point(b, 1)) <= tol)
                cands.Append({point(a, 0).DistanceTo(point(b, 1)), a, 0, b, 1});
            if (a < b && point(a, 0).DistanceTo(point(b, 0)) <= tol)
                cands.Append({point(a, 0).DistanceTo(point(b, 0)), a, 0, b, 0});
            if (a < b && point(a, 1).DistanceTo(point(b, 1)) <= tol)
                cands.Append({point(a, 1).DistanceTo(point(b, 1)), a, 1, b, 1});
        }
    cands.HeapSort(CompareReference);

    using Chain = std::vector<std::pair<int, bool>>;
    std::vector<Chain> chains;
    std::vector<std::array<int, 2>> owner(size_t(n), {0, 0});
    auto flip = [](Chain& c)
    {
        std::reverse(c.begin(), c.end());
        for (auto& e : c)
            e.second = !e.second;
    };
    for (int i = 0; i < cands.Count(); ++i)
    {
        const ReferenceCandidate c = cands[i];
        int& oa = owner[size_t(c.a)][size_t(c.ea)];
        int& ob = owner[size_t(c.b)][size_t(c.eb)];
        // An end that is already joined takes no second partner.
        if (oa != 0 || ob != 0)
            continue;
        // The chain that holds the other end of a, and likewise of b, or 0 where that other end is
        // free, which means the line is in no chain yet.
        const int ca = owner[size_t(c.a)][size_t(1 - c.ea)];
        const int cb = owner[size_t(c.b)][size_t(1 - c.eb)];
        int target = ca;
        if (ca == 0 && cb == 0)
        {
            // Two free lines start a new chain. It runs from a to b when a's end is the one
            // joining, and from b to a otherwise; each line is flagged reversed when its joining
            // end is on the wrong side.
            chains.push_back(c.ea == 1 ? Chain{{c.a, false}, {c.b, c.eb == 1}}
                                       : Chain{{c.b, c.eb == 0}, {c.a, false}});
            target = int(chains.size());
        }
        else if (ca == 0)
        {
            // Only b is in a chain: a goes at the front if b opens that chain, and at the back
            // otherwise, flagged so that its joined end faces b.
            Chain& B = chains[size_t(cb - 1)];
            if (B.front().first == c.b)
                B.insert(B.begin(), {c.a, c.ea == 0});
            else
                B.push_back({c.a, c.ea == 1});
            target = cb;
        }
        else if (cb == 0)
        {
            Chain& A = chains[size_t(ca - 1)];
            if (A.front().first == c.a)
                A.insert(A.begin(), {c.b, c.eb == 0});
            else
                A.push_back({c.b, c.eb == 1});
        }
        else if (ca != cb)
        {
            // The lines sit in two different chains. The chains are turned so that a's chain ends
            // at a and b's chain starts at b. Then b's chain is appended to a's, or a's chain is
            // appended to b's when a opens its chain. Every joined end of the moved chain is
            // renamed to the kept chain, and the emptied chain stays in the list.
            Chain& A = chains[size_t(ca - 1)];
            Chain& B = chains[size_t(cb - 1)];
            Chain* moved = &B;
            if (A.front().first == c.a && B.front().first == c.b)
                flip(A);
            else if (A.front().first == c.a)
            {
                moved = &A;
                target = cb;
            }
            else if (B.front().first != c.b)
                flip(B);
            Chain& into = moved == &B ? A : B;
            into.insert(into.end(), moved->begin(), moved->end());
            for (const auto& e : *moved)
                for (int& o : owner[size_t(e.first)])
                    if (o != 0)
                        o = target;
            moved->clear();
        }
        // This also runs when ca == cb, where the pair closes a chain into a loop: the chain
        // itself is unchanged and only its two ends are marked.
        oa = ob = target;
    }

    Reference ref;
    ref.key.assign(size_t(n), -1);
    for (Chain& chain : chains)
    {
        // Emptied chains are skipped here.
        if (chain.size() < 2)
            continue;
        const auto reversed = std::count_if(chain.begin(), chain.end(),
                                            [](const std::pair<int, bool>& e) { return e.second; });
        // A chain runs the way fewer of its lines are reversed; on a tie it keeps the direction it
        // was built in.
        if (2 * size_t(reversed) > chain.size())
            flip(chain);
        ON_PolyCurve poly;
        int seam = 0;
        // The seam goes at the start of the lowest-indexed input line in the chain.
        const int lowest = std::min_element(chain.begin(), chain.end())->first;
        for (const auto& e : chain)
        {
            ref.key[size_t(e.first)] = int(ref.curves.size());
            if (e.first == lowest)
                seam = poly.Count();
            ON_Line line = lines[size_t(e.first)];
            if (e.second)
                line.Reverse();
            poly.Append(new ON_LineCurve(line));
        }
        // Only a closed chain gets a new seam; an open chain keeps the start it was built with.
        if (poly.IsClosed())
            poly.ChangeClosedCurveSeam(poly.SegmentDomain(seam)[0]);
        ref.curves.push_back(PointsOf(&poly));
    }
    // Lines with both ends free join nothing. They come after all chains, in input order.
    for (int k = 0; k < n; ++k)
        if (owner[size_t(k)][0] == 0 && owner[size_t(k)][1] == 0)
        {
            ref.key[size_t(k)] = int(ref.curves.size());
            ref.curves.push_back({lines[size_t(k)].from, lines[size_t(k)].to});
        }
    return ref;
}

// Builds one line curve per ON_Line and joins them with the default tolerance. It then requires
// the same count, the same points curve by curve, and the same key as ReferenceJoin.
void ExpectSameAsReference(const std::vector<ON_Line>& lines, const std::string& what)
{
    std::vector<std::unique_ptr<ON_LineCurve>> curves;
    std::vector<const ON_Curve*> in;
    for (const ON_Line& line : lines)
    {
        curves.push_back(std::make_unique<ON_LineCurve>(line));
        in.push_back(curves.back().get());
    }
    const Joined joined = Join(in);
    const Reference ref = ReferenceJoin(lines, 1e-4);
    ASSERT_EQ(joined.count, int(ref.curves.size())) << what;
    for (int i = 0; i < joined.count; ++i)
        ASSERT_EQ(PointsOf(joined.curves[i]), ref.curves[size_t(i)]) << what << ", curve " << i;
    ASSERT_EQ(std::vector<int>(joined.key.Array(), joined.key.Array() + joined.key.Count()),
              ref.key)
        << what;
}

// Each face is dropped with a chance of one in three. Faces are removed from the last one down, so
// the indices still to be visited do not shift. Boundary ends coincide exactly at grid points,
// which is what the reference needs.
TEST(JoinCurves, BoundariesOfGridsWithRandomHolesAreJoinedAsFirstDescribed)
{
    std::mt19937 random(8);
    for (int trial = 0; trial < 100; ++trial)
    {
        ON_Mesh mesh = MeshFixtures::QuadGrid(9, 9);
        for (int fi = mesh.FaceCount() - 1; fi >= 0; --fi)
            if (random() % 3 == 0)
                mesh.m_F.Remove(fi);
        std::vector<ON_Line> lines;
        for (const auto& line : BoundaryLines(mesh))
            lines.push_back(line->m_line);
        ExpectSameAsReference(lines, "grid " + std::to_string(trial));
    }
}

// Ends lie on a 3 by 3 by 2 lattice of integer points, so any two ends either coincide or are at
// least 1 apart. Many lines share points, which makes branching and competing pairs common.
// Zero-length lines are skipped, and the fixed seed keeps the trials repeatable.
TEST(JoinCurves, LinesBetweenFewPointsAreJoinedAsFirstDescribed)
{
    std::mt19937 random(11);
    for (int trial = 0; trial < 300; ++trial)
    {
        std::vector<ON_Line> lines;
        const int count = 2 + int(random() % 25);
        while (int(lines.size()) < count)
        {
            const ON_3dPoint a(double(random() % 3), double(random() % 3), double(random() % 2));
            const ON_3dPoint b(double(random() % 3), double(random() % 3), double(random() % 2));
            if (a != b)
                lines.emplace_back(a, b);
        }
        ExpectSameAsReference(lines, "soup " + std::to_string(trial));
    }
}

// Ends on either side of a cell corner, apart along every axis and diagonal: joined when their
// distance is within the tolerance, wherever the cells put them.
TEST(JoinCurves, EndsAreFoundAcrossCellCornersInEveryDirection)
{
    const ON_3dPoint corner(3.0 / 8192.0, 3.0 / 8192.0, 3.0 / 8192.0); // cells of 1 / 8192
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dz = -1; dz <= 1; ++dz)
            {
                const ON_3dVector direction = ON_3dVector(dx, dy, dz);
                if (direction.IsZero())
                    continue;
                for (const double distance : {0.99e-4, 1.01e-4})
                {
                    // half is half the distance, taken along the direction, so the two ends lie
                    // symmetric about the corner and exactly distance apart: 0.99e-4 must join and
                    // 1.01e-4 must not.
                    const ON_3dVector half = direction * (0.5 * distance / direction.Length());
                    const ON_LineCurve a(ON_3dPoint(-1, -1, -1), corner - half);
                    const ON_LineCurve b(corner + half, ON_3dPoint(2, 2, 2));
                    EXPECT_EQ(Join({&a, &b}).count, distance < 1e-4 ? 1 : 2)
                        << dx << " " << dy << " " << dz << " " << distance;
                }
            }
}

} // namespace
