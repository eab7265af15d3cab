#include "AppEventSink.h"
#include "ImportAddin.h"

BEGIN_EVENTSINK_MAP(AppEventSink, HostEventSink)
    ON_EVENT(AppEventSink, UINT(-1), HostEventActiveDocChange, OnActiveDocChange, VTS_NONE)
    ON_EVENT(AppEventSink, UINT(-1), HostEventFileOpen, OnFileOpen, VTS_BSTR)
    ON_EVENT(AppEventSink, UINT(-1), HostEventFileNew, OnFileNew, VTS_DISPATCH VTS_I4)
    ON_EVENT(AppEventSink, UINT(-1), HostEventDestroy, OnHostDestroy, VTS_NONE)
END_EVENTSINK_MAP()

AppEventSink::~AppEventSink() = default;

BOOL AppEventSink::OnActiveDocChange()
{
    TheAddin->AddMenus();
    return FALSE;
}

BOOL AppEventSink::OnFileOpen(LPCOLESTR)
{
    TheAddin->AddMenus();
    return FALSE;
}

BOOL AppEventSink::OnFileNew(LPDISPATCH, LONG)
{
    return FALSE;
}

BOOL AppEventSink::OnHostDestroy()
{
    // The host is ending: the sink goes (disconnecting itself) and the host pointer is
    // forgotten without a release.
    delete this;
    TheAddin->SetHost(nullptr);
    return FALSE;
}
