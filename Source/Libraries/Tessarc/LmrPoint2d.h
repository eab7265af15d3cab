#pragma once

#include "TessarcClass.h"

// Points compared and measured on x and y.
class TESSARC_API LmrPoint2d
{
    TESSARC_CLASS_MEMBERS(LmrPoint2d)
};
