#pragma once

#include "TessarcClass.h"

// Line segments in the XY plane.
class TESSARC_API LmrLine2d
{
    TESSARC_CLASS_MEMBERS(LmrLine2d)
};
