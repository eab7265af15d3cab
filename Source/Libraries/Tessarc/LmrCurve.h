#pragma once

#include "TessarcClass.h"

// Resampling of lines, polylines and curves into points; recognition of lines, arcs,
// circles and polylines among curves.
class TESSARC_API LmrCurve
{
    TESSARC_CLASS_MEMBERS(LmrCurve)
};
