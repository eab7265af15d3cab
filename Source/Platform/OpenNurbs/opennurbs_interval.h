#pragma once

// ON_Interval: a pair of parameters t0, t1 in either order. Evaluation inline: curves map
// parameters through it at every point.

#include "opennurbs_defines.h"

class ON_CLASS ON_Interval
{
public:
    double m_t[2];

    ON_Interval() : m_t{ON_UNSET_VALUE, ON_UNSET_VALUE} {} // not set
    ON_Interval(double t0, double t1) : m_t{t0, t1} {}

    void Set(double t0, double t1)
    {
        m_t[0] = t0;
        m_t[1] = t1;
    }
    void Destroy() { m_t[0] = m_t[1] = ON_UNSET_VALUE; } // back to not set

    // i <= 0 gives t0, anything else t1.
    double& operator[](int i) { return m_t[i <= 0 ? 0 : 1]; }
    double operator[](int i) const { return m_t[i <= 0 ? 0 : 1]; }

    bool operator==(const ON_Interval& i) const { return m_t[0] == i.m_t[0] && m_t[1] == i.m_t[1]; }
    bool operator!=(const ON_Interval& i) const { return !(*this == i); }

    double Min() const { return m_t[IsDecreasing() ? 1 : 0]; } // smaller end
    double Max() const { return m_t[IsDecreasing() ? 0 : 1]; } // larger end
    double Mid() const { return 0.5 * (m_t[0] + m_t[1]); }
    // Signed: t1 - t0, or 0 when an end is not valid.
    double Length() const;

    // (1-x)*t0 + x*t1, exact at x = 0 and 1; ON_UNSET_VALUE for an invalid x.
    double ParameterAt(double x) const
    {
        return ON_IsValid(x) ? (1.0 - x) * m_t[0] + x * m_t[1] : ON_UNSET_VALUE;
    }
    // (t - t0)/(t1 - t0), exactly 1 at t1; t0 itself when t0 == t1; ON_UNSET_VALUE for an
    // invalid t.
    double NormalizedParameterAt(double t) const
    {
        if (!ON_IsValid(t))
            return ON_UNSET_VALUE;
        if (m_t[0] == m_t[1])
            return m_t[0];
        return t == m_t[1] ? 1.0 : (t - m_t[0]) / (m_t[1] - m_t[0]);
    }

    bool IsValid() const { return ON_IsValid(m_t[0]) && ON_IsValid(m_t[1]); }
    bool IsIncreasing() const { return m_t[0] < m_t[1] && IsValid(); }
    bool IsDecreasing() const { return m_t[0] > m_t[1] && IsValid(); }

    // lo <= t <= hi, or lo < t < hi for the open test, the ends taken in either order. False
    // when t or an end is not valid.
    bool Includes(double t, bool bTestOpenInterval = false) const;
    // Both ends of other lie in this interval; a proper subset must also differ from it.
    bool Includes(const ON_Interval& other, bool bProperSubSet = false) const;

    // This interval becomes its intersection with other (increasing); when that is empty it
    // becomes not set and the result is false.
    bool Intersection(const ON_Interval& other);
    bool Intersection(const ON_Interval& a, const ON_Interval& b);

    void Reverse() { Set(-m_t[1], -m_t[0]); } // (t0,t1) -> (-t1,-t0)
    void Swap() { Set(m_t[1], m_t[0]); }      // (t0,t1) -> (t1,t0)
};
