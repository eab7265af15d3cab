#pragma once

#include "TessarcClass.h"

// Message boxes and small numeric utilities.
class TESSARC_API LmrGeoUtils
{
    TESSARC_CLASS_MEMBERS(LmrGeoUtils)
};
