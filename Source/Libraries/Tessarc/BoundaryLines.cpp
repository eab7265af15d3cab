#include "BoundaryLines.h"

#include "opennurbs_bit_count.h"

#include <cstdint>

namespace
{
// ON_MeshTopology::TopVertexPoint, where it can be inlined.
ON_3dPoint PositionOf(const ON_MeshTopology& topology, int topv)
{
    return ON_3dPoint(topology.m_mesh->m_V[topology.m_topv[topv].m_vi[0]]);
}

// The topological vertices that end boundary edges, as bits over all of them, numbered in their
// order, which is the dictionary order of their positions.
class VertexRanks
{
public:
    VertexRanks(int vertex_count, const ON_BlockVector<int>& vertices)
        : m_bits(ON_BitWords(vertex_count), 0), m_before(m_bits.size())
    {
        for (const int v : vertices)
            m_bits[Word(v)] |= Bit(v);
        int count = 0;
        for (std::size_t w = 0; w < m_bits.size(); ++w)
        {
            m_before[w] = count;
            count += ON_BitCount(m_bits[w]);
        }
        m_count = count;
    }

    int Count() const { return m_count; }
    // The number of marked vertices before v.
    int Rank(int v) const
    {
        return m_before[Word(v)] + ON_BitCount(m_bits[Word(v)] & (Bit(v) - 1));
    }

private:
    static std::size_t Word(int v) { return static_cast<std::size_t>(v) / 64; }
    static std::uint64_t Bit(int v) { return std::uint64_t(1) << (v % 64); }

    ON_BlockVector<std::uint64_t> m_bits;
    ON_BlockVector<int> m_before; // per word: the marked vertices in earlier words
    int m_count = 0;
};

// True when no two of the points, given in dictionary order (x, then y, then z), lie within the
// tolerance of each other as ON_3dPoint::DistanceTo measures it; false as well when showing that
// would take more than a few comparisons per point. Only points less than the tolerance apart in
// x are compared, and among points of equal x, which are in order of y, the search stops at the
// first one too far in y.
bool AreApart(const ON_BlockVector<ON_3dPoint>& points, double join_tol)
{
    const std::size_t count = points.size();
    ON_BlockVector<std::size_t> x_run_end(count); // one past the last point with the same x
    for (std::size_t i = count; i-- > 0;)
        x_run_end[i] = i + 1 < count && points[i + 1].x == points[i].x ? x_run_end[i + 1] : i + 1;
    std::size_t comparisons_left = 8 * count + 64;
    for (std::size_t i = 0; i < count; ++i)
    {
        const ON_3dPoint& P = points[i];
        // A computed difference rounds towards the exact one, and a distance is at least its
        // largest coordinate difference, so differences above the tolerance rule pairs out.
        for (std::size_t j = i + 1; j < count && points[j].x - P.x <= join_tol;)
        {
            if (comparisons_left-- == 0)
                return false;
            const ON_3dPoint& Q = points[j];
            if (Q.x == P.x && Q.y - P.y > join_tol)
            {
                j = x_run_end[j];
                continue;
            }
            if (P.DistanceTo(Q) <= join_tol)
                return false;
            ++j;
        }
    }
    return true;
}
} // namespace

BoundaryLines::BoundaryLines(const ON_MeshTopology& topology, double join_tol)
{
    ON_SimpleArray<int> edges;
    topology.GetBoundaryEdges(edges);
    ON_BlockVector<int> end_vertex(2 * static_cast<std::size_t>(edges.Count()));
    m_lines.Reserve(edges.Count());
    for (int k = 0; k < edges.Count(); ++k)
    {
        const int* topvi = topology.m_tope[edges[k]].m_topvi;
        end_vertex[2 * std::size_t(k)] = topvi[0];
        end_vertex[2 * std::size_t(k) + 1] = topvi[1];
        m_lines.Append(ON_Line(PositionOf(topology, topvi[0]), PositionOf(topology, topvi[1])));
    }
    m_paired = Pair(topology, end_vertex, join_tol);
}

// Ends at one topological vertex share its position exactly, and ends at two differ in it (the
// topology groups equal positions); the joiner pairs them alike when no other end is within the
// tolerance, which holds when the vertices are apart and none ends more than two lines.
bool BoundaryLines::Pair(const ON_MeshTopology& topology, const ON_BlockVector<int>& end_vertex,
                         double join_tol)
{
    const VertexRanks ranks(topology.TopVertexCount(), end_vertex);
    ON_BlockVector<int> first_end(static_cast<std::size_t>(ranks.Count()), -1);
    ON_BlockVector<int> second_end(static_cast<std::size_t>(ranks.Count()), -1);
    for (std::size_t e = 0; e < end_vertex.size(); ++e)
    {
        const std::size_t r = static_cast<std::size_t>(ranks.Rank(end_vertex[e]));
        if (first_end[r] < 0)
            first_end[r] = int(e);
        else if (second_end[r] < 0)
            second_end[r] = int(e);
        else
            return false;
    }
    ON_BlockVector<ON_3dPoint> positions(first_end.size());
    for (std::size_t r = 0; r < first_end.size(); ++r)
    {
        const ON_Line& line = m_lines[first_end[r] / 2];
        positions[r] = first_end[r] % 2 == 0 ? line.from : line.to;
        if (!positions[r].IsValid()) // finite and set
            return false;
    }
    if (!AreApart(positions, join_tol))
        return false;
    m_partner.assign(end_vertex.size(), -1);
    for (std::size_t r = 0; r < first_end.size(); ++r)
        if (second_end[r] >= 0)
        {
            m_partner[std::size_t(first_end[r])] = second_end[r];
            m_partner[std::size_t(second_end[r])] = first_end[r];
        }
    return true;
}
