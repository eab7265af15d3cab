#include "opennurbs_mesh_topology.h"

#include "opennurbs_bit_count.h"
#include "opennurbs_memory.h"
#include "opennurbs_mesh.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// Unsigned integers that compare like the floats, with -0 folded onto +0 so that numerically
// equal coordinates get equal keys.
std::uint32_t OrderedBits(float f)
{
    if (f == 0.0f)
        return 0x80000000u;
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

// A NaN coordinate makes a position equal to nothing: every coordinate of such a vertex gets
// this key, which sorts after every ordinary position (no finite or infinite coordinate maps to
// all ones), and grouping puts each such vertex in a group of its own.
constexpr std::uint32_t kNaNKey = 0xFFFFFFFFu;

std::uint32_t CoordinateKey(const ON_3fPoint& p, int coordinate)
{
    if (p.x != p.x || p.y != p.y || p.z != p.z)
        return kNaNKey;
    return OrderedBits(p[coordinate]);
}

// A vertex and the key of the coordinate it is being sorted by.
struct VertexKey
{
    std::uint32_t key;
    int vertex;
};

// Below this many vertices a comparison sort beats the radix sort's fixed cost.
constexpr int kRadixSortMinimum = 1024;

// A 32-bit key sorts as three digits of 11, 11 and 10 bits, so that the buckets of a pass stay
// in cache.
constexpr int kDigitBits = 11;
constexpr int kDigitCount = 3;
constexpr std::size_t kBucketCount = std::size_t(1) << kDigitBits;

std::size_t Digit(std::uint32_t key, int d)
{
    return (key >> (kDigitBits * d)) & (kBucketCount - 1);
}

// Sorts vertices listed in ascending order by key, ties by vertex. Long lists are radix sorted
// through scratch, from the least significant digit, skipping digits that every key shares;
// the two blocks are swapped when the result lies in the other one.
void SortByKey(VertexKey*& vertices, VertexKey*& scratch, int count)
{
    if (count < kRadixSortMinimum)
    {
        std::sort(vertices, vertices + count,
                  [](const VertexKey& a, const VertexKey& b)
                  { return a.key < b.key || (a.key == b.key && a.vertex < b.vertex); });
        return;
    }
    std::vector<std::uint32_t> histograms(kDigitCount * kBucketCount, 0);
    for (int i = 0; i < count; ++i)
        for (int d = 0; d < kDigitCount; ++d)
            ++histograms[d * kBucketCount + Digit(vertices[i].key, d)];
    for (int d = 0; d < kDigitCount; ++d)
    {
        std::uint32_t* next = &histograms[d * kBucketCount];
        if (next[Digit(vertices[0].key, d)] == static_cast<std::uint32_t>(count))
            continue;
        std::uint32_t offset = 0;
        for (std::size_t b = 0; b < kBucketCount; ++b)
        {
            const std::uint32_t size = next[b];
            next[b] = offset;
            offset += size;
        }
        for (int i = 0; i < count; ++i)
            scratch[next[Digit(vertices[i].key, d)]++] = vertices[i];
        std::swap(vertices, scratch);
    }
}

// Sorts vertices listed in ascending order, all at one position in the coordinates before
// `coordinate`, by their remaining coordinates, ties by index, and writes them to order with ~v
// in place of v for the first vertex at each position. Called for x, it lists every vertex
// itself. Only vertices that share the more significant coordinates are looked at again, and a
// run already in order is not sorted: a grid listed row by row costs one sort by x. scratch has
// room for as many vertices.
void OrderByPosition(const ON_3fPoint* points, VertexKey* vertices, VertexKey* scratch, int count,
                     int coordinate, int* order)
{
    bool sorted = true;
    for (int i = 0; i < count; ++i)
    {
        const int v = coordinate == 0 ? i : vertices[i].vertex;
        const std::uint32_t key = CoordinateKey(points[v], coordinate);
        sorted = sorted && (i == 0 || vertices[i - 1].key <= key);
        vertices[i] = {key, v};
    }
    if (!sorted)
        SortByKey(vertices, scratch, count);
    for (int first = 0, end = 0; first < count; first = end)
    {
        const std::uint32_t key = vertices[first].key;
        for (end = first + 1; end < count && vertices[end].key == key;)
            ++end;
        if (end - first > 1 && coordinate < 2 && key != kNaNKey)
            OrderByPosition(points, vertices + first, scratch + first, end - first, coordinate + 1,
                            order + first);
        else
            for (int i = first; i < end; ++i)
                order[i] = i == first || key == kNaNKey ? ~vertices[i].vertex : vertices[i].vertex;
    }
}

// A face side on the edge (lo, hi), kept in the bucket of lo as two integers: hi, and a code
// face * 8 + reversed * 4 + side index j, where reversed means the side runs from hi to lo; the
// pair sorts by (hi, face, side). The codes of at most kMaxFaceCount faces fit 32 bits and their
// sides an int; a larger mesh (8 GiB of faces alone) would not fit in memory with its topology
// anyway.
constexpr int kMaxFaceCount = (1 << 29) - 1;

// Codes are unsigned 32-bit values kept in ints.
int SideCode(int face, int j, bool reversed)
{
    return static_cast<int>(static_cast<std::uint32_t>(face) << 3 | (reversed ? 4u : 0u) |
                            static_cast<std::uint32_t>(j));
}
int CodeFace(int code)
{
    return static_cast<int>(static_cast<std::uint32_t>(code) >> 3);
}
int CodeSide(int code)
{
    return code & 3;
}
char CodeReversed(int code)
{
    return static_cast<char>((code >> 2) & 1);
}

// Sorts the sides of one bucket by (hi, code); buckets are small except around vertices of high
// degree.
void SortBucket(int* hi, int* code, int count)
{
    auto key = [&](int i)
    { return static_cast<std::uint64_t>(hi[i]) << 32 | static_cast<std::uint32_t>(code[i]); };
    if (count > 32)
    {
        std::vector<std::uint64_t> keys(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            keys[i] = key(i);
        std::sort(keys.begin(), keys.end());
        for (int i = 0; i < count; ++i)
        {
            hi[i] = static_cast<int>(keys[i] >> 32);
            code[i] = static_cast<int>(keys[i] & 0xFFFFFFFFu);
        }
        return;
    }
    for (int i = 1; i < count; ++i)
    {
        const std::uint64_t side = key(i);
        const int side_hi = hi[i];
        const int side_code = code[i];
        int j = i;
        for (; j > 0 && side < key(j - 1); --j)
        {
            hi[j] = hi[j - 1];
            code[j] = code[j - 1];
        }
        hi[j] = side_hi;
        code[j] = side_code;
    }
}

// Calls visit(j, a, b) for every side j of a face with corner groups t whose ends differ.
template <class Visit> void ForEachSide(const int t[4], Visit&& visit)
{
    for (int j = 0; j < 4; ++j)
    {
        const int a = t[(j + 3) & 3];
        const int b = t[j];
        if (a != b)
            visit(j, a, b);
    }
}
} // namespace

void ON_MeshTopology::Destroy()
{
    m_topv_map.Destroy();
    m_topv.Destroy();
    m_tope.Destroy();
    m_topf.Destroy();
    m_vi_block.reset();
    m_topei_block.reset();
    m_topfi_block.reset();
    m_boundary_bits.reset();
    m_created = false;
    m_checked = false;
}

void ON_MeshTopology::MoveFrom(ON_MeshTopology& src) noexcept
{
    m_topv_map = std::move(src.m_topv_map);
    m_topv = std::move(src.m_topv);
    m_tope = std::move(src.m_tope);
    m_topf = std::move(src.m_topf);
    m_vi_block = std::move(src.m_vi_block);
    m_topei_block = std::move(src.m_topei_block);
    m_topfi_block = std::move(src.m_topfi_block);
    m_boundary_bits = std::move(src.m_boundary_bits);
    m_created = src.m_created;
    m_checked = src.m_checked;
    m_checked_valid = src.m_checked_valid;
    m_checked_state = src.m_checked_state;
    src.Destroy();
}

// Every temporary lives in room the finished topology takes anyway, so building it needs no
// memory beyond its own.
bool ON_MeshTopology::Create()
{
    Destroy();
    if (m_mesh == nullptr)
        return false;
    const ON_Mesh& mesh = *m_mesh;
    const int vertex_count = mesh.m_V.Count();
    const int face_count = mesh.m_F.Count();
    if (vertex_count <= 0 || face_count > kMaxFaceCount)
        return false;

    // 1. Vertex groups in dictionary order of position; m_vi_block lists the vertices in that
    // order, so each group's m_vi is a run of it. The sort runs in the room of m_topv, reserved
    // for one group per vertex and then shrunk to the groups found. The groups' records are
    // written last: until then the first vertex of each group stays marked (~v) in m_vi_block.
    static_assert(sizeof(ON_MeshTopologyVertex) >= 2 * sizeof(VertexKey),
                  "a group's room holds the sort's records");
    m_vi_block.reset(ON_AllocateArray<int>(static_cast<std::size_t>(vertex_count)));
    int* vi = m_vi_block.get();
    m_topv.Reserve(vertex_count);
    VertexKey* vertices = reinterpret_cast<VertexKey*>(m_topv.Array());
    OrderByPosition(mesh.m_V.Array(), vertices, vertices + vertex_count, vertex_count, 0, vi);
    m_topv_map.Reserve(vertex_count);
    m_topv_map.SetCount(vertex_count);
    int* map = m_topv_map.Array();
    int group_count = 0;
    for (int i = 0; i < vertex_count; ++i)
    {
        if (vi[i] < 0)
            ++group_count;
        map[vi[i] < 0 ? ~vi[i] : vi[i]] = group_count - 1;
    }
    m_topv.SetCapacity(group_count);

    // Meanwhile the groups' room holds two counters per group, at its end: where the group's
    // bucket of sides starts, and how many edges the group has, later where its list of edges
    // ends.
    static_assert(sizeof(ON_MeshTopologyVertex) >= 3 * sizeof(int),
                  "a group's room holds counters");
    int* edge_list_end = reinterpret_cast<int*>(m_topv.Array()) +
                         sizeof(ON_MeshTopologyVertex) / sizeof(int) * group_count - group_count;
    int* first_side = edge_list_end - (group_count + 1);

    // 2. Face sides, bucketed by their lower end (a counting sort) and then sorted within each
    // bucket, which orders them like the edges and the edges' faces. The sides' upper ends lie
    // in the room of m_topf (a face has at most four sides), their codes where the edges' face
    // lists go, which they become in place.
    auto corner_groups = [&](int fi, int t[4])
    {
        const ON_MeshFace& f = mesh.m_F[fi];
        if (!f.IsValid(vertex_count))
            return false;
        for (int k = 0; k < 4; ++k)
            t[k] = map[f.vi[k]];
        return true;
    };
    std::fill(first_side, first_side + group_count + 1, 0);
    if (group_count >= 2)
        for (int fi = 0; fi < face_count; ++fi)
        {
            int t[4];
            if (corner_groups(fi, t))
                ForEachSide(t, [&](int, int a, int b) { ++first_side[std::min(a, b)]; });
        }
    for (int g = 0; g < group_count; ++g)
        first_side[g + 1] += first_side[g];
    const int side_count = first_side[group_count];
    static_assert(sizeof(ON_MeshTopologyFace) >= 4 * sizeof(int), "a face's room holds its sides");
    m_topf.Reserve(face_count);
    int* side_hi = reinterpret_cast<int*>(m_topf.Array());
    m_topfi_block.reset(ON_AllocateArray<int>(static_cast<std::size_t>(side_count)));
    int* side_code = m_topfi_block.get();
    // Faces from the last, each side placed just below the rest of its bucket, leave every
    // bucket in ascending order of faces and first_side at the start of each.
    if (side_count > 0)
        for (int fi = face_count - 1; fi >= 0; --fi)
        {
            int t[4];
            if (corner_groups(fi, t))
                ForEachSide(t,
                            [&](int j, int a, int b)
                            {
                                const int slot = --first_side[std::min(a, b)];
                                side_hi[slot] = std::max(a, b);
                                side_code[slot] = SideCode(fi, j, a > b);
                            });
        }

    // 3. Edges: one per run of sides with equal ends, counted at both ends.
    std::fill(edge_list_end, edge_list_end + group_count, 0);
    int edge_count = 0;
    for (int lo = 0; lo < group_count; ++lo)
    {
        const int first = first_side[lo];
        const int end = first_side[lo + 1];
        SortBucket(side_hi + first, side_code + first, end - first);
        for (int i = first; i < end; ++i)
            if (i == first || side_hi[i] != side_hi[i - 1])
            {
                ++edge_count;
                ++edge_list_end[lo];
                ++edge_list_end[side_hi[i]];
            }
    }
    // Positions in the lists of edges at the groups are ints.
    if (edge_count > INT_MAX / 2)
    {
        Destroy();
        return false;
    }

    // 4. The edges, each with its run as m_topfi and listed at both ends. A group lists first
    // the edges it ends, made while earlier buckets are read, then those it starts.
    m_tope.Reserve(edge_count);
    m_topei_block.reset(ON_AllocateArray<int>(2 * static_cast<std::size_t>(edge_count)));
    int* topei = m_topei_block.get();
    for (int g = 0, start = 0; g < group_count; ++g)
    {
        const int degree = edge_list_end[g];
        edge_list_end[g] = start;
        start += degree;
    }
    for (int lo = 0; lo < group_count; ++lo)
        for (int i = first_side[lo]; i < first_side[lo + 1]; ++i)
        {
            if (i == first_side[lo] || side_hi[i] != side_hi[i - 1])
            {
                const int e = m_tope.Count();
                m_tope.Append({{lo, side_hi[i]}, 0, &side_code[i]});
                topei[edge_list_end[lo]++] = e;
                topei[edge_list_end[side_hi[i]]++] = e;
            }
            ++m_tope[m_tope.Count() - 1].m_topf_count;
        }

    // 5. Each side names its edge in its face, and its code becomes its face; edges with one
    // side are marked as boundary edges.
    for (int fi = 0; fi < face_count; ++fi)
        m_topf.Append({{-1, -1, -1, -1}, {0, 0, 0, 0}});
    m_boundary_bits.reset(ON_AllocateArray<std::uint64_t>(ON_BitWords(edge_count)));
    std::uint64_t* boundary_bits = m_boundary_bits.get();
    std::fill(boundary_bits, boundary_bits + ON_BitWords(edge_count), 0);
    for (int e = 0, i = 0; e < edge_count; ++e)
    {
        const int side_count_of_edge = m_tope[e].m_topf_count;
        if (side_count_of_edge == 1) // rare inside a mesh: a branch costs least
            boundary_bits[e / 64] |= std::uint64_t(1) << (e % 64);
        for (const int end = i + side_count_of_edge; i < end; ++i)
        {
            const int code = side_code[i];
            ON_MeshTopologyFace& f = m_topf[CodeFace(code)];
            f.m_topei[CodeSide(code)] = e;
            f.m_reve[CodeSide(code)] = CodeReversed(code);
            side_code[i] = CodeFace(code);
        }
    }

    // 6. A face is good when its three or four sides lie on distinct edges. What the build
    // makes meets every rule of IsValid by construction but two: a mesh with faces needs three
    // edges, and a bad face may have sides only on edge 0, the one its zeroed entry names.
    bool valid = face_count == 0 || edge_count >= 3;
    for (int fi = 0; fi < face_count; ++fi)
    {
        ON_MeshTopologyFace& f = m_topf[fi];
        const int* ei = f.m_topei;
        bool good = ei[0] >= 0 && ei[1] >= 0 && ei[2] >= 0 && ei[0] != ei[1] && ei[1] != ei[2] &&
                    ei[2] != ei[0];
        if (good && mesh.m_F[fi].IsTriangle())
        {
            f.m_topei[3] = ei[2];
            f.m_reve[3] = 0;
        }
        else if (good)
            good = ei[3] >= 0 && ei[3] != ei[0] && ei[3] != ei[1] && ei[3] != ei[2];
        if (!good)
        {
            valid = valid && std::max({ei[0], ei[1], ei[2], ei[3]}) <= 0;
            f = {{0, 0, 0, 0}, {0, 0, 0, 0}};
        }
    }

    // 7. The groups' records, over the counters: a record covers only counters of its own and
    // earlier groups, and its own are read before it is written.
    for (int i = 0, g = 0, edges_before = 0; i < vertex_count; ++g)
    {
        const int first = i;
        vi[first] = ~vi[first];
        do
            ++i;
        while (i < vertex_count && vi[i] >= 0);
        const int edges_end = edge_list_end[g];
        m_topv.Append({edges_end - edges_before,
                       edges_end > edges_before ? topei + edges_before : nullptr, i - first,
                       vi + first});
        edges_before = edges_end;
    }
    m_created = true;
    Record(valid, State());
    return true;
}

ON_3fPoint ON_MeshTopology::TopVertexPoint(int topv_index) const
{
    return m_mesh->m_V[m_topv[topv_index].m_vi[0]];
}

ON_Line ON_MeshTopology::TopEdgeLine(int tope_index) const
{
    if (m_mesh == nullptr || tope_index < 0 || tope_index >= m_tope.Count())
        return ON_Line(ON_3dPoint::UnsetPoint, ON_3dPoint::UnsetPoint);
    const int* topvi = m_tope[tope_index].m_topvi;
    for (int end = 0; end < 2; ++end)
        if (topvi[end] < 0 || topvi[end] >= m_topv.Count())
            return ON_Line(ON_3dPoint::UnsetPoint, ON_3dPoint::UnsetPoint);
    return ON_Line(TopVertexPoint(topvi[0]), TopVertexPoint(topvi[1]));
}

int ON_MeshTopology::TopEdge(int topv_index0, int topv_index1) const
{
    if (topv_index0 == topv_index1)
        return -1;
    const int lo = std::min(topv_index0, topv_index1);
    const int hi = std::max(topv_index0, topv_index1);
    const ON_MeshTopologyEdge* first = m_tope.Array();
    const ON_MeshTopologyEdge* last = first + m_tope.Count();
    const ON_MeshTopologyEdge* e = std::lower_bound(
        first, last, 0,
        [lo, hi](const ON_MeshTopologyEdge& edge, int)
        { return edge.m_topvi[0] < lo || (edge.m_topvi[0] == lo && edge.m_topvi[1] < hi); });
    return (e != last && e->m_topvi[0] == lo && e->m_topvi[1] == hi) ? static_cast<int>(e - first)
                                                                     : -1;
}

bool ON_MeshTopology::GetTopFaceVertices(int topf_index, int topvi[4]) const
{
    if (m_mesh != nullptr && topf_index >= 0 && topf_index < m_mesh->m_F.Count())
    {
        const ON_MeshFace& f = m_mesh->m_F[topf_index];
        const int map_count = m_topv_map.Count();
        for (int k = 0; k < 4; ++k)
            topvi[k] = (f.vi[k] >= 0 && f.vi[k] < map_count) ? m_topv_map[f.vi[k]] : -1;
    }
    return true;
}

void ON_MeshTopology::GetBoundaryEdges(ON_SimpleArray<int>& edges) const
{
    const int count = BoundaryEdgeCount();
    edges.Reserve(count);
    edges.SetCount(count);
    int* next = edges.Array();
    const std::uint64_t* bits = m_boundary_bits.get();
    for (std::size_t w = 0; w < ON_BitWords(m_tope.Count()); ++w)
        for (std::uint64_t word = bits[w]; word != 0; word &= word - 1)
            *next++ = static_cast<int>(w * 64 + static_cast<std::size_t>(__builtin_ctzll(word)));
}

int ON_MeshTopology::BoundaryEdgeCount() const
{
    const std::uint64_t* bits = m_boundary_bits.get();
    int count = 0;
    for (std::size_t w = 0; w < ON_BitWords(m_tope.Count()); ++w)
        count += ON_BitCount(bits[w]);
    return count;
}
