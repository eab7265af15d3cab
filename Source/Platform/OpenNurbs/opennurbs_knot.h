#pragma once

// Knot vectors as openNURBS stores them: order + cv_count - 2 knots, without the two superfluous
// end knots of the textbook vector. The domain is [knot[order-2], knot[cv_count-1]] and the
// domain knots are k'[j] = knot[order-2+j], j = 0 .. cv_count-order+1.

#include "opennurbs_interval.h"

#include <algorithm>

// order + cv_count - 2.
ON_DECL int ON_KnotCount(int order, int cv_count);

// Non-decreasing, non-empty domain, no knot repeated more than order-1 times.
ON_DECL bool ON_IsValidKnotVector(int order, int cv_count, const double* knot);

// Length of the run of exactly equal knots containing knot_index; 0 for an index out of range.
ON_DECL int ON_KnotMultiplicity(int order, int cv_count, const double* knot, int knot_index);

// Knots order-2 .. cv_count-1 become 0, delta, 2 delta, ... (by repeated addition), the end knots
// repeat the domain ends. Needs order >= 2, cv_count >= order, delta > 0; knot untouched otherwise.
ON_DECL bool ON_MakeClampedUniformKnotVector(int order, int cv_count, double* knot,
                                             double delta = 1.0);

// end 0: start clamped, 1: end clamped, 2: both (exact comparisons).
ON_DECL bool ON_IsKnotVectorClamped(int order, int cv_count, const double* knot, int end = 2);

// The knot spacing wraps around: the spacing of the first 2*(order-2) knots repeats at the end.
ON_DECL bool ON_IsKnotVectorPeriodic(int order, int cv_count, const double* knot);

// Number of non-empty spans in the domain.
ON_DECL int ON_KnotVectorSpanCount(int order, int cv_count, const double* knot);

// The span count + 1 increasing break parameters of the domain.
ON_DECL bool ON_GetKnotVectorSpanVector(int order, int cv_count, const double* knot, double* s);

// [knot[order-2], knot[cv_count-1]]; an unset interval without knots.
ON_DECL ON_Interval ON_KnotVectorDomain(int order, int cv_count, const double* knot);

// Index j of the span that evaluates t: the largest j <= cv_count-order with k'[j] <= t (0 below
// the domain). With side < 0 and t on an interior knot, the preceding non-empty span. A hint
// strictly between the first and the last span starts the search there, which then costs the
// logarithm of the distance to the span rather than of the span count.
// Inline: every evaluation looks its span up.
inline int ON_NurbsSpanIndex(int order, int cv_count, const double* knot, double t, int side = 0,
                             int hint = 0)
{
    const double* k = knot + (order - 2);
    const int last = cv_count - order;
    int j;
    if (!(t >= k[0]))
        j = 0;
    else if (t >= k[last])
        j = last;
    else
    {
        int lo = 0;
        int hi = last; // k[lo] <= t < k[hi]
        if (hint > 0 && hint < last)
        {
            // Steps doubling away from the hint bracket t within twice its distance from the
            // hint: a parameter in or near the hinted span costs a few comparisons.
            int step = 1;
            if (k[hint] <= t)
            {
                for (lo = hint; lo + step < hi && k[lo + step] <= t; step *= 2)
                    lo += step;
                hi = std::min(hi, lo + step);
            }
            else
            {
                for (hi = hint; hi - step > lo && t < k[hi - step]; step *= 2)
                    hi -= step;
                lo = std::max(lo, hi - step);
            }
        }
        while (hi - lo > 1)
        {
            // Selects rather than branches: the comparison is unpredictable.
            const int mid = (lo + hi) / 2;
            const bool below = k[mid] <= t;
            lo = below ? mid : lo;
            hi = below ? hi : mid;
        }
        j = lo;
    }
    if (side < 0 && j > 0 && t == k[j])
    {
        --j;
        while (j > 0 && k[j] == k[j + 1])
            --j;
    }
    return j;
}
