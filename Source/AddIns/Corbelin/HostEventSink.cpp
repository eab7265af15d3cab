/*
 * Connects a command target to the default source interface of a host object through that object's
 * connection point. The host calls XEventSink::Invoke, which passes each event through the
 * event-sink map to a handler in a derived class. Each sink registers with TheAddin when it is
 * constructed and unregisters when it is destroyed, then disconnects. Connect runs after
 * construction, and Disconnect may run more than once.
 */
#include "HostEventSink.h"
#include "ImportAddin.h"

namespace
{
// Writes whatever QueryInterface produced into found even on failure; answer starts as null, so
// found is null unless something was returned.
template <class Interface> HRESULT Query(IUnknown* object, REFIID iid, Interface*& found)
{
    void* answer = nullptr;
    const HRESULT result = object->QueryInterface(iid, &answer);
    found = static_cast<Interface*>(answer);
    return result;
}

// The control id under which the host's events reach the event-sink map.
const UINT HostEventsControl = 1;
} // namespace

// The interface map is empty; GetInterfaceHook supplies the source interface instead.
BEGIN_INTERFACE_MAP(HostEventSink, CCmdTarget)
END_INTERFACE_MAP()

BEGIN_EVENTSINK_MAP(HostEventSink, CCmdTarget)
END_EVENTSINK_MAP()

HostEventSink::HostEventSink()
{
    // TheAddin is dereferenced here, so it must exist before any sink is constructed.
    TheAddin->AddSink(this);
}

HostEventSink::~HostEventSink()
{
    TheAddin->RemoveSink(this);
    // Removing the sink from the add-in comes first; Disconnect then ends the host's calls into
    // it.
    Disconnect();
}

int HostEventSink::Connect(IUnknown* source)
{
    IProvideClassInfo2* classInfo = nullptr;
    if (FAILED(Query(source, IID_IProvideClassInfo2, classInfo)))
        return 0;
    // m_sourceIid becomes the IID that QueryInterface and GetInterfaceHook answer to.
    classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &m_sourceIid);
    classInfo->Release();

    IUnknown* unknown = nullptr;
    IConnectionPointContainer* container = nullptr;
    // If the first query fails, the second never runs and container stays null. The cleanup
    // releases only the pointers that were actually obtained.
    if (Query(source, IID_IUnknown, unknown) != S_OK ||
        Query(unknown, IID_IConnectionPointContainer, container) != S_OK)
    {
        if (container != nullptr)
            container->Release();
        if (unknown != nullptr)
            unknown->Release();
        return 0;
    }
    // The result is 1 once the container has been reached, whether or not a connection point was
    // found and Advise ran.
    if (container->FindConnectionPoint(m_sourceIid, &m_connectionPoint) == S_OK)
        m_connectionPoint->Advise(&m_xEventSink, &m_cookie);
    container->Release();
    unknown->Release();
    return 1;
}

void HostEventSink::Disconnect()
{
    // A null connection point means there is nothing to undo, which makes repeated calls harmless.
    if (m_connectionPoint == nullptr)
        return;
    m_connectionPoint->Unadvise(m_cookie);
    m_connectionPoint->Release();
    // Clearing the pointer is what turns the next call into a no-op.
    m_connectionPoint = nullptr;
}

IUnknown* HostEventSink::GetInterfaceHook(const void* iid)
{
    // The framework calls this during its interface lookup; only the host's source IID gets the
    // event interface.
    return *static_cast<const IID*>(iid) == m_sourceIid ? &m_xEventSink : nullptr;
}

HRESULT HostEventSink::XEventSink::QueryInterface(REFIID iid, void** object)
{
    // Calls from the host arrive from outside the add-in, so each entry point switches to the
    // add-in module's framework state.
    AFX_MANAGE_STATE(m_owner.m_pModuleState);
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    // The event interface answers to IUnknown, IDispatch and the source IID. It returns itself as
    // IDispatch and adds a reference, as a successful QueryInterface must.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == m_owner.m_sourceIid)
    {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    // Any other IID goes to the owner's own interface map.
    return m_owner.ExternalQueryInterface(&iid, object);
}

ULONG HostEventSink::XEventSink::AddRef()
{
    AFX_MANAGE_STATE(m_owner.m_pModuleState);
    // Reference counts belong to the owning command target, so the event interface lives exactly
    // as long as its owner.
    return m_owner.ExternalAddRef();
}

ULONG HostEventSink::XEventSink::Release()
{
    AFX_MANAGE_STATE(m_owner.m_pModuleState);
    return m_owner.ExternalRelease();
}

HRESULT HostEventSink::XEventSink::GetTypeInfoCount(UINT* count)
{
    AFX_MANAGE_STATE(m_owner.m_pModuleState);
    *count = 0;
    return S_OK;
}

HRESULT HostEventSink::XEventSink::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    AFX_MANAGE_STATE(m_owner.m_pModuleState);
    return E_NOTIMPL;
}

HRESULT HostEventSink::XEventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    AFX_MANAGE_STATE(m_owner.m_pModuleState);
    return E_NOTIMPL;
}

HRESULT HostEventSink::XEventSink::Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* parameters,
                                          VARIANT* result, EXCEPINFO* exception,
                                          UINT* argumentError)
{
    AFX_MANAGE_STATE(m_owner.m_pModuleState);
    // The record carries the DISPID and parameters to OnEvent, which finds the handler in the
    // event-sink map under HostEventsControl. The handler's HRESULT is stored in the record.
    AFX_EVENT event(AFX_EVENT::event, member, parameters, exception, argumentError);
    // A handler may delete the sink, and this part with it: from here on only the local record
    // and the caller's result are touched.
    const BOOL answer = m_owner.OnEvent(HostEventsControl, &event, nullptr);
    // The caller may pass no result slot.
    if (result != nullptr)
    {
        // Clearing the slot first releases anything it already held before it is overwritten.
        VariantClear(result);
        result->vt = VT_BOOL;
        result->boolVal = answer ? VARIANT_TRUE : VARIANT_FALSE;
    }
    // Returns the HRESULT that event handling left in the local record.
    return event.m_hResult;
}
