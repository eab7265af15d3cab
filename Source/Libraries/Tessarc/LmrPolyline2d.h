#pragma once

#include "TessarcClass.h"

// Polylines in the XY plane: offset, first crossing, flattening.
class TESSARC_API LmrPolyline2d
{
    TESSARC_CLASS_MEMBERS(LmrPolyline2d)
};
