#pragma once

// Exact comparisons for the layer's tests: many results must match to the last bit, including
// the sign of zero.

#include "opennurbs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

// Same bit pattern: tells -0 from +0; a NaN matches a NaN of the same payload.
inline ::testing::AssertionResult SameBits(double actual, double expected)
{
    if (std::memcmp(&actual, &expected, sizeof(double)) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(actual) << " is not " << ::testing::PrintToString(expected)
           << (actual == expected ? " (sign of zero differs)" : "");
}

template <class P>
::testing::AssertionResult SameBits3(const P& actual, double x, double y, double z)
{
    for (int i = 0; i < 3; i++)
    {
        const double expected = i == 0 ? x : (i == 1 ? y : z);
        const ::testing::AssertionResult same = SameBits(actual[i], expected);
        if (!same)
            return ::testing::AssertionFailure() << "coordinate " << i << ": " << same.message();
    }
    return ::testing::AssertionSuccess();
}

// Within tolerance of (x, y, z) coordinate by coordinate.
template <class P>
::testing::AssertionResult Near3(const P& actual, double x, double y, double z, double tolerance)
{
    const double expected[3] = {x, y, z};
    for (int i = 0; i < 3; i++)
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance))
            return ::testing::AssertionFailure()
                   << "coordinate " << i << ": " << actual[i] << " is not " << expected[i];
    return ::testing::AssertionSuccess();
}

inline void PrintTo(const ON_3dPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}
inline void PrintTo(const ON_3dVector& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
