#include "MeshVertexNeighbours.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
bool HasNaN(const ON_3fPoint& p)
{
    return p.x != p.x || p.y != p.y || p.z != p.z;
}

// Bits of a coordinate with -0 folded onto +0, so that equal numbers hash alike.
std::uint32_t HashBits(float f)
{
    std::uint32_t u = 0;
    if (f != 0.0f)
        std::memcpy(&u, &f, sizeof u);
    return u;
}

std::size_t PositionHash(const ON_3fPoint& p)
{
    std::uint64_t h = HashBits(p.x);
    h = h * 0x9E3779B97F4A7C15u ^ HashBits(p.y);
    h = h * 0x9E3779B97F4A7C15u ^ HashBits(p.z);
    h *= 0x9E3779B97F4A7C15u;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

} // namespace

// An open-addressing table of the positions seen, filled in vertex order.
std::vector<int> FirstVerticesAtPositions(const ON_Mesh& mesh)
{
    const ON_3fPoint* v = mesh.m_V.Array();
    const int count = mesh.VertexCount();
    std::vector<int> first(static_cast<std::size_t>(count));
    std::size_t size = 16;
    while (size < 2 * static_cast<std::size_t>(count))
        size *= 2;
    std::vector<int> table(size, -1);
    for (int vi = 0; vi < count; ++vi)
    {
        std::size_t slot = PositionHash(v[vi]) & (size - 1);
        while (table[slot] >= 0 && !(v[table[slot]] == v[vi]))
            slot = (slot + 1) & (size - 1);
        if (table[slot] < 0)
            table[slot] = vi;
        first[vi] = table[slot];
    }
    return first;
}

namespace
{
// Dictionary order of the positions of two first vertices, NaN positions last in vertex order.
bool PrecedesInPositionOrder(const ON_3fPoint* v, int a, int b)
{
    const bool a_nan = HasNaN(v[a]);
    const bool b_nan = HasNaN(v[b]);
    if (a_nan || b_nan)
        return a_nan == b_nan ? a < b : b_nan;
    if (v[a].x != v[b].x)
        return v[a].x < v[b].x;
    if (v[a].y != v[b].y)
        return v[a].y < v[b].y;
    return v[a].z < v[b].z;
}

// Sorts a list in position order and drops repeats; returns the new count. Lists are short (a
// vertex has a handful of neighbours) but a fan's centre may have a great many.
int SortUnique(const ON_3fPoint* v, int* list, int count)
{
    const auto precedes = [v](int a, int b) { return PrecedesInPositionOrder(v, a, b); };
    if (count > 16)
        std::sort(list, list + count, precedes);
    else
        for (int i = 1; i < count; ++i)
        {
            const int item = list[i];
            int j = i;
            for (; j > 0 && precedes(item, list[j - 1]); --j)
                list[j] = list[j - 1];
            list[j] = item;
        }
    return static_cast<int>(std::unique(list, list + count) - list);
}

// Calls visit(face index, first vertex) for every corner of every index-valid face, the three
// of a triangle, the faces taken from the last to the first.
template <class Visit>
void ForEachCorner(const ON_Mesh& mesh, const std::vector<int>& first, Visit&& visit)
{
    const int vertex_count = mesh.VertexCount();
    for (int fi = mesh.FaceCount() - 1; fi >= 0; --fi)
    {
        const ON_MeshFace& f = mesh.m_F[fi];
        if (!f.IsValid(vertex_count))
            continue;
        for (int k = 0; k < (f.IsTriangle() ? 3 : 4); ++k)
            visit(fi, first[f.vi[k]]);
    }
}
} // namespace

MeshVertexNeighbours::MeshVertexNeighbours(const ON_Mesh& mesh)
    : m_mesh(mesh), m_first(FirstVerticesAtPositions(mesh)),
      m_start(static_cast<std::size_t>(mesh.VertexCount()) + 1, 0)
{
    // Each first vertex's corners counted at its own entry, then the counts turned into the ends
    // of the runs, which the filling moves back to their starts.
    ForEachCorner(mesh, m_first, [&](int, int first) { ++m_start[first]; });
    std::size_t most = 0;
    std::size_t end = 0;
    for (std::size_t& start : m_start)
    {
        most = std::max(most, start);
        start = end += start;
    }
    m_faces.resize(end);
    ForEachCorner(mesh, m_first, [&](int fi, int first) { m_faces[--m_start[first]] = fi; });
    // A face with several corners at one position is listed once for each of them, and each
    // listing finds the two sides at every such corner.
    m_list.resize(8 * most);
}

MeshVertexNeighbours::List MeshVertexNeighbours::Of(int first)
{
    const ON_MeshFace* faces = m_mesh.m_F.Array();
    int* list = m_list.data();
    int count = 0;
    for (std::size_t e = m_start[first]; e < m_start[first + 1]; ++e)
    {
        const int* vi = faces[m_faces[e]].vi;
        const int corner[4] = {m_first[vi[0]], m_first[vi[1]], m_first[vi[2]], m_first[vi[3]]};
        for (int k = 0; k < 4; ++k)
        {
            if (corner[k] != first)
                continue;
            // A side whose ends lie at one position joins nothing.
            for (const int end : {corner[(k + 3) & 3], corner[(k + 1) & 3]})
                if (end != first)
                    list[count++] = end;
        }
    }
    count = SortUnique(m_mesh.m_V.Array(), list, count);
    return {list, list + count};
}
