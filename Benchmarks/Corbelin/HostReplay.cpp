#include "HostReplay.h"

#include "InProcessHost.h"

#include <chrono>
#include <functional>
#include <vector>

namespace
{
std::vector<double> Flat(const std::vector<RecordedPoint>& points)
{
    std::vector<double> values;
    values.reserve(3 * points.size());
    for (const RecordedPoint& point : points)
        values.insert(values.end(), point.begin(), point.end());
    return values;
}

// The calls that made a trimming loop, with their arrays.
struct LoopCall
{
    std::vector<LONG> orders, dimensions, periodic, knotCounts, counts;
    std::vector<double> knots, points;

    explicit LoopCall(const RecordedTrimLoop& loop)
    {
        for (const RecordedCurve& curve : loop.curves)
        {
            orders.push_back(curve.order);
            dimensions.push_back(curve.dimension);
            periodic.push_back(curve.periodic);
            knotCounts.push_back(LONG(curve.knots.size()));
            counts.push_back(LONG(curve.controlPoints.size()));
            knots.insert(knots.end(), curve.knots.begin(), curve.knots.end());
            const std::vector<double> flat = Flat(curve.controlPoints);
            points.insert(points.end(), flat.begin(), flat.end());
        }
    }
    void Send(HostSurface* surface) const
    {
        surface->AddTrimLoop(LONG(orders.size()), orders.data(), dimensions.data(), periodic.data(),
                             knotCounts.data(), counts.data(), knots.data(), points.data(),
                             nullptr);
    }
};

void Release(IUnknown* entity)
{
    if (entity != nullptr)
        entity->Release();
}
} // namespace

double HostReplaySeconds(const RecordedDocument& document)
{
    // Every call is prepared first, so that the timing holds the host's work alone.
    std::vector<std::function<void(HostPart*, HostDocument*, HostBody*&)>> calls;
    for (const RecordedBody& body : document.bodies)
    {
        calls.push_back([](HostPart* part, HostDocument*, HostBody*& made)
                        { part->NewBody(&made); });
        for (const RecordedSurface& surface : body.surfaces)
        {
            std::vector<LoopCall> loops(surface.trimLoops.begin(), surface.trimLoops.end());
            calls.push_back(
                [&surface, loops = std::move(loops),
                 points = Flat(surface.controlPoints)](HostPart*, HostDocument*, HostBody*& made)
                {
                    HostSurface* face = nullptr;
                    if (surface.kind == "bspline")
                        made->MakeBsplineSurface(surface.properties.data(), surface.uKnots.data(),
                                                 surface.vKnots.data(), points.data(), &face);
                    else
                        made->MakePlaneSurface(surface.origin.data(), surface.normal.data(), &face);
                    for (const LoopCall& loop : loops)
                        loop.Send(face);
                    if (face != nullptr)
                        face->Release();
                    if (const auto& bounds = surface.bounds)
                        made->MakeBoundedSurface(bounds->uFlag, bounds->vFlag, bounds->uMin,
                                                 bounds->uMax, bounds->vMin, bounds->vMax);
                    VARIANT_BOOL trimmed = VARIANT_FALSE;
                    if (surface.trimmed)
                        made->MakeTrimmedSurface(&trimmed);
                });
        }
        calls.push_back(
            [&body](HostPart*, HostDocument*, HostBody*& made)
            {
                for (const RecordedFacet& facet : body.facets)
                {
                    double values[12];
                    for (std::size_t c = 0; c < facet.corners.size(); ++c)
                        for (std::size_t k = 0; k < 3; ++k)
                            values[3 * c + k] = facet.corners[c][k];
                    made->AddPlanarFacet(LONG(facet.corners.size()), values, facet.normal.data());
                }
                VARIANT_BOOL knitted = VARIANT_FALSE;
                made->MakeBodyFromSurfaces(&knitted);
                made->Release();
            });
    }
    for (const RecordedSketchEntity& entity : document.sketch)
        calls.push_back(
            [&entity, points = Flat(entity.points),
             controlPoints = Flat(entity.curve.controlPoints)](HostPart*, HostDocument* sketch,
                                                               HostBody*&)
            {
                IUnknown* made = nullptr;
                const double* p = points.data();
                if (entity.kind == "line")
                    sketch->SketchLine(p[0], p[1], p[2], p[3], p[4], p[5], &made);
                else if (entity.kind == "circle")
                    sketch->SketchCircle(p[0], p[1], p[2], entity.radius, &made);
                else if (entity.kind == "arc")
                    sketch->SketchArc(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8],
                                      entity.direction, &made);
                else if (entity.kind == "splineThroughPoints")
                    sketch->SketchSplineThroughPoints(LONG(entity.points.size()), p, &made);
                else
                {
                    const RecordedCurve& curve = entity.curve;
                    const LONG properties[] = {3, curve.order, LONG(curve.controlPoints.size()),
                                               curve.periodic};
                    sketch->SketchSplineByParams(properties, curve.knots.data(),
                                                 controlPoints.data(), &made);
                }
                Release(made);
            });

    InProcessHost host;
    const auto start = std::chrono::steady_clock::now();
    HostPart* part = nullptr;
    HostDocument* sketch = nullptr;
    host.App().NewPart(&part);
    host.App().GetActiveDocument(&sketch);
    HostBody* body = nullptr;
    for (const auto& call : calls)
        call(part, sketch, body);
    sketch->Release();
    part->Release();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
