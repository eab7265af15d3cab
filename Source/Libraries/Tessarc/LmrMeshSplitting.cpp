// Local refinement of LmrMesh: splitting an edge or a face at a point and subdividing a face
// without leaving T-junctions, on the split patterns and the subdivision scheme.

#include "LmrMeshSplitting.h"

#include "LmrLine.h"
#include "LmrMesh.h"
#include "LmrMeshEdges.h"
#include "LmrMeshEditSteps.h"
#include "LmrPoint.h"
#include "MeshFaceCorners.h"

#include <utility>

void AppendSubDividedFace(ON_Mesh& target, const ON_3dPoint& c0, const ON_3dPoint& c1,
                          const ON_3dPoint& c2, const ON_3dPoint& c3, bool triangle)
{
    // Neighbours compute the midpoint of a shared side from its two ends in the same way, so
    // their pieces meet these corners exactly.
    const ON_3dPoint m01 = LmrPoint::Average(c0, c1);
    const ON_3dPoint m12 = LmrPoint::Average(c1, c2);
    if (triangle)
    {
        const ON_3dPoint m20 = LmrPoint::Average(c2, c0);
        AppendFacePiece(target, c0, m01, m20);
        AppendFacePiece(target, c1, m12, m01);
        AppendFacePiece(target, c2, m20, m12);
        AppendFacePiece(target, m01, m12, m20);
        return;
    }
    const ON_3dPoint m23 = LmrPoint::Average(c2, c3);
    const ON_3dPoint m30 = LmrPoint::Average(c3, c0);
    const ON_3dPoint k((c0.x + c1.x + c2.x + c3.x) / 4.0, (c0.y + c1.y + c2.y + c3.y) / 4.0,
                       (c0.z + c1.z + c2.z + c3.z) / 4.0);
    AppendFacePiece(target, c0, m01, k, m30);
    AppendFacePiece(target, c1, m12, k, m01);
    AppendFacePiece(target, c2, m23, k, m12);
    AppendFacePiece(target, c3, m30, k, m23);
}

int LmrMesh::CreateSplitFace(ON_Mesh& result, const ON_3dPoint& point, const ON_3dPoint& c0,
                             const ON_3dPoint& c1, const ON_3dPoint& c2, const ON_3dPoint& c3)
{
    const ON_3dPoint c[4] = {c0, c1, c2, c3};
    const int n = c2.DistanceTo(c3) <= 1e-4 ? 3 : 4;
    for (int i = 0; i < n; ++i)
    {
        const int next = (i + 1) % n;
        const int previous = (i + n - 1) % n;
        if (!LmrLine::IsPointOnSegment(point, ON_Line(c[i], c[next]), 1e-4))
            continue;
        // The side from c[i] to c[next] holds the point: the triangle it cuts off at c[i], then
        // the fan from the point over c[next] and the corners after it.
        ON_Mesh pieces;
        AddTriangle(pieces, c[i], point, c[previous]);
        for (int k = next; k != previous; k = (k + 1) % n)
            AddTriangle(pieces, point, c[k], c[(k + 1) % n]);
        return CommitCheckedMesh(std::move(pieces), result);
    }
    ErrorText = L"Point does not lie on an edge";
    return 0;
}

int LmrMesh::CreateSubDividedFace(ON_Mesh& result, ON_3dPoint c0, ON_3dPoint c1, ON_3dPoint c2,
                                  ON_3dPoint c3)
{
    ON_Mesh pieces;
    AppendSubDividedFace(pieces, c0, c1, c2, c3, c2 == c3);
    return CommitCheckedMesh(std::move(pieces), result);
}

namespace
{
// Splits the mesh's face at the point on one of its sides (CreateSplitFace) and appends the
// pieces to `pieces`; 0 with CreateSplitFace's text.
int AppendSplitFace(const ON_Mesh& mesh, int face, const ON_3dPoint& point, ON_Mesh& pieces)
{
    // A face is handed by the positions of its four vertex indices: a triangle repeats its third.
    ON_3dPoint c[4];
    for (int k = 0; k < 4; ++k)
        c[k] = Corner(mesh, mesh.m_F[face], k);
    ON_Mesh split;
    if (!LmrMesh::CreateSplitFace(split, point, c[0], c[1], c[2], c[3]))
        return 0;
    pieces.Append(split);
    return 1;
}

// The mesh without the replaced faces and with the pieces behind the rest, validated into the
// caller's mesh.
int CommitReplacement(ON_Mesh& mesh, const ON_SimpleArray<int>& replaced, const ON_Mesh& pieces)
{
    ON_Mesh copy(mesh);
    LmrMesh::DeleteFaces(copy, replaced);
    copy.Append(pieces);
    return CommitCheckedMesh(std::move(copy), mesh);
}
} // namespace

