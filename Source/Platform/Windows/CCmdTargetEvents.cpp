/*
 * Dispatches a control's event to a handler found in the event-sink maps. OnEvent walks the maps
 * from the target's own map to its bases and takes the first entry whose DISPID and control range
 * answer. It then checks the argument count, reverses the arguments and converts each one to the
 * handler's declared type before calling the handler. The declared types are a character string,
 * pvtsParams, with one VARTYPE per character, so its length is the parameter count. A failure
 * leaves an HRESULT in the event record and calls nothing.
 */
#include "CCmdTarget.h"

#include <cstring>
#include <vector>

namespace
{
// An entry whose first control ID is UINT(-1) answers the DISPID for any control; otherwise the ID
// range is inclusive at both ends.
bool Answers(const AFX_EVENTSINKMAP_ENTRY& entry, UINT idCtrl, DISPID dispid)
{
    return entry.dispid == dispid &&
           (entry.nCtrlIDFirst == UINT(-1) ||
            (idCtrl >= entry.nCtrlIDFirst && idCtrl <= entry.nCtrlIDLast));
}

// The argument as the declared type wants it: the same type, or a reference to it; a VARIANT
// parameter takes any argument. False when the types differ.
bool Convert(const VARIANT& argument, VARTYPE declared, VARIANT& converted)
{
    // A VARIANT is assigned member for member, so a BSTR or interface pointer it carries is shared
    // with the caller and its reference count is not raised.
    if (declared == VT_VARIANT)
        converted = argument;
    else if (argument.vt == declared)
        converted = argument;
    else if (argument.vt == (VT_BYREF | declared) && argument.byref != nullptr)
    {
        converted.vt = declared;
        switch (declared)
        {
        case VT_I2:
            converted.iVal = *argument.piVal;
            break;
        case VT_BOOL:
            converted.boolVal = *argument.pboolVal;
            break;
        case VT_I4:
            converted.lVal = *argument.plVal;
            break;
        case VT_R8:
            converted.dblVal = *argument.pdblVal;
            break;
        case VT_BSTR:
            converted.bstrVal = *argument.pbstrVal;
            break;
        case VT_DISPATCH:
            converted.pdispVal = *argument.ppdispVal;
            break;
        case VT_UNKNOWN:
            converted.punkVal = *argument.ppunkVal;
            break;
        default:
            return false;
        }
    }
    else
        return false;
    return true;
}
} // namespace

const AFX_EVENTSINKMAP* CCmdTarget::GetEventSinkMap() const
{
    return GetThisEventSinkMap();
}

// The root event-sink map holds only its terminator, an entry with a null pfnInvoke, and has no
// base.
const AFX_EVENTSINKMAP* CCmdTarget::GetThisEventSinkMap()
{
    static const AFX_EVENTSINKMAP_ENTRY entries[] = {{0, 0, 0, nullptr, nullptr}};
    static const AFX_EVENTSINKMAP map = {nullptr, &entries[0]};
    return &map;
}

BOOL CCmdTarget::OnEvent(UINT idCtrl, AFX_EVENT* pEvent, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Only plain events are dispatched; any other kind of record gets FALSE.
    if (pEvent->m_eventKind != AFX_EVENT::event)
        return FALSE;
    const AFX_EVENTSINKMAP_ENTRY* found = nullptr;
    // The search stops at the first matching entry, so a derived map's entry hides a base map's
    // entry for the same DISPID and control.
    for (const AFX_EVENTSINKMAP* map = GetEventSinkMap(); map != nullptr && found == nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr)
        for (const AFX_EVENTSINKMAP_ENTRY* entry = map->lpEntries; entry->pfnInvoke != nullptr;
             ++entry)
            if (Answers(*entry, idCtrl, pEvent->m_dispid))
            {
                found = entry;
                break;
            }
    if (found == nullptr)
        return FALSE;
    if (pHandlerInfo != nullptr)
    {
        pHandlerInfo->pTarget = this;
        return TRUE;
    }

    const DISPPARAMS* parameters = pEvent->m_pDispParams;
    // One character per parameter, so a string of two characters means the handler takes two
    // arguments.
    const UINT declaredCount = UINT(std::strlen(found->pvtsParams));
    const UINT givenCount = parameters != nullptr ? parameters->cArgs : 0;
    // Named arguments are not accepted; any of them counts as a bad parameter count.
    if (givenCount != declaredCount || (parameters != nullptr && parameters->cNamedArgs != 0))
    {
        pEvent->m_hResult = DISP_E_BADPARAMCOUNT;
        return FALSE;
    }
    // DISPPARAMS holds the arguments last first; the handler takes them first first.
    std::vector<VARIANT> arguments(declaredCount);
    for (UINT i = 0; i < declaredCount; ++i)
    {
        // With three arguments, handler parameter 0 reads rgvarg[2] and parameter 2 reads
        // rgvarg[0].
        const UINT given = declaredCount - 1 - i;
        if (!Convert(parameters->rgvarg[given], VARTYPE(found->pvtsParams[i]), arguments[i]))
        {
            pEvent->m_hResult = DISP_E_TYPEMISMATCH;
            // The reported index is the argument's DISPPARAMS position, not the handler's
            // parameter index.
            if (pEvent->m_puArgError != nullptr)
                *pEvent->m_puArgError = given;
            return FALSE;
        }
    }
    // The handler may end this target; nothing of it is touched afterwards.
    return found->pfnInvoke(this, arguments.data());
}
