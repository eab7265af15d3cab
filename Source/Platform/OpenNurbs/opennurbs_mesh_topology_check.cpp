#include "opennurbs_hash.h"
#include "opennurbs_mesh.h"
#include "opennurbs_mesh_topology.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The check reads each array front to back once; cross-references are followed into data that
// a topology built from positions keeps close together (the edges of neighbouring vertices,
// the faces of neighbouring edges), and are recorded in small per-edge and per-face flags
// instead of being searched for from both sides.

namespace
{
// Per edge: which of its ends listed it.
constexpr unsigned char kListedByStart = 1;
constexpr unsigned char kListedByEnd = 2;

// Per face: the sides j found on edges that list the face (bit j), and whether the face was met.
constexpr unsigned char kFaceMet = 16;
constexpr unsigned char kAllSides = 15;

// A list of count items: null exactly when empty.
bool IsList(const int* items, int count)
{
    return count >= 0 && (items == nullptr) == (count == 0);
}

bool IsAllZero(const ON_MeshTopologyFace& f)
{
    return f.m_topei[0] == 0 && f.m_topei[1] == 0 && f.m_topei[2] == 0 && f.m_topei[3] == 0;
}

template <class T> std::uint64_t HashOf(const ON_SimpleArray<T>& array, std::uint64_t seed)
{
    return ON_HashBytes(array.Array(), sizeof(T) * array.UnsignedCount(), seed);
}
} // namespace

bool ON_MeshTopology::CheckedState::operator==(const CheckedState& other) const
{
    return std::equal(arrays, arrays + 6, other.arrays) &&
           std::equal(counts, counts + 6, other.counts) && mesh_hash == other.mesh_hash;
}

ON_MeshTopology::CheckedState ON_MeshTopology::State() const
{
    const ON_Mesh& mesh = *m_mesh;
    return {{mesh.m_V.Array(), mesh.m_F.Array(), m_topv_map.Array(), m_topv.Array(), m_tope.Array(),
             m_topf.Array()},
            {mesh.m_V.Count(), mesh.m_F.Count(), m_topv_map.Count(), m_topv.Count(), m_tope.Count(),
             m_topf.Count()},
            HashOf(mesh.m_F, HashOf(mesh.m_V, 0))};
}

bool ON_MeshTopology::IsValid() const
{
    if (!m_created || m_mesh == nullptr || &m_mesh->m_top != this)
        return false;
    const CheckedState state = State();
    if (!m_checked || !(m_checked_state == state))
        Record(CheckAll(), state);
    return m_checked_valid;
}

void ON_MeshTopology::Record(bool valid, const CheckedState& state) const
{
    m_checked_valid = valid;
    m_checked_state = state;
    m_checked = true;
}

