#pragma once

#include "opennurbs.h"

#include <initializer_list>

// Curves built from closed forms, for the curve tests.

// The clamped curve of the given order with uniform knots and these control points.
inline ON_NurbsCurve ClampedCurve(int order, std::initializer_list<ON_3dPoint> points)
{
    ON_NurbsCurve curve;
    curve.CreateClampedUniformNurbs(3, order, static_cast<int>(points.size()), points.begin());
    return curve;
}

// The rational quadratic circle of openNURBS: nine control points, knots at quarter turns.
inline ON_NurbsCurve NurbsCircle(const ON_3dPoint& centre, double radius)
{
    ON_NurbsCurve curve;
    ON_Circle(centre, radius).GetNurbForm(curve);
    return curve;
}

// The rational quadratic arc from angle 0 to angle (radians) about the centre, in world XY.
inline ON_NurbsCurve NurbsArc(const ON_3dPoint& centre, double radius, double angle)
{
    ON_NurbsCurve curve;
    ON_Arc(centre, radius, angle).GetNurbForm(curve);
    return curve;
}
