#pragma once

#include "TessarcClass.h"

// The point-in-triangle test on x and y.
class TESSARC_API LmrFacet2d
{
    TESSARC_CLASS_MEMBERS(LmrFacet2d)
};
