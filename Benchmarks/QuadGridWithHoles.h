#pragma once

#include "QuadGrid.h"

// QuadGridMesh(n) without the quadrilaterals of `holes` x `holes` single-face holes spread evenly
// over the grid.
inline ON_Mesh QuadGridWithHoles(int n, int holes)
{
    ON_Mesh mesh = QuadGridMesh(n);
    const int spacing = n / holes;
    int kept = 0;
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
    {
        const bool hole = (fi / n) % spacing == spacing / 2 && (fi % n) % spacing == spacing / 2;
        if (!hole)
            mesh.m_F[kept++] = mesh.m_F[fi];
    }
    mesh.m_F.SetCount(kept);
    return mesh;
}
