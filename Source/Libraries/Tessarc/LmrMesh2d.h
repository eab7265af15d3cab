#pragma once

#include "TessarcClass.h"

// Planar meshes: split by polygons, flatten, triangulate a polygon, locate a point.
class TESSARC_API LmrMesh2d
{
    TESSARC_CLASS_MEMBERS(LmrMesh2d)
};
