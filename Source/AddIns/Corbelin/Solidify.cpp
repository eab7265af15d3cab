#include "Solidify.h"

#include "SurfaceBuilders.h"

#include "opennurbs_linecurve.h"
#include "opennurbs_nurbssurface.h"
#include "opennurbs_planesurface.h"

#include <memory>

namespace
{
// The four sides in the order they are built: v-min, u-max, v-max, u-min. Top edge k runs along
// the side's boundary iso-curve; vertical k goes down from the corner where side k starts.
constexpr int SideCount = 4;

// The NURBS form of the surface's iso-curve; empty when the surface gives none.
ON_NurbsCurve IsoCurveNurbs(const ON_NurbsSurface& surface, int direction, double parameter)
{
    ON_NurbsCurve nurbs;
    const std::unique_ptr<ON_Curve> iso(surface.IsoCurve(direction, parameter));
    if (iso)
        iso->GetNurbForm(nurbs);
    return nurbs;
}

ON_NurbsCurve LineNurbs(const ON_3dPoint& from, const ON_3dPoint& to)
{
    ON_NurbsCurve nurbs;
    ON_LineCurve(from, to).GetNurbForm(nurbs);
    return nurbs;
}

// One planar face through the origin with the normal, trimmed by the four curves in order.
int CreatePlanarFace(HostBody* body, ON_ClassArray<ON_NurbsCurve>& loop,
                     const ON_NurbsCurve* const (&curves)[4], const ON_3dPoint& origin,
                     const ON_3dVector& normal, double scale)
{
    for (const ON_NurbsCurve* curve : curves)
        loop.Append(*curve);
    const ON_PlaneSurface face{ON_Plane(origin, normal)};
    if (!CreateTrimmedSurface(body, &face, loop, scale))
        return 0;
    loop.Destroy();
    return 1;
}
} // namespace

int SolidifySurface(HostBody* body, const ON_NurbsSurface& surface, double thickness,
                    int flatBottom, double scale)
{
    const ON_Interval u = surface.Domain(0);
    const ON_Interval v = surface.Domain(1);
    const ON_NurbsCurve top[SideCount] = {
        IsoCurveNurbs(surface, 0, v[0]), IsoCurveNurbs(surface, 1, u[1]),
        IsoCurveNurbs(surface, 0, v[1]), IsoCurveNurbs(surface, 1, u[0])};

    ON_NurbsCurve bottom[SideCount];
    const double lowestZ = flatBottom ? surface.BoundingBox().m_min.z : 0.0;
    const ON_3dVector down(0.0, 0.0, -thickness);
    for (int k = 0; k < SideCount; ++k)
    {
        if (flatBottom)
        {
            const ON_3dPoint start = top[k].PointAtStart();
            const ON_3dPoint end = top[k].PointAtEnd();
            bottom[k] =
                LineNurbs(ON_3dPoint(start.x, start.y, lowestZ), ON_3dPoint(end.x, end.y, lowestZ));
        }
        else
            bottom[k] = top[k];
        bottom[k].Translate(down);
    }

    // The v-min and u-max edges start at their sides' first corners, the v-max and u-min edges
    // end there.
    const ON_NurbsCurve vertical[SideCount] = {
        LineNurbs(top[0].PointAtStart(), bottom[0].PointAtStart()),
        LineNurbs(top[1].PointAtStart(), bottom[1].PointAtStart()),
        LineNurbs(top[2].PointAtEnd(), bottom[2].PointAtEnd()),
        LineNurbs(top[3].PointAtEnd(), bottom[3].PointAtEnd())};

    const ON_3dVector outward[SideCount] = {ON_3dVector(0.0, -1.0, 0.0), ON_3dVector(1.0, 0.0, 0.0),
                                            ON_3dVector(0.0, 1.0, 0.0),
                                            ON_3dVector(-1.0, 0.0, 0.0)};
    ON_ClassArray<ON_NurbsCurve> loop(SideCount);
    for (int k = 0; k < SideCount; ++k)
    {
        const ON_NurbsCurve* const wall[4] = {&top[k], &vertical[k], &bottom[k],
                                              &vertical[(k + 1) % SideCount]};
        if (!CreatePlanarFace(body, loop, wall, top[k].PointAtStart(), outward[k], scale))
            return 0;
    }

    if (flatBottom)
    {
        const ON_NurbsCurve* const floor[4] = {&bottom[0], &bottom[1], &bottom[2], &bottom[3]};
        return CreatePlanarFace(body, loop, floor, bottom[0].PointAtStart(),
                                ON_3dVector(0.0, 0.0, -1.0), scale);
    }
    ON_NurbsSurface lowered(surface);
    lowered.Translate(down);
    return CreateTrimmedSurface(body, &lowered, loop, scale);
}
