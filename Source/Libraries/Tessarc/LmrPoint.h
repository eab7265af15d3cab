#pragma once

#include "TessarcClass.h"

// Points and point arrays; row-major point grids.
class TESSARC_API LmrPoint
{
    TESSARC_CLASS_MEMBERS(LmrPoint)
};
