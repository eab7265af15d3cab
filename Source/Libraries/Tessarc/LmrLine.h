#pragma once

#include "TessarcClass.h"

// Line segments in space.
class TESSARC_API LmrLine
{
    TESSARC_CLASS_MEMBERS(LmrLine)
};
