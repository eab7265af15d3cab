/*
 * Sends each host call to the runtime's journal with its status and a note. A faultable operation
 * draws its fault from the runtime once, when the call is constructed.
 */
#include "HostCall.h"
#include "HostObject.h"

HostCall::HostCall(HostObject& object, HostOperation operation)
    : m_object(object), m_operation(operation),
      m_fault(IsFaultable(operation) ? object.Runtime().NextFault(operation) : std::nullopt)
{
}

HRESULT HostCall::Fault()
{
    if (m_fault == HostFault::Fail)
        return Done(E_FAIL, "fault: fail");
    return Done(S_OK, "fault: empty");
}

HRESULT HostCall::Refuse(HRESULT status, std::string reason)
{
    return Done(status, "refused: " + reason);
}

HRESULT HostCall::Done(HRESULT status, std::string note)
{
    m_object.Runtime().Journal(m_operation, m_object, status, std::move(note));
    return status;
}
