#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Control points, polylines, creation, smoothing, flattening and sampling of NURBS curves.
class TESSARC_API LmrNurbsCurve
{
    TESSARC_CLASS_MEMBERS(LmrNurbsCurve)

    // Replaces out by the control points in Euclidean form (divided by their weights).
    static void GetControlPoints(const ON_NurbsCurve& curve, ON_3dPointArray& out);
    // Replaces out by the control points in Euclidean form.
    static void CreatePolylineFromControlPoints(const ON_NurbsCurve& curve, ON_Polyline& out);
    // Replaces out by the control points of a degree-1 curve, else by points at most spacing
    // apart in arc length from start to end; a spacing of zero or below, or so small that the
    // points would not fit an int count, leaves out empty.
    static void CreatePolyline(const ON_NurbsCurve& curve, double spacing, ON_Polyline& out);
    // Replaces the curve by the clamped curve of the given dimension and order with the points as
    // control points and knot spacing 1; unusedCount is never read. 0 with a message when the
    // points cannot make such a curve.
    static int Create(ON_NurbsCurve& curve, const ON_3dPointArray& points, int dimension,
                      int unusedCount, int order);
    // Replaces the curve by a clamped quadratic through samples at most spacing apart in arc
    // length, or by its chord when spacing covers it. A message, and the curve unchanged when
    // the spacing cannot be honoured (zero or below, or too many samples for an int count).
    static void Smoothen(ON_NurbsCurve& curve, double spacing);
    // Sets z of every control point to 0 (and every weight to 1).
    static void Make2D(ON_NurbsCurve& curve);
    // Replaces out by the start, every hundredth of the domain where the curvature vector has
    // turned by more than angle (degrees) since the last kept point, and the end; returns 1. A
    // curve without an increasing domain leaves out empty; the walk ends early where a step is
    // too small to change the parameter.
    static int GetPoints(const ON_NurbsCurve& curve, ON_3dPointArray& out, double angle);
};
