#pragma once

#include "TessarcClass.h"

// Vectors in space: unset, equality, angles.
class TESSARC_API LmrVector
{
    TESSARC_CLASS_MEMBERS(LmrVector)
};
