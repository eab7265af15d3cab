// Face edits of LmrMesh: deleting, moving, collapsing, turning, adding and flipping faces.

#include "LmrMesh.h"

#include "LmrMeshEditSteps.h"
#include "LmrMeshVertexEdits.h"
#include "LmrPolygon2d.h"
#include "MeshFaceCorners.h"

#include <utility>
#include <vector>

// Edits the faces of a mesh: deleting by index, by index list or by where each face's average
// point lies against a polygon; moving or collapsing one face's corners; turning downward faces
// up; adding triangles or quadrilaterals; and flipping one face. Deletions rebuild the mesh
// without the removed faces and commit it unchecked, always returning 1. Moves, collapses and
// FaceUpwards work on a copy or a rebuilt mesh and commit it checked, so a failure leaves the
// caller's mesh as it was. FlipFace instead deletes and re-adds in the caller's mesh itself, then
// refreshes it.
int LmrMesh::DeleteFace(ON_Mesh& mesh, int index)
{
    CommitUncheckedMesh(RebuildKeeping(mesh, [index](int fi) { return fi != index; }), mesh);
    return 1;
}

int LmrMesh::DeleteFaces(ON_Mesh& mesh, const ON_SimpleArray<int>& indices)
{
    // Invalid indices are skipped and duplicates only mark the same face again, so {2, 2, 9} on a
    // five-face mesh removes face 2 alone.
    std::vector<char> removed(static_cast<std::size_t>(mesh.FaceCount()), 0);
    for (int i = 0; i < indices.Count(); ++i)
        if (IsFaceIndex(mesh, indices[i]))
            removed[indices[i]] = 1;
    CommitUncheckedMesh(RebuildKeeping(mesh, [&](int fi) { return removed[fi] == 0; }), mesh);
    return 1;
}

int LmrMesh::DeleteFacesWithPolygon(ON_Mesh& mesh, const ON_Polyline& polygon, int position)
{
    // A face is removed exactly when PointAndPolygon, with tolerance 1e-4, reports position for
    // its average point.
    const auto keep = [&](int fi) {
        return LmrPolygon2d::PointAndPolygon(GetFaceAveragePoint(mesh, fi), polygon, 1e-4) !=
               position;
    };
    CommitUncheckedMesh(RebuildKeeping(mesh, keep), mesh);
    return 1;
}

ON_3dPoint LmrMesh::GetFaceAveragePoint(const ON_Mesh& mesh, int index)
{
    // UnsetPoint for a bad index or a face naming a vertex that does not exist.
    if (!IsFaceIndex(mesh, index) || !CornersExist(mesh, mesh.m_F[index]))
        return ON_3dPoint::UnsetPoint;
    return CornerMean(mesh, mesh.m_F[index]);
}

namespace
{
// Moves each corner, in order, to where `target` sends it, on the working mesh; 0 with the
// failing move's text.
template <class Target>
int MoveCorners(ON_Mesh& working, const ON_3dPointArray& corners, Target&& target)
{
    for (int k = 0; k < corners.Count(); ++k)
    {
        int invalidFaceCount = 0;
        // Moves run in corner order on the same working mesh, so each sees the earlier ones; the
        // first failure returns 0 before the caller's mesh is touched.
        if (!MoveVertexInWorkingMesh(working, corners[k], target(corners[k]), 1, invalidFaceCount))
            return 0;
    }
    return 1;
}
} // namespace

int LmrMesh::MoveFaceBy(ON_Mesh& mesh, int index, const ON_3dVector& offset)
{
    ON_3dPointArray corners;
    if (!GetFaceVertices(mesh, index, corners))
        return 0;
    // Corners are read from the caller's mesh but moved in the copy, so a failed move or an
    // invalid result leaves mesh unchanged.
    ON_Mesh copy(mesh);
    if (!MoveCorners(copy, corners, [&](const ON_3dPoint& corner) { return corner + offset; }))
        return 0;
    return CommitCheckedMesh(std::move(copy), mesh);
}

