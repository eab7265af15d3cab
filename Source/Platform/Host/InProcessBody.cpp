/*
 * Builds up one body record through calls in sequence. Each call validates its raw arrays before
 * call.Faulted() is consulted, then appends to the shared RecordedBody: surfaces, each handed out
 * as an InProcessSurface, or planar facets. MakeTrimmedSurface and MakeBoundedSurface act on the
 * most recently added surface, so they must follow a Make*Surface call. MakeBodyFromSurfaces runs
 * KnitBody over the whole record and counts the knits that produced faces.
 */
#include "InProcessBody.h"

#include "BodyChecks.h"
#include "BodyKnitting.h"
#include "HostChecks.h"
#include "InProcessSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
// Properties hold eight LONGs. [0] and [3] sum to the u knot count, checked with [4]. [1] and [2]
// sum to the v knot count, checked with [5]. [6] must be 3 and [7] must be 0. Checks stop at the
// first problem.
std::string CheckSurfaceProperties(const LONG* properties, const double* uKnots,
                                   const double* vKnots)
{
    if (properties == nullptr)
        return "no surface properties";
    if (properties[6] != 3)
        return "surface dimension not 3";
    if (properties[7] != 0)
        return "rational surface without weights";
    std::string problem =
        CheckNurbs(properties[0], properties[3], properties[4], uKnots, "surface in u");
    if (problem.empty())
        problem = CheckNurbs(properties[1], properties[2], properties[5], vKnots, "surface in v");
    // The product is taken in 64 bits so two large LONGs cannot overflow before the comparison.
    if (problem.empty() && (long long)properties[2] * properties[3] > MaximumControlPoints)
        problem = "surface with too many control points";
    return problem;
}

// Whether a parameter interval lies in a knot vector's domain, up to rounding.
bool InDomain(const std::vector<double>& knots, LONG order, double low, double high)
{
    // The domain runs from knots[order-1] to knots[size-order]. For example, order 4 with 9 knots
    // gives knots[3]..knots[5].
    const double start = knots[std::size_t(order) - 1];
    const double end = knots[knots.size() - std::size_t(order)];
    // The tolerance is relative: for a domain of [0, 1000] it is 1e-6, and it never falls below
    // 1e-9.
    const double tolerance = 1e-9 * std::max({1.0, std::abs(start), std::abs(end)});
    return low >= start - tolerance && high <= end + tolerance;
}
} // namespace

InProcessBody::InProcessBody(HostRuntime& runtime, RecordedBody& record, int documentId)
    : HostDispatchObject(runtime), m_record(record), m_documentId(documentId)
{
}

std::string InProcessBody::Name() const
{
    return "HostBody #" + Number();
}

std::string InProcessBody::Number() const
{
    // For example, body 3 of document 2 gives "2.3".
    return std::to_string(m_documentId) + "." + std::to_string(m_record.id);
}

void* InProcessBody::FindInterface(REFIID iid)
{
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_HostBody)
        return static_cast<HostBody*>(this);
    return nullptr;
}

void InProcessBody::HandOut(RecordedSurface surface, HostSurface** handedOut)
{
    // The surface is appended first, so the size after the append is its 1-based index. The first
    // surface of body 2.3 is named "#2.3.1".
    RecordedSurface& record = m_record.surfaces.emplace_back(std::move(surface));
    auto& made = Runtime().Make<InProcessSurface>(
        record, "#" + Number() + "." + std::to_string(m_record.surfaces.size()));
    made.AddRef();
    *handedOut = &made;
}

