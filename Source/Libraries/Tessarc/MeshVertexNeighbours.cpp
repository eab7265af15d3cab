#include "MeshVertexNeighbours.h"

#include "opennurbs_memory.h"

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
// A power of two of at least slots_per_vertex slots per vertex. A collision compares the position
// of another vertex, far away in memory; a sparser table has fewer of them, but a table of its own
// pays for its pages when it is first written.
std::size_t PositionTableSize(int vertex_count, std::size_t slots_per_vertex)
{
    std::size_t size = 16;
    while (size < slots_per_vertex * static_cast<std::size_t>(vertex_count))
        size *= 2;
    return size;
}

// Smoothing keeps its table in room it needs afterwards anyway, so a quarter full costs nothing.
constexpr std::size_t kSlotsPerVertexInRoom = 4;
// A table allocated for the search alone is at most half full.
constexpr std::size_t kSlotsPerVertexAlone = 2;

// FirstVerticesAtPositions of the positions v, written to first, with table (size entries, a
// power of two of at least two per position) as room: an open-addressing table of the positions
// seen, filled in vertex order. Each position's slot is found some vertices ahead and fetched
// meanwhile, as the slots of a large table lie far apart in memory.
void FindFirstVerticesAtPositions(const ON_3fPoint* v, int count, int* first, int* table,
                                  std::size_t size)
{
    std::fill_n(table, size, -1);
    constexpr int ahead = 16;
    std::size_t slots[ahead];
    const auto look_ahead = [&](int vi)
    {
        if (vi >= count)
            return;
        const std::size_t slot = PositionHash(v[vi]) & (size - 1);
        slots[vi % ahead] = slot;
        __builtin_prefetch(&table[slot]);
    };
    for (int vi = 0; vi < ahead; ++vi)
        look_ahead(vi);
    for (int vi = 0; vi < count; ++vi)
    {
        std::size_t slot = slots[vi % ahead];
        look_ahead(vi + ahead);
        while (table[slot] >= 0 && !(v[table[slot]] == v[vi]))
            slot = (slot + 1) & (size - 1);
        if (table[slot] < 0)
            table[slot] = vi;
        first[vi] = table[slot];
    }
}
} // namespace

ON_BlockVector<int> FirstVerticesAtPositions(const ON_Mesh& mesh)
{
    ON_BlockVector<int> first(static_cast<std::size_t>(mesh.VertexCount()));
    ON_BlockVector<int> table(PositionTableSize(mesh.VertexCount(), kSlotsPerVertexAlone));
    FindFirstVerticesAtPositions(mesh.m_V.Array(), mesh.VertexCount(), first.data(), table.data(),
                                 table.size());
    return first;
}

