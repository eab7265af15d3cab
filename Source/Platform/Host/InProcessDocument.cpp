#include "InProcessDocument.h"

#include "HostChecks.h"
#include "InProcessBody.h"
#include "InProcessSketchEntity.h"

#include <cmath>

namespace
{
double Distance(const RecordedPoint& first, const RecordedPoint& second)
{
    return std::hypot(first[0] - second[0], first[1] - second[1], first[2] - second[2]);
}

// An arc's start and end must lie on one circle around its centre.
std::string CheckArc(const RecordedSketchEntity& arc)
{
    const double startRadius = Distance(arc.points[0], arc.points[1]);
    const double endRadius = Distance(arc.points[0], arc.points[2]);
    if (!(startRadius > 0.0) || !(endRadius > 0.0))
        return "arc of zero radius";
    if (std::abs(startRadius - endRadius) > 1e-6 * std::max(startRadius, endRadius))
        return "arc ends at different distances from its centre";
    return {};
}
} // namespace

InProcessDocument::InProcessDocument(HostRuntime& runtime, RecordedDocument& record)
    : HostDispatchObject(runtime, "HostDocument #" + std::to_string(record.id)), m_record(record)
{
}

void* InProcessDocument::FindInterface(REFIID iid)
{
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_HostDocument)
        return static_cast<HostDocument*>(this);
    if (iid == IID_HostPart && m_record.type == HostDocPart)
        return static_cast<HostPart*>(this);
    return nullptr;
}