int LmrMesh::CollapseFace(ON_Mesh& mesh, int index)
{
    ON_Mesh copy(mesh);
    ON_3dPointArray corners;
    if (!GetFaceVertices(copy, index, corners))
        return 0;
    // The centre is the corners' mean, e.g. (0,0,0), (3,0,0), (0,3,0) collapse to (1,1,0).
    const ON_3dPoint centre = Mean(corners.Array(), corners.Count());
    if (!MoveCorners(copy, corners, [&](const ON_3dPoint&) { return centre; }))
        return 0;
    return CommitCheckedMesh(std::move(copy), mesh);
}

int LmrMesh::FaceUpwards(ON_Mesh& mesh, int& reversed)
{
    // Only corners 0, 1, 2 decide, also for a quadrilateral.
    std::vector<char> downwards(static_cast<std::size_t>(mesh.FaceCount()), 0);
    reversed = 0;
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
    {
        const ON_MeshFace& face = mesh.m_F[fi];
        if (!CornersExist(mesh, face, 3))
            continue;
        ON_3dVector normal;
        normal.PerpendicularTo(Corner(mesh, face, 0), Corner(mesh, face, 1), Corner(mesh, face, 2));
        // A face whose normal has z exactly 0 is left as it is.
        if (normal.z < 0.0)
        {
            downwards[fi] = 1;
            ++reversed;
        }
    }
    // With nothing to reverse, the mesh is neither rebuilt nor refreshed.
    if (reversed == 0)
        return 1;

    ON_Mesh rebuilt = StartRebuiltMesh(mesh, mesh.FaceCount());
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
    {
        // (a, b, c) becomes (a, c, b) and (a, b, c, d) becomes (a, d, c, b).
        ON_MeshFace face = mesh.m_F[fi];
        if (downwards[fi])
            face.Flip();
        rebuilt.m_F.Append(face);
    }
    return CommitCheckedMesh(std::move(rebuilt), mesh);
}

int LmrMesh::FaceUpwards(ON_Mesh& mesh)
{
    int reversed = 0;
    // The count of reversed faces, or -1 when the checked commit fails; 0 means none pointed down.
    return FaceUpwards(mesh, reversed) ? reversed : -1;
}

int LmrMesh::AddTriangle(ON_Mesh& mesh, const ON_3dPoint& p0, const ON_3dPoint& p1,
                         const ON_3dPoint& p2)
{
    return AppendFacePiece(mesh, p0, p1, p2) ? 1 : 0;
}

int LmrMesh::AddQuad(ON_Mesh& mesh, const ON_3dPoint& p0, const ON_3dPoint& p1,
                     const ON_3dPoint& p2, const ON_3dPoint& p3)
{
    return AppendFacePiece(mesh, p0, p1, p2, p3) ? 1 : 0;
}

int LmrMesh::AddFace(ON_Mesh& mesh, const ON_3dPoint& p0, const ON_3dPoint& p1,
                     const ON_3dPoint& p2, const ON_3dPoint& p3)
{
    // An invalid p3 selects a triangle on p0, p1, p2.
    return p3.IsValid() ? AddQuad(mesh, p0, p1, p2, p3) : AddTriangle(mesh, p0, p1, p2);
}

int LmrMesh::FlipFace(ON_Mesh& mesh, int index)
{
    if (!IsFaceIndex(mesh, index))
    {
        ErrorText = L"Invalid face index";
        return 0;
    }
    // Copied, since DeleteFace rebuilds m_F.
    const ON_MeshFace face = mesh.m_F[index];
    // A face naming a vertex that does not exist has no corners to re-add; it is only removed.
    const bool readable = CornersExist(mesh, face);
    ON_3dPoint p[4];
    for (int k = 0; readable && k < CornerCount(face); ++k)
        p[k] = Corner(mesh, face, k);
    // The re-added face is appended, so it no longer has its old index. Its success is not
    // checked: 1 is returned even when the piece is refused.
    DeleteFace(mesh, index);
    if (readable && face.IsTriangle())
        AddTriangle(mesh, p[0], p[2], p[1]);
    else if (readable)
        AppendFacePiece(mesh, p[0], p[3], p[2], p[1]);
    // AppendFacePiece leaves the mesh unrefreshed, so compaction happens here.
    RefreshMesh(mesh);
    return 1;
}
