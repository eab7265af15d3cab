/*
 * Forwards every query and evaluation to the surface in m_surface, which the proxy reaches only
 * through a const pointer. With no surface set each method returns a neutral result instead: 0 for
 * dimension, span count and degree, an empty ON_Interval for Domain, null for new curves and
 * copies, and false otherwise. Transform refuses even with a surface set, since the proxy cannot
 * change what it points at.
 */
#include "opennurbs_surfaceproxy.h"

ON_OBJECT_IMPLEMENT(ON_SurfaceProxy, ON_Surface);

int ON_SurfaceProxy::Dimension() const
{
    return m_surface ? m_surface->Dimension() : 0;
}

ON_BOOL32 ON_SurfaceProxy::IsValid(ON_TextLog* text_log) const
{
    return m_surface && m_surface->IsValid(text_log);
}

ON_BOOL32 ON_SurfaceProxy::GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox) const
{
    return m_surface && m_surface->GetBBox(boxmin, boxmax, bGrowBox);
}

ON_BOOL32 ON_SurfaceProxy::Transform(const ON_Xform&)
{
    return false;
}

ON_Interval ON_SurfaceProxy::Domain(int dir) const
{
    return m_surface ? m_surface->Domain(dir) : ON_Interval();
}

int ON_SurfaceProxy::SpanCount(int dir) const
{
    return m_surface ? m_surface->SpanCount(dir) : 0;
}

ON_BOOL32 ON_SurfaceProxy::GetSpanVector(int dir, double* span_vector) const
{
    return m_surface && m_surface->GetSpanVector(dir, span_vector);
}

int ON_SurfaceProxy::Degree(int dir) const
{
    return m_surface ? m_surface->Degree(dir) : 0;
}

ON_BOOL32 ON_SurfaceProxy::Evaluate(double s, double t, int der_count, int v_stride, double* v,
                                    int quadrant, int* hint) const
{
    return m_surface && m_surface->Evaluate(s, t, der_count, v_stride, v, quadrant, hint);
}

ON_Curve* ON_SurfaceProxy::IsoCurve(int dir, double c) const
{
    return m_surface ? m_surface->IsoCurve(dir, c) : nullptr;
}

ON_BOOL32 ON_SurfaceProxy::IsPeriodic(int dir) const
{
    return m_surface && m_surface->IsPeriodic(dir);
}

ON_Surface* ON_SurfaceProxy::DuplicateSurface() const
{
    return m_surface ? m_surface->DuplicateSurface() : nullptr;
}