bool ON_MeshTopology::CheckAll() const
{
    const ON_Mesh& mesh = *m_mesh;
    const int vertex_count = mesh.m_V.Count();
    const int face_count = mesh.m_F.Count();
    const int topv_count = m_topv.Count();
    const int tope_count = m_tope.Count();
    if (topv_count > vertex_count || (vertex_count > 0 && topv_count == 0))
        return false;
    if (m_topf.Count() != face_count)
        return false;
    if (face_count > 0 && tope_count < 3)
        return false;
    if (m_topv_map.Count() != vertex_count)
        return false;
    const int* map = m_topv_map.Array();
    for (int v = 0; v < vertex_count; ++v)
        if (map[v] < 0 || map[v] >= topv_count)
            return false;

    // Vertices. Each mesh vertex is listed once, by the group it maps to, at the group's
    // position; listed once each, all of them are listed when the listings number them all.
    // Each listed edge ends at the group and is listed by that end only once.
    std::vector<bool> vertex_listed(static_cast<std::size_t>(vertex_count), false);
    std::vector<unsigned char> edge_listed(static_cast<std::size_t>(tope_count), 0);
    long long vertex_listings = 0;
    for (int tv = 0; tv < topv_count; ++tv)
    {
        const ON_MeshTopologyVertex& t = m_topv[tv];
        if (t.m_v_count <= 0 || t.m_vi == nullptr)
            return false;
        for (int i = 0; i < t.m_v_count; ++i)
        {
            const int vi = t.m_vi[i];
            if (vi < 0 || vi >= vertex_count || vertex_listed[vi] || map[vi] != tv)
                return false;
            if (i > 0 && mesh.m_V[vi] != mesh.m_V[t.m_vi[0]])
                return false;
            vertex_listed[vi] = true;
        }
        vertex_listings += t.m_v_count;
        if (!IsList(t.m_topei, t.m_tope_count))
            return false;
        for (int i = 0; i < t.m_tope_count; ++i)
        {
            const int e = t.m_topei[i];
            if (e < 0 || e >= tope_count)
                return false;
            const int* ends = m_tope[e].m_topvi;
            const unsigned char end =
                ends[0] == tv ? kListedByStart : (ends[1] == tv ? kListedByEnd : 0);
            if (end == 0 || (edge_listed[e] & end) != 0)
                return false;
            edge_listed[e] |= end;
        }
    }
    if (vertex_listings != vertex_count)
        return false;

    // Edges: both ends distinct, in range and listing it; every face it lists has it among its
    // edges. The first time a face with edges is met its own entries are checked, and every
    // side on this edge has to join the edge's ends in the direction the face says.
    std::vector<unsigned char> face_state(static_cast<std::size_t>(face_count), 0);
    for (int e = 0; e < tope_count; ++e)
    {
        const ON_MeshTopologyEdge& edge = m_tope[e];
        const int lo = edge.m_topvi[0];
        const int hi = edge.m_topvi[1];
        if (lo < 0 || lo >= topv_count || hi < 0 || hi >= topv_count || lo == hi)
            return false;
        if (edge_listed[e] != (kListedByStart | kListedByEnd))
            return false;
        if (!IsList(edge.m_topfi, edge.m_topf_count))
            return false;
        for (int i = 0; i < edge.m_topf_count; ++i)
        {
            const int fi = edge.m_topfi[i];
            if (fi < 0 || fi >= face_count)
                return false;
            const ON_MeshTopologyFace& f = m_topf[fi];
            unsigned char& state = face_state[fi];
            if (IsAllZero(f))
            {
                if (e != 0)
                    return false;
                state = kFaceMet | kAllSides;
                continue;
            }
            const ON_MeshFace& face = mesh.m_F[fi];
            if (state == 0)
            {
                for (int j = 0; j < 4; ++j)
                    if (f.m_topei[j] < 0 || f.m_topei[j] >= tope_count)
                        return false;
                if (!face.IsValid(vertex_count) ||
                    face.IsTriangle() != (f.m_topei[2] == f.m_topei[3]))
                    return false;
                state = face.IsTriangle() ? kFaceMet | 8 : kFaceMet;
            }
            bool lists_edge = false;
            for (int j = 0; j < 4; ++j)
            {
                if (f.m_topei[j] != e)
                    continue;
                lists_edge = true;
                if (j == 3 && face.IsTriangle())
                    continue;
                const int start = map[face.vi[(j + 3) & 3]];
                const int end = map[face.vi[j]];
                if (f.m_reve[j] ? (hi != start || lo != end) : (lo != start || hi != end))
                    return false;
                state |= static_cast<unsigned char>(1 << j);
            }
            if (!lists_edge)
                return false;
        }
    }

    // Faces: each face with edges had all its sides found; one no edge lists has none.
    for (int fi = 0; fi < face_count; ++fi)
    {
        const unsigned char state = face_state[fi];
        if (state == 0 ? !IsAllZero(m_topf[fi]) : state != (kFaceMet | kAllSides))
            return false;
    }
    return true;
}
