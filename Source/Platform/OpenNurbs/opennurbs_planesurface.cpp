/*
 * Holds a plane plus, for each direction, a domain (the parameter interval) and extents
 * (coordinates along the plane's axes). Coordinate maps a parameter from one to the other
 * linearly, and Evaluate, and through it IsoCurve, go through that map; GetBBox reads the extents
 * directly. Transform moves the plane and rescales the extents but leaves the domain unchanged, so
 * existing parameters still reach the corners of the moved rectangle.
 */
#include "opennurbs_planesurface.h"

#include "opennurbs_linecurve.h"

ON_OBJECT_IMPLEMENT(ON_PlaneSurface, ON_Surface);

ON_PlaneSurface::ON_PlaneSurface() = default;

ON_PlaneSurface::ON_PlaneSurface(const ON_Plane& plane)
{
    *this = plane;
}

ON_PlaneSurface& ON_PlaneSurface::operator=(const ON_Plane& plane)
{
    m_plane = plane;
    // Both domain and extents reset to [0, 1], so any earlier SetExtents or SetDomain is
    // discarded.
    for (int dir = 0; dir < 2; ++dir)
        m_domain[dir] = m_extents[dir] = ON_Interval(0.0, 1.0);
    return *this;
}

bool ON_PlaneSurface::SetExtents(int dir, ON_Interval extents, bool bSyncDomain)
{
    if ((dir != 0 && dir != 1) || !extents.IsIncreasing())
        return false;
    m_extents[dir] = extents;
    if (bSyncDomain)
        m_domain[dir] = extents;
    return true;
}

ON_Interval ON_PlaneSurface::Extents(int dir) const
{
    return (dir == 0 || dir == 1) ? m_extents[dir] : ON_Interval();
}

int ON_PlaneSurface::Dimension() const
{
    return 3;
}

ON_BOOL32 ON_PlaneSurface::IsValid(ON_TextLog*) const
{
    return m_plane.IsValid() && m_domain[0].IsIncreasing() && m_domain[1].IsIncreasing() &&
           m_extents[0].IsIncreasing() && m_extents[1].IsIncreasing();
}

ON_BOOL32 ON_PlaneSurface::GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox) const
{
    ON_3dPoint corners[4];
    for (int k = 0; k < 4; ++k)
        corners[k] = m_plane.PointAt(m_extents[0][k % 2], m_extents[1][k / 2]);
    return ON_GetPointListBoundingBox(3, false, 4, 3, &corners[0].x, boxmin, boxmax, bGrowBox != 0);
}

ON_BOOL32 ON_PlaneSurface::Transform(const ON_Xform& xform)
{
    const ON_3dPoint origin = xform * m_plane.origin;
    const ON_3dVector x = xform * (m_plane.origin + m_plane.xaxis) - origin;
    const ON_3dVector y = xform * (m_plane.origin + m_plane.yaxis) - origin;
    ON_Plane moved;
    // On failure the surface is left unchanged.
    if (!moved.CreateFromFrame(origin, x, y))
        return false;
    // The lengths of the mapped axes are taken before CreateFromFrame unitizes them; for example,
    // a uniform scale by 2 turns extents [0, 1] into [0, 2].
    const double scale[2] = {x.Length(), y.Length()};
    m_plane = moved;
    for (int dir = 0; dir < 2; ++dir)
    {
        if (scale[dir] != 1.0)
            m_extents[dir].Set(m_extents[dir][0] * scale[dir], m_extents[dir][1] * scale[dir]);
    }
    return true;
}

ON_Interval ON_PlaneSurface::Domain(int dir) const
{
    return (dir == 0 || dir == 1) ? m_domain[dir] : ON_Interval();
}

ON_BOOL32 ON_PlaneSurface::SetDomain(int dir, double t0, double t1)
{
    if ((dir != 0 && dir != 1) || !(t0 < t1))
        return false;
    m_domain[dir].Set(t0, t1);
    return true;
}

int ON_PlaneSurface::SpanCount(int) const
{
    return 1;
}

ON_BOOL32 ON_PlaneSurface::GetSpanVector(int dir, double* span_vector) const
{
    if ((dir != 0 && dir != 1) || !span_vector)
        return false;
    span_vector[0] = m_domain[dir][0];
    span_vector[1] = m_domain[dir][1];
    return true;
}

int ON_PlaneSurface::Degree(int) const
{
    return 1;
}

double ON_PlaneSurface::Coordinate(int dir, double t) const
{
    // Identical intervals need no mapping. Otherwise, for example, domain [0, 10], extents [2, 4]
    // and t = 5 give the normalised value 0.5 and then the coordinate 3.
    if (m_domain[dir] == m_extents[dir])
        return t;
    return m_extents[dir].ParameterAt(m_domain[dir].NormalizedParameterAt(t));
}

ON_BOOL32 ON_PlaneSurface::Evaluate(double s, double t, int der_count, int v_stride, double* v, int,
                                    int*) const
{
    if (der_count < 0 || v_stride < 3 || !v || !m_domain[0].IsIncreasing() ||
        !m_domain[1].IsIncreasing())
        return false;
    const ON_3dPoint P = m_plane.PointAt(Coordinate(0, s), Coordinate(1, t));
    // The first derivatives are the axes scaled by extents length over domain length; because the
    // map is linear, every higher partial is zero.
    const ON_3dVector ds = m_plane.xaxis * (m_extents[0].Length() / m_domain[0].Length());
    const ON_3dVector dt = m_plane.yaxis * (m_extents[1].Length() / m_domain[1].Length());
    // This is the count of partials up to der_count: 1 gives 3 (point, d/ds, d/dt), and 2 gives 6,
    // with the last three zero. Quadrant and hint are ignored because there is a single span.
    const int partial_count = (der_count + 1) * (der_count + 2) / 2;
    for (int k = 0; k < partial_count; ++k)
    {
        const ON_3dVector value =
            k == 0 ? ON_3dVector(P) : (k == 1 ? ds : (k == 2 ? dt : ON_3dVector()));
        for (int c = 0; c < 3; ++c)
            v[k * v_stride + c] = value[c];
    }
    return true;
}

ON_Curve* ON_PlaneSurface::IsoCurve(int dir, double c) const
{
    if (dir != 0 && dir != 1)
        return nullptr;
    const ON_Interval domain = m_domain[dir];
    // In direction 0, s varies while t is fixed at c; in direction 1 it is the reverse. The line
    // receives the ends of the surface domain as its parameters.
    const ON_3dPoint from = dir == 0 ? PointAt(domain[0], c) : PointAt(c, domain[0]);
    const ON_3dPoint to = dir == 0 ? PointAt(domain[1], c) : PointAt(c, domain[1]);
    return new ON_LineCurve(ON_Line(from, to), domain[0], domain[1]);
}

ON_Surface* ON_PlaneSurface::DuplicateSurface() const
{
    // The caller owns the returned copy.
    return new ON_PlaneSurface(*this);
}
