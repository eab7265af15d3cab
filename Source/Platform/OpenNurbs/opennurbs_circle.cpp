/*
 * Represents a circle as a plane plus a radius, with each point given by plane.PointAt(r cos t, r
 * sin t). Evaluation, derivatives, closest point and the NURBS form therefore all work in the
 * plane's x/y coordinates. The three-point form derives the plane and centre from the points, and
 * Transform maps the plane's frame and recomputes the radius from the mapped axes.
 */
#include "opennurbs_circle.h"

#include "opennurbs_intersect.h"
#include "opennurbs_nurbscurve.h"

ON_Circle::ON_Circle() : plane(ON_xy_plane) {}

ON_Circle::ON_Circle(const ON_Plane& p, double r)
{
    Create(p, r);
}

ON_Circle::ON_Circle(const ON_3dPoint& center, double r)
{
    Create(center, r);
}

ON_Circle::ON_Circle(const ON_Plane& p, const ON_3dPoint& center, double r)
{
    Create(p, center, r);
}

ON_Circle::ON_Circle(const ON_3dPoint& P, const ON_3dPoint& Q, const ON_3dPoint& R)
{
    Create(P, Q, R);
}

ON_Circle::ON_Circle(const ON_2dPoint& P, const ON_2dPoint& Q, const ON_2dPoint& R)
{
    Create(P, Q, R);
}

bool ON_Circle::Create(const ON_Plane& p, double r)
{
    plane = p;
    // Only a plane that fails IsValid gets its equation recomputed. A radius of 0 or less is still
    // stored but gives false.
    if (!plane.IsValid())
        plane.UpdateEquation();
    radius = r;
    return radius > 0.0;
}

bool ON_Circle::Create(const ON_3dPoint& center, double r)
{
    ON_Plane p = ON_xy_plane;
    p.SetOrigin(center);
    return Create(p, r);
}

bool ON_Circle::Create(const ON_Plane& p, const ON_3dPoint& center, double r)
{
    ON_Plane moved = p;
    moved.SetOrigin(center);
    return Create(moved, r);
}

bool ON_Circle::Create(const ON_2dPoint& P, const ON_2dPoint& Q, const ON_2dPoint& R)
{
    return Create(ON_3dPoint(P), ON_3dPoint(Q), ON_3dPoint(R));
}

bool ON_Circle::Create(const ON_3dPoint& P, const ON_3dPoint& Q, const ON_3dPoint& R)
{
    // The radius is zeroed first so each early return leaves an invalid circle.
    radius = 0.0;
    ON_3dVector Z;
    if (!Z.PerpendicularTo(P, Q, R))
        return false;
    // The centre is where the plane of the points meets the two bisector planes.
    const ON_Plane through_points(P, Z);
    // Each bisector plane passes through a side's midpoint with that side as its normal, so its
    // points are equidistant from the side's ends. For example, P=(1,0,0), Q=(0,1,0), R=(-1,0,0)
    // gives centre (0,0,0) and radius 1.
    const ON_Plane bisector_PQ((P + Q) * 0.5, P - Q);
    const ON_Plane bisector_RQ((R + Q) * 0.5, R - Q);
    ON_3dPoint C;
    if (!ON_Intersect(through_points, bisector_PQ, bisector_RQ, C))
        return false;
    // X points from the centre to P, which puts P at angle 0. Y = Z x X completes a right-handed
    // frame.
    ON_3dVector X = P - C;
    radius = X.Length();
    X.Unitize();
    ON_3dVector Y = ON_CrossProduct(Z, X);
    Y.Unitize();
    plane.origin = C;
    plane.xaxis = X;
    plane.yaxis = Y;
    plane.zaxis = Z;
    plane.UpdateEquation();
    return radius != 0.0;
}

bool ON_Circle::IsValid() const
{
    return ON_IsValid(radius) && radius > 0.0 && plane.IsValid();
}

bool ON_Circle::IsInPlane(const ON_Plane& test_plane, double tolerance) const
{
    for (int k = 0; k < 8; ++k)
    {
        const double angle = 0.25 * k * ON_PI;
        if (std::fabs(test_plane.plane_equation.ValueAt(PointAt(angle))) > tolerance)
            return false;
    }
    return true;
}

double ON_Circle::Circumference() const
{
    return std::fabs(2.0 * ON_PI * radius);
}

ON_3dPoint ON_Circle::PointAt(double t) const
{
    return plane.PointAt(std::cos(t) * radius, std::sin(t) * radius);
}

