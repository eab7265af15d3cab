/*
 * The box measures are plain differences between the max and min corners in one coordinate, and
 * GetBoundingBox merges the meshes' own boxes in array order.
 */
#include "LmrBoundingBox.h"

double LmrBoundingBox::Length(const ON_BoundingBox& box)
{
    return box.m_max.x - box.m_min.x;
}

double LmrBoundingBox::Breadth(const ON_BoundingBox& box)
{
    return box.m_max.y - box.m_min.y;
}

double LmrBoundingBox::Height(const ON_BoundingBox& box)
{
    return box.m_max.z - box.m_min.z;
}

double LmrBoundingBox::MinOfLengthBreadth(const ON_BoundingBox& box)
{
    const double length = Length(box);
    const double breadth = Breadth(box);
    return breadth > length ? breadth : length;
}

ON_BoundingBox LmrBoundingBox::GetBoundingBox(const ON_ClassArray<ON_Mesh>& meshes)
{
    ON_BoundingBox box;
    for (int i = 0; i < meshes.Count(); ++i)
    {
        // The first mesh's box is copied, not merged into the default-constructed box, so the
        // result is built from the meshes' boxes alone.
        if (i == 0)
        {
            box = meshes[i].BoundingBox();
        }
        else
        {
            box.Union(meshes[i].BoundingBox());
        }
    }
    return box;
}
