/*
 * Gives a command target its COM side. An interface is looked up through a hook first and then
 * through the interface-map chain. An AddRef/Release count destroys the object through
 * OnFinalRelease when it reaches zero. QueryInterface takes a reference only when it hands back a
 * part.
 */
#include "CCmdTarget.h"

const AFX_INTERFACEMAP* CCmdTarget::GetInterfaceMap() const
{
    return GetThisInterfaceMap();
}

const AFX_INTERFACEMAP* CCmdTarget::GetThisInterfaceMap()
{
    // The root interface map holds only its terminator, a null piid, and has no base.
    static const AFX_INTERFACEMAP_ENTRY entries[] = {{nullptr, nullptr}};
    static const AFX_INTERFACEMAP map = {nullptr, &entries[0]};
    return &map;
}

IUnknown* CCmdTarget::GetInterfaceHook(const void*)
{
    return nullptr;
}

void CCmdTarget::OnFinalRelease()
{
    delete this;
}

IUnknown* CCmdTarget::GetInterface(const void* iid)
{
    if (IUnknown* hooked = GetInterfaceHook(iid))
        return hooked;
    const IID& wanted = *static_cast<const IID*>(iid);
    for (const AFX_INTERFACEMAP* map = GetInterfaceMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr)
        for (const AFX_INTERFACEMAP_ENTRY* entry = map->pEntry; entry->piid != nullptr; ++entry)
            if (wanted == IID_IUnknown || *entry->piid == wanted)
                return entry->pfnGetPart(this);
    return nullptr;
}

ULONG CCmdTarget::ExternalAddRef()
{
    return ULONG(++m_dwRef);
}

ULONG CCmdTarget::ExternalRelease()
{
    // The result comes from the decrement itself and not from m_dwRef afterwards, because
    // OnFinalRelease deletes this object.
    const LONG count = --m_dwRef;
    if (count == 0)
        OnFinalRelease();
    return ULONG(count);
}

HRESULT CCmdTarget::ExternalQueryInterface(const void* iid, void** ppvObj)
{
    return InternalQueryInterface(iid, ppvObj);
}

HRESULT CCmdTarget::InternalQueryInterface(const void* iid, void** ppvObj)
{
    IUnknown* part = GetInterface(iid);
    *ppvObj = part;
    // *ppvObj is written before the check, so it is null whenever E_NOINTERFACE is returned.
    if (part == nullptr)
        return E_NOINTERFACE;
    ExternalAddRef();
    return S_OK;
}
