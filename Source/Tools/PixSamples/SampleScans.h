#pragma once

#include "LmrPixHeightField.h"

#include "opennurbs.h"

// The sample scans, sized by one number, side, from 1 up. All lengths are in millimetres.
namespace SampleScans
{
// A relief of side × side heights over a 50 mm square: two bumps and a ripple.
LmrPixHeightField Relief(int side);
// A side × side grid of points on a part of a cylinder of radius 30 mm about the y axis, which no
// height field can hold: rows run along the axis, columns around it.
ON_3dPointArray CylinderGrid(int side);
// Two meshes: a closed 40 × 30 × 20 box of 6·side² quadrilaterals (shared vertices, faces
// turned outwards) and, beside it, an open saddle patch of 2·side² triangles.
ON_ClassArray<ON_Mesh> BoxAndPatch(int side);
} // namespace SampleScans
