// ON_Mesh::CreatePartition.

#include "opennurbs_mesh_partition.h"

#include "opennurbs_mesh.h"
#include "opennurbs_mesh_detail.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
int TriangleCountOf(const ON_MeshFace& f)
{
    return f.IsQuad() ? 2 : 1;
}

// Parts cover the faces in order, each face using only vertices of its part's range.
bool IsConsistent(const ON_Mesh& mesh, const ON_MeshPartition& partition)
{
    const int part_count = partition.m_part.Count();
    const int face_count = mesh.FaceCount();
    const int vertex_count = mesh.VertexCount();
    // Every part needs at least one triangle and three vertices. A mesh without faces therefore
    // never passes, whether it yields no part or a part with zero triangles.
    if (part_count == 0 || partition.m_partition_max_triangle_count < 1 ||
        partition.m_partition_max_vertex_count < 3)
        return false;
    // Together with the check that each part starts where the previous one ended, this makes the
    // parts cover [0, face_count) with no gap or overlap.
    if (partition.m_part[0].fi[0] != 0 || partition.m_part[part_count - 1].fi[1] != face_count)
        return false;
    for (int p = 0; p < part_count; ++p)
    {
        const ON_MeshPart& part = partition.m_part[p];
        if (part.triangle_count < 1 || part.vertex_count < 1 ||
            part.vertex_count != part.vi[1] - part.vi[0] || part.vi[0] < 0 ||
            part.vi[1] > vertex_count || part.fi[0] > part.fi[1])
            return false;
        if (p > 0)
        {
            const ON_MeshPart& previous = partition.m_part[p - 1];
            // Vertex ranges may overlap, because shared vertices close one range and open the
            // next, but a range never starts past the end of the previous one.
            if (part.fi[0] != previous.fi[1] || part.vi[0] > previous.vi[1])
                return false;
        }
        int triangle_count = 0;
        for (int fi = part.fi[0]; fi < part.fi[1]; ++fi)
        {
            const ON_MeshFace& f = mesh.m_F[fi];
            // This also rejects any corner outside [0, vertex_count), because every range lies
            // inside it.
            for (int vi : f.vi)
                if (vi < part.vi[0] || vi >= part.vi[1])
                    return false;
            triangle_count += TriangleCountOf(f);
        }
        if (triangle_count != part.triangle_count)
            return false;
    }
    return true;
}

template <class T> void Permute(ON_SimpleArray<T>& array, const std::vector<int>& new_index)
{
    // Copying first lets entries be written in any order. new_index must be a permutation of [0,
    // count).
    const ON_SimpleArray<T> old = array;
    for (int i = 0; i < old.Count(); ++i)
        array[new_index[i]] = old[i];
}

