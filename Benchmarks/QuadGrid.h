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
