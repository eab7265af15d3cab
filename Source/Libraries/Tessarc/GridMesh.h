#pragma once

#include "opennurbs.h"

// The quadrilaterals of a grid of rows x columns vertices numbered row after row, appended cell
// by cell in vertex order. Cell (r, c) has the corners (r, c), (r, c+1), (r+1, c+1), (r+1, c),
// or, reversed, (r, c), (r+1, c), (r+1, c+1), (r, c+1): the same quadrilateral flipped.
void AppendGridQuads(ON_Mesh& mesh, int rows, int columns, bool reversed);
