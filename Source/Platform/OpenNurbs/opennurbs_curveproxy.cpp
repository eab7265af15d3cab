/*
 * Presents all or part of another curve, possibly reversed and reparameterized, as a curve of its
 * own without copying it. The proxy keeps a pointer to the real curve, the part of that curve's
 * domain in use, its own domain, and a reversal flag. Each query maps parameters between the two
 * domains through one linear map, flipped end for end when reversed. When the proxy covers the
 * whole real domain, a query passes to the real curve; otherwise it falls back on the generic
 * ON_Curve sampling or on a NURBS copy of the part. Evaluate rescales derivatives so that they
 * match the proxy's parameter.
 */
#include "opennurbs_curveproxy.h"

#include "opennurbs_nurbscurve.h"

#include <vector>

ON_OBJECT_IMPLEMENT(ON_CurveProxy, ON_Curve);

namespace
{

// t of the from domain carried linearly onto the to domain, end for end when reversed; exact
// when the domains match and the direction is kept.
double MapParameter(double t, const ON_Interval& from, const ON_Interval& to, bool reversed)
{
    // The identity shortcut returns t exactly, with no rounding.
    if (from == to && !reversed)
        return t;
    // For example, with from = [0, 10] and to = [100, 200], t = 2.5 gives s = 0.25 and so 125.
    // When reversed, s becomes 0.75, giving 175.
    double s = from.NormalizedParameterAt(t);
    if (reversed)
        s = 1.0 - s;
    return to.ParameterAt(s);
}

} // namespace

ON_CurveProxy::ON_CurveProxy() = default;

ON_CurveProxy::ON_CurveProxy(const ON_Curve* real_curve)
{
    SetProxyCurve(real_curve);
}

ON_CurveProxy::ON_CurveProxy(const ON_Curve* real_curve, ON_Interval real_curve_subdomain)
{
    SetProxyCurve(real_curve, real_curve_subdomain);
}

void ON_CurveProxy::SetProxyCurve(const ON_Curve* real_curve)
{
    SetProxyCurve(real_curve, real_curve ? real_curve->Domain() : ON_Interval());
}

void ON_CurveProxy::SetProxyCurve(const ON_Curve* real_curve, ON_Interval real_curve_subdomain)
{
    // A proxy of itself is refused, since Evaluate would then call itself without end.
    m_real_curve = real_curve == this ? nullptr : real_curve;
    m_bReversed = false;
    if (!m_real_curve)
    {
        m_real_curve_domain.Destroy();
        m_this_domain.Destroy();
        return;
    }
    // The part used is the real domain cut down to the requested subdomain. When the two do not
    // overlap, both domains are left empty, and IsValid and Evaluate then fail.
    ON_Interval used = m_real_curve->Domain();
    if (!used.Intersection(real_curve_subdomain))
        used.Destroy();
    m_real_curve_domain = used;
    // The proxy starts with the real part's own parameters, so the map is the identity until
    // SetDomain or Reverse changes it.
    m_this_domain = used;
}

double ON_CurveProxy::RealCurveParameter(double t) const
{
    return MapParameter(t, m_this_domain, m_real_curve_domain, m_bReversed);
}

double ON_CurveProxy::ThisCurveParameter(double real_curve_parameter) const
{
    return MapParameter(real_curve_parameter, m_real_curve_domain, m_this_domain, m_bReversed);
}

bool ON_CurveProxy::RealCurvePart(const ON_Interval* sub_domain, ON_Interval& real_part) const
{
    ON_Interval part = m_this_domain;
    if (sub_domain && !part.Intersection(*sub_domain))
        return false;
    // When reversed, the mapped ends come out decreasing, and the swap restores them. For example,
    // real part [0, 10] reversed gives the proxy domain [-10, 0], which maps to (10, 0) and is
    // swapped to [0, 10].
    real_part = ON_Interval(RealCurveParameter(part[0]), RealCurveParameter(part[1]));
    if (m_bReversed)
        real_part.Swap();
    return true;
}

bool ON_CurveProxy::IsWholeRealCurve() const
{
    // True only when the proxy matches the real curve exactly, so a query can go to the real
    // curve's own, possibly specialised, answer unchanged.
    return m_real_curve && !m_bReversed && m_real_curve_domain == m_real_curve->Domain() &&
           m_this_domain == m_real_curve_domain;
}

