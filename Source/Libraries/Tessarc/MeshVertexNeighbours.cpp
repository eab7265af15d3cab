#include "MeshVertexNeighbours.h"

#include "opennurbs_huge_pages.h"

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

namespace
{
std::size_t PositionTableSize(int vertex_count)
{
    std::size_t size = 16;
    while (size < 2 * static_cast<std::size_t>(vertex_count))
        size *= 2;
    return size;
}

// FirstVerticesAtPositions of the positions v, written to first, with table
// (PositionTableSize entries) as room: an open-addressing table of the positions seen, filled in
// vertex order.
void FindFirstVerticesAtPositions(const ON_3fPoint* v, int count, int* first, int* table)
{
    const std::size_t size = PositionTableSize(count);
    std::fill_n(table, size, -1);
    for (int vi = 0; vi < count; ++vi)
    {
        std::size_t slot = PositionHash(v[vi]) & (size - 1);
        while (table[slot] >= 0 && !(v[table[slot]] == v[vi]))
            slot = (slot + 1) & (size - 1);
        if (table[slot] < 0)
            table[slot] = vi;
        first[vi] = table[slot];
    }
}
} // namespace

std::vector<int> FirstVerticesAtPositions(const ON_Mesh& mesh)
{
    std::vector<int> first(static_cast<std::size_t>(mesh.VertexCount()));
    std::vector<int> table(PositionTableSize(mesh.VertexCount()));
    FindFirstVerticesAtPositions(mesh.m_V.Array(), mesh.VertexCount(), first.data(), table.data());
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

// Drops repeats from a list of first vertices and sorts the rest in position order; returns the
// new count. Repeats go first, through the cheap order of the indices: an interior side is
// listed by both of its faces.
int UniqueInPositionOrder(const ON_3fPoint* v, int* list, int count)
{
    std::sort(list, list + count);
    count = static_cast<int>(std::unique(list, list + count) - list);
    std::sort(list, list + count, [v](int a, int b) { return PrecedesInPositionOrder(v, a, b); });
    return count;
}

// Calls visit(face index, first vertex) for every corner of every index-valid face, the three
// of a triangle, the faces taken from the last to the first.
template <class Visit> void ForEachCorner(const ON_Mesh& mesh, const int* first, Visit&& visit)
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

MeshVertexNeighbours::MeshVertexNeighbours(const ON_Mesh& mesh) : m_mesh(mesh)
{
    // One block holds it all, the position table in the room that the face lists take later: a
    // call makes one large allocation, which the allocator keeps for the next call rather than
    // handing its pages back and faulting them in again. Room past the corners of the
    // index-valid faces is never touched.
    const int count = mesh.VertexCount();
    const std::size_t vertex_count = static_cast<std::size_t>(count);
    const std::size_t room =
        std::max(PositionTableSize(count), 4 * static_cast<std::size_t>(mesh.FaceCount()));
    const std::size_t start_bytes = (vertex_count + 1) * sizeof(std::size_t);
    const std::size_t position_bytes = vertex_count * sizeof(ON_3fPoint);
    const std::size_t bytes = start_bytes + position_bytes + (vertex_count + room) * sizeof(int);
    m_block.reset(new unsigned char[bytes]);
    ON_AdviseHugePages(m_block.get(), bytes);
    m_start = reinterpret_cast<std::size_t*>(m_block.get());
    m_positions = reinterpret_cast<ON_3fPoint*>(m_block.get() + start_bytes);
    m_first = reinterpret_cast<int*>(m_block.get() + start_bytes + position_bytes);
    m_faces = m_first + vertex_count;
    std::copy_n(mesh.m_V.Array(), count, m_positions);
    FindFirstVerticesAtPositions(m_positions, count, m_first, m_faces);

    // Each first vertex's corners counted at its own entry, then the counts turned into the ends
    // of the runs, which the filling moves back to their starts.
    std::fill_n(m_start, vertex_count + 1, 0);
    ForEachCorner(mesh, m_first, [&](int, int first) { ++m_start[first]; });
    std::size_t most = 0;
    std::size_t end = 0;
    for (std::size_t v = 0; v <= vertex_count; ++v)
    {
        most = std::max(most, m_start[v]);
        m_start[v] = end += m_start[v];
    }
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
    count = UniqueInPositionOrder(m_positions, list, count);
    return {list, list + count};
}
