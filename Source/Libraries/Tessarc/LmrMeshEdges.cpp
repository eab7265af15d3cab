// Edge operations of LmrMesh: every edge is an edge of the mesh's openNURBS topology, found by
// its index there or by its end positions.

#include "LmrMeshEdges.h"

#include "LmrLine.h"
#include "LmrMesh.h"
#include "LmrMeshEditSteps.h"
#include "LmrMeshVertexEdits.h"
#include "LmrPoint.h"

#include <cmath>
#include <utility>

const ON_MeshTopologyEdge* EdgeAt(const ON_Mesh& mesh, int index)
{
    const ON_MeshTopology& topology = mesh.Topology();
    if (index >= 0 && index < topology.TopEdgeCount())
        return &topology.m_tope[index];
    LmrMesh::SetError(L"Invalid edge index");
    return nullptr;
}

ON_SimpleArray<int> DistinctEdgeFaces(const ON_MeshTopologyEdge& edge)
{
    // The list is ascending, so a repeated face follows itself.
    ON_SimpleArray<int> faces(edge.m_topf_count);
    for (int k = 0; k < edge.m_topf_count; ++k)
        if (k == 0 || edge.m_topfi[k] != edge.m_topfi[k - 1])
            faces.Append(edge.m_topfi[k]);
    return faces;
}

int LmrMesh::GetEdgeIndex(const ON_Mesh& mesh, const ON_Line& line)
{
    const ON_MeshTopology& topology = mesh.Topology();
    for (int ei = 0; ei < topology.TopEdgeCount(); ++ei)
        if (LmrLine::Equal(line, topology.TopEdgeLine(ei), 1, 1e-4))
            return ei;
    return -1;
}

void LmrMesh::GetEdgeVertices(const ON_Mesh& mesh, int index, ON_3dPoint& first, ON_3dPoint& second)
{
    if (EdgeAt(mesh, index) == nullptr)
        return;
    const ON_Line line = mesh.Topology().TopEdgeLine(index);
    first = line.from;
    second = line.to;
}

void LmrMesh::GetEdges(const ON_Mesh& mesh, ON_ClassArray<ON_Line>& lines)
{
    const ON_MeshTopology& topology = mesh.Topology();
    lines.Reserve(lines.Count() + topology.TopEdgeCount());
    for (int ei = 0; ei < topology.TopEdgeCount(); ++ei)
        lines.Append(topology.TopEdgeLine(ei));
}

int LmrMesh::DeleteEdge(ON_Mesh& mesh, int index)
{
    const ON_MeshTopologyEdge* edge = EdgeAt(mesh, index);
    if (edge == nullptr)
        return 0;
    // Only the first two faces go: the further faces of a non-manifold edge stay.
    ON_SimpleArray<int> faces;
    for (int k = 0; k < edge->m_topf_count && k < 2; ++k)
        faces.Append(edge->m_topfi[k]);
    return DeleteFaces(mesh, faces);
}

int LmrMesh::DeleteEdge(ON_Mesh& mesh, const ON_Line& line)
{
    const int index = GetEdgeIndex(mesh, line);
    if (index < 0)
    {
        ErrorText = L"Line segment is not an edge of the mesh";
        return 0;
    }
    return DeleteEdge(mesh, index);
}

namespace
{
// Moves the edge's two ends, in order, to where `target` sends them, on a copy of the mesh with
// invalid faces removed, and commits it; 0 with the failing step's text.
template <class Target> int MoveEdgeEnds(ON_Mesh& mesh, int index, Target&& target)
{
    if (EdgeAt(mesh, index) == nullptr)
        return 0;
    const ON_Line line = mesh.Topology().TopEdgeLine(index);
    ON_Mesh copy(mesh);
    for (const ON_3dPoint& end : {line.from, line.to})
    {
        int invalidFaceCount = 0;
        if (!MoveVertexInWorkingMesh(copy, end, target(end), 1, invalidFaceCount))
            return 0;
    }
    return CommitCheckedMesh(std::move(copy), mesh);
}
} // namespace

int LmrMesh::MoveEdgeBy(ON_Mesh& mesh, int index, const ON_3dVector& vector)
{
    return MoveEdgeEnds(mesh, index, [&](const ON_3dPoint& end) { return end + vector; });
}

int LmrMesh::CollapseEdge(ON_Mesh& mesh, int index)
{
    if (EdgeAt(mesh, index) == nullptr)
        return 0;
    const ON_Line line = mesh.Topology().TopEdgeLine(index);
    const ON_3dPoint middle = LmrPoint::Average(line.from, line.to);
    return MoveEdgeEnds(mesh, index, [&](const ON_3dPoint&) { return middle; });
}

