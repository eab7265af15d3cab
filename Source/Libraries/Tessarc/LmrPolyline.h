#pragma once

#include "TessarcClass.h"

// Polylines in space.
class TESSARC_API LmrPolyline
{
    TESSARC_CLASS_MEMBERS(LmrPolyline)
};
