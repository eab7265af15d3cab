#pragma once

// What the edge, splitting and refinement tests build and check beyond the shared mesh fixtures:
// grids of any shape and height, orientation, corner rings and the faces on each edge.

#include "LmrMeshFixtures.h"
#include "PointMatchers.h"

#include <vector>

// columns x rows unit quadrilaterals on shared vertices, counter-clockwise seen from +z, row by
// row from the origin; vertex (i, j) at (i, j, height(i, j)) has index j * (columns + 1) + i.
template <class Height> ON_Mesh RectangularGrid(int columns, int rows, Height&& height)
{
    ON_Mesh mesh;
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

inline ON_Mesh RectangularGrid(int columns, int rows)
{
    return RectangularGrid(columns, rows, [](int, int) { return 0.0; });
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
