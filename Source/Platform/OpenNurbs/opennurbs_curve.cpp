/*
 * Supplies default behaviour that curve subclasses inherit, built only on what each subclass
 * provides: Domain, SpanCount, GetSpanVector, Degree, Dimension and Evaluate. The point,
 * derivative, tangent and curvature helpers all go through Evaluate, using a scratch buffer sized
 * to the curve's dimension. The shape tests (linear, arc, planar, closed, closable) sample points
 * on every span between the span-vector breaks and compare them with a reference chord, arc or
 * plane. Length and arc-length queries convert to a NURBS form first. Operations a generic curve
 * cannot perform return false or 0 until a subclass overrides them.
 */
#include "opennurbs_curve.h"

#include "opennurbs_curve_detail.h"
#include "opennurbs_nurbscurve.h"
#include "opennurbs_scratch.h"

#include <algorithm>
#include <vector>

ON_OBJECT_IMPLEMENT(ON_Curve, ON_Geometry);

namespace
{

// Evaluation buffer for curves of any dimension: point and two derivatives.
class CurveValues
{
public:
    // A dimension below 1 is raised to 1, so the buffer is never empty. It holds 3*dim doubles:
    // the point, then the first and second derivatives, each dim apart. For dim 2 that is 6
    // doubles, with the first derivative at indices 2 and 3. The buffer is zeroed so that
    // derivatives not asked of Evaluate read as 0.
    explicit CurveValues(int dim)
        : m_dim(dim < 1 ? 1 : dim), m_values(static_cast<size_t>(3 * m_dim))
    {
        std::fill_n(m_values.Data(), 3 * m_dim, 0.0);
    }
    int Stride() const { return m_dim; }
    double* Data() { return m_values.Data(); }
    ON_3dVector Vector(int der) const
    {
        ON_3dVector v;
        // Copies at most three coordinates of derivative der. Coordinates past the third are
        // dropped.
        for (int c = 0; c < m_dim && c < 3; ++c)
            v[c] = m_values.Data()[der * m_dim + c];
        return v;
    }

private:
    int m_dim;
    ON_ScratchDoubles m_values;
};

// Evaluates points only, with the one-sided limits the closure tests need.
bool EvaluatePoint(const ON_Curve& curve, double t, int side, double* point, int dim)
{
    // der_count 0 asks for the point alone. dim is passed as the stride, which matters only when
    // derivatives are written.
    return curve.Evaluate(t, 0, dim, point, side) != 0;
}

} // namespace

bool ON_Curve::GetDomain(double* t0, double* t1) const
{
    const ON_Interval d = Domain();
    // On failure t0 and t1 are left untouched.
    if (!d.IsIncreasing())
        return false;
    if (t0)
        *t0 = d[0];
    if (t1)
        *t1 = d[1];
    return true;
}

ON_BOOL32 ON_Curve::SetDomain(double, double)
{
    return false;
}

ON_BOOL32 ON_Curve::IsLinear(double tolerance) const
{
    const int dim = Dimension();
    if (dim != 2 && dim != 3)
        return false;
    const int span_count = SpanCount();
    const int degree = Degree();
    if (span_count < 1)
        return false;
    std::vector<double> s(static_cast<size_t>(span_count + 1));
    if (!GetSpanVector(s.data()))
        return false;
    // A zero or negative tolerance falls back to ON_ZERO_TOLERANCE.
    const double tol = tolerance > 0.0 ? tolerance : ON_ZERO_TOLERANCE;
    const ON_Line chord(PointAtStart(), PointAtEnd());
    // The chord must be longer than the tolerance. This rejects closed and collapsed curves, whose
    // start and end coincide.
    if (!(chord.Length() > tol))
        return false;
    // Samples 2*degree+1 points per span, at i/n of the span. For degree 3 that is 7 points, at
    // 0/7 through 6/7.
    const int n = 2 * degree + 1;
    double previous = 0.0;
    for (int span = 0; span < span_count; ++span)
    {
        const ON_Interval span_domain(s[static_cast<size_t>(span)],
                                      s[static_cast<size_t>(span + 1)]);
        // The first span skips i = 0, because the start point is the chord's own start.
        for (int i = (span == 0 ? 1 : 0); i < n; ++i)
        {
            const ON_3dPoint P = PointAt(span_domain.ParameterAt(static_cast<double>(i) / n));
            double t = 0.0;
            // Chord parameters must not decrease from sample to sample, so a curve that doubles
            // back along its chord fails. They also must not run past the chord's end by more than
            // ON_SQRT_EPSILON.
            if (!chord.ClosestPointTo(P, &t) || t < previous || t > 1.0 + ON_SQRT_EPSILON)
                return false;
            if (P.DistanceTo(chord.PointAt(t)) > tol)
                return false;
            previous = t;
        }
    }
    return true;
}

