/*
 * Supplies the evaluation helpers every surface shares, all built on the subclass's Evaluate and
 * Domain. EvPoint and Ev1Der unpack Evaluate's packed doubles into fixed 3d types, PointAt and
 * NormalAt wrap them, and NormalAt falls back to LimitNormal where Ds x Dt degenerates. Scratch
 * space comes from ON_ScratchDoubles sized from Dimension(). The remaining virtuals are defaults
 * that report no support.
 */
#include "opennurbs_surface.h"

#include "opennurbs_curve.h"
#include "opennurbs_scratch.h"

#include <algorithm>

ON_OBJECT_IMPLEMENT(ON_Surface, ON_Geometry);

bool ON_Surface::GetDomain(int dir, double* t0, double* t1) const
{
    const ON_Interval d = Domain(dir);
    // Any interval that is not increasing fails and leaves both outputs untouched.
    if (!d.IsIncreasing())
        return false;
    if (t0)
        *t0 = d[0];
    if (t1)
        *t1 = d[1];
    return true;
}

ON_BOOL32 ON_Surface::SetDomain(int, double, double)
{
    return false;
}

bool ON_Surface::EvPoint(double s, double t, ON_3dPoint& point, int quadrant, int* hint) const
{
    const int dim = Dimension();
    // At least one double is requested so the buffer is never empty; a dimension below 1 then
    // fails before Evaluate runs.
    ON_ScratchDoubles v(static_cast<size_t>(dim > 0 ? dim : 1));
    point = ON_origin;
    if (dim < 1 || !Evaluate(s, t, 0, dim, v.Data(), quadrant, hint))
        return false;
    // ON_3dPoint holds at most three coordinates; for a 2d surface z keeps the 0 set above.
    for (int c = 0; c < dim && c < 3; ++c)
        point[c] = v.Data()[c];
    return true;
}

bool ON_Surface::Ev1Der(double s, double t, ON_3dPoint& point, ON_3dVector& ds, ON_3dVector& dt,
                        int quadrant, int* hint) const
{
    const int dim = Dimension();
    // Three blocks of dim doubles, because Evaluate is called with stride dim: S, then Ds at
    // offset dim, then Dt at offset 2*dim.
    ON_ScratchDoubles v(static_cast<size_t>(3 * (dim > 0 ? dim : 1)));
    point = ON_origin;
    ds = dt = ON_3dVector::ZeroVector;
    if (dim < 1 || !Evaluate(s, t, 1, dim, v.Data(), quadrant, hint))
        return false;
    for (int c = 0; c < dim && c < 3; ++c)
    {
        point[c] = v.Data()[c];
        ds[c] = v.Data()[dim + c];
        dt[c] = v.Data()[2 * dim + c];
    }
    return true;
}

ON_3dPoint ON_Surface::PointAt(double s, double t) const
{
    ON_3dPoint P;
    EvPoint(s, t, P);
    return P;
}

ON_3dVector ON_Surface::NormalAt(double s, double t) const
{
    ON_3dPoint P;
    ON_3dVector ds;
    ON_3dVector dt;
    if (!Ev1Der(s, t, P, ds, dt))
        return ON_3dVector::ZeroVector;
    ON_3dVector N = ON_CrossProduct(ds, dt);
    // N is compared with the square of the longer partial, so the test does not depend on the
    // surface's scale: with both partials of length 10, N must exceed ON_SQRT_EPSILON*100.
    const double scale = std::max(ds.Length(), dt.Length());
    // LimitNormal runs only for a tiny N; on success it leaves a unit normal and Unitize is
    // skipped; on failure the tiny N is unitized as it stands.
    if (N.Length() > ON_SQRT_EPSILON * scale * scale || !LimitNormal(s, t, N))
        N.Unitize();
    return N;
}

bool ON_Surface::LimitNormal(double s, double t, ON_3dVector& normal) const
{
    // Approached from inside the domain: from below at its far ends, from above elsewhere.
    const double a = s >= Domain(0)[1] ? -1.0 : 1.0;
    const double b = t >= Domain(1)[1] ? -1.0 : 1.0;
    // Example: s at the upper end of Domain(0) and t interior give a = -1, b = 1, so quadrant 2,
    // the (-s, +t) limits.
    const int quadrant = a > 0.0 ? (b > 0.0 ? 1 : 4) : (b > 0.0 ? 2 : 3);
    const int dim = Dimension();
    if (dim < 1)
        return false;
    ON_ScratchDoubles v(static_cast<size_t>(6 * dim));
    if (!Evaluate(s, t, 2, dim, v.Data(), quadrant))
        return false;
    ON_3dVector d[5]; // Ds, Dt, Dss, Dst, Dtt
    for (int k = 0; k < 5; ++k)
        for (int c = 0; c < dim && c < 3; ++c)
            d[k][c] = v.Data()[(k + 1) * dim + c];
    // S(s + a h, t + b h) for small h > 0: the cross product of its partials grows like h (one
    // partial vanishes, as on a collapsed side) or like h squared (both vanish, at a pole).
    const ON_3dVector ds = d[2] * a + d[3] * b;
    // ds and dt are the rates at which Ds and Dt change per unit h along the direction (a, b).
    const ON_3dVector dt = d[3] * a + d[4] * b;
    // The coefficient of h in Ds x Dt along that path, the leading term when exactly one first
    // partial is zero.
    ON_3dVector N = ON_CrossProduct(ds, d[1]) + ON_CrossProduct(d[0], dt);
    if (!N.Unitize())
    {
        // Both first partials vanish, so the h squared term, the product of the two rates, leads.
        N = ON_CrossProduct(ds, dt);
        if (!N.Unitize())
            return false;
    }
    normal = N;
    return true;
}

ON_Curve* ON_Surface::IsoCurve(int, double) const
{
    return nullptr;
}

ON_BOOL32 ON_Surface::IsPeriodic(int) const
{
    return false;
}
