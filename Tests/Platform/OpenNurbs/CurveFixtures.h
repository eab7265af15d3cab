#pragma once

// Curves with known closed forms, shared by the curve tests.

#include "opennurbs.h"

#include <cmath>
#include <vector>

namespace curve_fixtures
{

// A clamped uniform NURBS curve of the given order through the points as control points.
inline ON_NurbsCurve ClampedUniform(int order, const std::vector<ON_3dPoint>& points)
{
    ON_NurbsCurve curve;
    curve.CreateClampedUniformNurbs(3, order, static_cast<int>(points.size()), points.data(), 1.0);
    return curve;
}

// The full circle of the given radius about center in world XY as a rational quadratic.
inline ON_NurbsCurve CircleNurbs(const ON_3dPoint& center, double radius)
{
    ON_NurbsCurve curve;
    ON_Circle(center, radius).GetNurbForm(curve);
    return curve;
}

// The quadratic Bezier (t, t^2, 0), t in [0, 1]: a parabola with closed-form arc length.
inline ON_NurbsCurve Parabola()
{
    return ClampedUniform(3, {ON_3dPoint(0, 0, 0), ON_3dPoint(0.5, 0, 0), ON_3dPoint(1, 1, 0)});
}

// Arc length of y = x^2 from 0 to x.
inline double ParabolaLength(double x)
{
    const double root = std::sqrt(1.0 + 4.0 * x * x);
    return 0.5 * x * root + 0.25 * std::asinh(2.0 * x);
}

// Polar angle of P about the origin in [0, 2pi).
inline double AngleOf(const ON_3dPoint& P)
{
    const double a = std::atan2(P.y, P.x);
    return a < 0.0 ? a + 2.0 * ON_PI : a;
}

} // namespace curve_fixtures
