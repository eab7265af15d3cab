// Whole-mesh refinement of LmrMesh: breaking quadrilaterals into triangles, subdividing every
// face and smoothing the vertex positions.

#include "LmrMesh.h"

#include "LmrMeshEditSteps.h"
#include "LmrMeshSplitting.h"
#include "MeshVertexNeighbours.h"
#include "MeshFaceCorners.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

namespace
{
bool BreaksQuad(const ON_Mesh& mesh, int index, int mode)
{
    switch (mode)
    {
    case LmrMesh::BreakAllQuads:
        return true;
    case LmrMesh::BreakPlanarQuads:
        return LmrMesh::IsFacePlanar(mesh, index) == 1;
    default:
        return LmrMesh::IsFacePlanar(mesh, index) == 0;
    }
}
} // namespace

int LmrMesh::BreakQuads(ON_Mesh& mesh, int mode, int* brokenCount)
{
    ErrorText.Empty();
    const int quadCount = mesh.QuadCount();
    if (quadCount == 0)
        return 1;
    ON_Mesh rebuilt = StartRebuiltMesh(mesh, 2 * quadCount + mesh.TriangleCount());
    int broken = 0;
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
    {
        const ON_MeshFace& face = mesh.m_F[fi];
        if (face.IsTriangle() || !BreaksQuad(mesh, fi, mode))
        {
            rebuilt.m_F.Append(face);
            continue;
        }
        // Along the diagonal from corner 0 to corner 2, on the same vertices.
        const int* v = face.vi;
        rebuilt.m_F.Append(ON_MeshFace{{v[0], v[1], v[2], v[2]}});
        rebuilt.m_F.Append(ON_MeshFace{{v[2], v[3], v[0], v[0]}});
        ++broken;
    }
    if (brokenCount != nullptr)
        *brokenCount = broken;
    return CommitCheckedMesh(std::move(rebuilt), mesh);
}

int LmrMesh::BreakQuad(ON_Mesh& mesh, int index)
{
    if (!IsFaceIndex(mesh, index))
    {
        ErrorText = L"Invalid face index";
        return 0;
    }
    if (mesh.m_F[index].IsTriangle())
    {
        ErrorText = L"Face is not a quad";
        return 0;
    }
    ON_3dPointArray p;
    if (!GetFaceVertices(mesh, index, p))
        return 0;
    ON_Mesh copy(mesh);
    DeleteFace(copy, index);
    AddTriangle(copy, p[0], p[1], p[2]);
    AddTriangle(copy, p[2], p[3], p[0]);
    return CommitCheckedMesh(std::move(copy), mesh);
}

int LmrMesh::IsFacePlanar(const ON_Mesh& mesh, int index)
{
    if (!IsFaceIndex(mesh, index))
        return 0;
    const ON_MeshFace& face = mesh.m_F[index];
    if (face.IsTriangle())
        return 1;
    if (!CornersExist(mesh, face))
        return 0;
    // The corners' own positions, not those of their topological vertices: the two are equal
    // numbers (they differ at most in the sign of a zero coordinate, which no step of the test
    // can tell), and reading them builds no topology for a test of four points.
    ON_Polyline corners;
    corners.Reserve(4);
    for (int k = 0; k < 4; ++k)
        corners.Append(Corner(mesh, face, k));
    return ON_PolylineCurve(corners).IsPlanar(nullptr, 1e-12) ? 1 : 0;
}

int LmrMesh::SubDivide(ON_Mesh& mesh)
{
    // Room for every sub-face and its own vertices, when that fits the arrays' counts.
    const std::int64_t triangles = mesh.TriangleCount();
    const std::int64_t quads = mesh.QuadCount();
    const std::int64_t faceRoom = 4 * (triangles + quads);
    const std::int64_t vertexRoom = 12 * triangles + 16 * quads;
    ON_Mesh result(faceRoom <= INT_MAX ? static_cast<int>(faceRoom) : 0,
                   vertexRoom <= INT_MAX ? static_cast<int>(vertexRoom) : 0, false, false);

    // Corner positions are those of the corners' topological vertices, as the subdivision of
    // one face reads them: the positions of the first vertices at them.
    const ON_BlockVector<int> first = FirstVerticesAtPositions(mesh);
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
    {
        const ON_MeshFace& face = mesh.m_F[fi];
        if (!CornersExist(mesh, face))
            continue; // nothing to subdivide
        ON_3dPoint c[4];
        for (int k = 0; k < 4; ++k)
            c[k] = ON_3dPoint(mesh.m_V[first[face.vi[k]]]);
        AppendSubDividedFace(result, c[0], c[1], c[2], c[3], face.IsTriangle());
    }
    return CommitCheckedMesh(std::move(result), mesh);
}

namespace
{
// p moved toward c by factor times their distance, along the unit vector from p to c; p itself
// when c equals it.
ON_3dPoint SmoothedPosition(const ON_3dPoint& p, const ON_3dPoint& c, double factor)
{
    if (c == p)
        return p;
    ON_3dVector toward = c - p;
    // p.DistanceTo(c), and the length that Unitize measures: scaling by its reciprocal is what
    // Unitize does with a length above ON_DBL_MIN, without measuring it again.
    const double distance = toward.Length();
    if (distance > ON_DBL_MIN)
        toward *= 1.0 / distance;
    else
        toward.Unitize();
    return p + toward * (factor * distance);
}

} // namespace

int LmrMesh::Smooth(ON_Mesh& mesh, double factor)
{
    if (factor == 0.0)
        return 1;
    // Each vertex moves toward the mean of its position and its neighbours' positions, the
    // positions joined to it by a topology edge (GetConnectedVertices), summed in the order of
    // the topology's vertex numbering. The mean is taken at the position's first vertex: it is
    // the same for each vertex there, since they have the same edges, their positions are equal
    // numbers, and the mean's sums start at +0, where a zero of either sign gives the same sum.
    // (With a NaN among the points the mean is NaN whatever their order, and the result is
    // refused or, for an unused vertex, dropped.)
    MeshVertexNeighbours neighbours(mesh);
    // Every vertex moves from the old positions, which the neighbours keep. The moves go in
    // batches after their means, so that the divisions and square roots of many vertices
    // overlap rather than each waiting behind the search for the next vertex's neighbours.
    ON_3fPoint* v = mesh.m_V.Array();
    constexpr int batch = 64;
    ON_3dPoint means[batch];
    for (int start = 0; start < mesh.VertexCount(); start += batch)
    {
        const int end = std::min(mesh.VertexCount(), start + batch);
        for (int vi = start; vi < end; ++vi)
            means[vi - start] = neighbours.Mean(neighbours.FirstAtPosition(vi));
        for (int vi = start; vi < end; ++vi)
            v[vi] = ON_3fPoint(
                SmoothedPosition(ON_3dPoint(neighbours.Position(vi)), means[vi - start], factor));
    }
    return CommitMovedVertices(mesh, neighbours.Positions(), neighbours.FacesUseEveryVertex());
}
