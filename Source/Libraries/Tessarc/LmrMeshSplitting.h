#pragma once

// The subdivision scheme, shared by the subdivision of one face and of a whole mesh. Internal:
// nothing here leaves the shared library.

#include "opennurbs.h"

// Appends the four sub-faces of the face with corners c0..c3 to the target, in the scheme's
// order, each through AppendFacePiece (a rejected piece is left out): a triangle (c3 unused)
// gives its three corner triangles and the one on its side midpoints, a quadrilateral the four
// quadrilaterals that meet at the mean of its corners. Every sub-face keeps the orientation.
void AppendSubDividedFace(ON_Mesh& target, const ON_3dPoint& c0, const ON_3dPoint& c1,
                          const ON_3dPoint& c2, const ON_3dPoint& c3, bool triangle);
