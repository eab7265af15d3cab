#pragma once

#include "TessarcTestSupport.h"

#include <vector>

// Polylines written out as vertex lists, for the polyline and polygon tests.

inline ON_Polyline MakePolyline(std::initializer_list<ON_3dPoint> vertices)
{
    return ON_Polyline(MakePoints(vertices));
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

// The same points exactly (a zero equals a zero of either sign).
inline void ExpectPointsEqual(const std::vector<ON_3dPoint>& actual,
                              const std::vector<ON_3dPoint>& expected)
{
    ExpectPointsNear(actual, expected, 0.0);
}