namespace
{
// The quadrilateral of two triangles f and g on an edge: f's corner p off the edge, the
// corners s_next and s_prev that follow and precede p in f, and g's corner q off the edge.
struct SwapQuadrilateral
{
    ON_3dPoint p;
    ON_3dPoint sNext;
    ON_3dPoint q;
    ON_3dPoint sPrev;
};

// Finds the quadrilateral; false unless the triangles have exactly two distinct corner
// positions in common and one corner each off them (a duplicated face or a triangle with two
// corners at one position has no defined swap).
bool FindSwapQuadrilateral(const ON_Mesh& mesh, const ON_MeshFace& f, const ON_MeshFace& g,
                           SwapQuadrilateral& quadrilateral)
{
    ON_3dPoint fc[3];
    ON_3dPoint gc[3];
    for (int k = 0; k < 3; ++k)
    {
        fc[k] = ON_3dPoint(mesh.m_V[f.vi[k]]);
        gc[k] = ON_3dPoint(mesh.m_V[g.vi[k]]);
    }
    // Shared: g's corners at the position of one of f's; q: g's other corner.
    const auto atCornerOfF = [&](const ON_3dPoint& point)
    { return point == fc[0] || point == fc[1] || point == fc[2]; };
    ON_3dPoint shared[3];
    int sharedCount = 0;
    for (const ON_3dPoint& corner : gc)
    {
        if (atCornerOfF(corner))
            shared[sharedCount++] = corner;
        else
            quadrilateral.q = corner;
    }
    if (sharedCount != 2 || shared[0] == shared[1])
        return false;
    // p: the first of f's corners at neither shared position, and the only one.
    int pIndex = -1;
    for (int k = 0; k < 3; ++k)
    {
        if (fc[k] == shared[0] || fc[k] == shared[1])
            continue;
        if (pIndex >= 0)
            return false;
        pIndex = k;
    }
    if (pIndex < 0)
        return false;
    quadrilateral.p = fc[pIndex];
    quadrilateral.sNext = fc[(pIndex + 1) % 3];
    quadrilateral.sPrev = fc[(pIndex + 2) % 3];
    return true;
}

// Whether the ring p, s_next, q, s_prev is strictly convex in XY, turning either way: the cross
// product of every corner's two sides, z ignored, exceeds 1e-4 in size (an absolute bound) and
// all four have one sign.
bool IsStrictlyConvexInXY(const SwapQuadrilateral& quadrilateral)
{
    const ON_3dPoint ring[4] = {quadrilateral.p, quadrilateral.sNext, quadrilateral.q,
                                quadrilateral.sPrev};
    int positive = 0;
    for (int k = 0; k < 4; ++k)
    {
        const ON_3dPoint& u = ring[k];
        const ON_3dPoint& v = ring[(k + 1) % 4];
        const ON_3dPoint& w = ring[(k + 2) % 4];
        const double cross = (v.x - u.x) * (w.y - u.y) - (w.x - u.x) * (v.y - u.y);
        if (!(std::fabs(cross) > 1e-4)) // a cross product that is not a number fails too
            return false;
        if (cross > 0.0)
            ++positive;
    }
    return positive == 0 || positive == 4;
}
} // namespace

int LmrMesh::SwapEdge(ON_Mesh& mesh, int index)
{
    const ON_MeshTopologyEdge* edge = EdgeAt(mesh, index);
    if (edge == nullptr)
        return 0;
    if (edge->m_topf_count == 1)
    {
        ErrorText = L"Boundary edges cannot be swapped";
        return 0;
    }
    const int f = edge->m_topfi[0];
    const int g = edge->m_topf_count == 2 ? edge->m_topfi[1] : f;
    SwapQuadrilateral quadrilateral;
    // The topology lists only faces whose corners are existing vertices.
    if (edge->m_topf_count != 2 || mesh.m_F[f].IsQuad() || mesh.m_F[g].IsQuad() ||
        !FindSwapQuadrilateral(mesh, mesh.m_F[f], mesh.m_F[g], quadrilateral))
    {
        ErrorText = L"Edge must connect two triangular faces";
        return 0;
    }
    if (!IsStrictlyConvexInXY(quadrilateral))
    {
        ErrorText = L"Swapping this edge results in an invalid mesh";
        return 0;
    }
    // The corners are mesh vertices, so every search succeeds; the new triangles share their
    // vertices with the neighbours.
    const int q = FindVertexByPosition(mesh, quadrilateral.q);
    const int p = FindVertexByPosition(mesh, quadrilateral.p);
    const int sNext = FindVertexByPosition(mesh, quadrilateral.sNext);
    const int sPrev = FindVertexByPosition(mesh, quadrilateral.sPrev);
    ON_Mesh rebuilt = RebuildKeeping(mesh, [&](int fi) { return fi != f && fi != g; });
    // Both keep f's orientation: the new diagonal runs q to p in the first, p to q in the second.
    rebuilt.m_F.Append(ON_MeshFace{{q, p, sNext, sNext}});
    rebuilt.m_F.Append(ON_MeshFace{{p, q, sPrev, sPrev}});
    return CommitCheckedMesh(std::move(rebuilt), mesh);
}

int LmrMesh::SwapEdge(ON_Mesh& mesh, const ON_Line& line)
{
    const int index = GetEdgeIndex(mesh, line);
    if (index < 0)
    {
        ErrorText = L"Line segment is not an edge of the mesh";
        return 0;
    }
    return SwapEdge(mesh, index);
}
