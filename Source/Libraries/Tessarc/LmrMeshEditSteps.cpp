#include "LmrMeshEditSteps.h"

#include "LmrMesh.h"

#include <cmath>
#include <cstring>
#include <utility>

void RefreshMesh(ON_Mesh& mesh)
{
    mesh.DestroyTopology();
    mesh.DestroyPartition();
    mesh.DestroyRuntimeCache(true);
    mesh.InvalidateBoundingBoxes();
    mesh.Compact();
}

bool IsValidResult(const ON_Mesh& working)
{
    if (working.IsValid())
        return true;
    LmrMesh::SetError(L"Operation results in an invalid mesh");
    return false;
}

int CommitCheckedMesh(ON_Mesh&& working, ON_Mesh& mesh)
{
    RefreshMesh(working);
    if (!IsValidResult(working))
        return 0;
    // A move hands over exactly what a copy would: the refreshed mesh holds no topology or
    // partition, and the working mesh dies with the edit anyway.
    mesh = std::move(working);
    return 1;
}

void CommitUncheckedMesh(ON_Mesh&& working, ON_Mesh& mesh)
{
    RefreshMesh(working);
    mesh = std::move(working);
}

int FindVertexByPosition(const ON_Mesh& mesh, const ON_3dPoint& point)
{
    const ON_3fPoint wanted(point);
    const ON_3fPoint* vertices = mesh.m_V.Array();
    for (int vi = 0; vi < mesh.VertexCount(); ++vi)
        if (std::memcmp(&vertices[vi], &wanted, sizeof wanted) == 0)
            return vi;
    LmrMesh::SetError(L"Point is not a mesh vertex");
    return -1;
}

namespace
{
bool AppendPiece(ON_Mesh& mesh, const ON_3dPoint* corners, int cornerCount)
{
    // Checked as the single-precision vertex it becomes: unset points and doubles beyond float
    // range turn infinite there.
    for (int k = 0; k < cornerCount; ++k)
    {
        const ON_3fPoint vertex(corners[k]);
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y) || !std::isfinite(vertex.z))
        {
            LmrMesh::SetError(L"Face corner is not a finite point");
            return false;
        }
    }
    ON_Mesh piece(1, cornerCount, false, false);
    for (int k = 0; k < cornerCount; ++k)
        piece.SetVertex(k, corners[k]);
    if (cornerCount == 3)
        piece.SetTriangle(0, 0, 1, 2);
    else
        piece.SetQuad(0, 0, 1, 2, 3);
    RefreshMesh(piece);
    if (!piece.Topology().IsValid())
        return false;
    mesh.Append(piece);
    return true;
}
} // namespace

bool AppendFacePiece(ON_Mesh& mesh, const ON_3dPoint& p0, const ON_3dPoint& p1,
                     const ON_3dPoint& p2)
{
    const ON_3dPoint corners[3] = {p0, p1, p2};
    return AppendPiece(mesh, corners, 3);
}

bool AppendFacePiece(ON_Mesh& mesh, const ON_3dPoint& p0, const ON_3dPoint& p1,
                     const ON_3dPoint& p2, const ON_3dPoint& p3)
{
    const ON_3dPoint corners[4] = {p0, p1, p2, p3};
    return AppendPiece(mesh, corners, 4);
}

ON_Mesh StartRebuiltMesh(const ON_Mesh& source, int faceCapacity)
{
    ON_Mesh rebuilt(faceCapacity, source.VertexCount(), false, false);
    rebuilt.m_V.Append(source.VertexCount(), source.m_V.Array());
    return rebuilt;
}