int LmrMesh::SplitEdge(ON_Mesh& mesh, int index, const ON_3dPoint& point)
{
    const ON_MeshTopologyEdge* edge = EdgeAt(mesh, index);
    if (edge == nullptr)
        return 0;
    const ON_Line line = mesh.Topology().TopEdgeLine(index);
    const ON_3dPoint split = LmrLine::ClosestPointToSegment(point, line, 1e-4);
    if (split.DistanceTo(line.from) <= 1e-4 || split.DistanceTo(line.to) <= 1e-4)
    {
        ErrorText = L"Split point coincides with an edge vertex";
        return 0;
    }
    // Every face of the edge is split, also beyond the second of a non-manifold edge, so that
    // none keeps the unsplit edge and none is lost.
    const ON_SimpleArray<int> faces = DistinctEdgeFaces(*edge);
    ON_Mesh pieces;
    for (int k = 0; k < faces.Count(); ++k)
        if (!AppendSplitFace(mesh, faces[k], split, pieces))
            return 0;
    return CommitReplacement(mesh, faces, pieces);
}

int LmrMesh::SplitFace(ON_Mesh& mesh, int index, const ON_3dPoint& point)
{
    if (!IsFaceIndex(mesh, index) || !CornersExist(mesh, mesh.m_F[index]))
    {
        ErrorText = L"Invalid face index";
        return 0;
    }
    const ON_MeshFace& face = mesh.m_F[index];
    const int n = CornerCount(face);
    ON_3dPoint c[4];
    for (int k = 0; k < n; ++k)
    {
        c[k] = Corner(mesh, face, k);
        if (c[k] == point)
        {
            ErrorText = L"Point coincides with a mesh vertex";
            return 0;
        }
    }
    ON_Mesh fan;
    for (int k = 0; k < n; ++k)
        AddTriangle(fan, c[k], c[(k + 1) % n], point);
    ON_Mesh copy(mesh);
    DeleteFace(copy, index);
    copy.Append(fan);
    return CommitCheckedMesh(std::move(copy), mesh);
}

int LmrMesh::SubDivideFace(ON_Mesh& mesh, int index)
{
    ON_ClassArray<ON_Line> sides;
    if (!GetFaceEdges(mesh, index, sides))
        return 0;
    ON_Mesh pieces;
    ON_SimpleArray<int> replaced;
    for (int k = 0; k < sides.Count(); ++k)
    {
        const int edgeIndex = GetEdgeIndex(mesh, sides[k]);
        if (edgeIndex < 0)
        {
            ErrorText = L"Enable to get edge index";
            return 0;
        }
        // The same arithmetic as the subdivision scheme's side midpoints.
        const ON_3dPoint middle = LmrPoint::Average(sides[k].to, sides[k].from);
        // Every other face of the edge is split, also beyond the second of a non-manifold edge,
        // so that no T-junction is left.
        const ON_SimpleArray<int> faces = DistinctEdgeFaces(mesh.Topology().m_tope[edgeIndex]);
        for (int i = 0; i < faces.Count(); ++i)
        {
            if (faces[i] == index)
                continue;
            if (!AppendSplitFace(mesh, faces[i], middle, pieces))
                return 0;
            replaced.Append(faces[i]);
        }
    }
    replaced.Append(index);
    // The sides start at the corners' positions read through the topology.
    const int n = sides.Count();
    ON_Mesh subFaces;
    if (!CreateSubDividedFace(subFaces, sides[0].from, sides[1].from, sides[2].from,
                              sides[n - 1].from))
        return 0;
    pieces.Append(subFaces);
    return CommitReplacement(mesh, replaced, pieces);
}
