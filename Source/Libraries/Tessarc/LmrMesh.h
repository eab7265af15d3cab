#pragma once

#include "TessarcClass.h"

// Queries and edits of polygon meshes.
class TESSARC_API LmrMesh
{
    TESSARC_CLASS_MEMBERS(LmrMesh)
};
