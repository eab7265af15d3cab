#pragma once

#include "HostInterfaces.h"
#include "afxwin.h"

// A command target that implements the host application's default source interface and is
// connected to the host through its connection point. It lists itself in the add-in object for
// its lifetime.
class HostEventSink : public CCmdTarget
{
public:
    HostEventSink();
    // Unlists and disconnects the sink.
    ~HostEventSink() override;
    HostEventSink(const HostEventSink&) = delete;
    HostEventSink& operator=(const HostEventSink&) = delete;

    // Advises the default source interface of the source (not owned, no AddRef): 1 when the
    // steps ran (an advise is attempted only when a connection point is found), 0 when the
    // source lacks class information or a connection point container.
    virtual int Connect(IUnknown* source);
    virtual void Disconnect();

protected:
    // The sink's own dispatch part for the source interface id.
    IUnknown* GetInterfaceHook(const void* iid) override;

private:
    // The IDispatch part: every call runs under the sink's module state; Invoke routes the
    // event through the event-sink map.
    class XEventSink : public IDispatch
    {
    public:
        explicit XEventSink(HostEventSink& owner) : m_owner(owner) {}

        HRESULT QueryInterface(REFIID iid, void** object) override;
        ULONG AddRef() override;
        ULONG Release() override;
        HRESULT GetTypeInfoCount(UINT* count) override;
        HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** typeInfo) override;
        HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT nameCount, LCID locale,
                              DISPID* dispids) override;
        HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                       VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

        virtual ~XEventSink() = default;

    private:
        HostEventSink& m_owner;
    };

    IConnectionPoint* m_connectionPoint = nullptr;
    DWORD m_cookie = 0;
    IID m_sourceIid = IID_NULL;
    XEventSink m_xEventSink{*this};

    DECLARE_INTERFACE_MAP()
    DECLARE_EVENTSINK_MAP()
};