namespace
{
// An unsigned integer that orders as the float does, both zeros alike.
std::uint32_t OrderedBits(float f)
{
    const std::uint32_t u = HashBits(f);
    return (u >> 31) != 0 ? ~u : u | 0x80000000u;
}

// A key that orders positions by x, then y: the largest for a position with a NaN coordinate,
// and no other reaches it (+infinity keeps its top bits clear).
std::uint64_t PlaneKey(const ON_3fPoint& p)
{
    if (HasNaN(p))
        return UINT64_MAX;
    return std::uint64_t{OrderedBits(p.x)} << 32 | OrderedBits(p.y);
}

// Whether every sum of up to terms coordinates along one axis, each taken as a double, is exact
// whatever the order of its terms. A float whose biased exponent is e (1 for a subnormal) is a
// multiple of 2^(e - 150) below 2^(e - 126); so when the nonzero coordinates along an axis have
// exponents from lo to hi, each partial sum is a multiple of 2^(lo - 150) below
// terms * 2^(hi - 126), which a double holds exactly while that is at most 2^(lo - 97). A
// coordinate that is not finite is left to the ordered sum.
bool SumsAreExactInAnyOrder(const ON_3fPoint* v, std::size_t count, std::size_t terms)
{
    int spread = 29; // hi - lo may reach 29 less the bits of terms
    for (; terms > 1; terms = (terms + 1) / 2)
        --spread;
    // Along each axis the least magnitude bits of a nonzero coordinate less one (zero wraps to
    // the largest) and the most: the exponents are their bits from 23 up.
    std::uint32_t least[3] = {UINT32_MAX, UINT32_MAX, UINT32_MAX}, most[3] = {0, 0, 0};
    static_assert(sizeof(ON_3fPoint) == 3 * sizeof(std::uint32_t), "three packed floats");
    for (std::size_t i = 0; i < count; ++i)
    {
        std::uint32_t bits[3];
        std::memcpy(bits, &v[i], sizeof bits);
        for (int axis = 0; axis < 3; ++axis)
        {
            const std::uint32_t magnitude = bits[axis] & 0x7FFFFFFF;
            least[axis] = std::min(least[axis], magnitude - 1);
            most[axis] = std::max(most[axis], magnitude);
        }
    }
    for (int axis = 0; axis < 3; ++axis)
    {
        if (least[axis] == UINT32_MAX)
            continue; // zeros only
        const int lo = std::max(static_cast<int>((least[axis] + 1) >> 23), 1);
        const int hi = static_cast<int>(most[axis] >> 23);
        if (hi == 255 || hi - lo > spread)
            return false;
    }
    return true;
}

// Calls visit(vertex, corner, before, after) for each corner of every index-valid face, with its
// vertex and the first vertices at the corner and at the corners before and after it around the
// face: each side of the face is met from both of its ends. A triangle's repeated last index is
// one corner. The faces go from the last to the first, which leaves the lists of a mesh whose
// faces run in rows closer to their sorted order. Faces are checked for index-validity only while
// check is true; returns the number skipped.
template <class Visit>
int ForEachCorner(const ON_Mesh& mesh, const int* first, bool check, Visit&& visit)
{
    const int vertex_count = mesh.VertexCount();
    int skipped = 0;
    for (int fi = mesh.FaceCount() - 1; fi >= 0; --fi)
    {
        const ON_MeshFace& f = mesh.m_F[fi];
        if (check && !f.IsValid(vertex_count))
        {
            ++skipped;
            continue;
        }
        const int c0 = first[f.vi[0]], c1 = first[f.vi[1]], c2 = first[f.vi[2]];
        if (f.IsTriangle())
        {
            visit(f.vi[0], c0, c2, c1);
            visit(f.vi[1], c1, c0, c2);
            visit(f.vi[2], c2, c1, c0);
            continue;
        }
        const int c3 = first[f.vi[3]];
        visit(f.vi[0], c0, c3, c1);
        visit(f.vi[1], c1, c0, c2);
        visit(f.vi[2], c2, c1, c3);
        visit(f.vi[3], c3, c2, c0);
    }
    return skipped;
}
} // namespace

