/*
 * Checks recorded facets and trim loops, giving a reason text for refusal or an empty text.
 * Tolerances scale with the diagonal of the data's bounding box. The loop check merges nearby
 * curve ends into vertices with a disjoint-set structure, then requires even vertex degrees and
 * one connected piece.
 */
#include "BodyChecks.h"

#include "RecordedGeometry.h"

#include "opennurbs_polylinecurve.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
constexpr double RelativeTolerance = 1e-6;

// Sets of indices joined by Join.
class DisjointSets
{
public:
    explicit DisjointSets(std::size_t count) : m_parent(count)
    {
        std::iota(m_parent.begin(), m_parent.end(), std::size_t(0));
    }
    std::size_t Find(std::size_t index)
    {
        // Path halving: each step repoints the index to its grandparent, which shortens later
        // searches.
        while (m_parent[index] != index)
            index = m_parent[index] = m_parent[m_parent[index]];
        return index;
    }
    void Join(std::size_t first, std::size_t second) { m_parent[Find(first)] = Find(second); }

private:
    std::vector<std::size_t> m_parent;
};
} // namespace

std::string CheckPlanarCorners(const FacetCorners& corners)
{
    // Three or fewer corners always lie in one plane.
    if (corners.size() < 4)
        return {};
    ON_Polyline polyline;
    PointBox box;
    for (const RecordedPoint& corner : corners)
    {
        polyline.Append(ON_3dPoint(corner.data()));
        box.Add(corner);
    }
    // The 1e-12 floor keeps the tolerance above zero when all corners coincide and the diagonal is
    // 0.
    const double tolerance = 1e-12 + RelativeTolerance * box.Diagonal();
    if (!ON_PolylineCurve(polyline).IsPlanar(nullptr, tolerance))
        return "facet corners not in one plane";
    return {};
}

std::string CheckFacetNormal(const RecordedPoint& normal)
{
    const double length = std::hypot(normal[0], normal[1], normal[2]);
    // A zero-length normal is accepted.
    if (length != 0.0 && std::abs(length - 1.0) > RelativeTolerance)
        return "facet normal neither unit length nor zero";
    return {};
}

std::string CheckClosedLoop(const RecordedTrimLoop& loop)
{
    // Ends 2k and 2k + 1 are the start and end of curve k.
    std::vector<RecordedPoint> ends;
    std::vector<RecordedPoint> controlPoints;
    for (const RecordedCurve& curve : loop.curves)
    {
        const ON_NurbsCurve nurbs = NurbsOf(curve);
        ends.push_back(Recorded(nurbs.PointAtStart()));
        ends.push_back(Recorded(nurbs.PointAtEnd()));
        controlPoints.insert(controlPoints.end(), curve.controlPoints.begin(),
                             curve.controlPoints.end());
    }
    const double tolerance = RelativeTolerance * BoxDiagonal(controlPoints);

    // Ends that meet form one vertex; sweeping the ends in x order compares only those that
    // can meet.
    std::vector<std::size_t> order(ends.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(),
              [&ends](std::size_t a, std::size_t b) { return ends[a][0] < ends[b][0]; });
    DisjointSets vertices(ends.size());
    // Ends are sorted by x, so the inner loop can stop once the x gap exceeds the tolerance: any
    // pair within the tolerance also differs in x by no more than it.
    for (std::size_t a = 0; a < order.size(); ++a)
        for (std::size_t b = a + 1;
             b < order.size() && ends[order[b]][0] - ends[order[a]][0] <= tolerance; ++b)
            if (Distance(ends[order[a]], ends[order[b]]) <= tolerance)
                vertices.Join(order[a], order[b]);

    // One closed chain through every curve: every vertex has an even number of curve ends, and
    // the curves join all vertices into one piece.
    std::vector<int> degree(ends.size(), 0);
    for (std::size_t end = 0; end < ends.size(); ++end)
        ++degree[vertices.Find(end)];
    // Two curves A to B and B to A give vertices A and B two ends each and pass; a single open
    // curve leaves two vertices with one end each and fails.
    if (std::any_of(degree.begin(), degree.end(), [](int count) { return count % 2 != 0; }))
        return "loop does not close: its curve ends do not pair up";
    // The copy keeps the vertex merges. Joining each curve's two ends then connects the vertices
    // that curve links. For example, two separate triangles of three curves each pass the degree
    // test but end up as two pieces.
    DisjointSets pieces = vertices;
    for (std::size_t end = 0; end < ends.size(); end += 2)
        pieces.Join(end, end + 1);
    for (std::size_t end = 0; end < ends.size(); ++end)
        if (pieces.Find(end) != pieces.Find(0))
            return "loop falls into separate cycles";
    return {};
}
