#pragma once

#include "TessarcClass.h"

// Control points, polylines, creation, smoothing, flattening and sampling of NURBS curves.
class TESSARC_API LmrNurbsCurve
{
    TESSARC_CLASS_MEMBERS(LmrNurbsCurve)
};
