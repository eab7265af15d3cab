#pragma once

#include "TessarcClass.h"

// Bilinear patches, a surface from a control-point grid, iso-curves, meshing.
class TESSARC_API LmrNurbsSurface
{
    TESSARC_CLASS_MEMBERS(LmrNurbsSurface)
};
