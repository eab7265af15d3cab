#pragma once

// ON_PlaneEquation (a*x + b*y + c*z + d = 0) and ON_Plane (an origin and a right-handed
// orthonormal frame whose z axis is the normal).

#include "opennurbs_point.h"
#include "opennurbs_xform.h"

// Plane equation: the inherited x, y, z are the unit normal, d the offset.
class ON_CLASS ON_PlaneEquation : public ON_3dVector
{
public:
    double d = 0.0;

    constexpr ON_PlaneEquation() = default;
    constexpr ON_PlaneEquation(double xx, double yy, double zz, double dd)
        : ON_3dVector(xx, yy, zz), d(dd)
    {
    }

    // Equation of the plane through P with normal N (unitized unless within
    // ON_ZERO_TOLERANCE of unit length). False, with a zero normal, when N is zero; false and
    // unchanged when P or N is not valid.
    bool Create(ON_3dPoint P, ON_3dVector N);
    double ValueAt(ON_3dPoint P) const { return x * P.x + y * P.y + z * P.z + d; }
    bool IsValid() const { return ON_3dVector::IsValid() && ON_IsValid(d); }
};

class ON_CLASS ON_Plane
{
public:
    ON_3dPoint origin;
    ON_3dVector xaxis;
    ON_3dVector yaxis;
    ON_3dVector zaxis;
    ON_PlaneEquation plane_equation;

    // World XY: origin (0,0,0), the world axes, equation (0,0,1,0).
    ON_Plane();
    ON_Plane(const ON_3dPoint& P, const ON_3dVector& normal); // CreateFromNormal
    ON_Plane(const ON_3dPoint& P, const ON_3dVector& x_dir,
             const ON_3dVector& y_dir);                                      // CreateFromFrame
    ON_Plane(const ON_3dPoint& P, const ON_3dPoint& Q, const ON_3dPoint& R); // CreateFromPoints

    // Plane through P with normal N. The x axis follows from N alone
    // (ON_3dVector::PerpendicularTo). The result is whether N could be unitized.
    bool CreateFromNormal(const ON_3dPoint& P, const ON_3dVector& N);
    // Plane through P with x axis along X and y axis towards Y. True when the frame is valid and
    // Y lies in the plane.
    bool CreateFromFrame(const ON_3dPoint& P, const ON_3dVector& X, const ON_3dVector& Y);
    // Plane through P, Q, R: origin P, x axis towards Q, normal counter-clockwise P, Q, R. For
    // collinear or coincident points the result is false and the normal, y axis and equation
    // are zero (x axis still along Q - P).
    bool CreateFromPoints(const ON_3dPoint& P, const ON_3dPoint& Q, const ON_3dPoint& R);
    // Recomputes the equation from origin and zaxis.
    bool UpdateEquation();

    const ON_3dPoint& Origin() const { return origin; }
    const ON_3dVector& Normal() const { return zaxis; }
    const ON_3dVector& Xaxis() const { return xaxis; }
    const ON_3dVector& Yaxis() const { return yaxis; }
    void SetOrigin(const ON_3dPoint& P); // also updates the equation

    ON_3dPoint PointAt(double s, double t) const; // origin + s*xaxis + t*yaxis
    // Signed distance (P - origin).zaxis, positive on the normal's side.
    double DistanceTo(const ON_3dPoint& P) const;
    // Plane coordinates of the projection of P; null outputs are skipped. True.
    bool ClosestPointTo(ON_3dPoint P, double* s, double* t) const;
    ON_3dPoint ClosestPointTo(ON_3dPoint P) const;

    // Valid equation through the origin, right-handed orthonormal axes, and an equation normal
    // that agrees with zaxis.
    bool IsValid() const;

    // Origin as a point, axes re-made into an orthonormal frame; equation updated.
    bool Transform(const ON_Xform& xform);
    bool Translate(const ON_3dVector& delta); // moves the origin; equation updated

    static const ON_Plane World_xy;
};

extern ON_EXTERN_DECL const ON_Plane ON_xy_plane; // frame (0,0,0), (1,0,0), (0,1,0)
extern ON_EXTERN_DECL const ON_Plane ON_yz_plane; // frame (0,0,0), (0,1,0), (0,0,1)
extern ON_EXTERN_DECL const ON_Plane ON_zx_plane; // frame (0,0,0), (0,0,1), (1,0,0)
