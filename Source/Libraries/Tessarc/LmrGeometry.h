#pragma once

#include "TessarcClass.h"

// Scaling of any geometry about a base point.
class TESSARC_API LmrGeometry
{
    TESSARC_CLASS_MEMBERS(LmrGeometry)
};
