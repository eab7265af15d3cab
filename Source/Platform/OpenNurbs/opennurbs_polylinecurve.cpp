/*
 * Wraps an ON_Polyline as a curve with one parameter per point in m_t, strictly increasing, and a
 * dimension m_dim of 2 or 3. Evaluation finds the segment through a degree-1 span search and
 * interpolates linearly; closest point, length and arc length work in the polyline's vertex units
 * or per segment and map back to m_t. Linearity and plane tests use a degree-1 NURBS form with m_t
 * as knots. Assigning points resets m_t to 0,1,2,... and m_dim to 3.
 */
#include "opennurbs_polylinecurve.h"

#include "opennurbs_curve_detail.h"
#include "opennurbs_knot.h"
#include "opennurbs_nurbscurve.h"

#include <cmath>

ON_OBJECT_IMPLEMENT(ON_PolylineCurve, ON_Curve);

ON_PolylineCurve::ON_PolylineCurve() = default;

ON_PolylineCurve::ON_PolylineCurve(const ON_3dPointArray& points)
{
    *this = points;
}

ON_PolylineCurve& ON_PolylineCurve::operator=(const ON_3dPointArray& points)
{
    m_pline = points;
    m_t.Empty();
    m_t.Reserve(points.Count());
    for (int i = 0; i < points.Count(); ++i)
        m_t.Append(i);
    m_dim = 3;
    return *this;
}

int ON_PolylineCurve::Dimension() const
{
    return m_dim;
}

ON_BOOL32 ON_PolylineCurve::IsValid(ON_TextLog*) const
{
    const int count = m_pline.PointCount();
    // The text log is unused; points must differ exactly (tolerance 0), with one parameter per
    // point.
    if (count < 2 || m_t.Count() != count || !m_pline.IsValid(0.0) || (m_dim != 2 && m_dim != 3))
        return false;
    for (int i = 1; i < count; ++i)
    {
        if (!(m_t[i - 1] < m_t[i]))
            return false;
    }
    return true;
}

ON_BOOL32 ON_PolylineCurve::GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox) const
{
    if (m_pline.Count() < 1)
        return false;
    // Points are read at a stride of 3 doubles but m_dim coordinates each, so a 2D curve ignores
    // z.
    return ON_GetPointListBoundingBox(m_dim, false, m_pline.Count(), 3, &m_pline[0].x, boxmin,
                                      boxmax, bGrowBox != 0);
}

ON_BOOL32 ON_PolylineCurve::Transform(const ON_Xform& xform)
{
    return m_pline.Transform(xform);
}

ON_Interval ON_PolylineCurve::Domain() const
{
    const int count = m_t.Count();
    if (count < 2 || !(m_t[0] < m_t[count - 1]))
        return ON_Interval();
    return ON_Interval(m_t[0], m_t[count - 1]);
}

ON_BOOL32 ON_PolylineCurve::SetDomain(double t0, double t1)
{
    const ON_Interval old = Domain();
    if (!(t0 < t1) || !old.IsIncreasing())
        return false;
    const int count = m_t.Count();
    // Interior parameters keep their relative positions: [0,4] with m_t 0,1,4 mapped to [10,20]
    // gives 10,12.5,20; the ends are then set exactly so rounding cannot move them.
    for (int i = 1; i + 1 < count; ++i)
        m_t[i] = ON_Interval(t0, t1).ParameterAt(old.NormalizedParameterAt(m_t[i]));
    m_t[0] = t0;
    m_t[count - 1] = t1;
    return true;
}

int ON_PolylineCurve::SpanCount() const
{
    return m_pline.SegmentCount();
}

ON_BOOL32 ON_PolylineCurve::GetSpanVector(double* span_vector) const
{
    if (!span_vector || m_t.Count() < 2)
        return false;
    // One value per parameter, SpanCount()+1 on a valid curve.
    for (int i = 0; i < m_t.Count(); ++i)
        span_vector[i] = m_t[i];
    return true;
}

int ON_PolylineCurve::Degree() const
{
    return 1;
}

ON_BOOL32 ON_PolylineCurve::IsLinear(double tolerance) const
{
    ON_NurbsCurve nurbs;
    return m_pline.Count() >= 2 && GetNurbForm(nurbs) && nurbs.IsLinear(tolerance);
}

int ON_PolylineCurve::IsPolyline(ON_SimpleArray<ON_3dPoint>* pline_points,
                                 ON_SimpleArray<double>* pline_t) const
{
    // Outputs are emptied first, so with fewer than two points they stay empty and 0 is returned.
    if (pline_points)
        pline_points->Empty();
    if (pline_t)
        pline_t->Empty();
    const int count = m_pline.PointCount();
    if (count < 2)
        return 0;
    if (pline_points)
        *pline_points = m_pline;
    if (pline_t)
        *pline_t = m_t;
    return count;
}

