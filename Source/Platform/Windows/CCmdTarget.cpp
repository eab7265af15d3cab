/*
 * Walks the chain of message maps, from the object's own map through each base map, to find a
 * WM_COMMAND handler for a control's notification code. The root map here holds only its end
 * marker and has no base, so a chain that reaches it stops there.
 */
#include "CCmdTarget.h"

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void*, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != AfxSig_end; ++entry)
        {
            // A match needs signature AfxSigCmd_v, the exact code and an ID inside nID..nLastID
            // inclusive; the first match, in the most derived map, wins.
            if (entry->nMessage == WM_COMMAND && entry->nCode == UINT(nCode) && nID >= entry->nID &&
                nID <= entry->nLastID && entry->nSig == AfxSigCmd_v)
            {
                // When handler information is asked for, the target is reported and the handler is
                // not called.
                if (pHandlerInfo != nullptr)
                {
                    pHandlerInfo->pTarget = this;
                    return TRUE;
                }
                (this->*entry->pfn)();
                return TRUE;
            }
        }
    }
    return FALSE;
}
