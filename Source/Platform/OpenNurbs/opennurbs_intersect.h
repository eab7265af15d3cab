#pragma once

// Intersections of lines and planes. Lines are taken as infinite.

#include "opennurbs_line.h"
#include "opennurbs_plane.h"

// Parameters of the closest points of two infinite lines (lineA.PointAt(a), lineB.PointAt(b)).
// False for (numerically) parallel or zero-length lines; then nothing is written, except when a
// nearly parallel solution fails its check after being written. Lines sharing an end point
// exactly get exactly 0 or 1 for it. Null outputs are skipped.
ON_DECL bool ON_Intersect(const ON_Line& lineA, const ON_Line& lineB, double* lineA_parameter,
                          double* lineB_parameter);

// Parameter where the infinite line crosses the plane's equation. The parameter is always
// written: for a parallel line (false) it is 0 or 1 for the end nearer the plane, or 0.5.
ON_DECL bool ON_Intersect(const ON_Line& line, const ON_Plane& plane, double* line_parameter);

// Common point of three planes. False, with P unchanged, unless the three equations have rank 3.
ON_DECL bool ON_Intersect(const ON_Plane& R, const ON_Plane& S, const ON_Plane& T, ON_3dPoint& P);