int ON_CurveProxy::Dimension() const
{
    return m_real_curve ? m_real_curve->Dimension() : 0;
}

ON_BOOL32 ON_CurveProxy::IsValid(ON_TextLog* text_log) const
{
    return m_real_curve && m_real_curve->IsValid(text_log) && m_this_domain.IsIncreasing() &&
           m_real_curve_domain.IsIncreasing() &&
           m_real_curve->Domain().Includes(m_real_curve_domain);
}

ON_BOOL32 ON_CurveProxy::GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox) const
{
    if (!m_real_curve)
        return false;
    // Reversal and reparameterization do not move any points. So when the whole real domain is in
    // use, the real curve's box is the proxy's box.
    if (m_real_curve_domain == m_real_curve->Domain())
        return m_real_curve->GetBBox(boxmin, boxmax, bGrowBox);
    ON_NurbsCurve nurbs;
    return GetNurbForm(nurbs) && nurbs.GetBBox(boxmin, boxmax, bGrowBox);
}

ON_BOOL32 ON_CurveProxy::Transform(const ON_Xform&)
{
    return false;
}

ON_Interval ON_CurveProxy::Domain() const
{
    return m_this_domain;
}

ON_BOOL32 ON_CurveProxy::SetDomain(double t0, double t1)
{
    // Only this curve's parameters change. The real part stays the same, and the map, and with it
    // the derivative scale in Evaluate, follows the new length.
    if (!(t0 < t1))
        return false;
    m_this_domain.Set(t0, t1);
    return true;
}

int ON_CurveProxy::SpanCount() const
{
    if (!m_real_curve)
        return 0;
    const int real_count = m_real_curve->SpanCount();
    std::vector<double> s(static_cast<size_t>(real_count + 1));
    if (real_count < 1 || !m_real_curve->GetSpanVector(s.data()))
        return 0;
    int count = 0;
    for (int i = 0; i < real_count; ++i)
    {
        // Counts the real spans that overlap the open part in use. With breaks 0, 1, 2, 3 and the
        // part [0.5, 2], the spans [0, 1] and [1, 2] count, giving 2.
        if (s[static_cast<size_t>(i + 1)] > m_real_curve_domain[0] &&
            s[static_cast<size_t>(i)] < m_real_curve_domain[1])
            ++count;
    }
    return count;
}

ON_BOOL32 ON_CurveProxy::GetSpanVector(double* span_vector) const
{
    if (!m_real_curve || !span_vector)
        return false;
    const int real_count = m_real_curve->SpanCount();
    std::vector<double> s(static_cast<size_t>(real_count + 1));
    if (real_count < 1 || !m_real_curve->GetSpanVector(s.data()))
        return false;
    std::vector<double> breaks;
    // The breaks are the part's ends plus the real breaks strictly inside it. For the example
    // above that gives 0.5, 1, 2, which is SpanCount() + 1 values, the size the caller's array
    // must have.
    breaks.push_back(m_real_curve_domain[0]);
    for (double b : s)
    {
        if (b > m_real_curve_domain[0] && b < m_real_curve_domain[1])
            breaks.push_back(b);
    }
    breaks.push_back(m_real_curve_domain[1]);
    const size_t n = breaks.size();
    for (size_t i = 0; i < n; ++i)
        span_vector[i] = ThisCurveParameter(breaks[m_bReversed ? n - 1 - i : i]);
    // The ends are set to the domain exactly, whatever rounding the map introduced.
    span_vector[0] = m_this_domain[0];
    span_vector[n - 1] = m_this_domain[1];
    return true;
}

int ON_CurveProxy::Degree() const
{
    return m_real_curve ? m_real_curve->Degree() : 0;
}

ON_BOOL32 ON_CurveProxy::IsLinear(double tolerance) const
{
    if (IsWholeRealCurve())
        return m_real_curve->IsLinear(tolerance);
    // For a part of the real curve, the generic test samples this proxy through its own Evaluate.
    return m_real_curve && ON_Curve::IsLinear(tolerance);
}

