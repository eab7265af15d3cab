#pragma once

// One call reaching the in-process host: meets its fault switch when it starts and goes into the
// journal when it ends.

#include "HostFault.h"
#include "HostOperation.h"

#include "Com.h"

#include <optional>
#include <string>

class HostObject;

class HostCall
{
public:
    HostCall(HostObject& object, HostOperation operation);

    bool Faulted() const { return m_fault.has_value(); }
    // For a faulted call: E_FAIL or S_OK, as the fault says.
    HRESULT Fault();
    // Bad data or a missing out cell: nothing changes.
    HRESULT Refuse(HRESULT status, std::string reason);
    HRESULT Done(HRESULT status, std::string note = {});

private:
    HostObject& m_object;
    HostOperation m_operation;
    std::optional<HostFault> m_fault;
};
