#include "LmrMesh.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>
#include <vector>

namespace
{
using Triangle = std::array<int, 3>;

// The part's faces as triangles, no more than its triangle count and no face outside it: a
// triangle gives itself, a quadrilateral (which the partition counts as two) its triangles of
// corners 0, 1, 2 and 2, 3, 0.
std::vector<Triangle> PartTriangles(const ON_Mesh& mesh, const ON_MeshPart& part)
{
    std::vector<Triangle> triangles;
    const int wanted = std::max(part.triangle_count, 0);
    const int last = std::min(part.fi[1], mesh.FaceCount());
    for (int fi = std::max(part.fi[0], 0); fi < last && int(triangles.size()) < wanted; ++fi)
    {
        const int* vi = mesh.m_F[fi].vi;
        triangles.push_back({vi[0], vi[1], vi[2]});
        if (vi[2] != vi[3] && int(triangles.size()) < wanted)
            triangles.push_back({vi[2], vi[3], vi[0]});
    }
    return triangles;
}

// A mesh of the triangles on the vertices they name. Compacting it drops the vertices that no
// triangle uses, so only the span of vertex indices between the smallest and the largest used
// is copied (shifted to start at 0): the result after compaction is the same as with every
// vertex, at the cost of the part alone. A triangle naming a vertex that does not exist keeps
// its indices over the whole vertex array, for compaction to remove.
ON_Mesh MeshOfTriangles(const ON_Mesh& mesh, const std::vector<Triangle>& triangles)
{
    int lowest = INT_MAX;
    int highest = INT_MIN;
    for (const Triangle& t : triangles)
        for (int v : t)
        {
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
    if (triangles.empty() || lowest < 0 || highest >= mesh.VertexCount())
    {
        lowest = 0;
        highest = mesh.VertexCount() - 1;
    }
    const int span = highest - lowest + 1;
    ON_Mesh result(static_cast<int>(triangles.size()), span, false, false);
    result.m_V.Append(span, mesh.m_V.Array() + lowest);
    for (const Triangle& t : triangles)
    {
        ON_MeshFace& face = result.m_F.AppendNew();
        face.vi[0] = t[0] - lowest;
        face.vi[1] = t[1] - lowest;
        face.vi[2] = face.vi[3] = t[2] - lowest;
    }
    return result;
}
} // namespace

int LmrMesh::PartitionMesh(const ON_Mesh& mesh, ON_ClassArray<ON_Mesh>& parts, int maxVertexCount,
                           int maxTriangleCount)
{
    ON_Mesh triangulated(mesh);
    triangulated.ConvertQuadsToTriangles();
    triangulated.CreatePartition(maxVertexCount, maxTriangleCount);
    parts.Empty();
    const ON_MeshPartition* partition = triangulated.Partition();
    const int partCount = partition ? partition->m_part.Count() : 0;
    for (int p = 0; p < partCount; ++p)
    {
        ON_Mesh piece;
        if (GetMeshPartition(triangulated, p, piece))
            parts.AppendNew() = std::move(piece);
    }
    return 1;
}

int LmrMesh::GetMeshPartition(const ON_Mesh& mesh, int partIndex, ON_Mesh& out)
{
    const ON_MeshPartition* partition = mesh.Partition();
    if (!partition || partIndex < 0 || partIndex >= partition->m_part.Count())
    {
        SetError(L"Invalid mesh");
        return 0;
    }
    ON_Mesh piece = MeshOfTriangles(mesh, PartTriangles(mesh, partition->m_part[partIndex]));
    piece.Compact();
    if (!piece.IsValid())
    {
        SetError(L"Invalid mesh");
        return 0;
    }
    out = std::move(piece);
    return 1;
}
