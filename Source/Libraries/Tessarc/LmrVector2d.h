#pragma once

#include "TessarcClass.h"

// Plane vectors: equality, angle, angle with the x axis.
class TESSARC_API LmrVector2d
{
    TESSARC_CLASS_MEMBERS(LmrVector2d)
};
