// Vertex edits of LmrMesh: moving a vertex, the invalid faces a move can leave, a vertex's
// neighbours and deleting a vertex.

#include "LmrMeshVertexEdits.h"

#include "LmrMesh.h"
#include "LmrMeshEditSteps.h"

#include <utility>
#include <vector>

namespace
{
// Whether the face's topological face is valid, decided without building the topology: the
// topology groups vertices by numerically equal position (a coordinate that is not a number
// equals nothing) and a face's topological face is valid exactly when the face names existing,
// distinct vertices whose 3 or 4 corners lie in distinct groups.
bool IsTopologicallyValid(const ON_Mesh& mesh, const ON_MeshFace& face)
{
    if (!face.IsValid(mesh.VertexCount()))
        return false;
    const ON_3fPoint* v = mesh.m_V.Array();
    const ON_3fPoint& a = v[face.vi[0]];
    const ON_3fPoint& b = v[face.vi[1]];
    const ON_3fPoint& c = v[face.vi[2]];
    if (a == b || b == c || c == a)
        return false;
    if (face.IsTriangle())
        return true;
    const ON_3fPoint& d = v[face.vi[3]];
    return !(d == a || d == b || d == c);
}

// Moves the vertex's whole topological vertex, every mesh vertex at its position, found by the
// same equality that groups them in the topology, in one pass instead of a topology build.
void MoveTopologicalVertex(ON_Mesh& mesh, int vertex, const ON_3fPoint& to)
{
    const ON_3fPoint at = mesh.m_V[vertex];
    mesh.m_V[vertex] = to; // also when its position equals nothing, itself included
    ON_3fPoint* vertices = mesh.m_V.Array();
    for (int vi = 0; vi < mesh.VertexCount(); ++vi)
        if (vertices[vi] == at)
            vertices[vi] = to;
}
} // namespace

int MoveVertexInWorkingMesh(ON_Mesh& working, const ON_3dPoint& from, const ON_3dPoint& to,
                            int deleteInvalidFaces, int& invalidFaceCount)
{
    invalidFaceCount = 0;
    const int vertex = FindVertexByPosition(working, from);
    if (vertex < 0)
        return 0;
    MoveTopologicalVertex(working, vertex, ON_3fPoint(to));
    RefreshMesh(working);
    if (!IsValidResult(working))
        return 0;
    if (deleteInvalidFaces == 1)
        return LmrMesh::DeleteInvalidFaces(working, invalidFaceCount);
    invalidFaceCount = LmrMesh::NumInvalidFaces(working);
    return 1;
}

int LmrMesh::MoveVertexTo(ON_Mesh& mesh, const ON_3dPoint& from, const ON_3dPoint& to,
                          int deleteInvalidFaces, int& invalidFaceCount)
{
    ON_Mesh copy(mesh);
    if (!MoveVertexInWorkingMesh(copy, from, to, deleteInvalidFaces, invalidFaceCount))
        return 0;
    mesh = std::move(copy);
    return 1;
}

int LmrMesh::MoveVertexTo(ON_Mesh& mesh, const ON_3dPoint& from, const ON_3dPoint& to)
{
    int invalidFaceCount = 0;
    return MoveVertexTo(mesh, from, to, 1, invalidFaceCount);
}

int LmrMesh::MoveVertexBy(ON_Mesh& mesh, const ON_3dPoint& vertex, const ON_3dVector& offset)
{
    return MoveVertexTo(mesh, vertex, vertex + offset);
}

int LmrMesh::NumInvalidFaces(const ON_Mesh& mesh)
{
    int count = 0;
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
        if (!IsTopologicallyValid(mesh, mesh.m_F[fi]))
            ++count;
    return count;
}

int LmrMesh::DeleteInvalidFaces(ON_Mesh& mesh, int& invalidFaceCount)
{
    if (mesh.FaceCount() == 0 || NumInvalidFaces(mesh) == 0)
        return 1;
    invalidFaceCount = 0;
    ON_Mesh rebuilt = RebuildKeeping(mesh,
                                     [&](int fi)
                                     {
                                         if (IsTopologicallyValid(mesh, mesh.m_F[fi]))
                                             return true;
                                         ++invalidFaceCount;
                                         return false;
                                     });
    return CommitCheckedMesh(std::move(rebuilt), mesh);
}

int LmrMesh::GetConnectedVertices(const ON_Mesh& mesh, const ON_3dPoint& vertex,
                                  ON_3dPointArray& out)
{
    const int vi = FindVertexByPosition(mesh, vertex);
    if (vi < 0)
        return 0;
    out.Empty();
    const ON_MeshTopology& topology = mesh.Topology();
    const ON_MeshTopologyVertex& at = topology.m_topv[topology.m_topv_map[vi]];
    for (int i = 0; i < at.m_tope_count; ++i)
        for (const int end : topology.m_tope[at.m_topei[i]].m_topvi)
        {
            const ON_3dPoint position(topology.TopVertexPoint(end));
            if (position != vertex)
                out.Append(position);
        }
    return 1;
}

int LmrMesh::DeleteVertex(ON_Mesh& mesh, const ON_3dPoint& vertex)
{
    const int vi = FindVertexByPosition(mesh, vertex);
    if (vi < 0)
        return 0;
    // The faces of the edges at the vertex are all faces with a corner at its position.
    const ON_MeshTopology& topology = mesh.Topology();
    const ON_MeshTopologyVertex& at = topology.m_topv[topology.m_topv_map[vi]];
    std::vector<char> removed(static_cast<std::size_t>(mesh.FaceCount()), 0);
    for (int i = 0; i < at.m_tope_count; ++i)
    {
        const ON_MeshTopologyEdge& edge = topology.m_tope[at.m_topei[i]];
        for (int k = 0; k < edge.m_topf_count; ++k)
            removed[edge.m_topfi[k]] = 1;
    }
    CommitUncheckedMesh(RebuildKeeping(mesh, [&](int fi) { return removed[fi] == 0; }), mesh);
    return 1;
}