ON_BOOL32 ON_PolylineCurve::IsArc(const ON_Plane*, ON_Arc*, double) const
{
    return false;
}

ON_BOOL32 ON_PolylineCurve::IsPlanar(ON_Plane* plane, double tolerance) const
{
    if (m_dim == 2)
        return ON_Curve::IsPlanar(plane, tolerance);
    ON_NurbsCurve nurbs;
    return m_pline.Count() >= 2 && GetNurbForm(nurbs) && nurbs.IsPlanar(plane, tolerance);
}

ON_BOOL32 ON_PolylineCurve::IsInPlane(const ON_Plane& plane, double tolerance) const
{
    ON_NurbsCurve nurbs;
    return m_pline.Count() >= 2 && GetNurbForm(nurbs) && nurbs.IsInPlane(plane, tolerance);
}

ON_BOOL32 ON_PolylineCurve::IsClosed() const
{
    return m_pline.IsClosed(0.0);
}

ON_BOOL32 ON_PolylineCurve::Reverse()
{
    m_pline.Reverse();
    m_t.Reverse();
    // Reversed and negated, parameters stay increasing: 0,1,4 becomes -4,-1,0, so the reversed
    // point at -t is the old point at t.
    for (int i = 0; i < m_t.Count(); ++i)
        m_t[i] = -m_t[i];
    return true;
}

ON_BOOL32 ON_PolylineCurve::SetStartPoint(ON_3dPoint start_point)
{
    if (PointCount() < 2)
        return false;
    m_pline[0] = start_point;
    return true;
}

ON_BOOL32 ON_PolylineCurve::SetEndPoint(ON_3dPoint end_point)
{
    if (PointCount() < 2)
        return false;
    m_pline[PointCount() - 1] = end_point;
    return true;
}

// The index stays within 0..count-2, so i + 1 is a point; side picks between the two segments
// meeting at an interior parameter.
int ON_PolylineCurve::SegmentIndex(double t, int side) const
{
    // The parameters are the knots of a degree-1 curve: order 2 with count knots.
    return ON_NurbsSpanIndex(2, m_t.Count(), m_t.Array(), t, side, 0);
}

ON_BOOL32 ON_PolylineCurve::Evaluate(double t, int der_count, int v_stride, double* v, int side,
                                     int*) const
{
    const int count = m_pline.PointCount();
    if (count < 2 || m_t.Count() != count || der_count < 0 || v_stride < m_dim || !v)
        return false;
    const int i = SegmentIndex(t, side);
    const double t0 = m_t[i];
    const double t1 = m_t[i + 1];
    // At the segment end s is exactly 1, returning B without rounding. E.g. A = (0,0,0), B =
    // (2,0,0), m_t 1,3, t = 2: s = 0.5, point (1,0,0), derivative (1,0,0).
    const double s = t == t1 ? 1.0 : (t - t0) / (t1 - t0);
    const ON_3dPoint& A = m_pline[i];
    const ON_3dPoint& B = m_pline[i + 1];
    const ON_3dVector D = (B - A) * (1.0 / (t1 - t0));
    for (int c = 0; c < m_dim; ++c)
        v[c] = (1.0 - s) * A[c] + s * B[c];
    // The first derivative is the chord over the parameter span; higher ones are zero. Derivative
    // d starts at v[d*v_stride].
    for (int d = 1; d <= der_count; ++d)
    {
        for (int c = 0; c < m_dim; ++c)
            v[d * v_stride + c] = d == 1 ? D[c] : 0.0;
    }
    return true;
}

ON_BOOL32 ON_PolylineCurve::GetClosestPoint(const ON_3dPoint& P, double* t, double maximum_distance,
                                            const ON_Interval* sub_domain) const
{
    const int count = m_pline.PointCount();
    if (count < 2 || m_t.Count() != count)
        return false;
    int segment0 = 0;
    int segment1 = count - 1;
    ON_Interval part = Domain();
    if (sub_domain)
    {
        if (!part.Intersection(*sub_domain))
            return false;
        // From the segment holding the part's start to the one holding its end; segment1 is an
        // exclusive bound, hence + 1.
        segment0 = SegmentIndex(part.Min(), 1);
        segment1 = SegmentIndex(part.Max(), -1) + 1;
    }
    double u = 0.0;
    // Non-finite points give a NaN parameter, which has no segment.
    if (!m_pline.ClosestPointTo(P, &u, segment0, segment1) || !std::isfinite(u))
        return false;
    // u is in vertex units; at the last vertex u = count-1, so i is clamped to count-2 with u - i
    // = 1, giving the domain's end.
    int i = static_cast<int>(std::floor(u));
    if (i < 0)
        i = 0;
    else if (i > count - 2)
        i = count - 2;
    const double t_curve = ON_Interval(m_t[i], m_t[i + 1]).ParameterAt(u - i);
    return ON_CurveDetail::AcceptClosestPoint(*this, P, t_curve, sub_domain ? &part : nullptr,
                                              maximum_distance, t);
}

