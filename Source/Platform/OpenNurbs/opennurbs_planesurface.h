#pragma once

// ON_PlaneSurface: a rectangle of a plane. The parameters map linearly from the domain onto the
// extents, which are coordinates along the plane's x and y axes.

#include "opennurbs_plane.h"
#include "opennurbs_surface.h"

class ON_CLASS ON_PlaneSurface : public ON_Surface
{
    ON_OBJECT_DECLARE(ON_PlaneSurface, ON_Surface);

public:
    ON_Plane m_plane;

    ON_PlaneSurface(); // world XY, domain and extents [0, 1] x [0, 1]
    explicit ON_PlaneSurface(const ON_Plane& plane);
    // The plane, with domain and extents [0, 1] x [0, 1].
    ON_PlaneSurface& operator=(const ON_Plane& plane);

    // Sets the extents of direction dir (an increasing interval); with bSyncDomain the domain
    // becomes the same interval.
    bool SetExtents(int dir, ON_Interval extents, bool bSyncDomain = false);
    ON_Interval Extents(int dir) const;

    int Dimension() const override; // 3
    // Plane valid, domains and extents increasing.
    ON_BOOL32 IsValid(ON_TextLog* text_log = nullptr) const override;
    // The four corners of the extents rectangle.
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox = false) const override;
    // The plane moved; the extents follow the scale of the plane's axes.
    ON_BOOL32 Transform(const ON_Xform& xform) override;

    ON_Interval Domain(int dir) const override;
    ON_BOOL32 SetDomain(int dir, double t0, double t1) override;
    int SpanCount(int dir) const override; // 1
    ON_BOOL32 GetSpanVector(int dir, double* span_vector) const override;
    int Degree(int dir) const override; // 1
    ON_BOOL32 Evaluate(double s, double t, int der_count, int v_stride, double* v, int quadrant = 0,
                       int* hint = nullptr) const override;
    // An ON_LineCurve over the domain of direction dir.
    ON_Curve* IsoCurve(int dir, double c) const override;
    ON_Surface* DuplicateSurface() const override;

private:
    ON_Interval m_domain[2] = {ON_Interval(0.0, 1.0), ON_Interval(0.0, 1.0)};
    ON_Interval m_extents[2] = {ON_Interval(0.0, 1.0), ON_Interval(0.0, 1.0)};

    // Plane coordinate along direction dir of parameter t.
    double Coordinate(int dir, double t) const;
};
