/*
 * Keeps the advised event sinks in a map keyed by increasing cookies and calls their
 * IDispatch::Invoke. Advise stores the reference that QueryInterface adds, and Unadvise releases
 * it. Fire works on a snapshot of the cookies, so a sink may unadvise during its call. The
 * container given to the constructor is handed back with an AddRef.
 */
#include "InProcessConnectionPoint.h"

#include "HostAppEvents.h"

#include <algorithm>

InProcessConnectionPoint::InProcessConnectionPoint(HostRuntime& runtime,
                                                   IConnectionPointContainer& container)
    : HostComObject(runtime), m_container(container)
{
}

void* InProcessConnectionPoint::FindInterface(REFIID iid)
{
    if (iid == IID_IUnknown || iid == IID_IConnectionPoint)
        return static_cast<IConnectionPoint*>(this);
    return nullptr;
}

HRESULT InProcessConnectionPoint::Fire(DISPID event, std::vector<VARIANT> arguments)
{
    // DISPPARAMS lists arguments last to first, so the copy taken by value is reversed.
    std::reverse(arguments.begin(), arguments.end());
    DISPPARAMS parameters{arguments.data(), nullptr, UINT(arguments.size()), 0};
    // Each cookie is looked up again before its call, so a sink removed during an earlier call is
    // skipped. A sink advised during firing is not called this round.
    std::vector<DWORD> cookies;
    for (const auto& connection : m_sinks)
        cookies.push_back(connection.first);

    HRESULT firstFailure = S_OK;
    for (DWORD cookie : cookies)
    {
        auto connection = m_sinks.find(cookie);
        if (connection == m_sinks.end())
            continue;
        VARIANT result;
        VariantInit(&result);
        EXCEPINFO exception{};
        UINT argumentError = 0;
        const HRESULT status =
            connection->second->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                       &parameters, &result, &exception, &argumentError);
        // The result and the EXCEPINFO strings are freed after each call, so anything a sink fills
        // in does not leak.
        VariantClear(&result);
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrDescription);
        SysFreeString(exception.bstrHelpFile);
        // Only the first failure is kept, and the remaining sinks are still called.
        if (FAILED(status) && SUCCEEDED(firstFailure))
            firstFailure = status;
    }
    // Fire owns the argument VARIANTs and clears them once every sink has been called.
    for (VARIANT& argument : arguments)
        VariantClear(&argument);
    return firstFailure;
}

std::vector<IDispatch*> InProcessConnectionPoint::Sinks() const
{
    std::vector<IDispatch*> sinks;
    for (const auto& connection : m_sinks)
        sinks.push_back(connection.second);
    return sinks;
}

HRESULT InProcessConnectionPoint::GetConnectionInterface(IID* iid)
{
    HostCall call(*this, HostOperation::GetConnectionInterface);
    if (iid == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    if (call.Faulted())
    {
        *iid = IID_NULL;
        return call.Fault();
    }
    *iid = DIID_HostAppEvents;
    return call.Done(S_OK);
}

HRESULT InProcessConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    HostCall call(*this, HostOperation::GetConnectionPointContainer);
    if (container == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *container = nullptr;
    if (call.Faulted())
        return call.Fault();
    m_container.AddRef();
    *container = &m_container;
    return call.Done(S_OK);
}

HRESULT InProcessConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    HostCall call(*this, HostOperation::Advise);
    if (cookie == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *cookie = 0;
    if (sink == nullptr)
        return call.Refuse(E_POINTER, "no sink");
    if (call.Faulted())
        return call.Fault();
    void* events = nullptr;
    // The reference that QueryInterface adds is the one kept in m_sinks and later released by
    // Unadvise.
    if (FAILED(sink->QueryInterface(DIID_HostAppEvents, &events)) || events == nullptr)
        return call.Refuse(CONNECT_E_CANNOTCONNECT, "the sink does not implement the events");
    *cookie = ++m_lastCookie;
    m_sinks[*cookie] = static_cast<IDispatch*>(events);
    return call.Done(S_OK, "cookie " + std::to_string(*cookie));
}

HRESULT InProcessConnectionPoint::Unadvise(DWORD cookie)
{
    HostCall call(*this, HostOperation::Unadvise);
    auto connection = m_sinks.find(cookie);
    if (connection == m_sinks.end())
        return call.Refuse(CONNECT_E_NOCONNECTION, "no connection " + std::to_string(cookie));
    if (call.Faulted())
        return call.Fault();
    IDispatch* sink = connection->second;
    // The connection is erased and reported before Release. A Release that re-enters this object
    // therefore finds the connection already gone.
    m_sinks.erase(connection);
    call.Done(S_OK, "cookie " + std::to_string(cookie));
    sink->Release();
    return S_OK;
}

HRESULT InProcessConnectionPoint::EnumConnections(IEnumConnections** connections)
{
    HostCall call(*this, HostOperation::EnumConnections);
    if (connections != nullptr)
        *connections = nullptr;
    // Connection enumeration is not offered. A null out cell is tolerated.
    return call.Done(E_NOTIMPL);
}
