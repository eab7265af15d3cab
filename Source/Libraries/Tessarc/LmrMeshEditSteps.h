#pragma once

// The steps that every mesh edit of the library is built from. Internal: nothing here leaves the
// shared library. An edit builds its result in a working mesh of its own (a copy, a rebuilt mesh
// or a one-face piece) and hands it to the caller's mesh only at the end, so that a failure
// leaves the caller's mesh as it was.

#include "opennurbs.h"

// Drops the mesh's topology, partition and cached boxes, then compacts it: degenerate faces are
// repaired or removed and unused vertices removed, the rest renumbered in order.
void RefreshMesh(ON_Mesh& mesh);

// ON_Mesh::IsValid of an edit's result; when false, stores "Operation results in an invalid
// mesh" in LmrMesh's text.
bool IsValidResult(const ON_Mesh& working);

// Refreshes the working mesh; when it is valid moves it into the caller's mesh and returns 1,
// else returns 0 with IsValidResult's text and the caller's mesh untouched.
int CommitCheckedMesh(ON_Mesh&& working, ON_Mesh& mesh);

// The mesh, whose vertices have just moved from the positions in before (one per vertex),
// refreshed and checked as CommitCheckedMesh does a working copy: 1 when it is valid, else 0 with
// IsValidResult's text and the mesh as it was. facesUseEveryVertex tells whether every face is
// index-valid and every vertex a corner of one. When the refresh keeps every face and vertex, as
// it does when they do unless moved vertices come to share a face's position, the mesh is
// refreshed in place instead of through a copy. Leaves before holding any positions.
int CommitMovedVertices(ON_Mesh& mesh, ON_3fPoint* before, bool facesUseEveryVertex);

// Refreshes the working mesh and moves it into the caller's mesh, valid or not.
void CommitUncheckedMesh(ON_Mesh&& working, ON_Mesh& mesh);

// The first vertex, in index order, whose stored coordinates are bit for bit the point's
// single-precision values (so 0 and -0 differ); -1 with "Point is not a mesh vertex" in
// LmrMesh's text when there is none.
int FindVertexByPosition(const ON_Mesh& mesh, const ON_3dPoint& point);

// Appends a triangle or quadrilateral on 3 or 4 new vertices at the corners' single-precision
// positions, when the face, as a refreshed mesh of its own, has a valid topology; returns
// whether it did. The mesh is not refreshed and no text is written.
bool AppendFacePiece(ON_Mesh& mesh, const ON_3dPoint& p0, const ON_3dPoint& p1,
                     const ON_3dPoint& p2);
bool AppendFacePiece(ON_Mesh& mesh, const ON_3dPoint& p0, const ON_3dPoint& p1,
                     const ON_3dPoint& p2, const ON_3dPoint& p3);

// A rebuilt mesh: every vertex position of the source under its own index and room for
// faceCapacity faces; no normals, texture coordinates or other per-vertex data.
ON_Mesh StartRebuiltMesh(const ON_Mesh& source, int faceCapacity);

// The source rebuilt with the faces for which keep(face index) holds, in their order, each with
// its own vertex indices and kind.
template <class Keep> ON_Mesh RebuildKeeping(const ON_Mesh& source, Keep&& keep)
{
    ON_Mesh rebuilt = StartRebuiltMesh(source, source.FaceCount());
    for (int fi = 0; fi < source.FaceCount(); ++fi)
        if (keep(fi))
            rebuilt.m_F.Append(source.m_F[fi]);
    return rebuilt;
}
