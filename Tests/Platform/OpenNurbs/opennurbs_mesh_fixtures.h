#pragma once

// Small meshes shared by the mesh tests.

#include "opennurbs_test_support.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace MeshFixtures
{
using Face = std::array<int, 4>;

inline Face Tri(int a, int b, int c)
{
    return {a, b, c, c};
}

inline ON_Mesh MakeMesh(std::initializer_list<ON_3dPoint> vertices,
                        std::initializer_list<Face> faces)
{
    ON_Mesh mesh;
    for (const ON_3dPoint& p : vertices)
        mesh.SetVertex(mesh.VertexCount(), p);
    for (const Face& f : faces)
        mesh.SetQuad(mesh.FaceCount(), f[0], f[1], f[2], f[3]);
    return mesh;
}

inline Face FaceOf(const ON_Mesh& mesh, int fi)
{
    const ON_MeshFace& f = mesh.m_F[fi];
    return {f.vi[0], f.vi[1], f.vi[2], f.vi[3]};
}

inline std::vector<Face> Faces(const ON_Mesh& mesh)
{
    std::vector<Face> faces;
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
        faces.push_back(FaceOf(mesh, fi));
    return faces;
}

inline std::vector<ON_3dPoint> Vertices(const ON_Mesh& mesh)
{
    std::vector<ON_3dPoint> vertices;
    for (int vi = 0; vi < mesh.VertexCount(); ++vi)
        vertices.push_back(mesh.m_V[vi]);
    return vertices;
}

// A: (0,0,0), B: (1,0,0), C: (0,1,0); one triangle (A, B, C).
inline ON_Mesh OneTriangle()
{
    return MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {Tri(0, 1, 2)});
}

// The unit square as the triangles (0,1,2) and (0,2,3).
inline ON_Mesh SquareOfTwoTriangles()
{
    return MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {Tri(0, 1, 2), Tri(0, 2, 3)});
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
} // namespace MeshFixtures
