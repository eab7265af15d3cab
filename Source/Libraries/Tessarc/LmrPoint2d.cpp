/*
 * Compares and measures points on x and y alone: both Equal overloads call Distance, the 2-d one
 * after widening its points to 3-d.
 */
#include "LmrPoint2d.h"

#include <cmath>

void LmrPoint2d::Unset(ON_2dPoint& point)
{
    point.x = point.y = ON_UNSET_VALUE;
}

int LmrPoint2d::Equal(const ON_2dPoint& a, const ON_2dPoint& b, double tolerance)
{
    return Distance(ON_3dPoint(a), ON_3dPoint(b)) <= tolerance;
}

int LmrPoint2d::Equal(const ON_3dPoint& a, const ON_3dPoint& b, double tolerance)
{
    return Distance(a, b) <= tolerance;
}

double LmrPoint2d::Distance(const ON_3dPoint& a, const ON_3dPoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    // Example: (0,0) and (3,4) give sqrt(9 + 16) = 5.
    return std::sqrt(dx * dx + dy * dy);
}
