/*
 * Implements the surface object's one call, AddTrimLoop, which reads a loop of NURBS curves from
 * flat caller arrays and appends it to the surface's record. The loop is first built locally and
 * then checked as a whole for closure. It is moved into the record only after the fault switch
 * lets the call pass, so a refused or faulted call leaves the surface unchanged.
 */
#include "InProcessSurface.h"

#include "BodyChecks.h"
#include "HostChecks.h"

namespace
{
// Reads the loop's curves, checking each before any of its values is read; on a problem,
// returns it and leaves the loop incomplete.
std::string ReadLoop(LONG curveCount, const LONG* orders, const LONG* dimensions,
                     const LONG* periodicFlags, const LONG* knotCounts,
                     const LONG* controlPointCounts, const double* knots,
                     const double* controlPoints, RecordedTrimLoop& loop)
{
    // The count must be at least 1 and at most MaximumControlPoints.
    if (curveCount < 1)
        return "loop without curves";
    if (curveCount > MaximumControlPoints)
        return "loop with too many curves";
    if (orders == nullptr || dimensions == nullptr || periodicFlags == nullptr ||
        knotCounts == nullptr || controlPointCounts == nullptr)
        return "loop without its curve counts";
    for (LONG i = 0; i < curveCount; ++i)
    {
        const std::string curve = "curve " + std::to_string(i);
        if (dimensions[i] != 3 && dimensions[i] != -3)
            return curve + ": dimension neither 3 nor -3";
        // Compared as long long so that order + controlPointCounts cannot overflow LONG; e.g.
        // order 4 with 6 control points needs exactly 10 knots.
        if ((long long)knotCounts[i] != (long long)orders[i] + controlPointCounts[i])
            return curve + ": knot count not order + control points";
        // CheckNurbs sees the knots at this curve's offset in the shared array. The control points
        // are checked for finiteness only after the curve's counts pass.
        std::string problem =
            CheckNurbs(orders[i], controlPointCounts[i], periodicFlags[i], knots, curve.c_str());
        if (problem.empty())
            problem = CheckFinite(controlPoints, 3 * std::size_t(controlPointCounts[i]),
                                  (curve + " control points").c_str());
        if (!problem.empty())
            return problem;
        // A curve is appended only after its checks, so on a problem the loop holds just the
        // curves read before it.
        RecordedCurve& read = loop.curves.emplace_back();
        read.order = orders[i];
        read.dimension = dimensions[i];
        read.periodic = periodicFlags[i];
        read.knots.assign(knots, knots + knotCounts[i]);
        read.controlPoints = ReadPoints(controlPoints, std::size_t(controlPointCounts[i]));
        // All curves share the knot and control-point arrays, one after another; e.g. curves with
        // 10 and 8 knots start at knots[0] and knots[10], and each curve advances controlPoints by
        // 3 coordinates per control point.
        knots += knotCounts[i];
        controlPoints += 3 * std::size_t(controlPointCounts[i]);
    }
    return {};
}
} // namespace

InProcessSurface::InProcessSurface(HostRuntime& runtime, RecordedSurface& record,
                                   const std::string& number)
    : HostDispatchObject(runtime), m_record(record), m_number(number)
{
}

void* InProcessSurface::FindInterface(REFIID iid)
{
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_HostSurface)
        return static_cast<HostSurface*>(this);
    return nullptr;
}

HRESULT InProcessSurface::AddTrimLoop(LONG curveCount, const LONG* orders, const LONG* dimensions,
                                      const LONG* periodicFlags, const LONG* knotCounts,
                                      const LONG* controlPointCounts, const double* knots,
                                      const double* controlPoints, const void* reserved)
{
    HostCall call(*this, HostOperation::AddTrimLoop);
    RecordedTrimLoop loop;
    // Whether reserved was null is all that is kept of it.
    loop.reservedWasNull = reserved == nullptr;
    std::string problem = ReadLoop(curveCount, orders, dimensions, periodicFlags, knotCounts,
                                   controlPointCounts, knots, controlPoints, loop);
    // Closure is checked only on a loop whose every curve was read.
    if (problem.empty())
        problem = CheckClosedLoop(loop);
    if (!problem.empty())
        return call.Refuse(E_INVALIDARG, problem);
    if (call.Faulted())
        return call.Fault();
    m_record.trimLoops.push_back(std::move(loop));
    return call.Done(S_OK);
}
