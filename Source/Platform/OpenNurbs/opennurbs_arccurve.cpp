/*
 * Wraps an ON_Arc as a general curve with its own parameter interval m_t, mapped linearly onto the
 * arc's angle interval, so the curve runs at constant speed. AngleAt performs that mapping.
 * Evaluation, closest points, trimming and the NURBS form all pass through it, and length and
 * arc-length parameters follow from the linear map without integration. m_dim only sets how many
 * coordinates Evaluate writes and the dimension of the NURBS form, while m_arc stays
 * three-dimensional.
 */
#include "opennurbs_arccurve.h"

#include "opennurbs_curve_detail.h"
#include "opennurbs_nurbscurve.h"

ON_OBJECT_IMPLEMENT(ON_ArcCurve, ON_Curve);

namespace
{

ON_Interval LengthDomain(const ON_Arc& arc)
{
    const double length = arc.Length();
    // An arc of length zero would give an empty, non-increasing domain that IsValid refuses, so
    // [0, 1] is used instead.
    return length > 0.0 ? ON_Interval(0.0, length) : ON_Interval(0.0, 1.0);
}

} // namespace

ON_ArcCurve::ON_ArcCurve() : m_t(0.0, 2.0 * ON_PI) {}

ON_ArcCurve::ON_ArcCurve(const ON_Arc& arc) : m_arc(arc), m_t(LengthDomain(arc)) {}

ON_ArcCurve::ON_ArcCurve(const ON_Arc& arc, double t0, double t1) : m_arc(arc), m_t(t0, t1) {}

ON_ArcCurve::ON_ArcCurve(const ON_Circle& circle) : ON_ArcCurve(ON_Arc(circle, 2.0 * ON_PI)) {}

ON_ArcCurve::ON_ArcCurve(const ON_Circle& circle, double t0, double t1)
    : ON_ArcCurve(ON_Arc(circle, 2.0 * ON_PI), t0, t1)
{
}

ON_ArcCurve& ON_ArcCurve::operator=(const ON_Arc& arc)
{
    m_arc = arc;
    m_t = LengthDomain(arc);
    // Assigning an arc sets the dimension back to 3 even after ChangeDimension(2).
    m_dim = 3;
    return *this;
}

ON_ArcCurve& ON_ArcCurve::operator=(const ON_Circle& circle)
{
    return *this = ON_Arc(circle, 2.0 * ON_PI);
}

int ON_ArcCurve::Dimension() const
{
    return m_dim;
}

ON_BOOL32 ON_ArcCurve::IsValid(ON_TextLog*) const
{
    return m_t.IsIncreasing() && m_arc.IsValid();
}

ON_BOOL32 ON_ArcCurve::GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox) const
{
    ON_NurbsCurve nurbs;
    return GetNurbForm(nurbs) && nurbs.GetBBox(boxmin, boxmax, bGrowBox);
}

ON_BOOL32 ON_ArcCurve::Transform(const ON_Xform& xform)
{
    // Only the arc moves. m_t is kept, so curve parameters keep their meaning even if a scale
    // changes the arc's length.
    return m_arc.Transform(xform);
}

ON_Interval ON_ArcCurve::Domain() const
{
    return m_t;
}

ON_BOOL32 ON_ArcCurve::SetDomain(double t0, double t1)
{
    if (!(t0 < t1))
        return false;
    // Only the parameterization changes. The arc's angles stay, so the speed becomes
    // AngleRadians() / (t1 - t0).
    m_t.Set(t0, t1);
    return true;
}

int ON_ArcCurve::SpanCount() const
{
    return 1;
}

ON_BOOL32 ON_ArcCurve::GetSpanVector(double* span_vector) const
{
    if (!span_vector)
        return false;
    span_vector[0] = m_t[0];
    span_vector[1] = m_t[1];
    return m_t.IsIncreasing();
}

int ON_ArcCurve::Degree() const
{
    return 2;
}

ON_BOOL32 ON_ArcCurve::IsLinear(double) const
{
    return false;
}

ON_BOOL32 ON_ArcCurve::IsArc(const ON_Plane* plane, ON_Arc* arc, double tolerance) const
{
    // The arc is copied even when the result is false.
    if (arc)
        *arc = m_arc;
    return (plane ? m_arc.IsInPlane(*plane, tolerance) : true) && IsValid();
}

ON_BOOL32 ON_ArcCurve::IsPlanar(ON_Plane* plane, double) const
{
    if (plane)
        *plane = m_arc.plane;
    return true;
}

ON_BOOL32 ON_ArcCurve::IsInPlane(const ON_Plane& plane, double tolerance) const
{
    return m_arc.IsInPlane(plane, tolerance);
}

ON_BOOL32 ON_ArcCurve::IsClosed() const
{
    return m_arc.IsCircle();
}

ON_BOOL32 ON_ArcCurve::IsPeriodic() const
{
    return m_arc.IsCircle();
}

ON_BOOL32 ON_ArcCurve::Reverse()
{
    m_arc.Reverse();
    m_t.Reverse();
    return true;
}

double ON_ArcCurve::AngleAt(double t) const
{
    // The mapping is linear. For example, m_t [0, 10] over m_angle [0, pi] maps t = 5 to pi/2.
    // Parameters outside m_t extrapolate past the arc's ends.
    return m_arc.m_angle.ParameterAt(m_t.NormalizedParameterAt(t));
}

