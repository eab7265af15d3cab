#pragma once

#include "opennurbs.h"

#include <cmath>

// Checks that the reader and the writer share.
namespace PixChecks
{
inline bool IsFinite(const ON_3dPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

inline bool IsFinite(const ON_3fPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Whether origin + i·pitch is finite for every i in [0, count). Rounding keeps each value
// between the two ends, so the ends decide.
inline bool LatticeIsFinite(double origin, double pitch, int count)
{
    return std::isfinite(origin) && std::isfinite(origin + (count - 1) * pitch);
}
} // namespace PixChecks
