#pragma once

#include "TessarcClass.h"

// A closed polyline as a polygon in the XY plane: classification, convexity, area,
// orientation.
class TESSARC_API LmrPolygon2d
{
    TESSARC_CLASS_MEMBERS(LmrPolygon2d)
};
