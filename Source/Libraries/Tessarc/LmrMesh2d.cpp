/*
 * Splits, flattens, triangulates and probes planar meshes by testing face corners and triangles
 * against polygons in x and y. The single-polygon split sorts whole faces between two meshes that
 * both start with every source vertex, so faces keep their vertex indices until a refresh compacts
 * away the unused vertices. The multi-polygon split runs that split on the outer polygon, then
 * moves faces lying wholly in a hole from inside to outside. Results are built in local meshes and
 * moved into the outputs only at the end, so an early failure leaves the caller's meshes as they
 * were.
 */
#include "LmrMesh2d.h"

#include "EarClipTriangulator.h"
#include "LmrFacet2d.h"
#include "LmrMesh.h"
#include "LmrMeshEditSteps.h"
#include "LmrPolygon2d.h"
#include "MeshFaceCorners.h"
#include "Panelyth.h"

#include <utility>

namespace
{
// Tolerance passed to each LmrPolygon2d test in this file.
constexpr double PolygonTolerance = 1e-4;

// Corners 0 to 3 of a face whose corners exist; the unset point as the fourth of a triangle.
void FaceCorners(const ON_Mesh& mesh, const ON_MeshFace& face, ON_3dPoint corners[4])
{
    for (int k = 0; k < 3; ++k)
        corners[k] = Corner(mesh, face, k);
    // A triangle's fourth slot is the unset point, which IsValid rejects, so callers test
    // corners[3].IsValid() to tell triangles from quads.
    corners[3] = face.IsQuad() ? Corner(mesh, face, 3) : ON_3dPoint::UnsetPoint;
}

// Moves the faces of inside that lie inside a hole (a polygon other than the outer one) to the
// end of outside, each as a piece on vertices of its own.
void MoveFacesInHoles(ON_Mesh& inside, ON_Mesh& outside, const ON_ClassArray<ON_Polyline>& polygons,
                      int outerIndex)
{
    // Deletions go to a copy, so the loop keeps reading the faces of inside by their original
    // indices.
    ON_Mesh kept(inside);
    for (int fi = 0; fi < inside.FaceCount(); ++fi)
    {
        ON_3dPoint c[4];
        FaceCorners(inside, inside.m_F[fi], c);
        bool inHole = false;
        // A face counts as in a hole only when all its corners are strictly inside one non-outer
        // polygon; a face straddling a hole's edge stays inside.
        for (int h = 0; h < polygons.Count() && !inHole; ++h)
            inHole = h != outerIndex &&
                     LmrMesh2d::IsFaceInsidePolygon(polygons[h], c[0], c[1], c[2], c[3]);
        if (!inHole)
            continue;
        // Earlier moves renumbered the faces of the copy: it is searched by position.
        const int found = LmrMesh::GetFaceIndex(kept, c[0], c[1], c[2], c[3]);
        if (found < 0)
            continue;
        LmrMesh::DeleteFace(kept, found);
        // Each moved face gets fresh vertices appended to outside rather than sharing outside's
        // existing ones.
        if (c[3].IsValid())
            AppendFacePiece(outside, c[0], c[1], c[2], c[3]);
        else
            AppendFacePiece(outside, c[0], c[1], c[2]);
    }
    inside = std::move(kept);
    // Refreshing drops caches built before the edits and compacts away vertices the deleted faces
    // no longer use.
    RefreshMesh(inside);
    RefreshMesh(outside);
}
} // namespace

int LmrMesh2d::SplitMesh(const ON_Mesh& mesh, const ON_Polyline& polygon, ON_Mesh& inside,
                         ON_Mesh& outside, int showProgress)
{
    // Both halves start with all source vertices, so appended faces keep their vertex indices
    // unchanged; the refresh later drops those no face uses.
    ON_Mesh under = StartRebuiltMesh(mesh, mesh.FaceCount());
    ON_Mesh rest = StartRebuiltMesh(mesh, mesh.FaceCount());
    LmrProgress progress(L"Studying mesh", L"", 0.0, 100.0, nullptr);
    if (showProgress)
    {
        progress.SetMax(mesh.FaceCount());
        progress.StartProgress();
    }
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
    {
        if (showProgress)
            progress.SetCurrent(fi);
        const ON_MeshFace& face = mesh.m_F[fi];
        // A face goes under when any of its triangles (one for a triangle, two for a quad) gets
        // result 1 from FacetUnderPolygon; every other result sends it to rest.
        const bool isUnder = AnyTriangle(
            mesh, face,
            [&](const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c)
            { return LmrPolygon2d::FacetUnderPolygon(polygon, a, b, c, PolygonTolerance) == 1; });
        (isUnder ? under : rest).m_F.Append(face);
    }
    if (showProgress)
        progress.EndProgress();
    RefreshMesh(under);
    RefreshMesh(rest);
    inside = std::move(under);
    outside = std::move(rest);
    return 1;
}