MeshVertexNeighbours::MeshVertexNeighbours(const ON_Mesh& mesh)
{
    // One block holds it all, the position table in the room that the lists of sides take
    // later: a call makes one large allocation, which the allocator keeps for the next call
    // rather than handing its pages back and faulting them in again. Room past the sides of the
    // index-valid faces is never touched.
    const int count = mesh.VertexCount();
    const std::size_t vertex_count = static_cast<std::size_t>(count);
    const std::size_t room = std::max(PositionTableSize(count, kSlotsPerVertexInRoom),
                                      8 * static_cast<std::size_t>(mesh.FaceCount()));
    // The widest arrays first, so that each is aligned.
    const std::size_t start_bytes = (vertex_count + 1) * sizeof(std::size_t);
    const std::size_t position_bytes = vertex_count * sizeof(ON_3fPoint);
    const std::size_t int_offset = start_bytes + position_bytes;
    const std::size_t bytes = int_offset + (2 * vertex_count + room) * sizeof(int);
    m_block.reset(ON_AllocateArray<unsigned char>(bytes));
    m_start = reinterpret_cast<std::size_t*>(m_block.get());
    m_positions = reinterpret_cast<ON_3fPoint*>(m_block.get() + start_bytes);
    m_first = reinterpret_cast<int*>(m_block.get() + int_offset);
    m_stamp = reinterpret_cast<unsigned*>(m_first + vertex_count);
    m_ends = m_first + 2 * vertex_count;
    m_vertex_count = vertex_count;
    std::fill_n(m_stamp, vertex_count, 0u);
    std::copy_n(mesh.m_V.Array(), count, m_positions);
    FindFirstVerticesAtPositions(m_positions, count, m_first, m_ends,
                                 PositionTableSize(count, kSlotsPerVertexInRoom));

    // Each first vertex's far ends counted at its own entry, then the counts turned into the
    // ends of the runs, which the filling moves back to their starts. A corner whose neighbour
    // lies at its own position lists itself, which Mean passes over. The stamps of the vertices
    // at corners meanwhile become 1, which no list takes.
    std::fill_n(m_start, vertex_count + 1, 0);
    const int skipped = ForEachCorner(mesh, m_first, true,
                                      [&](int vertex, int corner, int, int)
                                      {
                                          m_start[corner] += 2;
                                          m_stamp[vertex] = 1;
                                      });
    m_call = 1;
    m_faces_use_every_vertex =
        skipped == 0 && std::find(m_stamp, m_stamp + count, 0u) == m_stamp + count;
    std::size_t most = 0;
    std::size_t end = 0;
    for (std::size_t v = 0; v <= vertex_count; ++v)
    {
        most = std::max(most, m_start[v]);
        m_start[v] = end += m_start[v];
    }
    ForEachCorner(mesh, m_first, skipped != 0,
                  [&](int, int corner, int before, int after)
                  {
                      const std::size_t start = m_start[corner] -= 2;
                      m_ends[start] = after;
                      m_ends[start + 1] = before;
                  });
    if (!SumsAreExactInAnyOrder(m_positions, vertex_count, most + 1))
    {
        m_list.resize(most);
        m_plane_key.resize(vertex_count);
        std::transform(m_positions, m_positions + count, m_plane_key.begin(), PlaneKey);
    }
}

void MeshVertexNeighbours::SortByPosition(int* list, int count) const
{
    const std::uint64_t* key = m_plane_key.data();
    const ON_3fPoint* v = m_positions;
    // Whether a, whose plane key is key_a, comes before b.
    const auto before = [key, v](int a, std::uint64_t key_a, int b)
    {
        if (key_a != key[b])
            return key_a < key[b];
        return key_a == UINT64_MAX ? a < b : v[a].z < v[b].z;
    };
    // The few neighbours of most vertices sorted in place, without the general sort's set-up.
    if (count > 16)
        std::sort(list, list + count, [&](int a, int b) { return before(a, key[a], b); });
    else
        for (int i = 1; i < count; ++i)
        {
            const int item = list[i];
            const std::uint64_t item_key = key[item];
            int j = i;
            for (; j > 0 && before(item, item_key, list[j - 1]); --j)
                list[j] = list[j - 1];
            list[j] = item;
        }
}

ON_3dPoint MeshVertexNeighbours::Mean(int first)
{
    // A far end is listed already when its stamp is this call's.
    if (++m_call == 0)
    {
        std::fill_n(m_stamp, m_vertex_count, 0u);
        m_call = 1;
    }
    const unsigned call = m_call;
    unsigned* stamp = m_stamp;
    // Each far end once, and not first itself: an interior side is listed by both of its faces.
    stamp[first] = call;
    const int* end = m_ends + m_start[first];
    const int* const last = m_ends + m_start[first + 1];
    const ON_3fPoint* v = m_positions;
    double x = 0.0, y = 0.0, z = 0.0;
    const auto add = [&](int vi)
    {
        const ON_3dPoint p(v[vi]);
        x += p.x;
        y += p.y;
        z += p.z;
    };
    add(first);
    int count = 0;
    if (m_plane_key.empty())
    {
        // No sum can round: each far end is added where it is first met.
        for (; end != last; ++end)
            if (stamp[*end] != call)
            {
                stamp[*end] = call;
                add(*end);
                ++count;
            }
    }
    else
    {
        int* list = m_list.data();
        for (; end != last; ++end)
        {
            list[count] = *end;
            count += static_cast<int>(stamp[*end] != call);
            stamp[*end] = call;
        }
        SortByPosition(list, count);
        for (int i = 0; i < count; ++i)
            add(list[i]);
    }
    return ON_3dPoint(x / (count + 1), y / (count + 1), z / (count + 1));
}
