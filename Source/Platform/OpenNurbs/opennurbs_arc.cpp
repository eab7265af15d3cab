/*
 * Builds and queries arcs: an ON_Circle plus an increasing angle interval m_angle, measured in the
 * circle's plane. Each constructor except the default one forwards to a matching Create and
 * ignores its result. Each Create fills the circle first and then m_angle, so its result comes
 * from IsValid over both. Point, length and closest-point queries go through m_angle. GetNurbForm
 * turns the arc into a rational quadratic NURBS curve whose knots are the angles themselves.
 */
#include "opennurbs_arc.h"

#include "opennurbs_nurbscurve.h"

ON_Arc::ON_Arc() = default;

ON_Arc::ON_Arc(const ON_Circle& circle, double angle_radians)
{
    Create(circle, angle_radians);
}

ON_Arc::ON_Arc(const ON_Circle& circle, ON_Interval angle_interval_radians)
{
    Create(circle, angle_interval_radians);
}

ON_Arc::ON_Arc(const ON_Plane& p, double r, double angle_radians)
{
    Create(p, r, angle_radians);
}

ON_Arc::ON_Arc(const ON_3dPoint& center, double r, double angle_radians)
{
    Create(center, r, angle_radians);
}

ON_Arc::ON_Arc(const ON_Plane& p, const ON_3dPoint& center, double r, double angle_radians)
{
    Create(p, center, r, angle_radians);
}

ON_Arc::ON_Arc(const ON_3dPoint& P, const ON_3dPoint& Q, const ON_3dPoint& R)
{
    Create(P, Q, R);
}

ON_Arc::ON_Arc(const ON_2dPoint& P, const ON_2dPoint& Q, const ON_2dPoint& R)
{
    Create(P, Q, R);
}

bool ON_Arc::Create(const ON_Circle& circle, double angle_radians)
{
    return Create(circle, ON_Interval(0.0, angle_radians));
}

bool ON_Arc::Create(const ON_Circle& circle, ON_Interval angle_interval_radians)
{
    plane = circle.plane;
    // The plane's equation is recomputed after the copy, so later plane tests use this plane's
    // origin and normal.
    plane.UpdateEquation();
    radius = circle.radius;
    m_angle = angle_interval_radians;
    // A decreasing interval such as [1, 0] is swapped to [0, 1], and Reverse then makes it [-1, 0]
    // and runs the circle the other way. The call still returns false.
    if (m_angle.IsDecreasing())
    {
        m_angle.Swap();
        Reverse();
        return false;
    }
    if (m_angle.Length() > 2.0 * ON_PI)
    {
        // Only the end moves. For example, [0, 7] becomes [0, 2pi].
        m_angle[1] = m_angle[0] + 2.0 * ON_PI;
        return false;
    }
    return IsValid();
}

bool ON_Arc::Create(const ON_Plane& p, double r, double angle_radians)
{
    return Create(ON_Circle(p, r), angle_radians);
}

bool ON_Arc::Create(const ON_3dPoint& center, double r, double angle_radians)
{
    return Create(ON_Circle(ON_Plane(center, ON_zaxis), r), angle_radians);
}

bool ON_Arc::Create(const ON_Plane& p, const ON_3dPoint& center, double r, double angle_radians)
{
    return Create(ON_Circle(p, center, r), angle_radians);
}

bool ON_Arc::Create(const ON_2dPoint& P, const ON_2dPoint& Q, const ON_2dPoint& R)
{
    return Create(ON_3dPoint(P), ON_3dPoint(Q), ON_3dPoint(R));
}

bool ON_Arc::Create(const ON_3dPoint& P, const ON_3dPoint& Q, const ON_3dPoint& R)
{
    // The circle through the three points is built first. The angle of R on it then becomes the
    // end of m_angle, so collinear or coincident points show up only through IsValid.
    ON_Circle::Create(P, Q, R);
    double a = 0.0;
    ON_Circle::ClosestPointTo(R, &a);
    m_angle.Set(0.0, a);
    return IsValid();
}