int ON_CurveProxy::IsPolyline(ON_SimpleArray<ON_3dPoint>* pline_points,
                              ON_SimpleArray<double>* pline_t) const
{
    // The real curve's polyline points are used only when the whole real domain is in use;
    // otherwise the default applies and reports no polyline.
    if (!m_real_curve || m_real_curve_domain != m_real_curve->Domain())
        return ON_Curve::IsPolyline(pline_points, pline_t);
    const int count = m_real_curve->IsPolyline(pline_points, pline_t);
    if (count && m_bReversed)
    {
        if (pline_points)
            pline_points->Reverse();
        if (pline_t)
            pline_t->Reverse();
    }
    if (count && pline_t)
    {
        for (int i = 0; i < pline_t->Count(); ++i)
            (*pline_t)[i] = ThisCurveParameter((*pline_t)[i]);
    }
    return count;
}

ON_BOOL32 ON_CurveProxy::IsArc(const ON_Plane* plane, ON_Arc* arc, double tolerance) const
{
    if (!m_real_curve || m_real_curve_domain != m_real_curve->Domain())
        return m_real_curve && ON_Curve::IsArc(plane, arc, tolerance);
    const ON_BOOL32 rc = m_real_curve->IsArc(plane, arc, tolerance);
    // The arc is reversed so that it runs in the proxy's direction.
    if (rc && arc && m_bReversed)
        arc->Reverse();
    return rc;
}

ON_BOOL32 ON_CurveProxy::IsPlanar(ON_Plane* plane, double tolerance) const
{
    if (IsWholeRealCurve())
        return m_real_curve->IsPlanar(plane, tolerance);
    return m_real_curve && ON_Curve::IsPlanar(plane, tolerance);
}

ON_BOOL32 ON_CurveProxy::IsInPlane(const ON_Plane& plane, double tolerance) const
{
    if (!m_real_curve)
        return false;
    if (m_real_curve_domain == m_real_curve->Domain())
        return m_real_curve->IsInPlane(plane, tolerance);
    ON_NurbsCurve nurbs;
    return GetNurbForm(nurbs) && nurbs.IsInPlane(plane, tolerance);
}

ON_BOOL32 ON_CurveProxy::IsClosed() const
{
    // Closure of the whole real domain is the real curve's own answer; for a part, the ends are
    // sampled through this proxy.
    if (m_real_curve && m_real_curve_domain == m_real_curve->Domain())
        return m_real_curve->IsClosed();
    return m_real_curve && ON_Curve::IsClosed();
}

ON_BOOL32 ON_CurveProxy::Reverse()
{
    if (!m_this_domain.IsIncreasing())
        return false;
    m_bReversed = !m_bReversed;
    // The proxy domain is negated, so [a, b] becomes [-b, -a]. The map then sends the proxy's
    // start to the real part's end.
    m_this_domain.Reverse();
    return true;
}

ON_BOOL32 ON_CurveProxy::Evaluate(double t, int der_count, int v_stride, double* v, int side,
                                  int* hint) const
{
    if (!m_real_curve || !m_this_domain.IsIncreasing() || !m_real_curve_domain.IsIncreasing())
        return false;
    // At this curve's ends the limit from inside.
    if (t <= m_this_domain[0])
        side = 1;
    else if (t >= m_this_domain[1])
        side = -1;
    // Reversal swaps the sides: the proxy's limit from below is the real curve's limit from above.
    const int real_side = m_bReversed ? -side : side;
    if (!m_real_curve->Evaluate(RealCurveParameter(t), der_count, v_stride, v, real_side, hint))
        return false;
    // By the chain rule, the d-th derivative scales by chain^d. With real part [0, 2] and proxy
    // domain [0, 1], first derivatives double and second ones are multiplied by 4. When reversed,
    // the odd derivatives also change sign.
    const double chain =
        (m_bReversed ? -1.0 : 1.0) * m_real_curve_domain.Length() / m_this_domain.Length();
    if (chain != 1.0)
    {
        const int dim = m_real_curve->Dimension();
        double factor = 1.0;
        for (int d = 1; d <= der_count; ++d)
        {
            factor *= chain;
            for (int c = 0; c < dim; ++c)
                v[d * v_stride + c] *= factor;
        }
    }
    return true;
}

