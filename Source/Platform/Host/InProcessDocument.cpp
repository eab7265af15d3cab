/*
 * Implements a document over a RecordedDocument. GetType and SetLengthUnit read and write fields.
 * The preparation and finish calls are logged as named steps with an optional value. Sketch calls
 * validate their numbers, append an entity and hand it out as an InProcessSketchEntity. NewBody
 * appends a body record and hands out an InProcessBody. HostPart is offered only when the record's
 * type is a part.
 */
#include "InProcessDocument.h"

#include "InProcessBody.h"
#include "InProcessSketchEntity.h"
#include "SketchChecks.h"

InProcessDocument::InProcessDocument(HostRuntime& runtime, RecordedDocument& record)
    : HostDispatchObject(runtime), m_record(record)
{
}

std::string InProcessDocument::Name() const
{
    return "HostDocument #" + std::to_string(m_record.id);
}

void* InProcessDocument::FindInterface(REFIID iid)
{
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_HostDocument)
        return static_cast<HostDocument*>(this);
    // On a document that is not a part, a query for HostPart fails.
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
    // Units from HostMillimeters to HostFeet inclusive are accepted.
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
    // Keeps only what follows the first "::"; for a name "X::Y" it stores "Y".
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
    // Finish steps carry no value, so the step is stored with an empty optional.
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
    // The caller computes the problem beforehand, and it is refused only after the out cell has
    // been cleared.
    if (!problem.empty())
        return call.Refuse(E_INVALIDARG, problem);
    if (call.Faulted())
        return call.Fault();
    m_record.sketch.push_back(std::move(record));
    // The entity is numbered by the sketch size after the append, so the first one is 1.
    auto& made = Runtime().Make<InProcessSketchEntity>(m_record.id, m_record.sketch.size());
    made.AddRef();
    *entity = &made;
    return call.Done(S_OK);
}

HRESULT InProcessDocument::SketchLine(double x1, double y1, double z1, double x2, double y2,
                                      double z2, IUnknown** entity)
{
    const double values[] = {x1, y1, z1, x2, y2, z2};
    // A line records two points from its six values, with radius and direction 0.
    RecordedSketchEntity line{"line", ReadPoints(values, 2), 0.0, 0, {}};
    return Sketch(HostOperation::SketchLine, entity, CheckSketchLine(values), std::move(line));
}

HRESULT InProcessDocument::SketchCircle(double centerX, double centerY, double centerZ,
                                        double radius, IUnknown** entity)
{
    const double values[] = {centerX, centerY, centerZ, radius};
    // A circle records only its center as a point. ReadPoints takes just the first three values,
    // and the radius is stored separately.
    RecordedSketchEntity circle{"circle", ReadPoints(values, 1), radius, 0, {}};
    return Sketch(HostOperation::SketchCircle, entity, CheckSketchCircle(values),
                  std::move(circle));
}

HRESULT InProcessDocument::SketchArc(double centerX, double centerY, double centerZ, double startX,
                                     double startY, double startZ, double endX, double endY,
                                     double endZ, LONG direction, IUnknown** entity)
{
    const double values[] = {centerX, centerY, centerZ, startX, startY, startZ, endX, endY, endZ};
    RecordedSketchEntity arc{"arc", ReadPoints(values, 3), 0.0, direction, {}};
    return Sketch(HostOperation::SketchArc, entity, CheckSketchArc(values, direction),
                  std::move(arc));
}

HRESULT InProcessDocument::SketchSplineThroughPoints(LONG pointCount, const double* points,
                                                     IUnknown** entity)
{
    const std::string problem = CheckSketchSplineThroughPoints(pointCount, points);
    RecordedSketchEntity spline{"splineThroughPoints", {}, 0.0, 0, {}};
    // The points are read only when the check passes, so an invalid count never drives a read of
    // the array.
    if (problem.empty())
        spline.points = ReadPoints(points, std::size_t(pointCount));
    return Sketch(HostOperation::SketchSplineThroughPoints, entity, problem, std::move(spline));
}

HRESULT InProcessDocument::SketchSplineByParams(const LONG* properties, const double* knots,
                                                const double* controlPoints, IUnknown** entity)
{
    const std::string problem = CheckSketchSplineByParams(properties, knots, controlPoints);
    RecordedSketchEntity spline{"splineByParams", {}, 0.0, 0, {}};
    if (problem.empty())
    {
        // properties[1] is the order and properties[2] the control-point count, and the knot count
        // is their sum. For example, order 4 with 6 points reads 10 knots.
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
    // Body ids are 1-based positions in the document's body list, and the body is named from this
    // id and the document's id.
    record.id = int(m_record.bodies.size());
    auto& made = Runtime().Make<InProcessBody>(record, m_record.id);
    made.AddRef();
    *body = &made;
    return call.Done(S_OK, made.Name());
}
