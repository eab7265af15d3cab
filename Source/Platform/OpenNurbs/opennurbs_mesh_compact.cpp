// ON_Mesh::Compact and the two culling passes it runs.

#include "opennurbs_mesh.h"

#include "opennurbs_mesh_detail.h"

#include <vector>

namespace
{
// The corners of faces under repair, compared by position class: two corners are equal when
// they are the same vertex or their positions are numerically equal; an out-of-range corner is
// "invalid" and equal only to another invalid corner. This is exactly equality of the
// topology's vertex groups, without building them.
class PositionClasses
{
public:
    explicit PositionClasses(const ON_3fPointArray& vertices)
        : m_v(vertices.Array()), m_count(vertices.Count())
    {
    }

    bool Valid(int vi) const { return vi >= 0 && vi < m_count; }

    bool Equal(int a, int b) const
    {
        if (!Valid(a) || !Valid(b))
            return Valid(a) == Valid(b);
        return a == b || m_v[a] == m_v[b];
    }

    // ON_MeshFace::IsValid applied to the classes of the corners.
    bool FaceIsValid(const int f[4]) const
    {
        for (int k = 0; k < 4; ++k)
            if (!Valid(f[k]))
                return false;
        return !Equal(f[0], f[1]) && !Equal(f[1], f[2]) && !Equal(f[2], f[0]) &&
               (Equal(f[2], f[3]) || (!Equal(f[3], f[0]) && !Equal(f[3], f[1])));
    }

private:
    const ON_3fPoint* m_v;
    int m_count;
};

void DropCorner0(int f[4])
{
    f[0] = f[1];
    f[1] = f[2];
    f[2] = f[3];
}

void DropCorner1(int f[4])
{
    f[1] = f[2];
    f[2] = f[3];
}

// Rewrites a face whose corners share positions; false when nothing valid is left of it.
bool RepairFace(const PositionClasses& classes, int vertex_count, int f[4])
{
    if (classes.Equal(f[0], f[1]) || !classes.Valid(f[0]))
        DropCorner0(f);
    if (classes.Equal(f[1], f[2]) || !classes.Valid(f[1]))
        DropCorner1(f);
    if (!classes.Valid(f[2]))
        f[2] = f[3];
    if (!classes.Valid(f[3]))
        f[3] = f[2];
    else if (classes.Equal(f[0], f[3]) && !classes.Equal(f[2], f[3]))
        DropCorner0(f);
    const ON_MeshFace face = {{f[0], f[1], f[2], f[3]}};
    return face.IsValid(vertex_count) && classes.FaceIsValid(f);
}
} // namespace

int ON_Mesh::CullDegenerateFaces()
{
    const int face_count = FaceCount();
    const int vertex_count = VertexCount();
    if (face_count == 0 || vertex_count == 0)
        return 0;
    const PositionClasses classes(m_V);
    int degenerate_count = 0;
    std::vector<char> remove;
    for (int fi = 0; fi < face_count; ++fi)
    {
        int* f = m_F[fi].vi;
        if (f[2] != f[3] && classes.Equal(f[2], f[3]) && classes.Valid(f[0]) &&
            classes.Valid(f[1]) && classes.Valid(f[2]) && !classes.Equal(f[0], f[1]) &&
            !classes.Equal(f[1], f[2]) && !classes.Equal(f[0], f[2]))
        {
            // Corners 2 and 3 coincide: the quadrilateral is the triangle of its first three.
            ++degenerate_count;
            f[3] = f[2];
            continue;
        }
        if (classes.FaceIsValid(f))
            continue;
        ++degenerate_count;
        if (!RepairFace(classes, vertex_count, f))
        {
            remove.resize(static_cast<std::size_t>(face_count), 0);
            remove[fi] = 1;
        }
    }
    if (!remove.empty())
    {
        int kept = 0;
        for (int fi = 0; fi < face_count; ++fi)
            if (!remove[fi])
                m_F[kept++] = m_F[fi];
        m_F.SetCount(kept);
        m_FN.Destroy();
    }
    if (degenerate_count > 0)
    {
        DestroyTopology();
        DestroyPartition();
    }
    return degenerate_count;
}

int ON_Mesh::CullUnusedVertices()
{
    CullDegenerateFaces();
    const int vertex_count = VertexCount();
    const int face_count = FaceCount();
    // A bit per vertex finds the usual case, every vertex used, without the renumbering.
    std::vector<bool> used(static_cast<std::size_t>(vertex_count), false);
    int used_count = 0;
    for (int fi = 0; fi < face_count; ++fi)
        for (int vi : m_F[fi].vi)
            if (vi >= 0 && vi < vertex_count && !used[vi])
            {
                used[vi] = true;
                ++used_count;
            }
    if (used_count == 0)
    {
        Destroy();
        return vertex_count;
    }
    if (used_count == vertex_count)
        return 0;
    // new_index[v]: the index v gets, -1 when it goes.
    std::vector<int> new_index(static_cast<std::size_t>(vertex_count), -1);
    for (int vi = 0, next = 0; vi < vertex_count; ++vi)
        if (used[vi])
            new_index[vi] = next++;

    auto compact = [&](auto& array)
    {
        for (int vi = 0; vi < vertex_count; ++vi)
            if (new_index[vi] >= 0)
                array[new_index[vi]] = array[vi];
        array.SetCount(used_count);
    };
    ON_MeshDetail::ForEachVertexArray(*this,
                                      [&](auto& array)
                                      {
                                          if (array.Count() == vertex_count)
                                              compact(array);
                                      });
    compact(m_V);
    for (int fi = 0; fi < face_count; ++fi)
        for (int& vi : m_F[fi].vi)
            vi = new_index[vi];
    DestroyTopology();
    return vertex_count - used_count;
}

bool ON_Mesh::Compact()
{
    CullUnusedVertices();
    m_V.Shrink();
    m_F.Shrink();
    m_FN.Shrink();
    ON_MeshDetail::ForEachVertexArray(*this, [](auto& array) { array.Shrink(); });
    return true;
}