// Greedy runs of whole faces, each closed when one more quadrilateral might not fit. A vertex
// a part needs that belongs to an older part than the previous one is duplicated; the vertices
// are then sorted by part so that each part's range holds its own vertices between those it
// shares with its neighbours.
void Split(ON_Mesh& mesh, int max_vertex_count, int max_triangle_count, ON_MeshPartition& out)
{
    const int vertex_count = mesh.VertexCount();
    const int face_count = mesh.FaceCount();
    std::vector<bool> present;
    // This is recorded before any duplication, because appending vertices changes m_V's count and
    // the per-array count test would then fail.
    ON_MeshDetail::ForEachVertexArray(mesh, [&](const auto& array)
                                      { present.push_back(array.Count() == vertex_count); });

    // mark[v]: 0 unused; part p's own vertices 3 + 2p; shared by parts p - 1 and p 2 + 2p.
    std::vector<int> mark(static_cast<std::size_t>(vertex_count), 0);
    // Maps an original vertex index to the vertex the current part uses. It starts as the identity
    // and only duplication changes it.
    std::vector<int> current(static_cast<std::size_t>(vertex_count));
    for (int v = 0; v < vertex_count; ++v)
        current[v] = v;
    auto duplicate = [&](int v)
    {
        // The copy takes the position and every present per-vertex value. It gets mark 0 so that
        // the caller can assign it to the current part.
        mesh.m_V.Append(mesh.m_V[v]);
        int a = 0;
        ON_MeshDetail::ForEachVertexArray(mesh,
                                          [&](auto& array)
                                          {
                                              if (present[a++])
                                                  array.Append(array[v]);
                                          });
        mark.push_back(0);
        return mesh.m_V.Count() - 1;
    };

    int m = 3;
    // m is the own mark of the part being built: part p has m = 3 + 2p.
    for (int fi = 0; fi < face_count; m += 2)
    {
        ON_MeshPart part = {{0, 0}, {fi, fi}, 0, 0};
        // Room for a whole quadrilateral is tested before each face, so every part stays within
        // both limits. With limits of at least 2 and 4, the first face always fits, so every part
        // gets a face. Example: with max_triangle_count 4, faces are accepted while the part holds
        // at most 2 triangles, so the part ends with 3 or 4.
        while (fi < face_count && part.triangle_count + 2 <= max_triangle_count &&
               part.vertex_count + 4 <= max_vertex_count)
        {
            ON_MeshFace& f = mesh.m_F[fi];
            const int corner_count = f.IsQuad() ? 4 : 3;
            part.triangle_count += corner_count - 2;
            for (int k = 0; k < corner_count; ++k)
            {
                int v = current[f.vi[k]];
                // A vertex new to the partition becomes this part's own. One owned by the previous
                // part (mark m - 2) becomes shared with it. Marks m - 1 and m were already counted
                // in this part, so the corner is skipped.
                if (mark[v] == 0)
                    mark[v] = m;
                else if (mark[v] == m - 2)
                    mark[v] = m - 1;
                else if (mark[v] < m - 2)
                {
                    // A vertex of part p - 2 or earlier, including one shared by p - 2 and p - 1,
                    // is copied. Later corners of this part then reach the copy through current.
                    v = current[f.vi[k]] = duplicate(v);
                    mark[v] = m;
                }
                else
                    continue;
                ++part.vertex_count;
            }
            // This runs after all corners are seen and maps vi[3] the same way, so a triangle
            // keeps vi[2] == vi[3].
            for (int k = 0; k < 4; ++k)
                f.vi[k] = current[f.vi[k]];
            ++fi;
        }
        part.fi[1] = fi;
        out.m_part.Append(part);
        out.m_partition_max_vertex_count =
            std::max(out.m_partition_max_vertex_count, part.vertex_count);
        out.m_partition_max_triangle_count =
            std::max(out.m_partition_max_triangle_count, part.triangle_count);
    }

    // Stable counting sort of the vertices by mark; unused vertices (mark 0) come first.
    const int total_count = mesh.m_V.Count();
    // Marks reach at most m - 2. start[k + 1] counts mark k, and the prefix sums then make
    // start[k] the first new index for mark k.
    std::vector<int> start(static_cast<std::size_t>(m) + 1, 0);
    for (int v = 0; v < total_count; ++v)
        ++start[mark[v] + 1];
    for (int k = 0; k < m; ++k)
        start[k + 1] += start[k];
    std::vector<int> new_index(static_cast<std::size_t>(total_count));
    std::vector<int> sorted_mark(static_cast<std::size_t>(total_count));
    for (int v = 0; v < total_count; ++v)
    {
        // The post-increment hands out consecutive slots for each mark in old index order, which
        // makes the sort stable.
        new_index[v] = start[mark[v]]++;
        sorted_mark[new_index[v]] = mark[v];
    }
    Permute(mesh.m_V, new_index);
    int a = 0;
    ON_MeshDetail::ForEachVertexArray(mesh,
                                      [&](auto& array)
                                      {
                                          if (present[a++])
                                              Permute(array, new_index);
                                      });
    for (int fi = 0; fi < face_count; ++fi)
        for (int& vi : mesh.m_F[fi].vi)
            vi = new_index[vi];

    // Part p's range: from its first vertex shared with part p - 1 (else its first own vertex)
    // to its last vertex shared with part p + 1 (else its last own vertex).
    for (int p = 0; p < out.m_part.Count(); ++p)
    {
        ON_MeshPart& part = out.m_part[p];
        // Example for p = 1: the vertices with marks 4, 5 and 6 (shared with part 0, own, shared
        // with part 2) form the range. For p = 0, mark 2 never occurs, so the range starts at the
        // first vertex with mark 3.
        part.vi[0] =
            static_cast<int>(std::lower_bound(sorted_mark.begin(), sorted_mark.end(), 2 * p + 2) -
                             sorted_mark.begin());
        part.vi[1] =
            static_cast<int>(std::upper_bound(sorted_mark.begin(), sorted_mark.end(), 2 * p + 4) -
                             sorted_mark.begin());
    }
}
} // namespace

const ON_MeshPartition* ON_Mesh::CreatePartition(int partition_max_vertex_count,
                                                 int partition_max_triangle_count)
{
    if (m_partition)
    {
        // Limits at least as large as the stored maxima are still met, so the partition is reused.
        // Otherwise it is dropped before any other check.
        if (m_partition->m_partition_max_triangle_count <= partition_max_triangle_count &&
            m_partition->m_partition_max_vertex_count <= partition_max_vertex_count)
            return m_partition.get();
        DestroyPartition();
    }
    if (partition_max_vertex_count < 1 || partition_max_triangle_count < 1)
        return nullptr;
    const int vertex_count = VertexCount();
    const int face_count = FaceCount();
    const int triangles = TriangleCount();
    const int quads = QuadCount();
    const int triangle_count = triangles + 2 * quads;
    auto partition = std::make_unique<ON_MeshPartition>();
    // When everything fits, one part covers all faces and all vertices, unused ones included, and
    // the mesh is left untouched.
    if (vertex_count <= partition_max_vertex_count &&
        triangle_count <= partition_max_triangle_count)
    {
        partition->m_part.Append(
            {{0, vertex_count}, {0, face_count}, vertex_count, triangle_count});
        partition->m_partition_max_vertex_count = vertex_count;
        partition->m_partition_max_triangle_count = triangle_count;
    }
    else
    {
        // Without room for a quadrilateral no face might fit; a face that is not index-valid
        // cannot be placed.
        if (partition_max_triangle_count < 2 || partition_max_vertex_count < 4 ||
            triangles + quads != face_count)
            return nullptr;
        // Split appends, reorders and renumbers vertices, so a topology built earlier would no
        // longer match the mesh.
        DestroyTopology();
        Split(*this, partition_max_vertex_count, partition_max_triangle_count, *partition);
    }
    // In the single-part case, this is what rejects a mesh without faces or with out-of-range
    // corners.
    if (!IsConsistent(*this, *partition))
        return nullptr;
    m_partition = std::move(partition);
    return m_partition.get();
}