HRESULT InProcessDocument::GetType(LONG* type)
{
    HostCall call(*this, HostOperation::GetType);
    if (type == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *type = HostDocNone;
    if (call.Faulted())
        return call.Fault();
    *type = m_record.type;
    return call.Done(S_OK);
}

HRESULT InProcessDocument::SetLengthUnit(LONG unit)
{
    HostCall call(*this, HostOperation::SetLengthUnit);
    if (unit < HostMillimeters || unit > HostFeet)
        return call.Refuse(E_INVALIDARG, "no length unit " + std::to_string(unit));
    if (call.Faulted())
        return call.Fault();
    m_record.lengthUnit = unit;
    return call.Done(S_OK);
}

HRESULT InProcessDocument::Step(HostOperation operation, std::optional<LONG> value)
{
    HostCall call(*this, operation);
    if (call.Faulted())
        return call.Fault();
    // Only the member name: the document is known from the record.
    const std::string name = HostOperationName(operation);
    m_record.steps.push_back({name.substr(name.find("::") + 2), value});
    return call.Done(S_OK);
}

HRESULT InProcessDocument::PrepareNewPart(LONG value)
{
    return Step(HostOperation::PrepareNewPart, value);
}

HRESULT InProcessDocument::PrepareEntityInput(LONG value)
{
    return Step(HostOperation::PrepareEntityInput, value);
}

HRESULT InProcessDocument::Toggle3DSketch(LONG value)
{
    return Step(HostOperation::Toggle3DSketch, value);
}

HRESULT InProcessDocument::FinishSketchEntities()
{
    return Step(HostOperation::FinishSketchEntities, std::nullopt);
}

HRESULT InProcessDocument::FinishPartFirst()
{
    return Step(HostOperation::FinishPartFirst, std::nullopt);
}

HRESULT InProcessDocument::FinishPartSecond()
{
    return Step(HostOperation::FinishPartSecond, std::nullopt);
}

HRESULT InProcessDocument::Sketch(HostOperation operation, IUnknown** entity,
                                  const std::string& problem, RecordedSketchEntity record)
{
    HostCall call(*this, operation);
    if (entity == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *entity = nullptr;
    if (!problem.empty())
        return call.Refuse(E_INVALIDARG, problem);
    if (call.Faulted())
        return call.Fault();
    m_record.sketch.push_back(std::move(record));
    auto& made =
        Runtime().Make<InProcessSketchEntity>("sketch entity #" + std::to_string(m_record.id) +
                                              "." + std::to_string(m_record.sketch.size()));
    made.AddRef();
    *entity = &made;
    return call.Done(S_OK);
}

HRESULT InProcessDocument::SketchLine(double x1, double y1, double z1, double x2, double y2,
                                      double z2, IUnknown** entity)
{
    const double values[] = {x1, y1, z1, x2, y2, z2};
    RecordedSketchEntity line{"line", ReadPoints(values, 2), 0.0, 0, {}};
    return Sketch(HostOperation::SketchLine, entity, CheckFinite(values, 6, "line points"),
                  std::move(line));
}

HRESULT InProcessDocument::SketchCircle(double centerX, double centerY, double centerZ,
                                        double radius, IUnknown** entity)
{
    const double values[] = {centerX, centerY, centerZ, radius};
    std::string problem = CheckFinite(values, 4, "circle values");
    if (problem.empty() && !(radius > 0.0))
        problem = "circle radius not positive";
    RecordedSketchEntity circle{"circle", ReadPoints(values, 1), radius, 0, {}};
    return Sketch(HostOperation::SketchCircle, entity, problem, std::move(circle));
}

HRESULT InProcessDocument::SketchArc(double centerX, double centerY, double centerZ, double startX,
                                     double startY, double startZ, double endX, double endY,
                                     double endZ, LONG direction, IUnknown** entity)
{
    const double values[] = {centerX, centerY, centerZ, startX, startY, startZ, endX, endY, endZ};
    RecordedSketchEntity arc{"arc", ReadPoints(values, 3), 0.0, direction, {}};
    std::string problem = CheckFinite(values, 9, "arc points");
    if (problem.empty() && direction != 1 && direction != -1)
        problem = "arc direction neither +1 nor -1";
    if (problem.empty())
        problem = CheckArc(arc);
    return Sketch(HostOperation::SketchArc, entity, problem, std::move(arc));
}

HRESULT InProcessDocument::SketchSplineThroughPoints(LONG pointCount, const double* points,
                                                     IUnknown** entity)
{
    std::string problem;
    if (pointCount < 2)
        problem = "spline through fewer than 2 points";
    else if (pointCount > MaximumControlPoints)
        problem = "spline through too many points";
    else
        problem = CheckFinite(points, 3 * std::size_t(pointCount), "spline points");
    RecordedSketchEntity spline{"splineThroughPoints", {}, 0.0, 0, {}};
    if (problem.empty())
        spline.points = ReadPoints(points, std::size_t(pointCount));
    return Sketch(HostOperation::SketchSplineThroughPoints, entity, problem, std::move(spline));
}

HRESULT InProcessDocument::SketchSplineByParams(const LONG* properties, const double* knots,
                                                const double* controlPoints, IUnknown** entity)
{
    std::string problem;
    if (properties == nullptr)
        problem = "no spline properties";
    else if (properties[0] != 3)
        problem = "spline dimension not 3";
    else
        problem = CheckNurbs(properties[1], properties[2], properties[3], knots, "spline");
    if (problem.empty())
        problem =
            CheckFinite(controlPoints, 3 * std::size_t(properties[2]), "spline control points");
    RecordedSketchEntity spline{"splineByParams", {}, 0.0, 0, {}};
    if (problem.empty())
    {
        const std::size_t order = std::size_t(properties[1]);
        const std::size_t count = std::size_t(properties[2]);
        spline.curve = {properties[1], properties[0], properties[3],
                        std::vector<double>(knots, knots + order + count),
                        ReadPoints(controlPoints, count)};
    }
    return Sketch(HostOperation::SketchSplineByParams, entity, problem, std::move(spline));
}

HRESULT InProcessDocument::NewBody(HostBody** body)
{
    HostCall call(*this, HostOperation::NewBody);
    if (body == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *body = nullptr;
    if (call.Faulted())
        return call.Fault();
    RecordedBody& record = m_record.bodies.emplace_back();
    record.id = int(m_record.bodies.size());
    auto& made = Runtime().Make<InProcessBody>(record, m_record.id);
    made.AddRef();
    *body = &made;
    return call.Done(S_OK, made.Name());
}
