#pragma once

// Small meshes written out as vertex and face lists, and comparisons of meshes, for the mesh
// tests.

#include "TessarcTestSupport.h"

#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

// The point rounded to single precision, as a mesh stores it. Each coordinate goes through
// volatile storage: GCC 12's vectorizer may drop the float round trip of a pair of doubles that
// stay in registers.
inline ON_3dPoint SinglePrecision(const ON_3dPoint& p)
{
    volatile float stored[3] = {static_cast<float>(p.x), static_cast<float>(p.y),
                                static_cast<float>(p.z)};
    return ON_3dPoint(stored[0], stored[1], stored[2]);
}

// Four vertex indices; a triangle repeats its third.
using Face = std::array<int, 4>;

inline Face Tri(int a, int b, int c)
{
    return {a, b, c, c};
}

inline Face Quad(int a, int b, int c, int d)
{
    return {a, b, c, d};
}

// The vertices in order and the faces as given, stored as they are (even when not valid).
inline ON_Mesh MakeMesh(std::initializer_list<ON_3dPoint> vertices,
                        std::initializer_list<Face> faces)
{
    ON_Mesh mesh;
    for (const ON_3dPoint& v : vertices)
        mesh.SetVertex(mesh.VertexCount(), v);
    for (const Face& f : faces)
        mesh.SetQuad(mesh.FaceCount(), f[0], f[1], f[2], f[3]);
    return mesh;
}

// The unit right triangle in the plane z = height.
inline ON_Mesh OneTriangle(double height = 0.0)
{
    return MakeMesh({{0, 0, height}, {1, 0, height}, {0, 1, height}}, {Tri(0, 1, 2)});
}

// n x n unit quadrilaterals at z = 0, counter-clockwise seen from +z, row by row from the origin;
// vertex r * (n + 1) + c lies at (c, r, 0).
inline ON_Mesh QuadGrid(int n)
{
    ON_Mesh mesh;
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c <= n; ++c)
            mesh.SetVertex(mesh.VertexCount(), ON_3dPoint(c, r, 0));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
        {
            const int k = r * (n + 1) + c;
            mesh.SetQuad(mesh.FaceCount(), k, k + 1, k + n + 2, k + n + 1);
        }
    return mesh;
}

// Six counter-clockwise triangles around vertex 0 at the origin, rim vertices 1 to 6 on the unit
// circle.
inline ON_Mesh HexagonFan()
{
    ON_Mesh mesh;
    mesh.SetVertex(0, ON_3dPoint(0, 0, 0));
    for (int k = 0; k < 6; ++k)
        mesh.SetVertex(k + 1, ON_3dPoint(std::cos(k * ON_PI / 3), std::sin(k * ON_PI / 3), 0));
    for (int k = 0; k < 6; ++k)
        mesh.SetTriangle(k, 0, k + 1, (k + 1) % 6 + 1);
    return mesh;
}

// Unit vertex normals along +z for every vertex.
inline void AddUpNormals(ON_Mesh& mesh)
{
    for (int vi = 0; vi < mesh.VertexCount(); ++vi)
        mesh.SetVertexNormal(vi, ON_3dVector(0, 0, 1));
}

inline std::vector<Face> Faces(const ON_Mesh& mesh)
{
    std::vector<Face> faces;
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
        faces.push_back(
            {mesh.m_F[fi].vi[0], mesh.m_F[fi].vi[1], mesh.m_F[fi].vi[2], mesh.m_F[fi].vi[3]});
    return faces;
}

// The positions of a face's corners, 3 for a triangle, 4 for a quadrilateral.
inline std::vector<ON_3dPoint> FaceCorners(const ON_Mesh& mesh, int face)
{
    const ON_MeshFace& f = mesh.m_F[face];
    std::vector<ON_3dPoint> corners;
    for (int k = 0; k < (f.IsTriangle() ? 3 : 4); ++k)
        corners.push_back(ON_3dPoint(mesh.m_V[f.vi[k]]));
    return corners;
}

// Every face's corner positions, in face order.
inline std::vector<std::vector<ON_3dPoint>> FacePositions(const ON_Mesh& mesh)
{
    std::vector<std::vector<ON_3dPoint>> faces;
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
        faces.push_back(FaceCorners(mesh, fi));
    return faces;
}

inline std::vector<ON_3dPoint> Vertices(const ON_Mesh& mesh)
{
    std::vector<ON_3dPoint> vertices;
    for (int vi = 0; vi < mesh.VertexCount(); ++vi)
        vertices.push_back(ON_3dPoint(mesh.m_V[vi]));
    return vertices;
}

template <class T> bool SameBytes(const ON_SimpleArray<T>& a, const ON_SimpleArray<T>& b)
{
    return a.Count() == b.Count() &&
           (a.Count() == 0 || std::memcmp(a.Array(), b.Array(), sizeof(T) * a.Count()) == 0);
}

// Bit for bit the same vertices, faces, normals and texture coordinates.
inline ::testing::AssertionResult SameMesh(const ON_Mesh& actual, const ON_Mesh& expected)
{
    if (!SameBytes(actual.m_V, expected.m_V))
        return ::testing::AssertionFailure() << "vertices differ";
    if (!SameBytes(actual.m_F, expected.m_F))
        return ::testing::AssertionFailure() << "faces differ";
    if (!SameBytes(actual.m_N, expected.m_N))
        return ::testing::AssertionFailure() << "normals differ";
    if (!SameBytes(actual.m_T, expected.m_T))
        return ::testing::AssertionFailure() << "texture coordinates differ";
    return ::testing::AssertionSuccess();
}

// Sets LmrMesh's last-error text to a marker before each test, so that a test can tell a text
// written by the call from one left over.
class LmrMeshTest : public ::testing::Test
{
protected:
    static constexpr const wchar_t* kEarlier = L"earlier text";

    void SetUp() override { LmrMesh::SetError(CString(kEarlier)); }

    static std::wstring Error() { return std::wstring(LmrMesh::GetError().GetString()); }
};
