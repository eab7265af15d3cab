/*
 * Exposes one line segment through the ON_Curve interface: m_line holds the end points, m_t the
 * parameter interval mapped onto them, and m_dim whether 2 or 3 coordinates are reported.
 * Evaluation, closest point, trimming and the NURBS form all turn a curve parameter into a
 * fraction along m_line through m_t, while span, degree and polyline queries report the single
 * linear span. Moving the ends through SetStartPoint, SetEndPoint or Transform keeps m_t as it is,
 * so a domain set to the length then no longer matches it.
 */
#include "opennurbs_linecurve.h"

#include "opennurbs_curve_detail.h"
#include "opennurbs_nurbscurve.h"

ON_OBJECT_IMPLEMENT(ON_LineCurve, ON_Curve);

ON_LineCurve::ON_LineCurve() = default;

ON_LineCurve::ON_LineCurve(const ON_Line& line)
    : m_line(line), m_t(ON_CurveDetail::LineDomain(line))
{
}

ON_LineCurve::ON_LineCurve(const ON_3dPoint& from, const ON_3dPoint& to)
    : ON_LineCurve(ON_Line(from, to))
{
}

ON_LineCurve::ON_LineCurve(const ON_2dPoint& from, const ON_2dPoint& to)
    : ON_LineCurve(ON_Line(ON_3dPoint(from), ON_3dPoint(to)))
{
    // Only the reported dimension changes; the delegated constructor has already set the line and
    // domain.
    m_dim = 2;
}

ON_LineCurve::ON_LineCurve(const ON_Line& line, double t0, double t1) : m_line(line), m_t(t0, t1) {}

ON_LineCurve& ON_LineCurve::operator=(const ON_Line& line)
{
    m_line = line;
    const double length = line.Length();
    // Example: a line of length 5 gets domain [0,5], so parameters measure distance along it; a
    // line whose ends coincide gets [0,1].
    m_t = length == 0.0 ? ON_Interval(0.0, 1.0) : ON_Interval(0.0, length);
    m_dim = 3;
    return *this;
}

int ON_LineCurve::Dimension() const
{
    return m_dim;
}

ON_BOOL32 ON_LineCurve::IsValid(ON_TextLog*) const
{
    // Both tests are exact: t0 == t1 or equal ends make the curve invalid.
    return m_t[0] < m_t[1] && m_line.Length() > 0.0;
}

ON_BOOL32 ON_LineCurve::GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox) const
{
    // Reads from and to as one list of two points with stride 3, taking m_dim coordinates of each;
    // false is the rational flag.
    return ON_GetPointListBoundingBox(m_dim, false, 2, 3, &m_line.from.x, boxmin, boxmax,
                                      bGrowBox != 0);
}

ON_BOOL32 ON_LineCurve::Transform(const ON_Xform& xform)
{
    // Only the ends move; the domain stays as it was.
    return m_line.Transform(xform);
}

ON_Interval ON_LineCurve::Domain() const
{
    return m_t;
}

ON_BOOL32 ON_LineCurve::SetDomain(double t0, double t1)
{
    // Rejects an empty, reversed or NaN interval.
    if (!(t0 < t1))
        return false;
    m_t.Set(t0, t1);
    return true;
}

int ON_LineCurve::SpanCount() const
{
    return 1;
}

ON_BOOL32 ON_LineCurve::GetSpanVector(double* span_vector) const
{
    if (!span_vector)
        return false;
    span_vector[0] = m_t[0];
    span_vector[1] = m_t[1];
    // Both ends are written even when the domain is not increasing; the result then reports false.
    return m_t[0] < m_t[1];
}

int ON_LineCurve::Degree() const
{
    return 1;
}

ON_BOOL32 ON_LineCurve::IsLinear(double) const
{
    // Any valid segment is linear; the tolerance plays no part.
    return IsValid();
}

int ON_LineCurve::IsPolyline(ON_SimpleArray<ON_3dPoint>* pline_points,
                             ON_SimpleArray<double>* pline_t) const
{
    // The outputs are emptied first, so a 0 result leaves them empty.
    if (pline_points)
        pline_points->Empty();
    if (pline_t)
        pline_t->Empty();
    if (!IsValid())
        return 0;
    if (pline_points)
    {
        pline_points->Append(m_line.from);
        pline_points->Append(m_line.to);
    }
    if (pline_t)
    {
        pline_t->Append(m_t[0]);
        pline_t->Append(m_t[1]);
    }
    return 2;
}

ON_BOOL32 ON_LineCurve::IsArc(const ON_Plane*, ON_Arc*, double) const
{
    return false;
}

ON_BOOL32 ON_LineCurve::IsPlanar(ON_Plane* plane, double) const
{
    // The plane is written only for a valid line: its x axis runs along the line from the start
    // point, and y is whatever perpendicular PerpendicularTo picks.
    const bool valid = IsValid() != 0;
    if (plane && valid)
    {
        const ON_3dVector X = m_line.Direction();
        ON_3dVector Y;
        Y.PerpendicularTo(X);
        *plane = ON_Plane(m_line.from, X, Y);
    }
    return valid;
}

ON_BOOL32 ON_LineCurve::IsInPlane(const ON_Plane& plane, double tolerance) const
{
    // Both ends within tolerance suffice, because the distance to a plane varies linearly along
    // the segment.
    return std::fabs(plane.DistanceTo(m_line.from)) <= tolerance &&
           std::fabs(plane.DistanceTo(m_line.to)) <= tolerance;
}

ON_BOOL32 ON_LineCurve::IsClosed() const
{
    return false;
}

ON_BOOL32 ON_LineCurve::Reverse()
{
    m_line.Reverse();
    m_t.Reverse();
    return true;
}

