/*
 * Serves one surface of a recorded body to add-ins as a dispatch object. AddTrimLoop appends to
 * the RecordedSurface it refers to, and its number "document.body.surface" is used only to form
 * Name().
 */
#pragma once

// A surface of a body in the in-process host; it takes trimming loops.

#include "HostObject.h"
#include "HostSurface.h"

class InProcessSurface final : public HostDispatchObject<HostSurface>
{
public:
    // number: "document.body.surface".
    InProcessSurface(HostRuntime& runtime, RecordedSurface& record, const std::string& number);
    std::string Name() const override { return "HostSurface " + m_number; }

    HRESULT AddTrimLoop(LONG curveCount, const LONG* orders, const LONG* dimensions,
                        const LONG* periodicFlags, const LONG* knotCounts,
                        const LONG* controlPointCounts, const double* knots,
                        const double* controlPoints, const void* reserved) override;

protected:
    void* FindInterface(REFIID iid) override;

private:
    RecordedSurface& m_record;
    std::string m_number;
};
