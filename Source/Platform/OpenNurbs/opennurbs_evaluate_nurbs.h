#pragma once

// Evaluation of one span of a B-spline curve or surface (openNURBS knot convention, see
// opennurbs_knot.h). Derivatives come from de Boor's algorithm run part way and then on the
// differenced control polygons, so clamped ends reproduce their control points exactly. No heap
// memory is used for orders up to 32 (curves) and 16 (surfaces).

#include "opennurbs_knot.h"

// Values and derivatives 0 .. der_count of one polynomial span at t (also outside the span).
// knot: the span's 2*order-2 knots (knot + j for span j); cv: its first of order control points,
// cv_size doubles each, cv_stride apart. Writes der_count+1 points of cv_size doubles, v_stride
// apart. Homogeneous coordinates are treated as plain coordinates.
ON_DECL bool ON_EvaluateNurbsSpan(int cv_size, int order, const double* knot, int cv_stride,
                                  const double* cv, double t, int der_count, int v_stride,
                                  double* v);

// As ON_EvaluateNurbsSpan for a curve of dimension dim; a rational curve's homogeneous control
// points (dim coordinates then the weight) are divided out, so v receives dim Euclidean values per
// derivative. False when the weight at t is zero.
ON_DECL bool ON_EvaluateNurbsCurveSpan(int dim, bool is_rat, int order, const double* knot,
                                       int cv_stride, const double* cv, double t, int der_count,
                                       int v_stride, double* v);

// One span of a tensor-product surface at (s, t): knot[dir] are the span's knots in each
// direction, cv its first control point, cv_stride[dir] the step between control points in each
// direction. Writes the partial derivatives in the order S, Ds, Dt, Dss, Dst, Dtt, ... (for total
// order n: d^n/ds^n first, d^n/dt^n last), dim Euclidean values each, v_stride apart.
ON_DECL bool ON_EvaluateNurbsSurfaceSpan(int dim, bool is_rat, const int order[2],
                                         const double* const knot[2], const int cv_stride[2],
                                         const double* cv, double s, double t, int der_count,
                                         int v_stride, double* v);