ON_BOOL32 ON_ArcCurve::Evaluate(double t, int der_count, int v_stride, double* v, int, int*) const
{
    if (!m_t.IsIncreasing() || der_count < 0 || v_stride < m_dim || !v)
        return false;
    const double a = AngleAt(t);
    // dangle/dt by the chain rule, used as the factor for each derivative.
    const double speed = m_arc.AngleRadians() / m_t.Length();
    const double r = m_arc.radius;
    const ON_3dVector& X = m_arc.plane.xaxis;
    const ON_3dVector& Y = m_arc.plane.yaxis;
    const double c = std::cos(a);
    const double s = std::sin(a);
    // The d-th derivative turns (cos, sin) by d quarter turns and scales by speed^d.
    double x_factor = c * r;
    double y_factor = s * r;
    for (int d = 0; d <= der_count; ++d)
    {
        // Only the point itself is offset by the origin, because derivatives are vectors. For
        // example, with r = 2, a = 0 and speed 1, the rows are origin + 2X, then 2Y, then -2X.
        ON_3dPoint value = d == 0 ? m_arc.plane.origin : ON_origin;
        value = value + x_factor * X + y_factor * Y;
        // Only m_dim coordinates are written per row, each row starting v_stride doubles after the
        // previous one.
        for (int k = 0; k < m_dim; ++k)
            v[d * v_stride + k] = value[k];
        const double turned_x = -y_factor * speed;
        y_factor = x_factor * speed;
        x_factor = turned_x;
    }
    return true;
}

ON_BOOL32 ON_ArcCurve::GetClosestPoint(const ON_3dPoint& P, double* t, double maximum_distance,
                                       const ON_Interval* sub_domain) const
{
    if (!IsValid())
        return false;
    double angle = 0.0;
    m_arc.ClosestPointTo(P, &angle);
    // The arc angle is mapped back through the same linear map, turning the clamped angle into a
    // curve parameter.
    const double t_curve = m_t.ParameterAt(m_arc.m_angle.NormalizedParameterAt(angle));
    ON_Interval part = m_t;
    // A sub_domain that does not overlap m_t ends the search with false before any point is
    // accepted.
    if (sub_domain && !part.Intersection(*sub_domain))
        return false;
    return ON_CurveDetail::AcceptClosestPoint(*this, P, t_curve, sub_domain ? &part : nullptr,
                                              maximum_distance, t);
}

ON_BOOL32 ON_ArcCurve::GetLength(double* length, double, const ON_Interval* sub_domain) const
{
    if (!length || !m_t.IsIncreasing())
        return false;
    double fraction = 1.0;
    if (sub_domain)
    {
        if (!sub_domain->IsValid() || sub_domain->IsDecreasing())
            return false;
        // Constant speed makes length proportional to parameter width. For example, angle pi with
        // r = 2 gives a length of 2pi, and half of m_t gives pi.
        fraction = sub_domain->Length() / m_t.Length();
    }
    *length = std::fabs(m_arc.AngleRadians() * m_arc.radius) * fraction;
    return true;
}

ON_BOOL32 ON_ArcCurve::GetNormalizedArcLengthPoint(double s, double* t, double,
                                                   const ON_Interval* sub_domain) const
{
    if (!t)
        return false;
    *t = (sub_domain ? *sub_domain : m_t).ParameterAt(s);
    return true;
}

int ON_ArcCurve::GetNurbForm(ON_NurbsCurve& nurbs_curve, double, const ON_Interval* subdomain) const
{
    if (!IsValid())
        return 0;
    ON_Interval domain = m_t;
    ON_Arc arc = m_arc;
    if (subdomain)
    {
        if (!domain.Intersection(*subdomain) || !domain.IsIncreasing())
            return 0;
        // The arc's angles are cut to the overlap first. ON_Arc::GetNurbForm then gives knots in
        // angles, which SetDomain below moves onto the curve's parameters.
        arc.m_angle.Set(AngleAt(domain[0]), AngleAt(domain[1]));
    }
    if (!arc.GetNurbForm(nurbs_curve))
        return 0;
    if (m_dim != 3)
        nurbs_curve.ChangeDimension(m_dim);
    nurbs_curve.SetDomain(domain[0], domain[1]);
    return 2;
}

int ON_ArcCurve::HasNurbForm() const
{
    return 2;
}

ON_BOOL32 ON_ArcCurve::Trim(const ON_Interval& domain)
{
    if (!domain.IsIncreasing() || !IsValid())
        return false;
    ON_Arc arc = m_arc;
    arc.m_angle.Set(AngleAt(domain[0]), AngleAt(domain[1]));
    // The trimmed copy is checked before anything is assigned, so a failing trim leaves the curve
    // unchanged.
    if (!arc.IsValid())
        return false;
    m_arc = arc;
    m_t = domain;
    return true;
}

ON_BOOL32 ON_ArcCurve::ChangeDimension(int desired_dimension)
{
    if (desired_dimension != 2 && desired_dimension != 3)
        return false;
    // Only the count changes. Nothing here checks that the arc lies in world XY.
    m_dim = desired_dimension;
    return true;
}

ON_Curve* ON_ArcCurve::DuplicateCurve() const
{
    // The copy is created with new, and the caller receives it as a heap object.
    return new ON_ArcCurve(*this);
}
