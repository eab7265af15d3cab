#pragma once

// ON_Circle: a circle in a plane; the plane's origin is the centre, its z axis the normal, and
// the angle parameter t runs counter-clockwise about the normal from the plane's x axis.

#include "opennurbs_plane.h"

class ON_NurbsCurve;

class ON_CLASS ON_Circle
{
public:
    ON_Plane plane; // centre = plane.origin, normal = plane.zaxis
    double radius = 1.0;

    ON_Circle(); // world XY plane, radius 1
    ON_Circle(const ON_Plane& plane, double radius);
    ON_Circle(const ON_3dPoint& center, double radius); // parallel to world XY
    ON_Circle(const ON_Plane& plane, const ON_3dPoint& center, double radius);
    ON_Circle(const ON_3dPoint& P, const ON_3dPoint& Q, const ON_3dPoint& R); // through 3 points
    ON_Circle(const ON_2dPoint& P, const ON_2dPoint& Q, const ON_2dPoint& R);

    // Copies the plane (its equation recomputed when the plane is not valid as given); true when
    // radius > 0.
    bool Create(const ON_Plane& plane, double radius);
    // The world XY plane moved to center.
    bool Create(const ON_3dPoint& center, double radius);
    // The plane's axes with the origin moved to center.
    bool Create(const ON_Plane& plane, const ON_3dPoint& center, double radius);
    // The circle through P, Q, R: P at angle 0, running P -> Q -> R. False for collinear or
    // coincident points or planes that do not meet (an invalid circle is stored then).
    bool Create(const ON_3dPoint& P, const ON_3dPoint& Q, const ON_3dPoint& R);
    bool Create(const ON_2dPoint& P, const ON_2dPoint& Q, const ON_2dPoint& R);

    // Radius valid and > 0, plane valid.
    bool IsValid() const;
    // False when one of the eight points at angles k*pi/4 lies farther than tolerance from the
    // plane (the whole circle is tested).
    bool IsInPlane(const ON_Plane& plane, double tolerance = ON_ZERO_TOLERANCE) const;

    const ON_3dPoint& Center() const { return plane.origin; }
    const ON_3dVector& Normal() const { return plane.zaxis; }
    const ON_Plane& Plane() const { return plane; }
    double Radius() const { return radius; }
    double Diameter() const { return 2.0 * radius; }
    double Circumference() const; // |2 pi r|

    ON_3dPoint PointAt(double t) const;
    // The d-th derivative with respect to the angle.
    ON_3dVector DerivativeAt(int d, double t) const;
    ON_3dVector TangentAt(double t) const; // unit

    // Angle t in [0, 2pi) of the point nearest to P (0 for the centre). Always true.
    bool ClosestPointTo(const ON_3dPoint& P, double* t) const;
    ON_3dPoint ClosestPointTo(const ON_3dPoint& P) const;

    // A rational quadratic with 9 control points over [0, 2pi]; 2, or 0 for an invalid circle.
    int GetNurbForm(ON_NurbsCurve& nurbs_curve) const;

    // A similarity keeps a circle (radius times the scale); other maps give an approximation.
    bool Transform(const ON_Xform& xform);
    bool Translate(const ON_3dVector& delta);
    // Runs the other way round: y and z axes negated.
    bool Reverse();
};