ON_BOOL32 ON_CurveProxy::GetClosestPoint(const ON_3dPoint& P, double* t, double maximum_distance,
                                         const ON_Interval* sub_domain) const
{
    ON_Interval real_part;
    // The search is confined to the real part, cut down to sub_domain when given.
    if (!m_real_curve || !RealCurvePart(sub_domain, real_part))
        return false;
    double real_t = 0.0;
    if (!m_real_curve->GetClosestPoint(P, &real_t, maximum_distance, &real_part))
        return false;
    // The real curve's parameter is mapped back to the proxy's.
    if (t)
        *t = ThisCurveParameter(real_t);
    return true;
}

ON_BOOL32 ON_CurveProxy::GetLength(double* length, double fractional_tolerance,
                                   const ON_Interval* sub_domain) const
{
    // A sub_domain that is invalid or decreasing fails before any mapping.
    if (!m_real_curve || (sub_domain && (!sub_domain->IsValid() || sub_domain->IsDecreasing())))
        return false;
    ON_Interval real_part;
    if (!RealCurvePart(sub_domain, real_part))
        return false;
    return m_real_curve->GetLength(length, fractional_tolerance, &real_part);
}

ON_BOOL32 ON_CurveProxy::GetNormalizedArcLengthPoint(double s, double* t,
                                                     double fractional_tolerance,
                                                     const ON_Interval* sub_domain) const
{
    ON_Interval real_part;
    if (!m_real_curve || !t || !(s >= 0.0 && s <= 1.0) || !RealCurvePart(sub_domain, real_part))
        return false;
    double real_t = 0.0;
    // The fraction of length is measured from the real curve's start, so a reversed proxy asks for
    // 1 - s.
    if (!m_real_curve->GetNormalizedArcLengthPoint(m_bReversed ? 1.0 - s : s, &real_t,
                                                   fractional_tolerance, &real_part))
        return false;
    *t = ThisCurveParameter(real_t);
    return true;
}

int ON_CurveProxy::GetNurbForm(ON_NurbsCurve& nurbs_curve, double tolerance,
                               const ON_Interval* subdomain) const
{
    if (!m_real_curve || !m_this_domain.IsIncreasing())
        return 0;
    // Converts only the used part of the real curve. The result is then reversed, given the
    // proxy's domain and trimmed, in that order, so that the subdomain is read in proxy
    // parameters.
    const int rc = m_real_curve->GetNurbForm(nurbs_curve, tolerance, &m_real_curve_domain);
    if (!rc)
        return 0;
    if (m_bReversed)
        nurbs_curve.Reverse();
    nurbs_curve.SetDomain(m_this_domain[0], m_this_domain[1]);
    if (subdomain && !nurbs_curve.Trim(*subdomain))
        return 0;
    // With both ends clamped, the end CVs are the curve's end points. They are overwritten with
    // the proxy's own end points, in homogeneous form (weight times point).
    if (nurbs_curve.IsClamped(2))
    {
        // The proxy's ends are exact: keep them so, whatever the conversion rounded.
        const ON_Interval d = nurbs_curve.Domain();
        const ON_3dPoint ends[2] = {PointAt(d[0]), PointAt(d[1])};
        const int index[2] = {0, nurbs_curve.m_cv_count - 1};
        for (int e = 0; e < 2; ++e)
        {
            ON_3dPoint P;
            if (!nurbs_curve.GetCV(index[e], P) || P == ends[e])
                continue;
            const double w = nurbs_curve.Weight(index[e]);
            nurbs_curve.SetCV(index[e], ON_4dPoint(w * ends[e].x, w * ends[e].y, w * ends[e].z,
                                                   nurbs_curve.IsRational() ? w : 1.0));
        }
    }
    return rc;
}

int ON_CurveProxy::HasNurbForm() const
{
    return m_real_curve ? m_real_curve->HasNurbForm() : 0;
}

ON_Curve* ON_CurveProxy::DuplicateCurve() const
{
    // The copy is a NURBS curve of the part rather than another proxy, and it is null when the
    // conversion fails.
    return NurbsCurve();
}
