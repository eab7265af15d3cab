#include "MeshVertexNeighbours.h"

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

// Sorts a short list in position order and drops repeats; returns the new count.
int SortUnique(const ON_3fPoint* v, int* list, int count)
{
    for (int i = 1; i < count; ++i)
    {
        const int item = list[i];
        int j = i;
        for (; j > 0 && PrecedesInPositionOrder(v, item, list[j - 1]); --j)
            list[j] = list[j - 1];
        list[j] = item;
    }
    int kept = count > 0 ? 1 : 0;
    for (int i = 1; i < count; ++i)
        if (list[i] != list[kept - 1])
            list[kept++] = list[i];
    return kept;
}

// Calls visit(a, b) for the first vertices at the ends of every side of an index-valid face
// whose ends lie at different positions.
template <class Visit>
void ForEachSide(const ON_Mesh& mesh, const std::vector<int>& first, Visit&& visit)
{
    const int vertex_count = mesh.VertexCount();
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
    {
        const ON_MeshFace& f = mesh.m_F[fi];
        if (!f.IsValid(vertex_count))
            continue;
        for (int j = 0; j < 4; ++j)
        {
            const int a = first[f.vi[(j + 3) & 3]];
            const int b = first[f.vi[j]];
            if (a != b)
                visit(a, b);
        }
    }
}
} // namespace

MeshVertexNeighbours::MeshVertexNeighbours(const ON_Mesh& mesh)
{
    const int vertex_count = mesh.VertexCount();
    const ON_3fPoint* v = mesh.m_V.Array();
    m_first = FirstVerticesAtPositions(mesh);
    m_offset.assign(static_cast<std::size_t>(vertex_count) + 1, 0);
    ForEachSide(mesh, m_first,
                [&](int a, int b)
                {
                    ++m_offset[a + 1];
                    ++m_offset[b + 1];
                });
    for (int vi = 0; vi < vertex_count; ++vi)
        m_offset[vi + 1] += m_offset[vi];
    m_neighbours.resize(static_cast<std::size_t>(m_offset[vertex_count]) + 1);
    m_count.assign(static_cast<std::size_t>(vertex_count), 0);
    ForEachSide(mesh, m_first,
                [&](int a, int b)
                {
                    m_neighbours[m_offset[a] + m_count[a]++] = b;
                    m_neighbours[m_offset[b] + m_count[b]++] = a;
                });
    for (int vi = 0; vi < vertex_count; ++vi)
        m_count[vi] = SortUnique(v, &m_neighbours[m_offset[vi]], m_count[vi]);
}
