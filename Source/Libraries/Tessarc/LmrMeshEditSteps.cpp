#include "LmrMeshEditSteps.h"

#include "LmrMesh.h"
#include "MeshFaceCorners.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
// Drops the mesh's topology, partition and cached boxes.
void DropCaches(ON_Mesh& mesh)
{
    mesh.DestroyTopology();
    mesh.DestroyPartition();
    mesh.DestroyRuntimeCache(true);
    mesh.InvalidateBoundingBoxes();
}
} // namespace

void RefreshMesh(ON_Mesh& mesh)
{
    DropCaches(mesh);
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
// Whether no two of the Count corners, the positions v[corner[k]], share a position (float
// equality, so 0 and -0 are one position and a NaN coordinate makes a position equal to none).
// Read in place, without copying the corners.
template <int Count> bool HasDistinctCorners(const ON_3fPoint* v, const int* corner)
{
    for (int a = 0; a < Count; ++a)
        for (int b = a + 1; b < Count; ++b)
            if (v[corner[a]] == v[corner[b]])
                return false;
    return true;
}

bool HasDistinctCorners(const ON_3fPoint* v, const int* corner, int cornerCount)
{
    return cornerCount == 3 ? HasDistinctCorners<3>(v, corner) : HasDistinctCorners<4>(v, corner);
}

// Whether Compact keeps every face of a mesh whose faces are index-valid: no face has two
// corners at one position.
bool FacesHaveDistinctCorners(const ON_Mesh& mesh)
{
    const ON_3fPoint* v = mesh.m_V.Array();
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
        if (!HasDistinctCorners(v, mesh.m_F[fi].vi, CornerCount(mesh.m_F[fi])))
            return false;
    return true;
}

// What Compact does to a mesh whose faces and vertices it keeps: the arrays lose their spare
// room.
void ShrinkArrays(ON_Mesh& mesh)
{
    mesh.m_V.Shrink();
    mesh.m_F.Shrink();
    mesh.m_FN.Shrink();
    mesh.m_N.Shrink();
    mesh.m_T.Shrink();
    mesh.m_S.Shrink();
    mesh.m_K.Shrink();
    mesh.m_C.Shrink();
}

// Whether appending a mesh without optional arrays would leave the mesh's arrays as they are.
bool HasOnlyPositions(const ON_Mesh& mesh)
{
    return mesh.m_N.Count() == 0 && mesh.m_T.Count() == 0 && mesh.m_S.Count() == 0 &&
           mesh.m_K.Count() == 0 && mesh.m_C.Count() == 0 && mesh.m_FN.Count() == 0;
}

bool AppendPiece(ON_Mesh& mesh, const ON_3dPoint* corners, int cornerCount)
{
    ON_3fPoint positions[4];
    for (int k = 0; k < cornerCount; ++k)
        positions[k] = ON_3fPoint(corners[k]);
    // Checked as the single-precision vertices they become: unset points and doubles beyond
    // float range turn infinite there.
    for (int k = 0; k < cornerCount; ++k)
        if (!std::isfinite(positions[k].x) || !std::isfinite(positions[k].y) ||
            !std::isfinite(positions[k].z))
        {
            LmrMesh::SetError(L"Face corner is not a finite point");
            return false;
        }
    const int first = mesh.VertexCount();
    const ON_MeshFace face =
        cornerCount == 3 ? ON_MeshFace{{0, 1, 2, 2}} : ON_MeshFace{{0, 1, 2, 3}};
    // A face on distinct positions is one a refresh leaves as it is, and its topology is valid:
    // such a piece goes straight in, without building it as a mesh of its own (every face of a
    // subdivision takes this path).
    if (HasDistinctCorners(positions, face.vi, cornerCount) && HasOnlyPositions(mesh))
    {
        mesh.DestroyTopology();
        mesh.DestroyPartition();
        mesh.InvalidateBoundingBoxes();
        mesh.m_V.Append(cornerCount, positions);
        mesh.m_F.Append(ON_MeshFace{
            {first + face.vi[0], first + face.vi[1], first + face.vi[2], first + face.vi[3]}});
        return true;
    }
    ON_Mesh piece(1, cornerCount, false, false);
    piece.m_V.Append(cornerCount, positions);
    piece.m_F.Append(face);
    RefreshMesh(piece);
    if (!piece.Topology().IsValid())
        return false;
    mesh.Append(piece);
    return true;
}
} // namespace

int CommitMovedVertices(ON_Mesh& mesh, ON_3fPoint* before, bool facesUseEveryVertex)
{
    ON_3fPoint* v = mesh.m_V.Array();
    const int count = mesh.VertexCount();
    if (facesUseEveryVertex && FacesHaveDistinctCorners(mesh))
    {
        // The refresh only drops caches and spare room, which validity does not depend on.
        if (IsValidResult(mesh))
        {
            DropCaches(mesh);
            ShrinkArrays(mesh);
            return 1;
        }
        std::copy_n(before, count, v);
        return 0;
    }
    // The old positions go back before the copy, which may throw, and before takes the new ones.
    std::swap_ranges(before, before + count, v);
    ON_Mesh working(mesh);
    std::copy_n(before, count, working.m_V.Array());
    return CommitCheckedMesh(std::move(working), mesh);
}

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
