/*
 * Computes per-coordinate equality and angles between vectors. The degrees and reference overloads
 * of Angle share ClampedAngle, which divides the dot product by the lengths. The reference
 * overload also uses ClampedAngle to test a x b against the reference, which picks the plain angle
 * or its complement to a full turn.
 */
#include "LmrVector.h"

#include "AngleUnits.h"

#include <algorithm>
#include <cmath>

namespace
{

// The angle from the cosine quotient, which rounding can push just outside [-1, 1].
double ClampedAngle(const ON_3dVector& a, const ON_3dVector& b)
{
    const double cosine = (a * b) / (a.Length() * b.Length());
    // A zero vector makes the quotient NaN, which fails both tests and reaches acos.
    if (cosine < -1.0)
    {
        return ON_PI;
    }
    if (cosine > 1.0)
    {
        return 0.0;
    }
    return std::acos(cosine);
}

} // namespace

void LmrVector::Unset(ON_3dVector& vector)
{
    vector.x = vector.y = vector.z = ON_UNSET_VALUE;
}

int LmrVector::Equal(const ON_3dVector& a, const ON_3dVector& b, double tolerance)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
           std::fabs(a.z - b.z) <= tolerance;
}

double LmrVector::Angle(const ON_3dVector& a, const ON_3dVector& b)
{
    ON_3dVector unitA = a;
    ON_3dVector unitB = b;
    unitA.Unitize();
    unitB.Unitize();
    return std::acos(std::clamp(unitA * unitB, -1.0, 1.0));
}

double LmrVector::Angle(const ON_3dVector& a, const ON_3dVector& b, int degrees)
{
    return InAngleUnits(ClampedAngle(a, b), degrees);
}

double LmrVector::Angle(const ON_3dVector& a, const ON_3dVector& b, const ON_3dVector& reference,
                        int degrees)
{
    const ON_3dVector normal = ON_CrossProduct(a, b);
    // Only exactly parallel vectors stop here; nearly parallel ones give a tiny normal and go on.
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z == 0.0)
    {
        return InAngleUnits(ON_PI, degrees);
    }
    const double turn = ClampedAngle(normal, reference);
    const double angle = ClampedAngle(a, b);
    // For a = (1,0,0), b = (0,-1,0) and reference (0,0,1): a x b = (0,0,-1), turn is pi, angle is
    // pi/2, so the result is 3 pi/2.
    return InAngleUnits(turn > 0.5 * ON_PI ? 2.0 * ON_PI - angle : angle, degrees);
}
