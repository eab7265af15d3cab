#pragma once

// The host's checks of the data it is sent. Each returns why the data is refused, or an empty
// text when it is acceptable; none reads past the counts that the data itself gives.

#include "Com.h"

#include <string>

// Every value finite.
std::string CheckFinite(const double* values, std::size_t count, const char* what);

// A NURBS curve or one direction of a surface: order at least 2, at least order control
// points, knots (order + control points values) finite and not decreasing around a domain of
// positive length, periodic flag 0 or 1.
std::string CheckNurbs(LONG order, LONG controlPointCount, LONG periodic, const double* knots,
                       const char* what);

// The number of control points a NURBS part may have: enough for any scan, small enough that a
// wrong count is caught before the host reads that many values.
constexpr long long MaximumControlPoints = 1LL << 24;
