#include "BodyKnitting.h"

#include "RecordedGeometry.h"

#include "opennurbs_plane.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace
{
constexpr double RelativeTolerance = 1e-6;
// Segments between the points sampled along a surface edge.
constexpr int EdgeSegments = 8;

struct FacetEdge
{
    // The two corners, the smaller first.
    std::pair<RecordedPoint, RecordedPoint> corners;
    std::size_t face;
};

struct SurfaceEdge
{
    std::vector<RecordedPoint> samples;
    std::size_t face;
};

std::vector<RecordedPoint> Samples(const ON_NurbsCurve& curve)
{
    const ON_Interval domain = curve.Domain();
    std::vector<RecordedPoint> samples;
    for (int k = 0; k <= EdgeSegments; ++k)
        samples.push_back(Recorded(curve.PointAt(domain.ParameterAt(double(k) / EdgeSegments))));
    return samples;
}

// The four domain edges of a bounded surface: v min, u max, v max, u min.
template <class Surface>
std::vector<std::vector<RecordedPoint>> BoundsEdges(const Surface& surface,
                                                    const RecordedBounds& bounds)
{
    const ON_Interval u(bounds.uMin, bounds.uMax);
    const ON_Interval v(bounds.vMin, bounds.vMax);
    std::vector<std::vector<RecordedPoint>> edges(4);
    for (int k = 0; k <= EdgeSegments; ++k)
    {
        const double along = double(k) / EdgeSegments;
        edges[0].push_back(Recorded(surface.PointAt(u.ParameterAt(along), v[0])));
        edges[1].push_back(Recorded(surface.PointAt(u[1], v.ParameterAt(along))));
        edges[2].push_back(Recorded(surface.PointAt(u.ParameterAt(along), v[1])));
        edges[3].push_back(Recorded(surface.PointAt(u[0], v.ParameterAt(along))));
    }
    return edges;
}

// A face's boundary: the curves of its trimming loops when it was trimmed, else its domain
// edges when it was bounded; nothing for a surface that is neither.
std::vector<std::vector<RecordedPoint>> SurfaceBoundary(const RecordedSurface& surface)
{
    std::vector<std::vector<RecordedPoint>> edges;
    if (surface.trimmed)
    {
        for (const RecordedTrimLoop& loop : surface.trimLoops)
            for (const RecordedCurve& curve : loop.curves)
                edges.push_back(Samples(NurbsOf(curve)));
    }
    else if (surface.bounds && surface.kind == "bspline")
        edges = BoundsEdges(NurbsOf(surface), *surface.bounds);
    else if (surface.bounds)
        edges = BoundsEdges(
            ON_Plane(ON_3dPoint(surface.origin.data()), ON_3dVector(surface.normal.data())),
            *surface.bounds);
    return edges;
}

bool SamplesMeet(const std::vector<RecordedPoint>& first, const std::vector<RecordedPoint>& second,
                 double tolerance)
{
    const std::size_t last = first.size() - 1;
    bool forwards = true;
    bool backwards = true;
    for (std::size_t k = 0; k <= last; ++k)
    {
        forwards = forwards && Distance(first[k], second[k]) <= tolerance;
        backwards = backwards && Distance(first[k], second[last - k]) <= tolerance;
    }
    return forwards || backwards;
}

// A hash of the point that equal points share (-0.0 and 0.0 among them).
std::uint64_t PointHash(const RecordedPoint& point, std::uint64_t hash)
{
    for (const double value : point)
    {
        const double folded = value + 0.0; // -0.0 becomes 0.0
        std::uint64_t bits;
        std::memcpy(&bits, &folded, sizeof bits);
        hash = (hash ^ bits) * 0x9E3779B97F4A7C15u;
        hash ^= hash >> 32;
    }
    return hash;
}

// For each edge, how many edges join its corners when it is the first of them, else 0: one pass
// over a table of edges, each found by the hash of its corners.
std::vector<std::uint32_t> GroupSizes(const std::vector<FacetEdge>& edges)
{
    constexpr std::uint32_t Empty = UINT32_MAX;
    std::size_t slotCount = 16;
    while (slotCount < 2 * edges.size())
        slotCount *= 2;
    std::vector<std::uint32_t> slots(slotCount, Empty);
    std::vector<std::uint32_t> sizes(edges.size(), 0);
    for (std::size_t edge = 0; edge < edges.size(); ++edge)
    {
        const auto& corners = edges[edge].corners;
        std::size_t slot = PointHash(corners.second, PointHash(corners.first, 0)) & (slotCount - 1);
        while (slots[slot] != Empty && edges[slots[slot]].corners != corners)
            slot = (slot + 1) & (slotCount - 1);
        if (slots[slot] == Empty)
            slots[slot] = std::uint32_t(edge);
        ++sizes[slots[slot]];
    }
    return sizes;
}

// Pairs the facet edges that join the same corners; counts the rest as free on their faces.
// Edges pair off two by two: an edge alone is free, and so is the odd one out of an odd group,
// the last of its group once the edges are sorted. Only such a group of three or more needs the
// sort; the groups are found in linear time.
void PairFacetEdges(std::vector<FacetEdge>& edges, std::vector<RecordedFace>& faces)
{
    const std::vector<std::uint32_t> sizes = GroupSizes(edges);
    if (std::none_of(sizes.begin(), sizes.end(),
                     [](std::uint32_t size) { return size >= 3 && size % 2 != 0; }))
    {
        for (std::size_t edge = 0; edge < edges.size(); ++edge)
            if (sizes[edge] == 1)
                ++faces[edges[edge].face].freeEdges;
        return;
    }
    std::sort(edges.begin(), edges.end(),
              [](const FacetEdge& a, const FacetEdge& b) { return a.corners < b.corners; });
    for (std::size_t first = 0; first < edges.size();)
    {
        std::size_t end = first + 1;
        while (end < edges.size() && edges[end].corners == edges[first].corners)
            ++end;
        if ((end - first) % 2 != 0)
            ++faces[edges[end - 1].face].freeEdges;
        first = end;
    }
}

void PairSurfaceEdges(const std::vector<SurfaceEdge>& edges, double tolerance,
                      std::vector<RecordedFace>& faces)
{
    std::vector<bool> paired(edges.size(), false);
    for (std::size_t first = 0; first < edges.size(); ++first)
    {
        for (std::size_t second = first + 1; second < edges.size() && !paired[first]; ++second)
            if (!paired[second] &&
                SamplesMeet(edges[first].samples, edges[second].samples, tolerance))
                paired[first] = paired[second] = true;
        if (!paired[first])
            ++faces[edges[first].face].freeEdges;
    }
}
} // namespace

