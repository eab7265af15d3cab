#pragma once

// Reading a face's corners from a mesh's vertex array, for the mesh queries and edits. Internal:
// nothing here leaves the shared library.

#include "opennurbs.h"

inline bool IsFaceIndex(const ON_Mesh& mesh, int index)
{
    return index >= 0 && index < mesh.FaceCount();
}

// 3 for a triangle (third and fourth index equal), else 4.
inline int CornerCount(const ON_MeshFace& face)
{
    return face.IsTriangle() ? 3 : 4;
}

// Whether the face's first `count` corners name existing vertices: faces of a caller's mesh may
// not, and such corners must not be read.
inline bool CornersExist(const ON_Mesh& mesh, const ON_MeshFace& face, int count)
{
    for (int k = 0; k < count; ++k)
        if (face.vi[k] < 0 || face.vi[k] >= mesh.VertexCount())
            return false;
    return true;
}

inline bool CornersExist(const ON_Mesh& mesh, const ON_MeshFace& face)
{
    return CornersExist(mesh, face, CornerCount(face));
}

// The position of corner k, widened to double.
inline ON_3dPoint Corner(const ON_Mesh& mesh, const ON_MeshFace& face, int k)
{
    return ON_3dPoint(mesh.m_V[face.vi[k]]);
}

// The mean of the points, summed in order and divided by their number.
inline ON_3dPoint Mean(const ON_3dPoint* points, int count)
{
    ON_3dPoint sum(0.0, 0.0, 0.0);
    for (int k = 0; k < count; ++k)
        sum = sum + points[k];
    return ON_3dPoint(sum.x / count, sum.y / count, sum.z / count);
}

// The mean of the face's 3 or 4 corner positions; its corners must exist.
inline ON_3dPoint CornerMean(const ON_Mesh& mesh, const ON_MeshFace& face)
{
    ON_3dPoint corners[4];
    for (int k = 0; k < CornerCount(face); ++k)
        corners[k] = Corner(mesh, face, k);
    return Mean(corners, CornerCount(face));
}

// Calls test(a, b, c) for the face's triangle of corners 0, 1, 2 and, for a quadrilateral, then
// for its triangle of corners 2, 3, 0, until one returns true; returns whether one did. False
// for a face naming a vertex that does not exist.
template <class Test> bool AnyTriangle(const ON_Mesh& mesh, const ON_MeshFace& face, Test&& test)
{
    if (!CornersExist(mesh, face))
        return false;
    const ON_3dPoint c0 = Corner(mesh, face, 0);
    const ON_3dPoint c2 = Corner(mesh, face, 2);
    return test(c0, Corner(mesh, face, 1), c2) ||
           (face.IsQuad() && test(c2, Corner(mesh, face, 3), c0));
}