ON_BOOL32 ON_LineCurve::SetStartPoint(ON_3dPoint start_point)
{
    // m_t is kept, so the same parameters now span the moved segment.
    m_line.from = start_point;
    return true;
}

ON_BOOL32 ON_LineCurve::SetEndPoint(ON_3dPoint end_point)
{
    m_line.to = end_point;
    return true;
}

ON_BOOL32 ON_LineCurve::Evaluate(double t, int der_count, int v_stride, double* v, int, int*) const
{
    // Needs an increasing domain and room for m_dim values per derivative; side and hint play no
    // part for a single span.
    if (!(m_t[0] < m_t[1]) || der_count < 0 || v_stride < m_dim || !v)
        return false;
    const ON_3dPoint P = ON_CurveDetail::LinePointAt(m_line, m_t, t);
    for (int c = 0; c < m_dim; ++c)
        v[c] = P[c];
    if (der_count == 0)
        return true;
    // The first derivative is the end difference over the domain width, and all higher derivatives
    // are zero; values of derivative d start at v[d * v_stride]. Example: (0,0,0)-(4,0,0) on [0,2]
    // gives (2,0,0).
    const ON_3dVector D = (m_line.to - m_line.from) / (m_t[1] - m_t[0]);
    for (int d = 1; d <= der_count; ++d)
    {
        for (int c = 0; c < m_dim; ++c)
            v[d * v_stride + c] = d == 1 ? D[c] : 0.0;
    }
    return true;
}

ON_BOOL32 ON_LineCurve::GetClosestPoint(const ON_3dPoint& P, double* t, double maximum_distance,
                                        const ON_Interval* sub_domain) const
{
    const ON_3dVector D = m_line.to - m_line.from;
    const double DD = D * D;
    if (DD == 0.0)
        return false;
    // s is the fraction along the segment of P's projection, clamped into [0,1] so the answer lies
    // on the segment. Example: from (0,0,0), to (10,0,0) and P (12,3,0) give s = 1.2, clamped to
    // 1.
    double s = ((P - m_line.from) * D) / DD;
    if (s <= 0.0)
        s = 0.0;
    else if (s > 1.0)
        s = 1.0;
    // Maps the fraction onto the domain: with m_t = [2,4] and s = 0.25, t_line = 2.5.
    double t_line = (1.0 - s) * m_t[0] + s * m_t[1];
    if (sub_domain)
    {
        ON_Interval part;
        // A sub-domain missing the domain gives false; otherwise t_line is clamped into the
        // overlap and s recomputed, so the distance test below uses the clamped point.
        if (!part.Intersection(m_t, *sub_domain))
            return false;
        if (t_line < part.Min())
            t_line = part.Min();
        else if (t_line > part.Max())
            t_line = part.Max();
        s = m_t.NormalizedParameterAt(t_line);
    }
    // A maximum_distance of 0 or less turns the test off; t is written only after it passes.
    if (maximum_distance > 0.0 &&
        ((1.0 - s) * m_line.from + s * m_line.to).DistanceTo(P) > maximum_distance)
        return false;
    if (t)
        *t = t_line;
    return true;
}

ON_BOOL32 ON_LineCurve::GetLength(double* length, double, const ON_Interval* sub_domain) const
{
    if (!length)
        return false;
    if (!sub_domain)
    {
        *length = m_line.Length();
        return true;
    }
    if (!sub_domain->IsValid() || sub_domain->IsDecreasing())
        return false;
    *length = PointAt((*sub_domain)[0]).DistanceTo(PointAt((*sub_domain)[1]));
    return true;
}

ON_BOOL32 ON_LineCurve::GetNormalizedArcLengthPoint(double s, double* t, double,
                                                    const ON_Interval* sub_domain) const
{
    if (!t)
        return false;
    *t = (sub_domain ? *sub_domain : m_t).ParameterAt(s);
    return true;
}

int ON_LineCurve::GetNurbForm(ON_NurbsCurve& nurbs_curve, double,
                              const ON_Interval* subdomain) const
{
    ON_Interval domain = m_t;
    // Intersection narrows domain to the overlap with subdomain; without an overlap 0 is returned
    // and nurbs_curve is left untouched.
    if (subdomain && !domain.Intersection(*subdomain))
        return 0;
    // Order 2 with two control points stores two knots, one at each end of the domain.
    nurbs_curve.Create(m_dim, false, 2, 2);
    nurbs_curve.m_knot[0] = domain[0];
    nurbs_curve.m_knot[1] = domain[1];
    nurbs_curve.SetCV(0, PointAt(domain[0]));
    nurbs_curve.SetCV(1, PointAt(domain[1]));
    // The curve is filled even for an overlap of a single point; only the return value tells.
    return domain[0] < domain[1] ? 1 : 0;
}

int ON_LineCurve::HasNurbForm() const
{
    return 1;
}

ON_BOOL32 ON_LineCurve::Trim(const ON_Interval& domain)
{
    if (!domain.IsIncreasing())
        return false;
    // The new ends are found before m_t changes, because PointAt reads the current domain.
    const ON_3dPoint from = PointAt(domain[0]);
    const ON_3dPoint to = PointAt(domain[1]);
    m_line = ON_Line(from, to);
    m_t = domain;
    return true;
}

ON_BOOL32 ON_LineCurve::ChangeDimension(int desired_dimension)
{
    if (desired_dimension != 2 && desired_dimension != 3)
        return false;
    // Dropping to 2 zeroes z so that the stored points agree with the two reported coordinates.
    if (desired_dimension == 2)
        m_line.from.z = m_line.to.z = 0.0;
    m_dim = desired_dimension;
    return true;
}

ON_Curve* ON_LineCurve::DuplicateCurve() const
{
    // The caller owns the returned copy.
    return new ON_LineCurve(*this);
}
