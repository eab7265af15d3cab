#pragma once

// The large meshes of the mesh benchmarks.

#include "opennurbs.h"

// n x n unit quadrilaterals, row by row, on (n + 1) x (n + 1) vertices in the plane z = 0,
// without the quadrilaterals of `holes` x `holes` single-face holes spread evenly over the grid.
inline ON_Mesh QuadGridWithHoles(int n, int holes)
{
    const int columns = n + 1;
    const int spacing = holes > 0 ? n / holes : 0;
    ON_Mesh mesh(n * n, columns * columns, false, false);
    for (int k = 0; k < columns * columns; ++k)
        mesh.SetVertex(k, ON_3dPoint(k % columns, k / columns, 0.0));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
        {
            const bool hole = holes > 0 && r % spacing == spacing / 2 && c % spacing == spacing / 2;
            const int k = r * columns + c;
            if (!hole)
                mesh.SetQuad(mesh.FaceCount(), k, k + 1, k + columns + 1, k + columns);
        }
    return mesh;
}
