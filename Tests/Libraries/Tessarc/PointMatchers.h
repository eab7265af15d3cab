#pragma once

#include "opennurbs.h"

#include <gmock/gmock.h>

#include <iomanip>
#include <ostream>

inline void PrintTo(const ON_3dPoint& point, std::ostream* os)
{
    *os << std::setprecision(17) << "(" << point.x << ", " << point.y << ", " << point.z << ")";
}

inline void PrintTo(const ON_Line& line, std::ostream* os)
{
    PrintTo(line.from, os);
    *os << "-";
    PrintTo(line.to, os);
}

// A point whose coordinates equal x, y and z within four units in the last place.
MATCHER_P3(IsPoint, x, y, z, "")
{
    using ::testing::DoubleEq;
    return ::testing::ExplainMatchResult(DoubleEq(x), arg.x, result_listener) &&
           ::testing::ExplainMatchResult(DoubleEq(y), arg.y, result_listener) &&
           ::testing::ExplainMatchResult(DoubleEq(z), arg.z, result_listener);
}

// A point whose coordinates lie within tolerance of x, y and z.
MATCHER_P4(IsNearPoint, x, y, z, tolerance, "")
{
    using ::testing::DoubleNear;
    return ::testing::ExplainMatchResult(DoubleNear(x, tolerance), arg.x, result_listener) &&
           ::testing::ExplainMatchResult(DoubleNear(y, tolerance), arg.y, result_listener) &&
           ::testing::ExplainMatchResult(DoubleNear(z, tolerance), arg.z, result_listener);
}

// Exact equality of every coordinate (openNURBS's operator==).
MATCHER_P(SamePoint, point, "")
{
    return arg == point;
}
