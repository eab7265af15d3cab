/*
 * Counts the references each host object hands out and answers QueryInterface, journalling every
 * such call through the runtime; the count is only recorded, never used to end the object.
 */
#include "HostObject.h"

ULONG HostObject::CountAddRef()
{
    ++m_references;
    m_runtime.Journal(HostOperation::AddRef, *this, S_OK, {});
    return ULONG(m_references);
}

ULONG HostObject::CountRelease()
{
    --m_references;
    m_runtime.Journal(HostOperation::Release, *this, S_OK,
                      m_references < 0 ? "released more often than handed out" : "");
    // A count below zero is journalled with a note but returned as 0.
    return m_references > 0 ? ULONG(m_references) : 0;
}

HRESULT HostObject::AnswerQuery(REFIID iid, void** object, void* found)
{
    if (object == nullptr)
    {
        m_runtime.Journal(HostOperation::QueryInterface, *this, E_POINTER, "refused: no out cell");
        return E_POINTER;
    }
    *object = nullptr;
    // A refused interface is answered E_NOINTERFACE even when the object implements it.
    if (found == nullptr || m_runtime.Refuses(iid))
    {
        m_runtime.Journal(HostOperation::QueryInterface, *this, E_NOINTERFACE, {});
        return E_NOINTERFACE;
    }
    m_runtime.Journal(HostOperation::QueryInterface, *this, S_OK, {});
    *object = found;
    // A successful query hands out one reference, counted and journalled as an AddRef.
    CountAddRef();
    return S_OK;
}
