#include "LmrPoint.h"

#include "Panelyth.h"
#include "PointOrder.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{

double SquaredDistance(const ON_3dPoint& a, const ON_3dPoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

bool IsIdentical(const ON_3dPoint& a, const ON_3dPoint& b)
{
    const double first[3] = {a.x, a.y, a.z};
    const double second[3] = {b.x, b.y, b.z};
    return std::memcmp(first, second, sizeof first) == 0;
}

// Removes the points that match, keeping the order of the others; returns how many went.
template <class Matches> int RemovePoints(ON_3dPointArray& points, Matches matches)
{
    ON_3dPoint* begin = points.Array();
    const int count = points.Count();
    if (count == 0)
    {
        return 0;
    }
    const int kept = static_cast<int>(std::remove_if(begin, begin + count, matches) - begin);
    points.SetCount(kept);
    return count - kept;
}

} // namespace

void LmrPoint::Unset(ON_3dPoint& point)
{
    point.x = point.y = point.z = ON_UNSET_VALUE;
}

int LmrPoint::Equal(const ON_3dPoint& a, const ON_3dPoint& b, double tolerance)
{
    return std::sqrt(SquaredDistance(a, b)) <= tolerance;
}

ON_3dPoint LmrPoint::Average(ON_3dPointArray& points)
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    const int count = points.Count();
    for (int i = 0; i < count; ++i)
    {
        x += points[i].x;
        y += points[i].y;
        z += points[i].z;
    }
    return ON_3dPoint(x / count, y / count, z / count);
}

ON_3dPoint LmrPoint::Average(const ON_3dPoint& a, const ON_3dPoint& b)
{
    return ON_3dPoint((a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5);
}

void LmrPoint::AppendPoints(ON_3dPointArray& destination, const ON_3dPointArray& source)
{
    const int count = source.Count();
    if (count == 0)
    {
        return;
    }
    destination.Reserve(destination.Count() + count);
    // Read the source only after reserving: it may be the destination itself.
    destination.Append(count, source.Array());
}

int LmrPoint::RemoveDuplicates(ON_3dPointArray& points, int showProgress)
{
    LmrProgress progress(L"Removing duplicate points", L"", 0.0, 100.0, nullptr);
    const int count = points.Count();
    if (showProgress)
    {
        progress.SetMax(count);
        progress.StartProgress();
    }

    ON_3dPoint* sorted = points.Array();
    SortPoints(sorted, count);

    // Equal points are adjacent once sorted, so a point is a duplicate exactly when the next one
    // equals it; the kept points move down in place.
    int kept = 0;
    for (int i = 0; i < count; ++i)
    {
        if (showProgress)
        {
            progress.SetCurrent(i);
        }
        if (i + 1 == count || ComparePoints(sorted[i], sorted[i + 1]) != 0)
        {
            sorted[kept++] = sorted[i];
        }
    }

    if (showProgress)
    {
        progress.EndProgress();
    }
    points.SetCount(kept);
    points.SetCapacity(kept);
    return count - kept;
}

int LmrPoint::DeletePoint(ON_3dPointArray& points, const ON_3dPoint& point, double tolerance)
{
    // A copy: the point may be an element of the array being compacted.
    const ON_3dPoint target = point;
    if (tolerance == 0.0)
    {
        return RemovePoints(points, [&](const ON_3dPoint& p) { return IsIdentical(p, target); });
    }
    return RemovePoints(points, [&](const ON_3dPoint& p) { return Equal(p, target, tolerance); });
}

int LmrPoint::DeletePoints(ON_3dPointArray& points, const ON_3dPointArray& pointsToDelete,
                           double tolerance)
{
    int removed = 0;
    for (int i = 0; i < pointsToDelete.Count(); ++i)
    {
        removed += DeletePoint(points, pointsToDelete[i], tolerance);
    }
    return removed;
}

int LmrPoint::ClosestPointIndex(ON_3dPoint point, const ON_3dPointArray& points)
{
    // A point wins when its distance is strictly below the best one, which starts at the largest
    // finite double. The square root is monotonic, so only a smaller squared distance can win;
    // the root itself is taken only then, to keep ties among rounded distances exact.
    const ON_3dPoint* p = points.Array();
    const int count = points.Count();
    double bestDistance = DBL_MAX;
    double bestSquared = std::numeric_limits<double>::infinity();
    int best = -1;
    for (int i = 0; i < count; ++i)
    {
        const double squared = SquaredDistance(p[i], point);
        if (squared < bestSquared)
        {
            const double distance = std::sqrt(squared);
            if (distance < bestDistance)
            {
                bestDistance = distance;
                bestSquared = squared;
                best = i;
            }
        }
    }
    return best;
}