int ON_Curve::IsPolyline(ON_SimpleArray<ON_3dPoint>* pline_points,
                         ON_SimpleArray<double>* pline_t) const
{
    if (pline_points)
        pline_points->Empty();
    if (pline_t)
        pline_t->Empty();
    return 0;
}

ON_BOOL32 ON_Curve::IsArc(const ON_Plane* plane, ON_Arc* arc, double tolerance) const
{
    // With a plane given, the curve must lie in that plane. Otherwise it must lie in some plane.
    if (plane ? !IsInPlane(*plane, tolerance) : !IsPlanar(nullptr, tolerance))
        return false;
    const int span_count = SpanCount();
    if (span_count < 1)
        return false;
    std::vector<double> s(static_cast<size_t>(span_count + 1));
    if (!GetSpanVector(s.data()))
        return false;

    const bool closed = IsClosed() != 0;
    const double t_start = s.front();
    // A closed curve's start and end coincide, so they cannot fix an arc. Its arc is taken through
    // the start, a quarter and the half of the domain instead. For domain [0, 4] those parameters
    // are 0, 1 and 2, and the arc is then widened to a full circle.
    const double t_end = closed ? 0.5 * s.front() + 0.5 * s.back() : s.back();
    const ON_3dPoint P0 = PointAt(t_start);
    const ON_3dPoint P1 = PointAt(0.5 * t_start + 0.5 * t_end);
    const ON_3dPoint P2 = PointAt(t_end);
    ON_Arc local_arc;
    // Building into the caller's arc when one is given is why it is filled even when the test then
    // fails.
    ON_Arc& three_point_arc = arc ? *arc : local_arc;
    three_point_arc.Create(P0, P1, P2);
    if (closed)
        three_point_arc.SetAngleRadians(2.0 * ON_PI);

    const double tol = tolerance > 0.0 ? tolerance : ON_ZERO_TOLERANCE;
    // At least 4 samples per span. Degree 1 would give 3, which is raised to 4; degree 2 gives 5.
    const int n = std::max(2 * Degree() + 1, 4);
    double previous = 0.0;
    for (int span = 0; span < span_count; ++span)
    {
        for (int i = 0; i < n; ++i)
        {
            const double u = i * (1.0 / n);
            const ON_3dPoint P = PointAt((1.0 - u) * s[static_cast<size_t>(span)] +
                                         u * s[static_cast<size_t>(span + 1)]);
            double c = 0.0;
            three_point_arc.ClosestPointTo(P, &c);
            // Arc parameters must not decrease, so the curve has to run along the arc in one
            // direction without turning back.
            if (c < previous || three_point_arc.PointAt(c).DistanceTo(P) > tol)
                return false;
            previous = c;
        }
    }
    // Kept on purpose from the 4.0 release: the arc's ends are not compared with the curve's, so
    // with a loose tolerance a nearly straight curve or a closed one with a gap can pass (later
    // releases also require the ends to coincide).
    return true;
}

