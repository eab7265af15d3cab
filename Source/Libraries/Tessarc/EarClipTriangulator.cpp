#include "EarClipTriangulator.h"

#include <vector>

namespace
{
// A corner turning left by less than this is not an ear: 1e-10 as a float, compared in double.
constexpr double EarThreshold = static_cast<double>(1e-10f);
} // namespace

double EarClipSignedArea(const ON_3dPointArray& points)
{
    const int n = points.Count();
    double sum = 0.0;
    for (int p = n - 1, q = 0; q < n; p = q++)
        sum += points[p].x * points[q].y - points[q].x * points[p].y;
    return sum * 0.5;
}

bool EarClipInsideTriangle(double ax, double ay, double bx, double by, double cx, double cy,
                           double px, double py)
{
    return (cx - bx) * (py - by) - (cy - by) * (px - bx) >= 0.0 &&
           (ax - cx) * (py - cy) - (ay - cy) * (px - cx) >= 0.0 &&
           (bx - ax) * (py - ay) - (by - ay) * (px - ax) >= 0.0;
}

bool EarClipIsEar(const ON_3dPointArray& points, int u, int v, int w, int n, const int* list)
{
    const ON_3dPoint& a = points[list[u]];
    const ON_3dPoint& b = points[list[v]];
    const ON_3dPoint& c = points[list[w]];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < EarThreshold)
        return false;
    for (int k = 0; k < n; ++k)
    {
        if (k == u || k == v || k == w)
            continue;
        const ON_3dPoint& p = points[list[k]];
        if (EarClipInsideTriangle(a.x, a.y, b.x, b.y, c.x, c.y, p.x, p.y))
            return false;
    }
    return true;
}

bool EarClipTriangulate(const ON_3dPointArray& points, ON_3dPointArray& triangles)
{
    const int n = points.Count();
    if (n < 3)
        return false;
    // The working list runs counter-clockwise: a clockwise or flat polygon is walked backwards.
    std::vector<int> list(static_cast<std::size_t>(n));
    const bool counterClockwise = EarClipSignedArea(points) > 0.0;
    for (int i = 0; i < n; ++i)
        list[static_cast<std::size_t>(i)] = counterClockwise ? i : n - 1 - i;

    int remaining = n;
    int v = n - 1;
    int budget = 2 * n;
    while (remaining > 2)
    {
        if (budget <= 0)
            return false;
        budget--;
        // The candidate moves on by one position after every try, clipped or not; the first try
        // is the ear with its tip at position 0.
        const int u = v < remaining ? v : 0;
        v = u + 1 < remaining ? u + 1 : 0;
        const int w = v + 1 < remaining ? v + 1 : 0;
        if (EarClipIsEar(points, u, v, w, remaining, list.data()))
        {
            triangles.Append(points[list[static_cast<std::size_t>(u)]]);
            triangles.Append(points[list[static_cast<std::size_t>(v)]]);
            triangles.Append(points[list[static_cast<std::size_t>(w)]]);
            list.erase(list.begin() + v);
            remaining--;
            budget = 2 * remaining;
        }
    }
    return true;
}
