/*
 * Keeps an axis-aligned box as a min and a max corner. A box whose min exceeds its max on any axis
 * counts as empty, and an empty box is replaced rather than grown. The point, array and union
 * members each call IsValid first to choose between resetting and growing. The array form hands
 * its coordinate memory to ON_GetPointListBoundingBox, which scans each axis for its min and max
 * at any dimension and also handles weighted points.
 */
#include "opennurbs_bounding_box.h"

const ON_BoundingBox ON_BoundingBox::EmptyBoundingBox;

bool ON_BoundingBox::IsValid() const
{
    return m_min.x <= m_max.x && m_min.y <= m_max.y && m_min.z <= m_max.z && m_min.IsValid() &&
           m_max.IsValid();
}

bool ON_BoundingBox::Set(const ON_3dPoint& P, int bGrowBox)
{
    // An empty box has no extent to grow, so growing it becomes a point box at P. For example, the
    // default box (min x 1, max x -1) becomes min = max = P.
    if (!bGrowBox || !IsValid())
    {
        m_min = P;
        m_max = P;
        return true;
    }
    for (int i = 0; i < 3; i++)
    {
        // The else-if is enough because in a valid box m_min[i] <= m_max[i], so a P[i] below the
        // minimum cannot also exceed the maximum.
        if (P[i] < m_min[i])
            m_min[i] = P[i];
        else if (P[i] > m_max[i])
            m_max[i] = P[i];
    }
    return true;
}

bool ON_BoundingBox::Set(const ON_SimpleArray<ON_3dPoint>& points, int bGrowBox)
{
    // Growing an invalid box would treat its inverted corners as real bounds, so growing is turned
    // off and the points start a fresh box.
    if (bGrowBox && !IsValid())
        bGrowBox = false;
    if (points.Count() == 0)
    {
        if (bGrowBox)
            return true;
        Destroy();
        return false;
    }
    // The points are read as packed x,y,z triples 3 doubles apart, and m_min and m_max are written
    // as three consecutive doubles each.
    return ON_GetPointListBoundingBox(3, false, points.Count(), 3, &points[0].x, &m_min.x, &m_max.x,
                                      bGrowBox != 0);
}

bool ON_BoundingBox::Union(const ON_BoundingBox& a)
{
    if (!a.IsValid())
    {
        if (!IsValid())
            Destroy();
        return IsValid();
    }
    if (!IsValid())
    {
        *this = a;
        return true;
    }
    for (int i = 0; i < 3; i++)
    {
        if (a.m_min[i] < m_min[i])
            m_min[i] = a.m_min[i];
        if (a.m_max[i] > m_max[i])
            m_max[i] = a.m_max[i];
    }
    return IsValid();
}

bool ON_BoundingBox::Union(const ON_BoundingBox& a, const ON_BoundingBox& b)
{
    // The inputs are copied first because a or b may be *this, and Destroy would otherwise wipe an
    // input before it is read.
    const ON_BoundingBox first(a);
    const ON_BoundingBox second(b);
    Destroy();
    Union(first);
    return Union(second);
}

bool ON_GetPointListBoundingBox(int dim, bool is_rat, int count, int stride, const double* points,
                                double* boxmin, double* boxmax, bool bGrowBox)
{
    if (dim < 1 || count < 0 ||
        (count > 0 && (points == nullptr || stride < dim + (is_rat ? 1 : 0))))
        return false;
    // Growing stays on only if every axis already has boxmin <= boxmax. One inverted axis turns it
    // off, so the first point resets the box.
    for (int j = 0; bGrowBox && j < dim; j++)
        bGrowBox = boxmin[j] <= boxmax[j];

    bool rc = true;
    for (int i = 0; i < count; i++, points += stride)
    {
        double w = 1.0;
        if (is_rat)
        {
            if (points[dim] == 0.0)
            {
                rc = false;
                continue;
            }
            // Weighted coordinates are divided by the weight to get Euclidean ones. For example,
            // (2,4,6) with weight 2 is boxed as (1,2,3).
            w = 1.0 / points[dim];
        }
        for (int j = 0; j < dim; j++)
        {
            const double c = is_rat ? w * points[j] : points[j];
            if (!bGrowBox)
                boxmin[j] = boxmax[j] = c;
            else if (c < boxmin[j])
                boxmin[j] = c;
            else if (c > boxmax[j])
                boxmax[j] = c;
        }
        // Once a point is boxed the output holds real bounds, so later points grow it. This flag
        // also makes the result true once any point lands.
        bGrowBox = true;
    }
    return rc && bGrowBox;
}
