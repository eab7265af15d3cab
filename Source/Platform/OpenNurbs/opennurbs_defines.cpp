/*
 * Orders two control points fuzzily, coordinate by coordinate, after dividing rational points by
 * their weights; the first coordinate that differs by more than a relative tolerance decides the
 * sign.
 */
#include "opennurbs_defines.h"

int ON_ComparePoint(int dim, bool is_rat, const double* a, const double* b)
{
    double wa = 1.0;
    double wb = 1.0;
    if (is_rat)
    {
        if (a[dim] != 0.0)
            wa = 1.0 / a[dim];
        if (b[dim] != 0.0)
            wb = 1.0 / b[dim];
    }
    for (int i = 0; i < dim; i++)
    {
        const double ai = wa * a[i];
        const double bi = wb * b[i];
        // With coordinates 1000 and 1000.00001, the tolerance is about 3e-5, so the two count as
        // equal.
        double tol = (std::fabs(ai) + std::fabs(bi)) * ON_SQRT_EPSILON;
        if (tol < ON_ZERO_TOLERANCE)
            tol = ON_ZERO_TOLERANCE;
        if (ai < bi - tol)
            return -1;
        if (bi < ai - tol)
            return 1;
    }
    if (is_rat && (a[dim] < b[dim] - ON_SQRT_EPSILON || b[dim] < a[dim] - ON_SQRT_EPSILON))
        return -1;
    return 0;
}