ON_BOOL32 ON_Curve::IsPlanar(ON_Plane* plane, double tolerance) const
{
    const int dim = Dimension();
    // Two-dimensional curves always lie in the xy plane.
    if (dim == 2)
    {
        if (plane)
            *plane = ON_xy_plane;
        return true;
    }
    ON_3dPoint P;
    ON_3dVector X;
    if (!EvTangent(Domain()[0], P, X))
        return false;
    ON_3dVector Y;
    // Any unit vector perpendicular to the start tangent will do here. This trial plane is
    // returned only when the curve is linear and every plane through the line fits.
    Y.PerpendicularTo(X);
    Y.Unitize();
    ON_Plane trial(P, X, Y); // a plane through the start line, until the curve leaves that line
    if (IsLinear(tolerance))
    {
        if (plane)
            *plane = trial;
        return true;
    }
    if (!(X.Length() >= 0.95))
        return false;

    const int span_count = SpanCount();
    std::vector<double> s(static_cast<size_t>(span_count + 1));
    if (span_count < 1 || !GetSpanVector(s.data()))
        return false;
    // Gathers 2*degree+1 samples per span plus the end point, so the same points serve both
    // choosing the plane and checking it.
    const int n = 2 * Degree() + 1;
    std::vector<ON_3dPoint> samples;
    samples.reserve(static_cast<size_t>(span_count * n + 1));
    for (int span = 0; span < span_count; ++span)
    {
        const ON_Interval span_domain(s[static_cast<size_t>(span)],
                                      s[static_cast<size_t>(span + 1)]);
        for (int i = 0; i < n; ++i)
            samples.push_back(PointAt(span_domain.ParameterAt(static_cast<double>(i) / n)));
    }
    samples.push_back(PointAtEnd());

    const ON_Line tangent_line(P, P + X);
    for (const ON_3dPoint& Q : samples)
    {
        // The first sample farther than 1.0e-6 from the start tangent line fixes the plane through
        // P spanned by X and Q - P. If no sample is that far, the trial plane from the start is
        // kept.
        if (tangent_line.DistanceTo(Q) > 1.0e-6)
        {
            trial.CreateFromFrame(P, X, Q - P);
            break;
        }
    }
    for (const ON_3dPoint& Q : samples)
    {
        // Every sample must lie within tolerance of the chosen plane, measured as an absolute
        // signed distance.
        if (std::fabs(trial.DistanceTo(Q)) > tolerance)
            return false;
    }
    if (plane)
        *plane = trial;
    return true;
}

ON_BOOL32 ON_Curve::IsClosed() const
{
    const int dim = Dimension();
    const ON_Interval d = Domain();
    if (dim < 2 || !d.IsIncreasing())
        return false;
    // One scratch block of 4*dim doubles holds the four sampled points back to back.
    ON_ScratchDoubles p(static_cast<size_t>(4 * dim));
    double* start = p.Data();
    double* third = start + dim;
    double* two_thirds = third + dim;
    double* end = two_thirds + dim;
    // The start is evaluated from above (side 1) and the end from below (side -1). This way a
    // break at either end of the domain gives the limit from inside the curve.
    if (!EvaluatePoint(*this, d.ParameterAt(0.0), 1, start, dim) ||
        !EvaluatePoint(*this, d.ParameterAt(1.0 / 3.0), 0, third, dim) ||
        !EvaluatePoint(*this, d.ParameterAt(2.0 / 3.0), 0, two_thirds, dim) ||
        !EvaluatePoint(*this, d.ParameterAt(1.0), -1, end, dim))
        return false;
    return ON_CurveDetail::IsClosedThrough(dim, start, third, two_thirds, end);
}

ON_BOOL32 ON_Curve::IsPeriodic() const
{
    return false;
}

ON_BOOL32 ON_Curve::SetStartPoint(ON_3dPoint)
{
    return false;
}

ON_BOOL32 ON_Curve::SetEndPoint(ON_3dPoint)
{
    return false;
}

bool ON_Curve::IsClosable(double tolerance, double min_abs_size, double min_rel_size) const
{
    if (IsClosed())
        return true;
    const ON_Interval d = Domain();
    // A curve with Degree() + SpanCount() below 4 cannot close into a loop. A single-span line
    // gives 2 and a single-span quadratic gives 3, so both fail; a single-span cubic gives 4 and
    // passes.
    if (!d.IsIncreasing() || Degree() + SpanCount() < 4)
        return false;
    const ON_3dPoint start = PointAtStart();
    const double gap = start.DistanceTo(PointAtEnd());
    // Written as a negation so that a NaN gap also fails.
    if (!(gap <= tolerance))
        return false;
    bool far_enough = false;
    double chord = 0.0;
    ON_3dPoint previous = start;
    // Walks the points at 0.2, 0.4 and so on up to 1.0 of the domain, summing a polyline from the
    // start through them. With a gap of 0.01 and min_rel_size 10, that polyline must reach at
    // least 0.1.
    for (int k = 1; k <= 5; ++k)
    {
        const ON_3dPoint P = PointAt(d.ParameterAt(0.2 * k));
        far_enough = far_enough || start.DistanceTo(P) > min_abs_size;
        chord += previous.DistanceTo(P);
        previous = P;
    }
    return far_enough && chord >= min_rel_size * gap;
}

