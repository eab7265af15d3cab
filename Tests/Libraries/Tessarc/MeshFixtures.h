#pragma once

#include "PointMatchers.h"
#include "TessarcTestSupport.h"

#include <array>
#include <initializer_list>
#include <vector>

// Small meshes written out as vertex and face lists, for the mesh tests.

using MeshFace = std::array<int, 4>;

inline MeshFace Tri(int a, int b, int c)
{
    return {a, b, c, c};
}

inline ON_Mesh MakeMesh(std::initializer_list<ON_3dPoint> vertices,
                        std::initializer_list<MeshFace> faces)
{
    ON_Mesh mesh;
    for (const ON_3dPoint& p : vertices)
        mesh.SetVertex(mesh.VertexCount(), p);
    for (const MeshFace& f : faces)
        mesh.SetQuad(mesh.FaceCount(), f[0], f[1], f[2], f[3]);
    return mesh;
}

// Grid of rows x columns points, point k at (k mod columns, k div columns, 0), with the
// quadrilaterals (k, k+1, k+columns+1, k+columns) row by row.
inline ON_Mesh QuadGrid(int rows, int columns)
{
    ON_Mesh mesh((rows - 1) * (columns - 1), rows * columns, false, false);
    for (int k = 0; k < rows * columns; ++k)
        mesh.SetVertex(k, ON_3dPoint(k % columns, k / columns, 0));
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c)
        {
            const int k = r * columns + c;
            mesh.SetQuad(mesh.FaceCount(), k, k + 1, k + columns + 1, k + columns);
        }
    return mesh;
}

// The closed tetrahedron on the origin and the three unit points, faces turned outwards.
inline ON_Mesh Tetrahedron()
{
    return MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                    {Tri(0, 2, 1), Tri(0, 1, 3), Tri(1, 2, 3), Tri(0, 3, 2)});
}

inline std::vector<MeshFace> Faces(const ON_Mesh& mesh)
{
    std::vector<MeshFace> faces;
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
    {
        const int* vi = mesh.m_F[fi].vi;
        faces.push_back({vi[0], vi[1], vi[2], vi[3]});
    }
    return faces;
}

inline std::vector<ON_3dPoint> Vertices(const ON_Mesh& mesh)
{
    std::vector<ON_3dPoint> vertices;
    for (int vi = 0; vi < mesh.VertexCount(); ++vi)
        vertices.emplace_back(mesh.m_V[vi]);
    return vertices;
}

// The corner positions of every face, in face order: what a face is, whatever its indices.
inline std::vector<std::vector<ON_3dPoint>> FaceCorners(const ON_Mesh& mesh)
{
    std::vector<std::vector<ON_3dPoint>> corners;
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
    {
        const ON_MeshFace& face = mesh.m_F[fi];
        corners.emplace_back();
        for (int k = 0; k < (face.IsTriangle() ? 3 : 4); ++k)
            corners.back().emplace_back(mesh.m_V[face.vi[k]]);
    }
    return corners;
}

// Every vertex is a corner of some face.
inline bool UsesEveryVertex(const ON_Mesh& mesh)
{
    std::vector<bool> used(static_cast<size_t>(mesh.VertexCount()), false);
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
        for (int k = 0; k < 4; ++k)
            used[static_cast<size_t>(mesh.m_F[fi].vi[k])] = true;
    for (bool u : used)
        if (!u)
            return false;
    return true;
}
