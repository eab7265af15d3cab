#include "FacetInsideTest.h"

#include "LmrVector.h"

#include <cmath>

int IsInsideByAngleSum(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                       const ON_3dPoint& p)
{
    // A NaN coordinate can measure as distance 0 (the length looks at the largest coordinate),
    // and NaN and infinite points are inside nothing: such points fail first.
    if (!a.IsValid() || !b.IsValid() || !c.IsValid() || !p.IsValid())
        return 0;
    const double cornerTolerance = 1e-4;
    if (p.DistanceTo(a) <= cornerTolerance || p.DistanceTo(b) <= cornerTolerance ||
        p.DistanceTo(c) <= cornerTolerance)
        return 1;

    const ON_3dVector u = a - p;
    const ON_3dVector v = b - p;
    const ON_3dVector w = c - p;
    // The clamped angle: rounding can push a cosine just past -1 or 1 on an edge or its extension.
    const int inDegrees = 1;
    const double sum = LmrVector::Angle(u, v, inDegrees) + LmrVector::Angle(v, w, inDegrees) +
                       LmrVector::Angle(w, u, inDegrees);
    // Asked as "within the tolerance of 360", which a NaN sum is not.
    const double angleTolerance = 1e-4;
    return std::fabs(sum - 360.0) <= angleTolerance ? 1 : 0;
}