bool ON_Arc::Create(const ON_3dPoint& P, const ON_3dVector& Pdir, const ON_3dPoint& Q)
{
    ON_3dVector X = Pdir;
    if (!X.Unitize())
        return false;
    const ON_3dVector chord = Q - P;
    // Z is the arc's plane normal. It fails to unitize when Pdir is parallel to the chord or Q
    // equals P.
    ON_3dVector Z = ON_CrossProduct(X, chord);
    if (!Z.Unitize())
        return false;
    // The centre lies on the normal of Pdir at P, equally far from P and Q.
    const ON_3dVector toward_center = ON_CrossProduct(Z, X);
    const double denominator = 2.0 * (chord * toward_center);
    if (denominator == 0.0)
        return false;
    // Setting |C - P| equal to |C - Q| with C = P + r u gives r = (chord . chord) / (2 chord . u).
    // For example, P = (0,0,0), Pdir = (1,0,0), Q = (1,1,0) gives u = (0,1,0), r = 2 / 2 = 1 and C
    // = (0,1,0).
    const double signed_radius = (chord * chord) / denominator;
    const ON_3dPoint C = P + signed_radius * toward_center;
    ON_Plane frame;
    // The frame's x axis points from C to P and leans its y axis on the tangent, so P sits at
    // angle 0 and the arc runs in the direction of Pdir.
    if (!frame.CreateFromFrame(C, P - C, X))
        return false;
    ON_Circle circle;
    if (!circle.Create(frame, std::fabs(signed_radius)))
        return false;
    double a = 0.0;
    circle.ClosestPointTo(Q, &a);
    if (a <= ON_ZERO_TOLERANCE || a >= 2.0 * ON_PI - ON_ZERO_TOLERANCE)
        return false;
    return Create(circle, ON_Interval(0.0, a));
}

ON_Arc& ON_Arc::operator=(const ON_Circle& circle)
{
    ON_Circle::operator=(circle);
    m_angle.Set(0.0, 2.0 * ON_PI);
    return *this;
}

bool ON_Arc::IsValid() const
{
    if (!ON_Circle::IsValid() || !m_angle.IsValid())
        return false;
    const double angle = AngleRadians();
    return angle > ON_ZERO_TOLERANCE && angle <= 2.0 * ON_PI + ON_ZERO_TOLERANCE;
}

bool ON_Arc::IsCircle() const
{
    return std::fabs(std::fabs(AngleRadians()) - 2.0 * ON_PI) <= ON_ZERO_TOLERANCE;
}

double ON_Arc::Length() const
{
    return std::fabs(AngleRadians() * radius);
}

bool ON_Arc::SetAngleRadians(double a)
{
    if (!(a >= 0.0))
        return false;
    m_angle[1] = m_angle[0] + a;
    return true;
}

bool ON_Arc::SetAngleIntervalRadians(ON_Interval angle_interval)
{
    if (!angle_interval.IsIncreasing() || angle_interval.Length() > 2.0 * ON_PI)
        return false;
    m_angle = angle_interval;
    return true;
}

bool ON_Arc::ClosestPointTo(const ON_3dPoint& P, double* t) const
{
    double angle = 0.0;
    ON_Circle::ClosestPointTo(P, &angle);
    double s = angle - m_angle[0];
    while (s < 0.0)
        s += 2.0 * ON_PI;
    while (s >= 2.0 * ON_PI)
        s -= 2.0 * ON_PI;
    const double arc_angle = AngleRadians();
    // Past the end, s lies in the gap outside the arc, whose middle is at arc_angle/2 + pi. Beyond
    // that middle the start is nearer. For example, with arc_angle pi/2, s = 1.5pi clamps to 0 and
    // s = pi clamps to pi/2.
    if (s > arc_angle)
        s = (s > 0.5 * arc_angle + ON_PI) ? 0.0 : arc_angle;
    if (t)
        *t = m_angle[0] + s;
    return true;
}

ON_3dPoint ON_Arc::ClosestPointTo(const ON_3dPoint& P) const
{
    double t = m_angle[0];
    ClosestPointTo(P, &t);
    return PointAt(t);
}