ON_BOOL32 ON_Curve::ChangeClosedCurveSeam(double)
{
    return false;
}

ON_3dPoint ON_Curve::PointAt(double t) const
{
    ON_3dPoint P;
    // Failure gives ON_UNSET_POINT rather than the origin that EvPoint leaves, so callers can tell
    // the two apart.
    if (!EvPoint(t, P))
        P = ON_UNSET_POINT;
    return P;
}

ON_3dPoint ON_Curve::PointAtStart() const
{
    return PointAt(Domain().Min());
}

ON_3dPoint ON_Curve::PointAtEnd() const
{
    return PointAt(Domain().Max());
}

ON_3dVector ON_Curve::DerivativeAt(double t) const
{
    ON_3dPoint P;
    ON_3dVector D;
    // The result is ignored. On failure D stays the zero vector that Ev1Der set first.
    Ev1Der(t, P, D);
    return D;
}

ON_3dVector ON_Curve::TangentAt(double t) const
{
    ON_3dPoint P;
    ON_3dVector T;
    EvTangent(t, P, T);
    return T;
}

ON_3dVector ON_Curve::CurvatureAt(double t) const
{
    ON_3dPoint P;
    ON_3dVector T;
    ON_3dVector K;
    EvCurvature(t, P, T, K);
    return K;
}

bool ON_Curve::EvPoint(double t, ON_3dPoint& point, int side, int* hint) const
{
    // The buffer follows the curve's dimension because Evaluate writes Dimension() values per
    // derivative. With the stride equal to that dimension, the values are packed.
    CurveValues v(Dimension());
    point = ON_origin;
    if (!Evaluate(t, 0, v.Stride(), v.Data(), side, hint))
        return false;
    point = ON_3dPoint(v.Vector(0));
    return true;
}

bool ON_Curve::Ev1Der(double t, ON_3dPoint& point, ON_3dVector& first_derivative, int side,
                      int* hint) const
{
    CurveValues v(Dimension());
    point = ON_origin;
    first_derivative = ON_3dVector::ZeroVector;
    if (!Evaluate(t, 1, v.Stride(), v.Data(), side, hint))
        return false;
    point = ON_3dPoint(v.Vector(0));
    first_derivative = v.Vector(1);
    return true;
}

bool ON_Curve::Ev2Der(double t, ON_3dPoint& point, ON_3dVector& first_derivative,
                      ON_3dVector& second_derivative, int side, int* hint) const
{
    CurveValues v(Dimension());
    point = ON_origin;
    first_derivative = second_derivative = ON_3dVector::ZeroVector;
    if (!Evaluate(t, 2, v.Stride(), v.Data(), side, hint))
        return false;
    point = ON_3dPoint(v.Vector(0));
    first_derivative = v.Vector(1);
    second_derivative = v.Vector(2);
    return true;
}

