/*
 * Presents one recorded document to add-ins as a single dispatch object that implements both
 * HostDocument and HostPart, so the same object answers document calls and part-building and
 * sketch calls. It owns no data: each call works on the RecordedDocument it was built over. The
 * host and the frame read that document's id and type back through Record(). The private Step and
 * Sketch helpers take the HostOperation being served.
 */
#pragma once

// A document of the in-process host; a part document is also a HostPart.

#include "HostDocument.h"
#include "HostObject.h"
#include "HostPart.h"

class InProcessDocument final : public HostDispatchObject<HostDocument, HostPart>
{
public:
    InProcessDocument(HostRuntime& runtime, RecordedDocument& record);
    std::string Name() const override;

    const RecordedDocument& Record() const { return m_record; }

    HRESULT GetType(LONG* type) override;
    HRESULT SetLengthUnit(LONG unit) override;
    HRESULT PrepareNewPart(LONG value) override;
    HRESULT PrepareEntityInput(LONG value) override;
    HRESULT Toggle3DSketch(LONG value) override;
    HRESULT FinishSketchEntities() override;
    HRESULT FinishPartFirst() override;
    HRESULT FinishPartSecond() override;
    HRESULT SketchLine(double x1, double y1, double z1, double x2, double y2, double z2,
                       IUnknown** entity) override;
    HRESULT SketchCircle(double centerX, double centerY, double centerZ, double radius,
                         IUnknown** entity) override;
    HRESULT SketchArc(double centerX, double centerY, double centerZ, double startX, double startY,
                      double startZ, double endX, double endY, double endZ, LONG direction,
                      IUnknown** entity) override;
    HRESULT SketchSplineThroughPoints(LONG pointCount, const double* points,
                                      IUnknown** entity) override;
    HRESULT SketchSplineByParams(const LONG* properties, const double* knots,
                                 const double* controlPoints, IUnknown** entity) override;

    HRESULT NewBody(HostBody** body) override;

protected:
    void* FindInterface(REFIID iid) override;

private:
    HRESULT Step(HostOperation operation, std::optional<LONG> value);
    // Checks the entity, records it and hands back its reference.
    HRESULT Sketch(HostOperation operation, IUnknown** entity, const std::string& problem,
                   RecordedSketchEntity record);

    // Held by reference, so the record must outlive this object, and whatever this document's
    // calls change lands in it directly.
    RecordedDocument& m_record;
};
