#pragma once

#include "opennurbs.h"

// Angles are computed in radians and returned in degrees when the caller's flag is nonzero.
inline double InAngleUnits(double radians, int degrees)
{
    return degrees ? radians * 180.0 / ON_PI : radians;
}
