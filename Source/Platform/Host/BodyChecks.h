#pragma once

// The checks a modeller makes of faces before it accepts them. Each returns why the data is
// refused, or an empty text when it is acceptable.

#include "HostRecords.h"

// The corners lie in one plane within 1e-12 plus a millionth of their box's diagonal: never
// tighter than the planarity test that decides which mesh quads stay whole.
std::string CheckPlanarCorners(const FacetCorners& corners);

// A facet normal is unit length or zero (the normal of collinear corners).
std::string CheckFacetNormal(const RecordedPoint& normal);

// The loop's curves, each taken in either direction, chain head to tail into one closed cycle,
// ends meeting within a millionth of the loop's size.
std::string CheckClosedLoop(const RecordedTrimLoop& loop);
