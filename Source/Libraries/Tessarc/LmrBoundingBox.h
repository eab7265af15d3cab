#pragma once

#include "TessarcClass.h"

// Measures of a bounding box; the box around an array of meshes.
class TESSARC_API LmrBoundingBox
{
    TESSARC_CLASS_MEMBERS(LmrBoundingBox)
};
