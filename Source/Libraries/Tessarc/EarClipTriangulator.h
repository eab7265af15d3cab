#pragma once

// The ear-clipping triangulation of a polygon in the XY plane, behind
// LmrMesh2d::TriangulatePolygon. Internal: nothing here leaves the shared library. A polygon is
// its corners in order, without a closing repeat; only x and y are read.

#include "opennurbs.h"

// The signed area in x and y, positive for counter-clockwise corners.
double EarClipSignedArea(const ON_3dPointArray& points);

// True when p lies inside the triangle abc, or on one of its sides or corners: no side turns
// right towards p.
bool EarClipInsideTriangle(double ax, double ay, double bx, double by, double cx, double cy,
                           double px, double py);

// True when the corners at positions u, v, w of the working list (the first n entries remain)
// form an ear with its tip at v: a left turn by at least the ear threshold, and none of the
// other remaining corners inside the triangle or on it.
bool EarClipIsEar(const ON_3dPointArray& points, int u, int v, int w, int n, const int* list);

// Appends the triangles clipped from the polygon, three points each, counter-clockwise in x and
// y, in the order they are clipped. False, keeping the triangles clipped so far, for fewer than
// three corners or when no ear turns up within the try budget (a polygon that crosses itself,
// corners that are all straight).
bool EarClipTriangulate(const ON_3dPointArray& points, ON_3dPointArray& triangles);
