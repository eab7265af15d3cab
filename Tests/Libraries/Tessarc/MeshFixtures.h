#pragma once

#include "PointMatchers.h"
#include "TessarcTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

// Meshes written out as vertex positions and faces, and what the mesh tests read back from them.

// A mesh of the positions and faces: three indices make a triangle, four a quadrilateral.
inline ON_Mesh MakeMesh(std::initializer_list<ON_3dPoint> vertices,
                        std::initializer_list<std::vector<int>> faces)
{
    ON_Mesh mesh(static_cast<int>(faces.size()), static_cast<int>(vertices.size()), false, false);
    for (const ON_3dPoint& vertex : vertices)
        mesh.SetVertex(mesh.VertexCount(), vertex);
    for (const std::vector<int>& f : faces)
    {
        if (f.size() == 3)
            mesh.SetTriangle(mesh.FaceCount(), f[0], f[1], f[2]);
        else
            mesh.SetQuad(mesh.FaceCount(), f[0], f[1], f[2], f[3]);
    }
    return mesh;
}

// columns x rows unit quadrilaterals on shared vertices, counter-clockwise seen from +z, row by
// row from the origin; vertex (i, j) at (i, j, height(i, j)) has index j * (columns + 1) + i.
template <class Height> ON_Mesh QuadGrid(int columns, int rows, Height&& height)
{
    ON_Mesh mesh(columns * rows, (columns + 1) * (rows + 1), false, false);
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i)
            mesh.SetVertex(mesh.VertexCount(), ON_3dPoint(i, j, height(i, j)));
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
        {
            const int v = j * (columns + 1) + i;
            mesh.SetQuad(mesh.FaceCount(), v, v + 1, v + columns + 2, v + columns + 1);
        }
    return mesh;
}

inline ON_Mesh FlatQuadGrid(int columns, int rows)
{
    return QuadGrid(columns, rows, [](int, int) { return 0.0; });
}

// The positions of the face's 3 or 4 corners, in order.
inline std::vector<ON_3dPoint> FaceCorners(const ON_Mesh& mesh, int face)
{
    const ON_MeshFace& f = mesh.m_F[face];
    std::vector<ON_3dPoint> corners;
    for (int k = 0; k < (f.IsTriangle() ? 3 : 4); ++k)
        corners.emplace_back(mesh.m_V[f.vi[k]]);
    return corners;
}

// The corners of every face, face by face.
inline std::vector<std::vector<ON_3dPoint>> AllFaceCorners(const ON_Mesh& mesh)
{
    std::vector<std::vector<ON_3dPoint>> faces;
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
        faces.push_back(FaceCorners(mesh, fi));
    return faces;
}

// z of the cross product of the sides from corner 0 to corners 1 and 2: positive when the face
// turns counter-clockwise seen from +z.
inline double NormalZ(const ON_Mesh& mesh, int face)
{
    const std::vector<ON_3dPoint> c = FaceCorners(mesh, face);
    return (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y);
}

// Whether the corner lists name the same positions in the same cyclic order, from any start.
inline bool SameRing(const std::vector<ON_3dPoint>& a, const std::vector<ON_3dPoint>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t start = 0; start < a.size(); ++start)
    {
        bool same = true;
        for (size_t k = 0; k < a.size() && same; ++k)
            same = a[(start + k) % a.size()] == b[k];
        if (same)
            return true;
    }
    return false;
}

// Vertex positions and faces bit for bit the same, so that -0 and +0 differ.
inline bool SameMesh(const ON_Mesh& a, const ON_Mesh& b)
{
    if (a.VertexCount() != b.VertexCount() || a.FaceCount() != b.FaceCount())
        return false;
    const auto same = [](const void* x, const void* y, size_t bytes)
    { return bytes == 0 || std::memcmp(x, y, bytes) == 0; };
    return same(a.m_V.Array(), b.m_V.Array(), sizeof(ON_3fPoint) * a.VertexCount()) &&
           same(a.m_F.Array(), b.m_F.Array(), sizeof(ON_MeshFace) * a.FaceCount());
}

// The number of topology edges with exactly `faces` faces.
inline int EdgesWithFaceCount(const ON_Mesh& mesh, int faces)
{
    const ON_MeshTopology& topology = mesh.Topology();
    int count = 0;
    for (int ei = 0; ei < topology.TopEdgeCount(); ++ei)
        if (topology.m_tope[ei].m_topf_count == faces)
            ++count;
    return count;
}
