/*
 * Geometry on a plain point chain where vertex i sits at parameter i: validity and closure tests,
 * removal of near-duplicate points, length, segment directions, evaluation and nearest-point
 * search. PointAt and ClosestPointTo share one mapping, segment floor(t) at local t - floor(t), so
 * a parameter from one can be fed to the other.
 */
#include "opennurbs_polyline.h"

#include "opennurbs_line.h"

#include <algorithm>
#include <cmath>

bool ON_Polyline::IsValid(double tolerance) const
{
    if (m_count < 2)
        return false;
    const auto apart = [tolerance](const ON_3dPoint& a, const ON_3dPoint& b)
    { return tolerance > 0.0 ? a.DistanceTo(b) > tolerance : a != b; };
    for (int i = 1; i < m_count; i++)
        if (!apart(m_a[i - 1], m_a[i]))
            return false;
    // With 2 or 3 points the ends must also differ, so A,B,A is rejected; from 4 points on the
    // ends may meet.
    return m_count >= 4 || apart(m_a[0], m_a[m_count - 1]);
}

bool ON_Polyline::IsClosed(double tolerance) const
{
    if (m_count < 4)
        return false;
    const auto equal = [tolerance](const ON_3dPoint& a, const ON_3dPoint& b)
    {
        return tolerance > 0.0 ? a.DistanceTo(b) <= tolerance
                               : ON_ComparePoint(3, false, &a.x, &b.x) == 0;
    };
    const ON_3dPoint& first = m_a[0];
    const ON_3dPoint& last = m_a[m_count - 1];
    if (!equal(first, last))
        return false;
    // A closed polyline must not collapse onto its end point.
    for (int i = 1; i < m_count - 1; i++)
        if (!equal(m_a[i], first) && !equal(m_a[i], last))
            return true;
    return false;
}

int ON_Polyline::Clean(double tolerance)
{
    const int count0 = m_count;
    // Walks backward over pairs, removing the earlier point of each close pair so the last point
    // survives; the loop stops at i = 1, so point 0 is never removed here.
    int i = m_count - 2;
    while (i > 0)
    {
        if (m_a[i + 1].DistanceTo(m_a[i]) <= tolerance)
        {
            Remove(i);
            // After a removal i stays, clamped so i + 1 still indexes a point: x = 0,1,2,2 with
            // tolerance 0 removes point 2, leaving 3 points, and i drops to 1.
            i = std::min(i, m_count - 2);
        }
        else
            i--;
    }
    // The start drops the second point instead of the first: x = 0,0,1 becomes 0,1 and Clean
    // returns 1.
    while (m_count > 2 && m_a[0].DistanceTo(m_a[1]) <= tolerance)
        Remove(1);
    return count0 - m_count;
}

double ON_Polyline::Length() const
{
    double length = 0.0;
    for (int i = 1; i < m_count; i++)
        length += m_a[i - 1].DistanceTo(m_a[i]);
    return length;
}

ON_3dVector ON_Polyline::SegmentDirection(int segment_index) const
{
    if (segment_index < 0 || segment_index >= SegmentCount())
        return ON_3dVector::ZeroVector;
    return m_a[segment_index + 1] - m_a[segment_index];
}

ON_3dVector ON_Polyline::SegmentTangent(int segment_index) const
{
    ON_3dVector tangent = SegmentDirection(segment_index);
    tangent.Unitize();
    return tangent;
}

ON_3dPoint ON_Polyline::PointAt(double t) const
{
    if (m_count == 0)
        return ON_UNSET_POINT;
    const int segment_count = SegmentCount();
    if (segment_count == 0 || std::isnan(t))
        return m_a[0];
    if (t >= segment_count)
        return m_a[segment_count];
    // Before the start the first segment goes on; past the end stays at the last point.
    const int i = t > 0.0 ? static_cast<int>(std::floor(t)) : 0;
    return ON_Line(m_a[i], m_a[i + 1]).PointAt(t - i);
}

bool ON_Polyline::ClosestPointTo(const ON_3dPoint& P, double* t) const
{
    return ClosestPointTo(P, t, 0, SegmentCount());
}

bool ON_Polyline::ClosestPointTo(const ON_3dPoint& P, double* t, int segment_index0,
                                 int segment_index1) const
{
    if (t == nullptr)
        return false;
    const int segment_count = SegmentCount();
    const int i0 = std::clamp(segment_index0, 0, segment_count);
    const int i1 = std::clamp(segment_index1, 0, segment_count);
    bool found = false;
    double best_distance = 0.0;
    double best_t = 0.0;
    for (int i = i0; i < i1; i++)
    {
        const ON_3dPoint& A = m_a[i];
        const ON_3dPoint& B = m_a[i + 1];
        ON_3dVector D = B - A;
        const double L = D.Length();
        double u = 0.0;
        // A segment shorter than ON_EPSILON keeps u = 0, its start point.
        if (L >= ON_EPSILON)
        {
            // Measured from the nearer end, for accuracy on long segments.
            D.Unitize();
            if (P.DistanceTo(A) <= P.DistanceTo(B))
                u = ((P - A) * D) / L;
            else
                u = 1.0 + ((P - B) * D) / L;
            // Clamped to the segment: P beyond B gives u > 1, so u = 1 and t = i + 1.
            if (u < 0.0)
                u = 0.0;
            else if (u > 1.0)
                u = 1.0;
        }
        const double distance = (A * (1.0 - u) + B * u).DistanceTo(P);
        // Strict < keeps the earlier segment on ties; an empty clamped range leaves *t untouched.
        if (!found || distance < best_distance)
        {
            found = true;
            best_distance = distance;
            best_t = u + i;
        }
    }
    if (found)
        *t = best_t;
    return found;
}

ON_3dPoint ON_Polyline::ClosestPointTo(const ON_3dPoint& P) const
{
    double t = 0.0;
    // On failure PointAt(0) gives the first point, or ON_UNSET_POINT without points.
    return ClosestPointTo(P, &t) ? PointAt(t) : PointAt(0.0);
}
