#pragma once

#include "opennurbs.h"

#include <cmath>

// The order in which duplicate removal leaves points: by x, then y, then z, with exact
// comparisons under which -0 equals +0. Not-a-number sorts after every number and equals itself,
// so that the order stays a strict weak ordering whatever the input.

inline int ComparePointCoordinates(double a, double b)
{
    if (a < b)
    {
        return -1;
    }
    if (b < a)
    {
        return 1;
    }
    if (a == b)
    {
        return 0;
    }
    return int{std::isnan(a)} - int{std::isnan(b)};
}

// 0 for points that count as duplicates.
inline int ComparePoints(const ON_3dPoint& a, const ON_3dPoint& b)
{
    if (const int x = ComparePointCoordinates(a.x, b.x))
    {
        return x;
    }
    if (const int y = ComparePointCoordinates(a.y, b.y))
    {
        return y;
    }
    return ComparePointCoordinates(a.z, b.z);
}

// Sorts the points ascending by ComparePoints. Duplicates that differ in the signs of zeros are
// ordered by their sign patterns, negative zeros first, so that the order of the result does not
// depend on the order of the input.
void SortPoints(ON_3dPoint* points, int count);
