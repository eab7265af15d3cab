#pragma once

#include "opennurbs.h"

// n x n unit quadrilaterals at z = 0, row by row from the origin; vertex r * (n + 1) + c lies at
// (c, r, 0).
inline ON_Mesh QuadGridMesh(int n)
{
    ON_Mesh mesh(n * n, (n + 1) * (n + 1), false, false);
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c <= n; ++c)
            mesh.SetVertex(mesh.VertexCount(), ON_3dPoint(c, r, 0.0));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
        {
            const int k = r * (n + 1) + c;
            mesh.SetQuad(mesh.FaceCount(), k, k + 1, k + n + 2, k + n + 1);
        }
    return mesh;
}

// The mesh with each quadrilateral split into two triangles along the diagonal from corner 0 to
// corner 2, on the same vertices.
inline ON_Mesh Triangulated(const ON_Mesh& quads)
{
    ON_Mesh mesh(2 * quads.FaceCount(), quads.VertexCount(), false, false);
    mesh.m_V = quads.m_V;
    for (int fi = 0; fi < quads.FaceCount(); ++fi)
    {
        const int* v = quads.m_F[fi].vi;
        mesh.SetTriangle(mesh.FaceCount(), v[0], v[1], v[2]);
        mesh.SetTriangle(mesh.FaceCount(), v[2], v[3], v[0]);
    }
    return mesh;
}
