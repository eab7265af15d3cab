#pragma once

// Internal to the NURBS curve and surface: reading and writing one control point stored as dim
// coordinates, followed by the weight when the object is rational (homogeneous form), and when
// transforming the control points needs weights.

#include "opennurbs_point.h"
#include "opennurbs_xform.h"

namespace ON_CVDetail
{
// Stores a Euclidean point; a rational control point gets weight 1.
inline void Set(double* cv, int dim, bool is_rat, const ON_3dPoint& point)
{
    for (int c = 0; c < dim; ++c)
        cv[c] = c < 3 ? point[c] : 0.0;
    if (is_rat)
        cv[dim] = 1.0;
}

// Stores a homogeneous point; a non-rational object keeps its Euclidean image. False when that
// image does not exist (weight 0; the coordinates are then stored undivided).
inline bool Set(double* cv, int dim, bool is_rat, const ON_4dPoint& point)
{
    if (is_rat)
    {
        for (int c = 0; c < dim; ++c)
            cv[c] = c < 3 ? point[c] : 0.0;
        cv[dim] = point.w;
        return true;
    }
    const bool has_weight = point.w != 0.0;
    const double scale = has_weight ? 1.0 / point.w : 1.0;
    for (int c = 0; c < dim; ++c)
        cv[c] = c < 3 ? point[c] * scale : 0.0;
    return has_weight;
}

// The Euclidean point; false (point untouched) when the weight is 0.
inline bool Get(const double* cv, int dim, bool is_rat, ON_3dPoint& point)
{
    double scale = 1.0;
    if (is_rat)
    {
        if (cv[dim] == 0.0)
            return false;
        scale = 1.0 / cv[dim];
    }
    ON_3dPoint P;
    for (int c = 0; c < dim && c < 3; ++c)
        P[c] = is_rat ? cv[c] * scale : cv[c];
    point = P;
    return true;
}

// The homogeneous point; a non-rational control point has weight 1.
inline void Get(const double* cv, int dim, bool is_rat, ON_4dPoint& point)
{
    ON_4dPoint H(0.0, 0.0, 0.0, is_rat ? cv[dim] : 1.0);
    for (int c = 0; c < dim && c < 3; ++c)
        H[c] = cv[c];
    point = H;
}

// A projective xform (non-zero bottom row apart from the last entry) gives the control points
// weights other than 1, so a non-rational object must become rational before it is applied.
inline bool NeedsWeights(const ON_Xform& xform)
{
    return xform.m_xform[3][0] != 0.0 || xform.m_xform[3][1] != 0.0 || xform.m_xform[3][2] != 0.0;
}
} // namespace ON_CVDetail
