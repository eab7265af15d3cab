#pragma once

// The 3-D sketch builders: curves, the iso-curve net of a surface and the edges of a mesh drawn
// into the document's active 3-D sketch, each curve as the simplest entity that fits it.
//
// Point coordinates go to the host times scale (metres per document unit); knots, parameters
// and directions go as they are. Every entity reference the host hands back is released at once.
// A refused entity is reported only by the result of the builder that sent it; no builder sets
// the build error text.

#include "HostDocument.h"
#include "opennurbs.h"

#include <array>

// The integers that describe a spline sent by its NURBS data: the dimension (always 3), the
// order, the control-point count, and 1 for a periodic curve, else 0.
typedef std::array<LONG, 4> SplineParamProps;

SplineParamProps MakeSplineParamProps(const ON_NurbsCurve& curve);

// 1 when the host accepted the line from start to end, else 0.
int CreateSketchLine(HostDocument* document, const ON_Line& line, double scale);

// An arc in the world XY plane as a circle (full) or an arc (direction +1 when its normal points
// up, else -1); any other arc as a NURBS curve. 1 when the host accepted it, else 0.
int CreateSketchArc(HostDocument* document, const ON_Arc& arc, double scale);

// One line per segment, in order; 0 at the first refused segment, whose successors are not
// sent. A polyline of fewer than two points sends nothing and gives 1.
int CreateSketchPolyline(HostDocument* document, const ON_Polyline& polyline, double scale);

// A spline through the points in their order (an empty list is sent as it is). 1 or 0.
int CreateSketchSplineThroughPoints(HostDocument* document, const ON_3dPointArray& points,
                                    double scale);

// A closed curve as a spline through its samples where the curvature turns by 15 degrees; an
// open one by its NURBS data (knots with the end knots repeated once more, Euclidean control
// points). 1 or 0.
int CreateSketchNurbsCurve(HostDocument* document, const ON_NurbsCurve& curve, double scale);

// Each curve in order as a line, an arc, a polyline or else a NURBS curve, whichever the curve
// is recognised as first; refusals do not stop the others. A progress window "Creating curves"
// steps through the curves when showProgress is nonzero. Always 1.
int CreateSketchCurves(HostDocument* document, const ON_ClassArray<ON_NurbsCurve>& curves,
                       double scale, int showProgress);

// The iso-curves at v = v start, v start + step, ... (step: the v domain's length over the
// control-point count in v, added up) while below v end, then at v end; then those of constant
// u in the same way. Always 1.
int CreateIsoCurveSketch(HostDocument* document, const ON_NurbsSurface& surface, double scale,
                         int showProgress);

// One line per topological edge, in edge order, between the first mesh vertices of its two
// ends; a progress window "Creating mesh" steps through the edges when showProgress is nonzero.
// Always 1.
int CreateMeshEdgeSketch(HostDocument* document, const ON_Mesh& mesh, double scale,
                         int showProgress);
