#include "opennurbs_mesh_topology.h"

#include "opennurbs_huge_pages.h"
#include "opennurbs_mesh.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace
{
// Dictionary-order key of a float position: unsigned integers that compare like the floats,
// with -0 folded onto +0 so that numerically equal positions get equal keys.
struct PositionKey
{
    std::uint32_t k[3];
    int index;
};

std::uint32_t OrderedBits(float f)
{
    if (f == 0.0f)
        return 0x80000000u;
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

// A NaN coordinate makes a position equal to nothing: such vertices share this key, sort after
// every ordinary position (no finite or infinite coordinate maps to all ones) and are split
// into groups of one when grouped.
constexpr std::uint32_t kNaNKey = 0xFFFFFFFFu;

PositionKey MakeKey(const ON_3fPoint& p, int index)
{
    if (p.x != p.x || p.y != p.y || p.z != p.z)
        return {{kNaNKey, kNaNKey, kNaNKey}, index};
    return {{OrderedBits(p.x), OrderedBits(p.y), OrderedBits(p.z)}, index};
}

// Below this many vertices a comparison sort beats the radix sort's fixed cost.
constexpr std::size_t kRadixSortMinimum = 4096;

bool SamePosition(const PositionKey& a, const PositionKey& b)
{
    return a.k[0] == b.k[0] && a.k[1] == b.k[1] && a.k[2] == b.k[2] && a.k[0] != kNaNKey;
}

// Storage for blocks that are written in full: left uninitialised, since zero-filling them
// first would double their memory traffic.
template <class T> std::unique_ptr<T[]> Uninitialized(std::size_t count)
{
    static_assert(std::is_trivially_default_constructible<T>::value, "no initialisation needed");
    std::unique_ptr<T[]> block(new T[count]);
    ON_AdviseHugePages(block.get(), count * sizeof(T));
    return block;
}

template <class T> std::unique_ptr<T[]> Filled(std::size_t count, T value)
{
    std::unique_ptr<T[]> block = Uninitialized<T>(count);
    std::fill(block.get(), block.get() + count, value);
    return block;
}

// Sorts by position, ties by vertex index: a stable LSD radix sort on 16-bit digits, skipping
// digits that all keys share (z of a flat mesh, say). Small inputs use a comparison sort.
void SortByPosition(std::unique_ptr<PositionKey[]>& keys, std::size_t n)
{
    if (n < kRadixSortMinimum)
    {
        std::sort(keys.get(), keys.get() + n,
                  [](const PositionKey& a, const PositionKey& b)
                  {
                      if (a.k[0] != b.k[0])
                          return a.k[0] < b.k[0];
                      if (a.k[1] != b.k[1])
                          return a.k[1] < b.k[1];
                      if (a.k[2] != b.k[2])
                          return a.k[2] < b.k[2];
                      return a.index < b.index;
                  });
        return;
    }
    constexpr int kDigits = 6;
    constexpr std::size_t kBuckets = 1u << 16;
    // Digit d (0 = least significant) is half (d % 2) of coordinate 2 - d / 2.
    auto digit = [](const PositionKey& key, int d)
    { return static_cast<std::size_t>((key.k[2 - d / 2] >> (16 * (d % 2))) & 0xFFFFu); };
    std::vector<std::uint32_t> counts(kDigits * kBuckets, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (int d = 0; d < kDigits; ++d)
            ++counts[d * kBuckets + digit(keys[i], d)];
    std::unique_ptr<PositionKey[]> scratch = Uninitialized<PositionKey>(n);
    for (int d = 0; d < kDigits; ++d)
    {
        std::uint32_t* count = &counts[d * kBuckets];
        if (count[digit(keys[0], d)] == n)
            continue;
        std::uint32_t offset = 0;
        for (std::size_t b = 0; b < kBuckets; ++b)
        {
            const std::uint32_t c = count[b];
            count[b] = offset;
            offset += c;
        }
        for (std::size_t i = 0; i < n; ++i)
            scratch[count[digit(keys[i], d)]++] = keys[i];
        keys.swap(scratch);
    }
}

// A face side on the edge (lo, hi), kept in the bucket of lo as two integers: hi, and a code
// face * 8 + reversed * 4 + side index j, where reversed means the side runs from hi to lo; the
// pair sorts by (hi, face, side). The codes are kept where the edges' face lists go, which they
// become in place. Face indices beyond kMaxFaceCount do not fit; such a mesh (8 GiB of faces
// alone) would not fit in memory with its topology anyway.
constexpr int kMaxFaceCount = 1 << 29;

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

template <class T> void Resize(ON_SimpleArray<T>& array, int count)
{
    ON_ReserveOnHugePages(array, count);
    array.SetCount(count);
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
    m_created = src.m_created;
    m_checked = src.m_checked;
    m_checked_valid = src.m_checked_valid;
    m_checked_state = src.m_checked_state;
    src.Destroy();
}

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
    // order, so each group's m_vi is a run of it.
    std::unique_ptr<PositionKey[]> keys = Uninitialized<PositionKey>(vertex_count);
    for (int v = 0; v < vertex_count; ++v)
        keys[v] = MakeKey(mesh.m_V[v], v);
    SortByPosition(keys, static_cast<std::size_t>(vertex_count));
    int group_count = 1;
    for (int i = 1; i < vertex_count; ++i)
        if (!SamePosition(keys[i], keys[i - 1]))
            ++group_count;
    m_vi_block = Uninitialized<int>(vertex_count);
    Resize(m_topv_map, vertex_count);
    // The arrays filled in order are appended to, which spares zero-filling them first.
    ON_ReserveOnHugePages(m_topv, group_count);
    for (int i = 0, group = -1; i < vertex_count; ++i)
    {
        if (i == 0 || !SamePosition(keys[i], keys[i - 1]))
        {
            m_topv.Append({0, nullptr, 0, &m_vi_block[i]});
            ++group;
        }
        ++m_topv[group].m_v_count;
        m_vi_block[i] = keys[i].index;
        m_topv_map[keys[i].index] = group;
    }
    keys.reset();
    m_created = true;

    // 2. Face sides, bucketed by their lower end (a counting sort) and then sorted within each
    // bucket, which orders them by (lower end, upper end, face).
    const int* map = m_topv_map.Array();
    auto corner_groups = [&](int fi, int t[4])
    {
        const ON_MeshFace& f = mesh.m_F[fi];
        if (!f.IsValid(vertex_count))
            return false;
        for (int k = 0; k < 4; ++k)
            t[k] = map[f.vi[k]];
        return true;
    };
    std::unique_ptr<int[]> bucket = Filled<int>(static_cast<std::size_t>(group_count) + 1, 0);
    if (group_count >= 2)
        for (int fi = 0; fi < face_count; ++fi)
        {
            int t[4];
            if (corner_groups(fi, t))
                ForEachSide(t, [&](int, int a, int b) { ++bucket[std::min(a, b) + 1]; });
        }
    for (int g = 0; g < group_count; ++g)
        bucket[g + 1] += bucket[g];
    const int side_count = bucket[group_count];
    std::unique_ptr<int[]> side_hi = Uninitialized<int>(side_count);
    m_topfi_block = Uninitialized<int>(side_count);
    int* side_code = m_topfi_block.get();
    if (side_count > 0)
    {
        std::unique_ptr<int[]> fill = Uninitialized<int>(static_cast<std::size_t>(group_count));
        std::copy(bucket.get(), bucket.get() + group_count, fill.get());
        for (int fi = 0; fi < face_count; ++fi)
        {
            int t[4];
            if (corner_groups(fi, t))
                ForEachSide(t,
                            [&](int j, int a, int b)
                            {
                                const int slot = fill[std::min(a, b)]++;
                                side_hi[slot] = std::max(a, b);
                                side_code[slot] = SideCode(fi, j, a > b);
                            });
        }
    }
    int edge_count = 0;
    for (int lo = 0; lo < group_count; ++lo)
    {
        SortBucket(&side_hi[bucket[lo]], &side_code[bucket[lo]], bucket[lo + 1] - bucket[lo]);
        for (int i = bucket[lo]; i < bucket[lo + 1]; ++i)
            if (i == bucket[lo] || side_hi[i] != side_hi[i - 1])
                ++edge_count;
    }

    // 3. Edges: one per run of sides with equal ends, whose faces become its m_topfi. Each side
    // names its edge in its face.
    ON_ReserveOnHugePages(m_tope, edge_count);
    ON_ReserveOnHugePages(m_topf, face_count);
    for (int fi = 0; fi < face_count; ++fi)
        m_topf.Append({{-1, -1, -1, -1}, {0, 0, 0, 0}});
    for (int lo = 0, e = -1; lo < group_count; ++lo)
        for (int i = bucket[lo]; i < bucket[lo + 1]; ++i)
        {
            const int code = side_code[i];
            if (i == bucket[lo] || side_hi[i] != side_hi[i - 1])
            {
                m_tope.Append({{lo, side_hi[i]}, 0, &m_topfi_block[i]});
                ++e;
            }
            ++m_tope[e].m_topf_count;
            m_topfi_block[i] = CodeFace(code);
            ON_MeshTopologyFace& f = m_topf[CodeFace(code)];
            f.m_topei[CodeSide(code)] = e;
            f.m_reve[CodeSide(code)] = CodeReversed(code);
        }
    side_hi.reset();

    // 4. Edges at each vertex in edge order. Edges are sorted by their lower end, so a vertex
    // lists first the edges it ends (scattered), then those it starts (one run).
    std::fill(bucket.get(), bucket.get() + group_count + 1, 0);
    for (int e = 0; e < edge_count; ++e)
    {
        ++bucket[m_tope[e].m_topvi[0] + 1];
        ++bucket[m_tope[e].m_topvi[1] + 1];
    }
    for (int g = 0; g < group_count; ++g)
        bucket[g + 1] += bucket[g];
    m_topei_block = Uninitialized<int>(2 * static_cast<std::size_t>(edge_count));
    for (int e = 0; e < edge_count; ++e)
        for (int end = 0; end < 2; ++end)
            m_topei_block[bucket[m_tope[e].m_topvi[end]]++] = e;
    for (int g = 0, first = 0; g < group_count; first = bucket[g++])
    {
        m_topv[g].m_tope_count = bucket[g] - first;
        m_topv[g].m_topei = m_topv[g].m_tope_count > 0 ? &m_topei_block[first] : nullptr;
    }

    // 5. A face is good when its three or four sides lie on distinct edges.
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
            f = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    }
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
