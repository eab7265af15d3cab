/*
 * Helpers for knot vectors stored without the two superfluous end knots, each taking order,
 * cv_count and a raw knot pointer instead of an object. Every query reads the domain as
 * knot[order-2] to knot[cv_count-1] and finds the spans by comparing neighbouring knots there.
 * ON_MakeClampedUniformKnotVector writes a vector, and the validity, multiplicity, clamping,
 * periodicity, span and domain queries read one.
 */
#include "opennurbs_knot.h"

#include <algorithm>
#include <cmath>

int ON_KnotCount(int order, int cv_count)
{
    // Example: order 4 (cubic) with 6 control points stores 8 knots.
    return order + cv_count - 2;
}

bool ON_IsValidKnotVector(int order, int cv_count, const double* knot)
{
    // Order 2 (degree 1) is the least; fewer control points than the order leave no domain.
    if (order < 2 || cv_count < order || !knot)
        return false;
    // The first and last domain spans must have positive length; the negated comparisons also
    // reject a NaN knot there.
    if (!(knot[order - 2] < knot[order - 1]) || !(knot[cv_count - 2] < knot[cv_count - 1]))
        return false;
    const int knot_count = ON_KnotCount(order, cv_count);
    for (int i = 1; i < knot_count; ++i)
    {
        if (!(knot[i - 1] <= knot[i]))
            return false;
    }
    // Each window of order consecutive knots must rise, so no value appears order times: with
    // order 4, knots 0,0,0,0 fail at i = 0.
    for (int i = 0; i <= cv_count - 2; ++i)
    {
        if (!(knot[i] < knot[i + order - 1]))
            return false;
    }
    return true;
}

int ON_KnotMultiplicity(int order, int cv_count, const double* knot, int knot_index)
{
    const int knot_count = ON_KnotCount(order, cv_count);
    if (!knot || knot_index < 0 || knot_index >= knot_count)
        return 0;
    // Only exactly equal neighbours count. Example: knots 0,0,0,1,2 with knot_index 1 give first 0
    // and last 2, so a multiplicity of 3.
    int first = knot_index;
    while (first > 0 && knot[first - 1] == knot[knot_index])
        --first;
    int last = knot_index;
    while (last + 1 < knot_count && knot[last + 1] == knot[knot_index])
        ++last;
    return last - first + 1;
}

bool ON_MakeClampedUniformKnotVector(int order, int cv_count, double* knot, double delta)
{
    if (order < 2 || cv_count < order || !knot || !(delta > 0.0))
        return false;
    // Example: order 4, cv_count 6, delta 1 fill knots 2..5 with 0,1,2,3, then copy 0 into knots
    // 0,1 and 3 into knots 6,7, giving 0,0,0,1,2,3,3,3.
    double k = 0.0;
    for (int i = order - 2; i < cv_count; ++i, k += delta)
        knot[i] = k;
    for (int i = 0; i < order - 2; ++i)
        knot[i] = knot[order - 2];
    const int knot_count = ON_KnotCount(order, cv_count);
    for (int i = cv_count; i < knot_count; ++i)
        knot[i] = knot[cv_count - 1];
    return true;
}

bool ON_IsKnotVectorClamped(int order, int cv_count, const double* knot, int end)
{
    if (order < 2 || cv_count < order || !knot || end < 0 || end > 2)
        return false;
    // Only the two ends of each run of order-1 end knots are compared, which settles the whole run
    // only for a non-decreasing vector.
    const bool start_clamped = knot[0] == knot[order - 2];
    const bool end_clamped = knot[cv_count - 1] == knot[ON_KnotCount(order, cv_count) - 1];
    if (end == 0)
        return start_clamped;
    if (end == 1)
        return end_clamped;
    return start_clamped && end_clamped;
}

bool ON_IsKnotVectorPeriodic(int order, int cv_count, const double* knot)
{
    if (order < 3 || !knot)
        return false;
    // Order 3 needs 5 control points, order 4 needs 6, order 5 needs 8.
    if (cv_count < (order <= 4 ? order + 2 : 2 * order - 2))
        return false;
    // The tolerance scales with the larger of the first two spacings' total width and the domain
    // length.
    const double tol = ON_SQRT_EPSILON * std::fmax(std::fabs(knot[order - 1] - knot[order - 3]),
                                                   std::fabs(knot[cv_count - 1] - knot[order - 2]));
    // m is the domain's span count; spacing i is compared with spacing m + i. Example: order 4,
    // cv_count 7 give m = 4 and compare spacings 0..3 with 4..7.
    const int m = cv_count - order + 1;
    for (int i = 0; i < 2 * (order - 2); ++i)
    {
        const double first = knot[i + 1] - knot[i];
        const double wrapped = knot[m + i + 1] - knot[m + i];
        if (!(std::fabs(first - wrapped) <= tol))
            return false;
    }
    return true;
}

int ON_KnotVectorSpanCount(int order, int cv_count, const double* knot)
{
    if (order < 2 || cv_count < order || !knot)
        return 0;
    int count = 0;
    // Only spans inside the domain count, and repeated knots add none. Example: order 3 with knots
    // 0,0,1,1,2,2 counts 2.
    for (int i = order - 1; i <= cv_count - 1; ++i)
    {
        if (knot[i] > knot[i - 1])
            ++count;
    }
    return count;
}

bool ON_GetKnotVectorSpanVector(int order, int cv_count, const double* knot, double* s)
{
    if (order < 2 || cv_count < order || !knot || !s)
        return false;
    // s needs room for span count + 1 values; the result is true only when at least one non-empty
    // span was found.
    int n = 0;
    s[n++] = knot[order - 2];
    for (int i = order - 1; i <= cv_count - 1; ++i)
    {
        if (knot[i] > knot[i - 1])
            s[n++] = knot[i];
    }
    return n > 1;
}

ON_Interval ON_KnotVectorDomain(int order, int cv_count, const double* knot)
{
    // Bad arguments give a default-constructed interval.
    if (order < 2 || cv_count < order || !knot)
        return ON_Interval();
    return ON_Interval(knot[order - 2], knot[cv_count - 1]);
}

