/*
 * Appends one quadrilateral per grid cell, row after row, with the corner order flipped when
 * reversed.
 */
#include "GridMesh.h"

void AppendGridQuads(ON_Mesh& mesh, int rows, int columns, bool reversed)
{
    if (rows < 2 || columns < 2)
    {
        return;
    }
    mesh.m_F.Reserve(mesh.m_F.Count() + (rows - 1) * (columns - 1));
    for (int r = 0; r + 1 < rows; ++r)
    {
        // rowEnd stops one short of the row's last column, since each cell also uses k + 1; for
        // columns 3 the first cell is 0, 1, 4, 3.
        for (int k = r * columns, rowEnd = k + columns - 1; k < rowEnd; ++k)
        {
            const int below = k + columns;
            ON_MeshFace& face = mesh.m_F.AppendNew();
            face.vi[0] = k;
            face.vi[1] = reversed ? below : k + 1;
            face.vi[2] = below + 1;
            face.vi[3] = reversed ? k + 1 : below;
        }
    }
}
