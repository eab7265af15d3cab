#pragma once

// Constants, shared predicates and enums of the layer.

#include "opennurbs_system.h"

// Marks a double as "not set"; a finite number, never produced by arithmetic on set values.
constexpr double ON_UNSET_VALUE = -1.23432101234321e+308;
constexpr double ON_UNSET_POSITIVE_VALUE = 1.23432101234321e+308;

// Absolute "zero" for model coordinates.
constexpr double ON_ZERO_TOLERANCE = 1.0e-12;
constexpr double ON_EPSILON = 2.2204460492503131e-16;
constexpr double ON_SQRT_EPSILON = 1.490116119385000000e-8;

constexpr double ON_PI = 3.141592653589793238462643;
constexpr double ON_2PI = 2.0 * ON_PI;
constexpr double ON_HALFPI = 0.5 * ON_PI;
constexpr double ON_DEGREES_TO_RADIANS = ON_PI / 180.0;
constexpr double ON_RADIANS_TO_DEGREES = 180.0 / ON_PI;

constexpr double ON_DBL_MAX = DBL_MAX;
constexpr double ON_DBL_MIN = DBL_MIN;

// Diagnostics sink of the original API. Only null is ever passed, so it stays opaque.
class ON_TextLog;

// Enums shared by several classes.
class ON_CLASS ON
{
public:
    // How the coordinates of a control point are given.
    enum point_style
    {
        unknown_point_style = 0,
        not_rational = 1,         // Euclidean coordinates; weight 1
        homogeneous_rational = 2, // dim coordinates already multiplied by the weight, then it
        euclidean_rational = 3,   // Euclidean coordinates, then the weight
        intrinsic_point_style = 4 // the stored layout of the object
    };
};

// True when x is finite and not ON_UNSET_VALUE. NaN is not valid.
inline bool ON_IsValid(double x)
{
    return x != ON_UNSET_VALUE && std::isfinite(x);
}

// Fuzzy comparison of two points of dim coordinates (plus a weight when is_rat; rational points
// are compared in Euclidean coordinates, a zero weight counting as 1). Coordinates compare equal
// within max(ON_ZERO_TOLERANCE, (|a|+|b|)*ON_SQRT_EPSILON). Returns -1, 0 (coincident) or +1
// from the first coordinate that differs; differing weights give -1.
// Inline: closure tests ask it several times per curve.
inline int ON_ComparePoint(int dim, bool is_rat, const double* a, const double* b)
{
    double wa = 1.0;
    double wb = 1.0;
    if (is_rat)
    {
        if (a[dim] != 0.0)
            wa = 1.0 / a[dim];
        if (b[dim] != 0.0)
            wb = 1.0 / b[dim];
    }
    for (int i = 0; i < dim; i++)
    {
        const double ai = wa * a[i];
        const double bi = wb * b[i];
        double tol = (std::fabs(ai) + std::fabs(bi)) * ON_SQRT_EPSILON;
        if (tol < ON_ZERO_TOLERANCE)
            tol = ON_ZERO_TOLERANCE;
        if (ai < bi - tol)
            return -1;
        if (bi < ai - tol)
            return 1;
    }
    if (is_rat && (a[dim] < b[dim] - ON_SQRT_EPSILON || b[dim] < a[dim] - ON_SQRT_EPSILON))
        return -1;
    return 0;
}