int LmrMesh2d::SplitMesh(const ON_Mesh& mesh, const ON_ClassArray<ON_Polyline>& polygons,
                         int outerIndex, ON_Mesh& inside, ON_Mesh& outside, int showProgress)
{
    if (outerIndex < 0 || outerIndex >= polygons.Count())
        return 0;
    ON_Mesh under;
    ON_Mesh rest;
    // The result is not checked because the single-polygon split always returns 1.
    SplitMesh(mesh, polygons[outerIndex], under, rest, showProgress);
    // With only the outer polygon there is no hole to test.
    if (polygons.Count() > 1)
        MoveFacesInHoles(under, rest, polygons, outerIndex);
    inside = std::move(under);
    outside = std::move(rest);
    return 1;
}

int LmrMesh2d::Make2D(ON_Mesh& mesh)
{
    ON_Mesh flat(mesh.FaceCount(), mesh.VertexCount(), false, false);
    // Vertices are copied in order, so the face indices copied unchanged below still point at the
    // same corners.
    for (int vi = 0; vi < mesh.VertexCount(); ++vi)
        flat.m_V.Append(ON_3fPoint(mesh.m_V[vi].x, mesh.m_V[vi].y, 0.0f));
    flat.m_F.Append(mesh.FaceCount(), mesh.m_F.Array());
    RefreshMesh(flat);
    if (!flat.IsValid())
        return 0;
    mesh = std::move(flat);
    return 1;
}

int LmrMesh2d::IsFaceInsidePolygon(const ON_Polyline& polygon, const ON_3dPoint& c0,
                                   const ON_3dPoint& c1, const ON_3dPoint& c2, const ON_3dPoint& c3)
{
    constexpr int Inside = 0;
    // Inside is the value PointAndPolygon gives for a point strictly within; any other result, on
    // an edge or outside, ends the test at once.
    for (const ON_3dPoint* corner : {&c0, &c1, &c2})
        if (LmrPolygon2d::PointAndPolygon(*corner, polygon, PolygonTolerance) != Inside)
            return 0;
    // A triangle's fourth corner is unset and so is skipped.
    if (c3.IsValid() && LmrPolygon2d::PointAndPolygon(c3, polygon, PolygonTolerance) != Inside)
        return 0;
    return 1;
}

int LmrMesh2d::TriangulatePolygon(const ON_Polyline& polyline, ON_Mesh& mesh)
{
    // Zero tolerance: the last point must equal the first exactly.
    if (!polyline.IsClosed(0.0))
    {
        SetError(L"Polyline is not closed");
        return 0;
    }
    ON_3dPointArray corners;
    // The closing point repeats the first, so it is left off: a closed square of 5 points gives 4
    // corners.
    corners.Append(polyline.Count() - 1, polyline.Array());
    ON_3dPointArray triangles;
    EarClipTriangulate(corners, triangles);

    // The triangulator yields three points per triangle, each triangle with its own copies; 6
    // points give count 2, vertices 0 to 5 and faces (0,1,2) and (3,4,5).
    const int count = triangles.Count() / 3;
    ON_Mesh result(count, 3 * count, false, false);
    for (int vi = 0; vi < 3 * count; ++vi)
        result.SetVertex(vi, triangles[vi]);
    for (int fi = 0; fi < count; ++fi)
        result.SetTriangle(fi, 3 * fi, 3 * fi + 1, 3 * fi + 2);
    RefreshMesh(result);
    if (!result.IsValid())
    {
        SetError(L"Created mesh was invalid");
        return 0;
    }
    mesh = std::move(result);
    return 1;
}

int LmrMesh2d::IsPointInsideMesh(const ON_Mesh& mesh, const ON_3dPoint& point)
{
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
    {
        // The first face in index order that holds the point is returned, even when later faces
        // also hold it.
        if (AnyTriangle(mesh, mesh.m_F[fi],
                        [&](const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c)
                        { return LmrFacet2d::IsPointInsideFacet(a, b, c, point) == 1; }))
            return fi;
    }
    return -1;
}
