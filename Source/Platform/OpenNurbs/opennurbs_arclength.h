#pragma once

// Arc length of piecewise smooth curves: globally adaptive Gauss-Kronrod (7/15 point) quadrature
// of the speed |C'(t)| over the spans, and its inversion by safeguarded Newton steps. The work is
// bounded for every curve: a length that the quadrature cannot reach to the tolerance within a
// fixed number of bisections, or a speed that is not finite somewhere, is not measured.

#include "opennurbs_interval.h"

// The speed of a curve made of smooth spans. A span is evaluated as its own smooth piece, also
// at its ends, so kinks between spans never reach the quadrature.
class ON_CLASS ON_CurveSpeed
{
public:
    virtual ~ON_CurveSpeed();
    // |C'(t)| on span span_index (0 .. span count-1).
    virtual double SpeedAt(int span_index, double t) const = 0;
};

// Fractional tolerances below this are raised to it: double arithmetic gives no more.
constexpr double ON_ARC_LENGTH_MIN_TOLERANCE = 1.0e-14;

// Length over `domain` of the curve whose spans break at span_vector[0 .. span_count]. The domain
// must be increasing or empty and lie within the spans; the result is within
// fractional_tolerance of the true length, relative to it. False on bad input or a length that
// cannot be measured.
ON_DECL bool ON_GetArcLength(const ON_CurveSpeed& speed, int span_count, const double* span_vector,
                             ON_Interval domain, double fractional_tolerance, double* length);

// The parameter t in `domain` whose length from domain[0] is s times the length over the domain,
// to fractional_tolerance of that length. s = 0 and s = 1 give the domain ends exactly; s outside
// [0, 1], bad input or a length that cannot be measured: false, t untouched.
ON_DECL bool ON_GetArcLengthParameter(const ON_CurveSpeed& speed, int span_count,
                                      const double* span_vector, ON_Interval domain, double s,
                                      double fractional_tolerance, double* t);
