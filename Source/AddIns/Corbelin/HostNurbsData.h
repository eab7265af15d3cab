#pragma once

// NURBS data as the host takes it: full knot vectors (order + control-point count values) and
// Euclidean control points scaled to metres.

class ON_3dPoint;

// Writes openNURBS's knotCount knots (order + control-point count - 2) with the first and the
// last written once more, knotCount + 2 values in all; nothing when there are no knots. Returns
// the position after the last value written.
double* WriteHostKnots(const double* knots, int knotCount, double* out);

// Writes x, y and z of the point, each times scale; returns the position after them.
double* WriteScaledPoint(const ON_3dPoint& point, double scale, double* out);
