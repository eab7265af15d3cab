#pragma once

// ON_Xform: a 4x4 transformation matrix. Points are column vectors: p' = M p, with
// m_xform[row][column].

#include "opennurbs_point.h"

class ON_CLASS ON_Xform
{
public:
    double m_xform[4][4];

    ON_Xform();                              // diagonal (0,0,0,1): NOT the identity
    explicit ON_Xform(double d);             // diagonal (d,d,d,1)
    explicit ON_Xform(int d);                // diagonal (d,d,d,1)
    explicit ON_Xform(const double m[4][4]); // copies m

    double* operator[](int row) { return m_xform[row]; }
    const double* operator[](int row) const { return m_xform[row]; }

    void Zero();                                 // all sixteen entries 0
    void Identity();                             // diagonal (1,1,1,1)
    void Diagonal(double d);                     // diagonal (d,d,d,1)
    void Scale(double sx, double sy, double sz); // diagonal (sx,sy,sz,1)
    void Scale(const ON_3dVector& s);            // diagonal (s.x,s.y,s.z,1)
    void Translation(const ON_3dVector& d);      // identity with column 3 = (d.x,d.y,d.z,1)
    void Translation(double dx, double dy, double dz);
    // Right-handed rotation by angle about axis through center. Nearly exact quarter and half
    // turns are snapped, an inconsistent (sin, cos) pair is normalised, and an axis that is not
    // unit length within ON_EPSILON is unitized.
    void Rotation(double angle_radians, ON_3dVector axis, ON_3dPoint center);
    void Rotation(double sin_angle, double cos_angle, ON_3dVector axis, ON_3dPoint center);

    // Every entry within zero_tolerance of the identity's.
    bool IsIdentity(double zero_tolerance = 0.0) const;

    // Determinant of the 4x4 matrix (elimination with partial pivoting); the smallest pivot
    // magnitude is written to *pivot when it is not null.
    double Determinant(double* pivot = nullptr) const;
    // Replaces the matrix by its inverse (Gauss-Jordan with full pivoting). False, with the
    // matrix unchanged, when it is singular (a pivot exactly 0). The smallest pivot magnitude is
    // written to *pivot when it is not null.
    bool Invert(double* pivot = nullptr);
    // The inverse, or the zero matrix when there is none.
    ON_Xform Inverse(double* pivot = nullptr) const;
    void Transpose();

    ON_Xform operator*(const ON_Xform& rhs) const;     // matrix product
    ON_3dPoint operator*(const ON_3dPoint& p) const;   // as ON_3dPoint::Transform
    ON_3dVector operator*(const ON_3dVector& v) const; // upper-left 3x3 block only
    ON_4dPoint operator*(const ON_4dPoint& p) const;   // full homogeneous product
};

// Transforms count points of dim coordinates (plus a weight when is_rat), stride doubles apart,
// in place. Rational points are transformed as homogeneous 4-vectors (weights included);
// others as ON_3dPoint::Transform does, missing coordinates taken as 0. False on bad arguments.
ON_DECL bool ON_TransformPointList(int dim, bool is_rat, int count, int stride, double* points,
                                   const ON_Xform& xform);
