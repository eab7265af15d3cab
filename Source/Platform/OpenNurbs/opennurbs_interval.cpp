/*
 * Length, containment and intersection for intervals whose ends may come in either order.
 */
#include "opennurbs_interval.h"

#include <algorithm>

double ON_Interval::Length() const
{
    return IsValid() ? m_t[1] - m_t[0] : 0.0;
}

bool ON_Interval::Includes(double t, bool bTestOpenInterval) const
{
    if (!ON_IsValid(t) || !IsValid())
        return false;
    // Sorting the ends lets decreasing intervals such as (5,2) include 3.
    const double lo = std::min(m_t[0], m_t[1]);
    const double hi = std::max(m_t[0], m_t[1]);
    return bTestOpenInterval ? (lo < t && t < hi) : (lo <= t && t <= hi);
}

bool ON_Interval::Includes(const ON_Interval& other, bool bProperSubSet) const
{
    if (!Includes(other.m_t[0]) || !Includes(other.m_t[1]))
        return false;
    // For example, [0,1] includes [1,0] but not as a proper subset, since Min and Max match.
    return !bProperSubSet || other.Min() != Min() || other.Max() != Max();
}

bool ON_Interval::Intersection(const ON_Interval& other)
{
    // The copy is needed because the two-argument form overwrites this interval while reading a.
    const ON_Interval a(*this);
    return Intersection(a, other);
}

bool ON_Interval::Intersection(const ON_Interval& a, const ON_Interval& b)
{
    if (a.IsValid() && b.IsValid())
    {
        const double lo = std::max(a.Min(), b.Min());
        const double hi = std::min(a.Max(), b.Max());
        if (lo <= hi)
        {
            Set(lo, hi);
            return true;
        }
    }
    Destroy();
    return false;
}
