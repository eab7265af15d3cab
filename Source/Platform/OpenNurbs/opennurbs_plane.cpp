/*
 * Builds and checks planes. Each Create function sets the origin and the three axes, then rebuilds
 * plane_equation from origin and zaxis, so the equation stays current only through these
 * functions, SetOrigin and Translate. Code that assigns origin or zaxis directly must call
 * UpdateEquation itself. IsValid ties the parts together by testing the equation, the frame and
 * whether they agree. CreateFromFrame and Transform both depend on that test. The constant world
 * planes at the end are built through CreateFromFrame during static initialisation.
 */
#include "opennurbs_plane.h"

namespace
{
// Builds a plane at the world origin from two axes; within this file it is only used to initialise
// the constant planes below.
ON_Plane WorldPlane(const ON_3dVector& x_dir, const ON_3dVector& y_dir)
{
    ON_Plane plane;
    plane.CreateFromFrame(ON_origin, x_dir, y_dir);
    return plane;
}

// Unit-length axes (within ON_SQRT_EPSILON) that are pairwise perpendicular. Dot products are
// taken on normalised axes; a set that misses ON_SQRT_EPSILON but stays within 2^-16 passes
// when its triple product shows it is still a frame to that accuracy.
bool IsOrthonormalFrame(const ON_3dVector& X, const ON_3dVector& Y, const ON_3dVector& Z)
{
    const double lx = X.Length();
    const double ly = Y.Length();
    const double lz = Z.Length();
    if (std::fabs(lx - 1.0) > ON_SQRT_EPSILON || std::fabs(ly - 1.0) > ON_SQRT_EPSILON ||
        std::fabs(lz - 1.0) > ON_SQRT_EPSILON)
        return false;
    const ON_3dVector x = X * (1.0 / lx);
    const ON_3dVector y = Y * (1.0 / ly);
    const ON_3dVector z = Z * (1.0 / lz);
    const double largest_dot =
        std::fmax(std::fmax(std::fabs(x * y), std::fabs(y * z)), std::fabs(z * x));
    if (largest_dot <= ON_SQRT_EPSILON)
        return true;
    // A triple product of unit vectors has magnitude 1 only when the vectors are mutually
    // perpendicular, so the looser dot test is backed by a check on the whole frame. fabs ignores
    // handedness here; IsRightHandFrame checks the sign.
    constexpr double loose_tolerance = 0x1p-16;
    return largest_dot <= loose_tolerance &&
           std::fabs(std::fabs(ON_CrossProduct(x, y) * z) - 1.0) <= ON_SQRT_EPSILON;
}

bool IsRightHandFrame(const ON_3dVector& X, const ON_3dVector& Y, const ON_3dVector& Z)
{
    // A positive triple product puts Z on the side that X cross Y points to; a left-handed frame
    // gives about -1 and fails.
    return IsOrthonormalFrame(X, Y, Z) && ON_CrossProduct(X, Y) * Z > ON_SQRT_EPSILON;
}
} // namespace

bool ON_PlaneEquation::Create(ON_3dPoint P, ON_3dVector N)
{
    if (!P.IsValid() || !N.IsValid())
        return false;
    Set(N.x, N.y, N.z);
    // Skipping Unitize near unit length keeps an already normalised N bit for bit. A zero N makes
    // Unitize zero the normal and return false.
    const bool rc = std::fabs(1.0 - Length()) > ON_ZERO_TOLERANCE ? Unitize() : true;
    // d makes ValueAt(P) zero; for example, N = (0,0,1) and P = (5,5,2) give d = -2.
    d = -(x * P.x + y * P.y + z * P.z);
    return rc;
}

ON_Plane::ON_Plane()
    : origin(0.0, 0.0, 0.0), xaxis(1.0, 0.0, 0.0), yaxis(0.0, 1.0, 0.0), zaxis(0.0, 0.0, 1.0),
      plane_equation(0.0, 0.0, 1.0, 0.0)
{
}

ON_Plane::ON_Plane(const ON_3dPoint& P, const ON_3dVector& normal)
{
    CreateFromNormal(P, normal);
}

ON_Plane::ON_Plane(const ON_3dPoint& P, const ON_3dVector& x_dir, const ON_3dVector& y_dir)
{
    CreateFromFrame(P, x_dir, y_dir);
}

ON_Plane::ON_Plane(const ON_3dPoint& P, const ON_3dPoint& Q, const ON_3dPoint& R)
{
    CreateFromPoints(P, Q, R);
}

bool ON_Plane::CreateFromNormal(const ON_3dPoint& P, const ON_3dVector& N)
{
    origin = P;
    zaxis = N;
    const bool rc = zaxis.Unitize();
    // The x axis depends only on N's direction, and y = z cross x completes a right-handed frame;
    // the result reflects only whether N could be unitized.
    xaxis.PerpendicularTo(zaxis);
    xaxis.Unitize();
    yaxis = ON_CrossProduct(zaxis, xaxis);
    yaxis.Unitize();
    UpdateEquation();
    return rc;
}

