#pragma once

// The vertex move that the face and edge edits chain on a working mesh of their own. Internal:
// nothing here leaves the shared library.

#include "opennurbs.h"

// LmrMesh::MoveVertexTo done on the working mesh itself instead of a copy of it: the same steps,
// result, count and text. On failure the working mesh may be left half edited; the caller
// abandons it.
int MoveVertexInWorkingMesh(ON_Mesh& working, const ON_3dPoint& from, const ON_3dPoint& to,
                            int deleteInvalidFaces, int& invalidFaceCount);
