#pragma once

// ON_SurfaceProxy: another surface (not owned) seen as a surface of its own.

#include "opennurbs_surface.h"

class ON_CLASS ON_SurfaceProxy : public ON_Surface
{
    ON_OBJECT_DECLARE(ON_SurfaceProxy, ON_Surface);

public:
    ON_SurfaceProxy() = default;
    explicit ON_SurfaceProxy(const ON_Surface* surface) : m_surface(surface) {}

    void SetProxySurface(const ON_Surface* surface)
    {
        m_surface = surface == this ? nullptr : surface;
    }
    const ON_Surface* ProxySurface() const { return m_surface; }

    int Dimension() const override;
    ON_BOOL32 IsValid(ON_TextLog* text_log = nullptr) const override;
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox = false) const override;
    // A proxy does not own its points: it cannot be transformed (false).
    ON_BOOL32 Transform(const ON_Xform& xform) override;

    ON_Interval Domain(int dir) const override;
    int SpanCount(int dir) const override;
    ON_BOOL32 GetSpanVector(int dir, double* span_vector) const override;
    int Degree(int dir) const override;
    ON_BOOL32 Evaluate(double s, double t, int der_count, int v_stride, double* v, int quadrant = 0,
                       int* hint = nullptr) const override;
    ON_Curve* IsoCurve(int dir, double c) const override;
    ON_BOOL32 IsPeriodic(int dir) const override;
    // A copy of the surface itself, which the caller owns.
    ON_Surface* DuplicateSurface() const override;

private:
    const ON_Surface* m_surface = nullptr;
};
