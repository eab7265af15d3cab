#pragma once

#include "TessarcClass.h"

// NURBS forms of the edge curves of a boundary representation.
class TESSARC_API LmrBrep
{
    TESSARC_CLASS_MEMBERS(LmrBrep)
};