bool ON_Curve::EvTangent(double t, ON_3dPoint& point, ON_3dVector& tangent, int side,
                         int* hint) const
{
    ON_3dVector D1;
    ON_3dVector D2;
    tangent = ON_3dVector::ZeroVector;
    // The second derivative is always requested, because it is needed when the first one vanishes.
    if (!Ev2Der(t, point, D1, D2, side, hint))
        return false;
    tangent = D1;
    if (tangent.Unitize())
        return true;
    // The first derivative vanishes: the curve moves along the second, in the direction that
    // the first derivative takes just inside the domain.
    tangent = D2;
    if (!tangent.Unitize())
        return false;
    const ON_Interval d = Domain();
    // The probes step into the domain: backwards when the limit from below is asked for or t is at
    // or past the end, forwards otherwise.
    const double direction = (side < 0 || t >= d.Max()) ? -1.0 : 1.0;
    // The probe step starts at ON_SQRT_EPSILON times the domain length and halves on each of the
    // three probes.
    double step = ON_SQRT_EPSILON * std::fabs(d.Length());
    bool some_negative = false;
    bool all_nonpositive = true;
    for (int probe = 0; probe < 3; ++probe, step *= 0.5)
    {
        ON_3dPoint Q;
        ON_3dVector Q1;
        ON_3dVector Q2;
        // The probes use no hint. A failed probe stops the loop, and if the very first one fails,
        // the tangent is not reversed.
        if (!Ev2Der(t + direction * step, Q, Q1, Q2, side))
            break;
        // Near a point where D1 vanishes and D2 does not, D1(t+h) is about h*D2. Stepping
        // backwards therefore gives a negative dot product. The tangent then becomes -D2, which is
        // the way the first derivative points just inside the domain.
        const double dot = Q1 * Q2;
        all_nonpositive = all_nonpositive && dot <= 0.0;
        some_negative = some_negative || dot < 0.0;
    }
    if (all_nonpositive && some_negative)
        tangent.Reverse();
    return true;
}

bool ON_Curve::EvCurvature(double t, ON_3dPoint& point, ON_3dVector& tangent, ON_3dVector& kappa,
                           int side, int* hint) const
{
    ON_3dVector D1;
    ON_3dVector D2;
    tangent = kappa = ON_3dVector::ZeroVector;
    if (!Ev2Der(t, point, D1, D2, side, hint))
        return false;
    const double d1 = D1.Length();
    if (d1 == 0.0)
    {
        // Where the first derivative vanishes, the tangent comes from the second derivative, kappa
        // stays zero, and the call still reports failure.
        tangent = D2;
        tangent.Unitize();
        return false;
    }
    tangent = D1 * (1.0 / d1);
    const double a = -(D2 * tangent);
    // Curvature is the part of D2 normal to the tangent, divided by the speed squared. For C(t) =
    // (r cos t, r sin t), |D1| = r and D2 = -C is already normal, so kappa = -C/r², pointing to
    // the centre with length 1/r.
    kappa = (1.0 / (d1 * d1)) * (D2 + a * tangent);
    return true;
}

ON_BOOL32 ON_Curve::GetClosestPoint(const ON_3dPoint&, double*, double, const ON_Interval*) const
{
    return false;
}

ON_BOOL32 ON_Curve::GetLength(double* length, double fractional_tolerance,
                              const ON_Interval* sub_domain) const
{
    ON_NurbsCurve nurbs;
    // Any nonzero form is accepted here, because the length depends only on the locus.
    if (!GetNurbForm(nurbs))
        return false;
    return nurbs.GetLength(length, fractional_tolerance, sub_domain);
}

ON_BOOL32 ON_Curve::GetNormalizedArcLengthPoint(double s, double* t, double fractional_tolerance,
                                                const ON_Interval* sub_domain) const
{
    ON_NurbsCurve nurbs;
    // This requires form 1, because the returned t must be a parameter of this curve; a form that
    // shares only the locus would give the NURBS curve's own parameter.
    if (GetNurbForm(nurbs) != 1)
        return false;
    return nurbs.GetNormalizedArcLengthPoint(s, t, fractional_tolerance, sub_domain);
}

int ON_Curve::GetNurbForm(ON_NurbsCurve&, double, const ON_Interval*) const
{
    return 0;
}

int ON_Curve::HasNurbForm() const
{
    return 0;
}

ON_NurbsCurve* ON_Curve::NurbsCurve(ON_NurbsCurve* pNurbsCurve, double tolerance,
                                    const ON_Interval* subdomain) const
{
    ON_NurbsCurve* nurbs = pNurbsCurve ? pNurbsCurve : new ON_NurbsCurve();
    // The result is non-null only when GetNurbForm returns a nonzero form.
    if (GetNurbForm(*nurbs, tolerance, subdomain))
        return nurbs;
    if (!pNurbsCurve)
        delete nurbs;
    return nullptr;
}

ON_BOOL32 ON_Curve::ChangeDimension(int desired_dimension)
{
    // Succeeds only when the curve already has the requested dimension.
    return desired_dimension == Dimension();
}

ON_BOOL32 ON_Curve::Trim(const ON_Interval&)
{
    return false;
}
