#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Measures of a bounding box; the box around an array of meshes.
class TESSARC_API LmrBoundingBox
{
    TESSARC_CLASS_MEMBERS(LmrBoundingBox)

    // Maximum minus minimum in x, in y and in z.
    static double Length(const ON_BoundingBox& box);
    static double Breadth(const ON_BoundingBox& box);
    static double Height(const ON_BoundingBox& box);

    // The larger of Length and Breadth, despite the name.
    static double MinOfLengthBreadth(const ON_BoundingBox& box);

    // The union of the meshes' boxes; the empty (not valid) box for an empty array.
    static ON_BoundingBox GetBoundingBox(const ON_ClassArray<ON_Mesh>& meshes);
};
