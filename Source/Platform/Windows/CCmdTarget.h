#pragma once

#include "CObject.h"
#include "EventSinkMap.h"
#include "InterfaceMap.h"
#include "MessageMap.h"
#include "ModuleState.h"
#include "WindowsExport.h"

// An object that receives commands and messages through its message map. Its own map is the
// root: no handlers and no base.
class WINDOWS_PLATFORM_API CCmdTarget : public CObject
{
public:
    // COM reference counting: the count starts at 1; when a release brings it to 0,
    // OnFinalRelease runs (which deletes the object).
    ULONG ExternalAddRef();
    ULONG ExternalRelease();
    // Looks the interface up (GetInterface) and hands out a counted reference: S_OK, or
    // E_NOINTERFACE with *ppvObj null.
    HRESULT ExternalQueryInterface(const void* iid, void** ppvObj);
    HRESULT InternalQueryInterface(const void* iid, void** ppvObj);
    // The part that implements the interface: GetInterfaceHook's answer, else the first entry of
    // the interface maps for it (for IUnknown, the first entry listed); null when none.
    IUnknown* GetInterface(const void* iid);

    // Calls the handler that the event-sink maps give for the control and the event's DISPID
    // and returns its answer; FALSE when no handler is listed. Arguments that do not match the
    // handler's types (or count) set the record's m_hResult (and argument index) instead. With
    // handler information asked for, it tells the handling target and calls nothing.
    virtual BOOL OnEvent(UINT idCtrl, AFX_EVENT* pEvent, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Calls the handler that the message maps give for the command code of the control (the
    // class's own map first, then its bases'); FALSE when none is listed.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The wait cursor of the application, counted: shown from the first Begin to the End that
    // matches it. Restore shows it again when a count is open (after a dialog hid it).
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_INTERFACEMAP* GetInterfaceMap() const;
    static const AFX_INTERFACEMAP* GetThisInterfaceMap();
    virtual const AFX_EVENTSINKMAP* GetEventSinkMap() const;
    static const AFX_EVENTSINKMAP* GetThisEventSinkMap();
    // Lets a target answer an interface before its maps are searched; null: no answer.
    virtual IUnknown* GetInterfaceHook(const void* iid);
    virtual void OnFinalRelease();

    LONG m_dwRef = 1;
    // The module state in force when the target was built.
    AFX_MODULE_STATE* m_pModuleState = AfxGetModuleState();
};