ON_3dVector ON_Circle::DerivativeAt(int d, double t) const
{
    const double c = std::cos(t);
    const double s = std::sin(t);
    double a = 0.0;
    double b = 0.0;
    // The double modulo also maps negative d into 0..3; for example, d = -1 gives case 3.
    switch (((d % 4) + 4) % 4) // derivatives cycle with period four
    {
    case 0:
        a = c;
        b = s;
        break;
    case 1:
        a = -s;
        b = c;
        break;
    case 2:
        a = -c;
        b = -s;
        break;
    default:
        a = s;
        b = -c;
        break;
    }
    return radius * a * plane.xaxis + radius * b * plane.yaxis;
}

ON_3dVector ON_Circle::TangentAt(double t) const
{
    ON_3dVector T = DerivativeAt(1, t);
    T.Unitize();
    return T;
}

bool ON_Circle::ClosestPointTo(const ON_3dPoint& P, double* t) const
{
    double u = 0.0;
    double v = 0.0;
    plane.ClosestPointTo(P, &u, &v);
    if (t)
    {
        // A point over the centre has no single nearest point, so it gets 0. atan2 returns (-pi,
        // pi], which is shifted into [0, 2pi); for example, u=0, v=-1 gives 3pi/2.
        double angle = (u == 0.0 && v == 0.0) ? 0.0 : std::atan2(v, u);
        if (angle < 0.0)
            angle += 2.0 * ON_PI;
        *t = angle;
    }
    return true;
}

ON_3dPoint ON_Circle::ClosestPointTo(const ON_3dPoint& P) const
{
    double t = 0.0;
    ClosestPointTo(P, &t);
    return PointAt(t);
}

int ON_Circle::GetNurbForm(ON_NurbsCurve& nurbs_curve) const
{
    if (!IsValid())
        return 0;
    nurbs_curve.Create(3, true, 3, 9);
    // Each quarter turn is one degree-2 span. The doubled knots make the curve pass through the
    // four axis points, and 10 knots fit order + cvcount - 2 = 3 + 9 - 2.
    const double knots[10] = {0.0,   0.0,         0.5 * ON_PI, 0.5 * ON_PI, ON_PI,
                              ON_PI, 1.5 * ON_PI, 1.5 * ON_PI, 2.0 * ON_PI, 2.0 * ON_PI};
    for (int i = 0; i < 10; ++i)
        nurbs_curve.m_knot[i] = knots[i];
    const double r = radius;
    // The odd CVs sit at square corners such as (r,r) with weight 1/sqrt2, which makes each span
    // an exact quarter arc. CVs are stored homogeneous, so the coordinates are multiplied by w.
    const double corner_weight = 1.0 / std::sqrt(2.0);
    const double plane_xy[9][2] = {{r, 0.0}, {r, r},    {0.0, r}, {-r, r}, {-r, 0.0},
                                   {-r, -r}, {0.0, -r}, {r, -r},  {r, 0.0}};
    for (int i = 0; i < 9; ++i)
    {
        const ON_3dPoint P = plane.PointAt(plane_xy[i][0], plane_xy[i][1]);
        const double w = (i % 2 == 1) ? corner_weight : 1.0;
        nurbs_curve.SetCV(i, ON_4dPoint(w * P.x, w * P.y, w * P.z, w));
    }
    return 2;
}

bool ON_Circle::Transform(const ON_Xform& xform)
{
    const ON_3dPoint C = xform * plane.origin;
    const ON_3dVector X = (xform * (plane.origin + radius * plane.xaxis)) - C;
    const ON_3dVector Y = (xform * (plane.origin + radius * plane.yaxis)) - C;
    // The mapped radius vectors are averaged; under a uniform scale by 2, both have length 2r.
    const double scaled_radius = 0.5 * (X.Length() + Y.Length());
    ON_Plane moved;
    if (!moved.CreateFromFrame(C, X, Y))
        return false;
    plane = moved;
    // The radius changes only when the relative change exceeds ON_SQRT_EPSILON, so rigid motions
    // keep the exact stored radius.
    if (std::fabs(scaled_radius / radius - 1.0) > ON_SQRT_EPSILON)
        radius = scaled_radius;
    return true;
}

bool ON_Circle::Translate(const ON_3dVector& delta)
{
    return plane.Translate(delta);
}

bool ON_Circle::Reverse()
{
    // Negating y reverses the direction in which the angle increases, and negating z as well keeps
    // the frame right-handed.
    plane.yaxis.Reverse();
    plane.zaxis.Reverse();
    plane.UpdateEquation();
    return true;
}
