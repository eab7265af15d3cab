/*
 * Times how long a fresh in-process host takes to receive a recorded part document again.
 * HostReplaySeconds first turns the records into the arrays the host calls take: a SurfaceCall per
 * recorded surface, each holding a LoopCall per trim loop, plus flat point arrays for splines. It
 * then starts the clock, makes a part, fetches the active document and sends each body's surfaces,
 * trim loops, facets and knitting call. After that it sends each sketch entity and releases every
 * reference the host hands back before the clock stops.
 */
#include "HostReplay.h"

#include "InProcessHost.h"

#include <chrono>
#include <vector>

namespace
{
// Concatenates each point's values in order, e.g. points (1,2,3) and (4,5,6) give {1,2,3,4,5,6};
// the reserve counts three values per point.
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
    // One entry per curve, in the loop's order; knotCounts and counts tell how the concatenated
    // knots and points divide among the curves, e.g. curves of 4 and 5 knots give knotCounts {4,
    // 5} and nine knots.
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

// A surface's arrays as the host takes them.
struct SurfaceCall
{
    // A reference into the record, so the RecordedDocument must outlive this SurfaceCall.
    const RecordedSurface& surface;
    std::vector<double> points;
    std::vector<LoopCall> loops;

    explicit SurfaceCall(const RecordedSurface& recorded)
        : surface(recorded), points(Flat(recorded.controlPoints)),
          loops(recorded.trimLoops.begin(), recorded.trimLoops.end())
    {
    }
    void Send(HostBody& body) const
    {
        HostSurface* face = nullptr;
        // Any kind other than "bspline" is sent as a plane.
        if (surface.kind == "bspline")
            body.MakeBsplineSurface(surface.properties.data(), surface.uKnots.data(),
                                    surface.vKnots.data(), points.data(), &face);
        else
            body.MakePlaneSurface(surface.origin.data(), surface.normal.data(), &face);
        for (const LoopCall& loop : loops)
            loop.Send(face);
        // The surface's reference is dropped only after all its trim loops were added to it.
        if (face != nullptr)
            face->Release();
        // Bounds and trimming are sent only when recorded, and after the loops; the trimmed result
        // is not read.
        if (const auto& bounds = surface.bounds)
            body.MakeBoundedSurface(bounds->uFlag, bounds->vFlag, bounds->uMin, bounds->uMax,
                                    bounds->vMin, bounds->vMax);
        VARIANT_BOOL trimmed = VARIANT_FALSE;
        if (surface.trimmed)
            body.MakeTrimmedSurface(&trimmed);
    }
};

void SendFacets(HostBody& body, const std::vector<RecordedFacet>& facets)
{
    for (const RecordedFacet& facet : facets)
    {
        double values[12];
        // Corner c's k-th value goes to index 3c + k, e.g. the third corner's z goes to index 8.
        for (std::size_t c = 0; c < facet.corners.size(); ++c)
            for (std::size_t k = 0; k < 3; ++k)
                values[3 * c + k] = facet.corners[c][k];
        body.AddPlanarFacet(LONG(facet.corners.size()), values, facet.normal.data());
    }
}

// splinePoints: the entity's points (through points) or control points (by parameters), flat.
void SendSketchEntity(HostDocument& sketch, const RecordedSketchEntity& entity,
                      const std::vector<double>& splinePoints)
{
    IUnknown* made = nullptr;
    const std::vector<RecordedPoint>& p = entity.points;
    // Any kind not named here is sent as a spline by parameters, built from its curve record.
    if (entity.kind == "line")
        sketch.SketchLine(p[0][0], p[0][1], p[0][2], p[1][0], p[1][1], p[1][2], &made);
    else if (entity.kind == "circle")
        sketch.SketchCircle(p[0][0], p[0][1], p[0][2], entity.radius, &made);
    else if (entity.kind == "arc")
        sketch.SketchArc(p[0][0], p[0][1], p[0][2], p[1][0], p[1][1], p[1][2], p[2][0], p[2][1],
                         p[2][2], entity.direction, &made);
    else if (entity.kind == "splineThroughPoints")
        sketch.SketchSplineThroughPoints(LONG(p.size()), splinePoints.data(), &made);
    else
    {
        const RecordedCurve& curve = entity.curve;
        const LONG properties[] = {3, curve.order, LONG(curve.controlPoints.size()),
                                   curve.periodic};
        sketch.SketchSplineByParams(properties, curve.knots.data(), splinePoints.data(), &made);
    }
    // Each entity reference the host returns is released at once, so none is held after the
    // replay.
    if (made != nullptr)
        made->Release();
}
} // namespace

double HostReplaySeconds(const RecordedDocument& document)
{
    // The arrays of surfaces and splines are made first, so that the timing holds the host's
    // work alone; facets and the other sketch entities are sent straight from the records, as
    // a builder sends what it has just computed.
    std::vector<std::vector<SurfaceCall>> surfaces;
    // Index b of surfaces matches document.bodies[b], which the timed loop relies on.
    for (const RecordedBody& body : document.bodies)
        surfaces.emplace_back(body.surfaces.begin(), body.surfaces.end());
    // Aligned with document.sketch; entries for kinds other than the two splines stay empty.
    std::vector<std::vector<double>> splinePoints(document.sketch.size());
    for (std::size_t i = 0; i < document.sketch.size(); ++i)
    {
        const RecordedSketchEntity& entity = document.sketch[i];
        if (entity.kind == "splineThroughPoints")
            splinePoints[i] = Flat(entity.points);
        else if (entity.kind == "splineByParams")
            splinePoints[i] = Flat(entity.curve.controlPoints);
    }

    // The host is made before the clock starts, so its construction is not timed, and it is
    // destroyed only after the return value is computed.
    InProcessHost host;
    const auto start = std::chrono::steady_clock::now();
    HostPart* part = nullptr;
    HostDocument* sketch = nullptr;
    host.App().NewPart(&part);
    host.App().GetActiveDocument(&sketch);
    for (std::size_t b = 0; b < document.bodies.size(); ++b)
    {
        HostBody* body = nullptr;
        part->NewBody(&body);
        for (const SurfaceCall& surface : surfaces[b])
            surface.Send(*body);
        SendFacets(*body, document.bodies[b].facets);
        VARIANT_BOOL knitted = VARIANT_FALSE;
        // Knitting comes after all of the body's surfaces and facets; its result is not read.
        body->MakeBodyFromSurfaces(&knitted);
        body->Release();
    }
    for (std::size_t i = 0; i < document.sketch.size(); ++i)
        SendSketchEntity(*sketch, document.sketch[i], splinePoints[i]);
    // Releasing the sketch and the part happens inside the timed stretch.
    sketch->Release();
    part->Release();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