HRESULT InProcessBody::MakeBsplineSurface(const LONG* properties, const double* uKnots,
                                          const double* vKnots, const double* controlPoints,
                                          HostSurface** surface)
{
    HostCall call(*this, HostOperation::MakeBsplineSurface);
    if (surface == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *surface = nullptr;
    std::string problem = CheckSurfaceProperties(properties, uKnots, vKnots);
    const std::size_t count =
        problem.empty() ? std::size_t(properties[2]) * std::size_t(properties[3]) : 0;
    if (problem.empty())
        problem = CheckFinite(controlPoints, 3 * count, "surface control points");
    if (!problem.empty())
        return call.Refuse(E_INVALIDARG, problem);
    if (call.Faulted())
        return call.Fault();
    RecordedSurface record;
    record.kind = "bspline";
    record.properties.assign(properties, properties + 8);
    // The u knot count is properties[0] + properties[3] and the v count properties[1] +
    // properties[2], matching what CheckSurfaceProperties checked.
    record.uKnots.assign(uKnots, uKnots + properties[0] + properties[3]);
    record.vKnots.assign(vKnots, vKnots + properties[1] + properties[2]);
    record.controlPoints = ReadPoints(controlPoints, count);
    HandOut(std::move(record), surface);
    return call.Done(S_OK);
}

HRESULT InProcessBody::MakePlaneSurface(const double* origin, const double* normal,
                                        HostSurface** surface)
{
    HostCall call(*this, HostOperation::MakePlaneSurface);
    if (surface == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *surface = nullptr;
    std::string problem = CheckFinite(origin, 3, "plane origin");
    if (problem.empty())
        problem = CheckFinite(normal, 3, "plane normal");
    // An all-zero normal is refused. Any other finite normal is recorded as given, without
    // normalising.
    if (problem.empty() && normal[0] == 0.0 && normal[1] == 0.0 && normal[2] == 0.0)
        problem = "plane normal zero";
    if (!problem.empty())
        return call.Refuse(E_INVALIDARG, problem);
    if (call.Faulted())
        return call.Fault();
    RecordedSurface record;
    record.kind = "plane";
    record.origin = {origin[0], origin[1], origin[2]};
    record.normal = {normal[0], normal[1], normal[2]};
    HandOut(std::move(record), surface);
    return call.Done(S_OK);
}

HRESULT InProcessBody::MakeTrimmedSurface(VARIANT_BOOL* trimmed)
{
    HostCall call(*this, HostOperation::MakeTrimmedSurface);
    if (trimmed == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *trimmed = VARIANT_FALSE;
    // Trimming needs an earlier surface and acts on the last one added.
    if (m_record.surfaces.empty())
        return call.Refuse(E_FAIL, "no surface to trim");
    if (call.Faulted())
        return call.Fault();
    RecordedSurface& last = m_record.surfaces.back();
    // A surface without trim loops is not an error: the call succeeds and *trimmed stays false.
    if (last.trimLoops.empty())
        return call.Done(S_OK, "no trimming loop");
    last.trimmed = true;
    *trimmed = VARIANT_TRUE;
    return call.Done(S_OK);
}

HRESULT InProcessBody::MakeBoundedSurface(LONG uFlag, LONG vFlag, double uMin, double uMax,
                                          double vMin, double vMax)
{
    HostCall call(*this, HostOperation::MakeBoundedSurface);
    // This call has no out cell. Without a surface it refuses with E_FAIL.
    if (m_record.surfaces.empty())
        return call.Refuse(E_FAIL, "no surface to bound");
    const double bounds[] = {uMin, uMax, vMin, vMax};
    std::string problem = CheckFinite(bounds, 4, "bounds");
    // The comparisons are strict, so uMin == uMax is refused as empty.
    if (problem.empty() && !(uMin < uMax && vMin < vMax))
        problem = "empty bounds";
    const RecordedSurface& last = m_record.surfaces.back();
    // Only B-spline surfaces are checked against their knot domain. Planes accept any finite,
    // non-empty bounds, and the flags are recorded unchecked.
    if (problem.empty() && last.kind == "bspline" &&
        !(InDomain(last.uKnots, last.properties[0], uMin, uMax) &&
          InDomain(last.vKnots, last.properties[1], vMin, vMax)))
        problem = "bounds outside the surface's domain";
    if (!problem.empty())
        return call.Refuse(E_INVALIDARG, problem);
    if (call.Faulted())
        return call.Fault();
    // Overwrites any bounds set earlier on the same surface.
    m_record.surfaces.back().bounds = RecordedBounds{uFlag, vFlag, uMin, uMax, vMin, vMax};
    return call.Done(S_OK);
}

HRESULT InProcessBody::AddPlanarFacet(LONG cornerCount, const double* corners, const double* normal)
{
    HostCall call(*this, HostOperation::AddPlanarFacet);
    std::string problem;
    // Only triangles and quads are accepted.
    if (cornerCount != 3 && cornerCount != 4)
        problem = "facet of " + std::to_string(cornerCount) + " corners";
    else
        problem = CheckFinite(corners, 3 * std::size_t(cornerCount), "facet corners");
    if (problem.empty())
        problem = CheckFinite(normal, 3, "facet normal");
    RecordedFacet facet;
    // The facet is built only after the corners and the normal are known to be finite. Planarity
    // is checked before the normal.
    if (problem.empty())
    {
        facet = {FacetCorners(corners, std::size_t(cornerCount)),
                 {normal[0], normal[1], normal[2]}};
        problem = CheckPlanarCorners(facet.corners);
    }
    if (problem.empty())
        problem = CheckFacetNormal(facet.normal);
    if (!problem.empty())
        return call.Refuse(E_INVALIDARG, problem);
    if (call.Faulted())
        return call.Fault();
    m_record.facets.push_back(std::move(facet));
    return call.Done(S_OK);
}

HRESULT InProcessBody::MakeBodyFromSurfaces(VARIANT_BOOL* made)
{
    HostCall call(*this, HostOperation::MakeBodyFromSurfaces);
    if (made == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *made = VARIANT_FALSE;
    if (call.Faulted())
        return call.Fault();
    // KnitBody runs on every call and rebuilds faces, closed and freeEdges. The outcome is then
    // read from the record.
    KnitBody(m_record);
    // When no face is produced the call succeeds with *made false, and the knit count stays
    // unchanged.
    if (m_record.faces.empty())
        return call.Done(S_OK, "no face to knit");
    ++m_record.knits;
    *made = VARIANT_TRUE;
    return call.Done(S_OK, m_record.closed
                               ? "closed"
                               : "open: " + std::to_string(m_record.freeEdges) + " free edges");
}
