#pragma once

// A body being built in a part of the in-process host: surfaces (trimmed or bounded) and
// planar facets, knitted on request.

#include "HostBody.h"
#include "HostObject.h"

class InProcessBody final : public HostDispatchObject<HostBody>
{
public:
    InProcessBody(HostRuntime& runtime, RecordedBody& record, int documentId);
    std::string Name() const override;

    HRESULT MakeBsplineSurface(const LONG* properties, const double* uKnots, const double* vKnots,
                               const double* controlPoints, HostSurface** surface) override;
    HRESULT MakePlaneSurface(const double* origin, const double* normal,
                             HostSurface** surface) override;
    HRESULT MakeTrimmedSurface(VARIANT_BOOL* trimmed) override;
    HRESULT MakeBoundedSurface(LONG uFlag, LONG vFlag, double uMin, double uMax, double vMin,
                               double vMax) override;
    HRESULT AddPlanarFacet(LONG cornerCount, const double* corners, const double* normal) override;
    HRESULT MakeBodyFromSurfaces(VARIANT_BOOL* made) override;

protected:
    void* FindInterface(REFIID iid) override;

private:
    // Records the surface and hands back its reference.
    void HandOut(RecordedSurface surface, HostSurface** handedOut);

    // "document.body".
    std::string Number() const;

    RecordedBody& m_record;
    int m_documentId;
};
