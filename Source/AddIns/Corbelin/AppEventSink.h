#pragma once

#include "HostEventSink.h"

// The sink of the host application's events: a file opened and the active document changed
// bring the menus up to date; the host's end drops the sink and the host.
class AppEventSink : public HostEventSink
{
public:
    AppEventSink() = default;
    ~AppEventSink() override;

protected:
    BOOL OnActiveDocChange();
    BOOL OnFileOpen(LPCOLESTR path);
    BOOL OnFileNew(LPDISPATCH document, LONG type);
    BOOL OnHostDestroy();

    DECLARE_EVENTSINK_MAP()
};
