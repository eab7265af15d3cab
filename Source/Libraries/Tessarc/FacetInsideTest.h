#pragma once

#include "opennurbs.h"

// The inside test that LmrFacet (in space) and LmrFacet2d (on copies with z = 0) share: 1 when
// p lies within 1e-4 of a corner, or when the angles between the corners as seen from p add up
// to 360 degrees within 1e-4 degrees; else 0. Points on an edge pass (their angle there is 180
// degrees); points off the plane of the corners see less than 360 degrees and fail. Corners or
// a point that are not valid (unset, NaN, infinite) give 0.
int IsInsideByAngleSum(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                       const ON_3dPoint& p);
