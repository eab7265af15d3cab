#pragma once

// The connection point of the host application's default source interface: sinks advise here,
// and the host fires its events through their IDispatch::Invoke.

#include "HostObject.h"

#include <map>
#include <vector>

class InProcessConnectionPoint final : public HostComObject<IConnectionPoint>
{
public:
    InProcessConnectionPoint(HostRuntime& runtime, IConnectionPointContainer& container);
    std::string Name() const override { return "connection point"; }

    // Invokes the event on every advised sink, arguments in their declared order (the host
    // reverses them for DISPPARAMS), and gives the arguments back. Returns S_OK, or the first
    // failing status of a sink. A sink that unadvises itself during its call is not touched
    // again.
    HRESULT Fire(DISPID event, std::vector<VARIANT> arguments);
    // The advised sinks in the order they advised, without references.
    std::vector<IDispatch*> Sinks() const;

    HRESULT GetConnectionInterface(IID* iid) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;
    HRESULT EnumConnections(IEnumConnections** connections) override;

protected:
    void* FindInterface(REFIID iid) override;

private:
    IConnectionPointContainer& m_container;
    std::map<DWORD, IDispatch*> m_sinks;
    DWORD m_lastCookie = 0;
};
