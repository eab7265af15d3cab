#include "opennurbs_surface.h"

#include "opennurbs_curve.h"
#include "opennurbs_scratch.h"

ON_OBJECT_IMPLEMENT(ON_Surface, ON_Geometry);

bool ON_Surface::GetDomain(int dir, double* t0, double* t1) const
{
    const ON_Interval d = Domain(dir);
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
    ON_ScratchDoubles v(static_cast<size_t>(dim > 0 ? dim : 1));
    point = ON_origin;
    if (dim < 1 || !Evaluate(s, t, 0, dim, v.Data(), quadrant, hint))
        return false;
    for (int c = 0; c < dim && c < 3; ++c)
        point[c] = v.Data()[c];
    return true;
}

bool ON_Surface::Ev1Der(double s, double t, ON_3dPoint& point, ON_3dVector& ds, ON_3dVector& dt,
                        int quadrant, int* hint) const
{
    const int dim = Dimension();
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
    N.Unitize();
    return N;
}

ON_Curve* ON_Surface::IsoCurve(int, double) const
{
    return nullptr;
}

ON_BOOL32 ON_Surface::IsPeriodic(int) const
{
    return false;
}