bool ON_Plane::CreateFromFrame(const ON_3dPoint& P, const ON_3dVector& X, const ON_3dVector& Y)
{
    origin = P;
    xaxis = X;
    xaxis.Unitize();
    // Removing Y's component along the unit x axis makes y perpendicular to it; for example, X =
    // (2,0,0) and Y = (1,1,0) give x = (1,0,0), y = (0,1,0) and z = (0,0,1).
    yaxis = Y - (Y * xaxis) * xaxis;
    yaxis.Unitize();
    zaxis = ON_CrossProduct(xaxis, yaxis);
    bool rc = zaxis.Unitize();
    UpdateEquation();
    // When Y is parallel to X, y and z come out zero and zaxis.Unitize already fails. Otherwise
    // the frame must pass IsValid, and Y must lie in the plane relative to its own length.
    if (rc)
        rc = IsValid() && std::fabs(Y * zaxis) <= ON_SQRT_EPSILON * Y.Length();
    return rc;
}

bool ON_Plane::CreateFromPoints(const ON_3dPoint& P, const ON_3dPoint& Q, const ON_3dPoint& R)
{
    origin = P;
    // For collinear or coincident points PerpendicularTo leaves zaxis zero and returns false; the
    // axes are still filled in from that zero normal.
    bool rc = zaxis.PerpendicularTo(P, Q, R);
    xaxis = Q - P;
    xaxis.Unitize();
    yaxis = ON_CrossProduct(zaxis, xaxis);
    yaxis.Unitize();
    // A zero normal makes the equation fail, which also turns the result false.
    if (!plane_equation.Create(origin, zaxis))
        rc = false;
    return rc;
}

bool ON_Plane::UpdateEquation()
{
    return plane_equation.Create(origin, zaxis);
}

void ON_Plane::SetOrigin(const ON_3dPoint& P)
{
    origin = P;
    UpdateEquation();
}

ON_3dPoint ON_Plane::PointAt(double s, double t) const
{
    return (origin + s * xaxis) + t * yaxis;
}

double ON_Plane::DistanceTo(const ON_3dPoint& P) const
{
    // There is no division by the length of zaxis, so this is a true distance only while zaxis is
    // unit length, as IsValid requires.
    return (P - origin) * zaxis;
}

bool ON_Plane::ClosestPointTo(ON_3dPoint P, double* s, double* t) const
{
    // Dotting with the axes gives plane coordinates only because xaxis and yaxis are orthonormal.
    const ON_3dVector v = P - origin;
    if (s != nullptr)
        *s = v * xaxis;
    if (t != nullptr)
        *t = v * yaxis;
    return true;
}

ON_3dPoint ON_Plane::ClosestPointTo(ON_3dPoint P) const
{
    double s = 0.0;
    double t = 0.0;
    ClosestPointTo(P, &s, &t);
    return PointAt(s, t);
}

bool ON_Plane::IsValid() const
{
    if (!plane_equation.IsValid())
        return false;

    // The origin must satisfy the equation; far from the world origin the test becomes
    // relative to the size of the numbers involved.
    const double value = std::fabs(plane_equation.ValueAt(origin));
    if (value > ON_ZERO_TOLERANCE)
    {
        const double size = origin.MaximumCoordinate() + std::fabs(plane_equation.d);
        // The fallback applies only to large coordinates (size over 1000), where rounding error
        // grows with the magnitude of the numbers.
        if (!(size > 1000.0 && origin.IsValid() && value <= 10.0 * ON_EPSILON * size))
            return false;
    }

    if (!IsRightHandFrame(xaxis, yaxis, zaxis))
        return false;

    ON_3dVector normal = plane_equation;
    normal.Unitize();
    // The equation normal must point the same way as zaxis, not merely be parallel to it: a
    // flipped normal gives a dot product of -1 and fails.
    return std::fabs(normal * zaxis - 1.0) <= ON_SQRT_EPSILON;
}

bool ON_Plane::Transform(const ON_Xform& xform)
{
    const ON_3dPoint new_origin = xform * origin;
    const double(*m)[4] = xform.m_xform;
    // The map is affine exactly when the bottom row is (0, 0, 0, 1).
    const bool affine = m[3][0] == 0.0 && m[3][1] == 0.0 && m[3][2] == 0.0 && m[3][3] == 1.0;
    // Under a projective map the axes follow the images of the points they lead to.
    const ON_3dVector new_x = affine ? xform * xaxis : xform * (origin + xaxis) - new_origin;
    const ON_3dVector new_y = affine ? xform * yaxis : xform * (origin + yaxis) - new_origin;
    // CreateFromFrame re-orthonormalises the images, so under a shear x keeps its mapped direction
    // and only the part of y perpendicular to it survives.
    return CreateFromFrame(new_origin, new_x, new_y);
}

bool ON_Plane::Translate(const ON_3dVector& delta)
{
    origin += delta;
    return UpdateEquation();
}

// World_xy and ON_xy_plane are built the same way. ON_zx_plane's normal is z cross x = (0, 1, 0).
const ON_Plane ON_Plane::World_xy = WorldPlane(ON_3dVector(1, 0, 0), ON_3dVector(0, 1, 0));
const ON_Plane ON_xy_plane = WorldPlane(ON_3dVector(1, 0, 0), ON_3dVector(0, 1, 0));
const ON_Plane ON_yz_plane = WorldPlane(ON_3dVector(0, 1, 0), ON_3dVector(0, 0, 1));
const ON_Plane ON_zx_plane = WorldPlane(ON_3dVector(0, 0, 1), ON_3dVector(1, 0, 0));