int ON_Arc::GetNurbForm(ON_NurbsCurve& nurbs_curve) const
{
    if (!IsValid())
        return 0;
    const double angle = AngleRadians();
    const double a = (0.5 + ON_SQRT_EPSILON) * ON_PI;
    // Each span covers at most a little over a quarter turn. An angle of pi gives 2 spans and 5
    // control points, and anything over about pi gives 4.
    const int spans = angle <= a ? 1 : (angle <= 2.0 * a ? 2 : 4);
    const int cv_count = 2 * spans + 1;
    // The curve is created with dimension 3, rational, order 3 (degree 2) and 2 * spans + 1
    // control points.
    nurbs_curve.Create(3, true, 3, cv_count);

    const ON_3dPoint& center = Center();
    const double half_span_cosine = std::cos(0.5 * angle / spans);
    for (int k = 0; k < cv_count; ++k)
    {
        ON_3dPoint P;
        if (k == 0)
            P = StartPoint();
        else if (k == cv_count - 1)
            P = EndPoint();
        else
            P = PointAt(m_angle[0] + (static_cast<double>(k) / (2 * spans)) * angle);
        // Even indices are span ends on the arc, with weight 1. Odd indices hold the mid-span arc
        // point, which is turned into the tangent corner next.
        if (k % 2 == 0)
        {
            nurbs_curve.SetCV(k, ON_4dPoint(P.x, P.y, P.z, 1.0));
            continue;
        }
        // The corner where the end tangents of the span meet, stored homogeneously.
        const double w = half_span_cosine;
        // The corner lies at C + (P - C) / w. Multiplied by w, this is P + (w - 1) C. For a
        // quarter-circle span, w = cos(pi/4), about 0.7071.
        double h[3] = {P.x + (w - 1.0) * center.x, P.y + (w - 1.0) * center.y,
                       P.z + (w - 1.0) * center.z};
        for (int c = 0; c < 3; ++c)
        {
            // Coordinates a hair above a multiple of 1/128 are snapped onto it.
            const double e = h[c] / w;
            double whole = 0.0;
            const double fraction = std::modf(128.0 * e, &whole);
            // For example, e = 1 + 1e-15 gives a fraction of about 1.28e-13. This is below 1024 *
            // ON_EPSILON (about 2.3e-13), so h becomes 1 * w. Snapping moves toward zero, so it
            // also applies to negative values just below a multiple.
            if (fraction != 0.0 && std::fabs(fraction) <= 1024.0 * ON_EPSILON)
                h[c] = (whole / 128.0) * w;
        }
        nurbs_curve.SetCV(k, ON_4dPoint(h[0], h[1], h[2], w));
    }

    const double step = angle / spans;
    double knot = m_angle[0];
    // Order 3 with 2 * spans + 1 control points needs 2 * spans + 2 knots. Each break is doubled.
    // For spans = 2 over [0, pi], the knots are 0, 0, pi/2, pi/2, pi, pi.
    nurbs_curve.m_knot[0] = knot;
    nurbs_curve.m_knot[1] = knot;
    for (int i = 1; i < spans; ++i)
    {
        knot += step;
        nurbs_curve.m_knot[2 * i] = knot;
        nurbs_curve.m_knot[2 * i + 1] = knot;
    }
    nurbs_curve.m_knot[2 * spans] = m_angle[1];
    nurbs_curve.m_knot[2 * spans + 1] = m_angle[1];
    return 2;
}

bool ON_Arc::Reverse()
{
    m_angle.Reverse();
    // ON_Arc::Reverse runs m_angle.Reverse before the circle reverses, so the same points are kept
    // in reverse order.
    return ON_Circle::Reverse();
}

bool ON_Arc::Trim(ON_Interval angle_interval)
{
    if (!angle_interval.IsIncreasing())
        return false;
    // The interval replaces m_angle as given. Its length is not checked against 2pi here, unlike
    // SetAngleIntervalRadians.
    m_angle = angle_interval;
    return true;
}
