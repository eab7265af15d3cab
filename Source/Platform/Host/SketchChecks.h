#pragma once

// The host's checks of the 3-D sketch entities it is sent, as a modeller makes them before it
// builds one. Each returns why the entity is refused, or an empty text when it can be built; none
// reads past the counts that the entity itself gives.

#include "Com.h"

#include <string>

// start x, y, z, end x, y, z: finite, the ends apart.
std::string CheckSketchLine(const double (&values)[6]);

// centre x, y, z, radius: finite, the radius positive.
std::string CheckSketchCircle(const double (&values)[4]);

// centre, start, end (x, y, z each): finite, start and end on one circle of positive radius
// around the centre; direction +1 or -1.
std::string CheckSketchArc(const double (&values)[9], LONG direction);

// At least two points, finite, no point repeating the one before it.
std::string CheckSketchSplineThroughPoints(LONG pointCount, const double* points);

// properties: dimension 3, order, control-point count, periodic flag; knots: order + count
// values, finite and not decreasing around a domain of positive length; control points finite.
std::string CheckSketchSplineByParams(const LONG* properties, const double* knots,
                                      const double* controlPoints);