void KnitBody(RecordedBody& body)
{
    std::vector<RecordedFace> faces;
    faces.reserve(body.facets.size());
    PointBox box;

    std::vector<FacetEdge> facetEdges;
    facetEdges.reserve(4 * body.facets.size());
    for (std::size_t index = 0; index < body.facets.size(); ++index)
    {
        const FacetCorners& corners = body.facets[index].corners;
        RecordedFace& face = faces.emplace_back(RecordedFace{"facet", int(index), 0, 0});
        for (std::size_t k = 0; k < corners.size(); ++k)
        {
            RecordedPoint from = corners[k];
            RecordedPoint to = corners[(k + 1) % corners.size()];
            if (from == to)
                continue;
            if (to < from)
                std::swap(from, to);
            facetEdges.push_back({{from, to}, faces.size() - 1});
            ++face.edges;
        }
        for (const RecordedPoint& corner : corners)
            box.Add(corner);
    }

    std::vector<SurfaceEdge> surfaceEdges;
    for (std::size_t index = 0; index < body.surfaces.size(); ++index)
    {
        std::vector<std::vector<RecordedPoint>> boundary = SurfaceBoundary(body.surfaces[index]);
        if (boundary.empty())
            continue;
        faces.push_back({"surface", int(index), 0, 0});
        for (std::vector<RecordedPoint>& samples : boundary)
        {
            for (const RecordedPoint& sample : samples)
                box.Add(sample);
            surfaceEdges.push_back({std::move(samples), faces.size() - 1});
        }
    }
    const double tolerance = RelativeTolerance * box.Diagonal();
    // An edge whose samples all meet its start has no length.
    surfaceEdges.erase(
        std::remove_if(surfaceEdges.begin(), surfaceEdges.end(),
                       [tolerance](const SurfaceEdge& edge)
                       {
                           return std::all_of(
                               edge.samples.begin(), edge.samples.end(),
                               [&edge, tolerance](const RecordedPoint& point)
                               { return Distance(point, edge.samples[0]) <= tolerance; });
                       }),
        surfaceEdges.end());
    for (const SurfaceEdge& edge : surfaceEdges)
        ++faces[edge.face].edges;

    PairFacetEdges(facetEdges, faces);
    PairSurfaceEdges(surfaceEdges, tolerance, faces);

    body.freeEdges = 0;
    for (const RecordedFace& face : faces)
        body.freeEdges += face.freeEdges;
    body.closed = !faces.empty() && body.freeEdges == 0;
    body.faces = std::move(faces);
}
