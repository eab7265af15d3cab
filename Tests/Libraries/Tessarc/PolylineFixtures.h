#pragma once

#include "opennurbs.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// Polylines and point lists written out as vertex lists, for the polyline and polygon tests.

inline ON_Polyline MakePolyline(std::initializer_list<ON_3dPoint> vertices)
{
    ON_Polyline polyline;
    for (const ON_3dPoint& vertex : vertices)
        polyline.Append(vertex);
    return polyline;
}

// The unit square, counter-clockwise from the origin, closed.
inline ON_Polyline UnitSquare()
{
    return MakePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}});
}

// The same square listed clockwise.
inline ON_Polyline ClockwiseUnitSquare()
{
    return MakePolyline({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
}

inline std::vector<ON_3dPoint> PointsOf(const ON_3dPointArray& points)
{
    return std::vector<ON_3dPoint>(points.Array(), points.Array() + points.Count());
}

// Every coordinate of the two point lists within tolerance, in order.
inline void ExpectPointsNear(const std::vector<ON_3dPoint>& actual,
                             const std::vector<ON_3dPoint>& expected, double tolerance)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "point " << i);
        EXPECT_NEAR(actual[i].x, expected[i].x, tolerance);
        EXPECT_NEAR(actual[i].y, expected[i].y, tolerance);
        EXPECT_NEAR(actual[i].z, expected[i].z, tolerance);
    }
}

inline void ExpectPointsEqual(const std::vector<ON_3dPoint>& actual,
                              const std::vector<ON_3dPoint>& expected)
{
    ExpectPointsNear(actual, expected, 0.0);
}