ON_BOOL32 ON_PolylineCurve::GetLength(double* length, double, const ON_Interval* sub_domain) const
{
    if (!length)
        return false;
    // Without sub_domain the exact sum of segment lengths; the tolerance is unused.
    if (!sub_domain)
    {
        *length = m_pline.Length();
        return true;
    }
    const ON_Interval domain = Domain();
    if (!domain.IsIncreasing() || !sub_domain->IsValid() || sub_domain->IsDecreasing())
        return false;
    double total = 0.0;
    // Each segment is clipped to sub_domain and its chord measured, exact on a straight segment;
    // parts of sub_domain outside the domain add nothing.
    for (int i = 0; i + 1 < m_pline.PointCount(); ++i)
    {
        ON_Interval piece(m_t[i], m_t[i + 1]);
        if (piece.Intersection(*sub_domain))
            total += PointAt(piece[0]).DistanceTo(PointAt(piece[1]));
    }
    *length = total;
    return true;
}

ON_BOOL32 ON_PolylineCurve::GetNormalizedArcLengthPoint(double s, double* t, double,
                                                        const ON_Interval* sub_domain) const
{
    const ON_Interval domain = sub_domain ? *sub_domain : Domain();
    if (!t || !(s >= 0.0 && s <= 1.0) || !domain.IsValid() || domain.IsDecreasing())
        return false;
    // The ends come straight from the domain, sub_domain's if given, without measuring.
    if (s == 0.0 || s == 1.0)
    {
        *t = domain[s == 0.0 ? 0 : 1];
        return true;
    }
    double length = 0.0;
    if (!GetLength(&length, 0.0, sub_domain))
        return false;
    double remainder = s * length;
    for (int i = 0; i + 1 < m_pline.PointCount(); ++i)
    {
        ON_Interval piece(m_t[i], m_t[i + 1]);
        if (!piece.Intersection(domain))
            continue;
        const double piece_length = PointAt(piece[0]).DistanceTo(PointAt(piece[1]));
        // Length grows linearly with the parameter on a straight piece: pieces of length 3 and 1,
        // s = 0.5 leaves remainder 2 in the first, at fraction 2/3. An exact match returns the
        // piece end without dividing.
        if (remainder <= piece_length)
        {
            *t = remainder == piece_length ? piece[1] : piece.ParameterAt(remainder / piece_length);
            return true;
        }
        remainder -= piece_length;
    }
    return false;
}

int ON_PolylineCurve::GetNurbForm(ON_NurbsCurve& nurbs_curve, double,
                                  const ON_Interval* subdomain) const
{
    const int count = m_pline.PointCount();
    if (count < 2 || m_t.Count() != count)
    {
        nurbs_curve.Destroy();
        return 0;
    }
    // Order 2 with count CVs needs count knots, so the parameters serve directly as knots.
    nurbs_curve.Create(m_dim, false, 2, count);
    for (int i = 0; i < count; ++i)
    {
        nurbs_curve.m_knot[i] = m_t[i];
        nurbs_curve.SetCV(i, m_pline[i]);
    }
    if (subdomain && *subdomain != Domain() && !nurbs_curve.Trim(*subdomain))
        return 0;
    return nurbs_curve.IsValid() ? 1 : 0;
}

int ON_PolylineCurve::HasNurbForm() const
{
    return m_pline.PointCount() >= 2 ? 1 : 0;
}

ON_BOOL32 ON_PolylineCurve::ChangeDimension(int desired_dimension)
{
    if (desired_dimension != 2 && desired_dimension != 3)
        return false;
    // Going to 2 zeroes z for good; going back to 3 only changes m_dim, so z stays 0.
    if (desired_dimension == 2)
        for (int i = 0; i < m_pline.Count(); ++i)
            m_pline[i].z = 0.0;
    m_dim = desired_dimension;
    return true;
}

ON_Curve* ON_PolylineCurve::DuplicateCurve() const
{
    return new ON_PolylineCurve(*this);
}
