/*
 * Converts openNURBS curve data into the host's layout: knot vectors padded by repeating each end
 * knot, and points written as scaled x, y, z triples.
 */
#include "HostNurbsData.h"

#include "opennurbs_point.h"

#include <algorithm>

double* WriteHostKnots(const double* knots, int knotCount, double* out)
{
    if (knotCount < 1)
        return out;
    *out++ = knots[0];
    out = std::copy(knots, knots + knotCount, out);
    *out++ = knots[knotCount - 1];
    return out;
}

double* WriteScaledPoint(const ON_3dPoint& point, double scale, double* out)
{
    *out++ = point.x * scale;
    *out++ = point.y * scale;
    *out++ = point.z * scale;
    return out;
}
