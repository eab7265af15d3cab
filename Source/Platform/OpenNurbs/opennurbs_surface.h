#pragma once

// ON_Surface: a parametric surface S(s, t) over a rectangle of parameters (direction 0 is s or u,
// direction 1 is t or v); and ON_SurfaceArray, a list of owned surfaces.

#include "opennurbs_array.h"
#include "opennurbs_geometry.h"
#include "opennurbs_interval.h"

class ON_Curve;

class ON_CLASS ON_Surface : public ON_Geometry
{
    ON_OBJECT_DECLARE(ON_Surface, ON_Geometry);

public:
    // Where a curve lies in the parameter rectangle: along an iso line, or on a side of it.
    enum ISO
    {
        not_iso = 0, // not an iso curve
        x_iso = 1,   // constant s, interior
        y_iso = 2,   // constant t, interior
        W_iso = 3,   // the west side (s at its minimum)
        S_iso = 4,   // the south side (t at its minimum)
        E_iso = 5,   // the east side (s at its maximum)
        N_iso = 6,   // the north side (t at its maximum)
        iso_count = 7
    };

    // The parameter interval of direction dir (0 or 1).
    virtual ON_Interval Domain(int dir) const = 0;
    // Its ends; false unless it is increasing.
    bool GetDomain(int dir, double* t0, double* t1) const;
    // Reparameterizes direction dir over [t0, t1]. This default cannot and returns false.
    virtual ON_BOOL32 SetDomain(int dir, double t0, double t1);
    virtual int SpanCount(int dir) const = 0;
    // SpanCount(dir)+1 increasing break parameters.
    virtual ON_BOOL32 GetSpanVector(int dir, double* span_vector) const = 0;
    virtual int Degree(int dir) const = 0;

    // Point and partial derivatives of total order 0 .. der_count at (s, t), in the order S, Ds,
    // Dt, Dss, Dst, Dtt, ..., Dimension() values each, v_stride apart. quadrant picks the limits
    // at span breaks: 0 or 1 from above in both, 2 (-s, +t), 3 (-s, -t), 4 (+s, -t).
    virtual ON_BOOL32 Evaluate(double s, double t, int der_count, int v_stride, double* v,
                               int quadrant = 0, int* hint = nullptr) const = 0;

    ON_3dPoint PointAt(double s, double t) const; // (0,0,0) when evaluation fails
    // Unit Ds x Dt; where that vanishes (a collapsed side, a pole) its limit from inside the
    // domain; zero when that has no direction either.
    ON_3dVector NormalAt(double s, double t) const;
    bool EvPoint(double s, double t, ON_3dPoint& point, int quadrant = 0,
                 int* hint = nullptr) const;
    bool Ev1Der(double s, double t, ON_3dPoint& point, ON_3dVector& ds, ON_3dVector& dt,
                int quadrant = 0, int* hint = nullptr) const;

    // A new curve the caller deletes: dir 0 the curve along s at t = c (its point at x is
    // S(x, c)), dir 1 the curve along t at s = c. This default returns null.
    virtual ON_Curve* IsoCurve(int dir, double c) const;
    // This default: false.
    virtual ON_BOOL32 IsPeriodic(int dir) const;
    // An independent copy the caller deletes.
    virtual ON_Surface* DuplicateSurface() const = 0;

private:
    // The direction Ds x Dt takes as (s, t) is approached from inside the domain, from the
    // second partials; false when it has none.
    bool LimitNormal(double s, double t, ON_3dVector& normal) const;
};

// Owned surface pointers (entries may be null): deleted with the array, duplicated with it.
class ON_CLASS ON_SurfaceArray
    : public ON_OwnedPointerArray<ON_Surface, &ON_Surface::DuplicateSurface>
{
};
