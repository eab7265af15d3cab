#pragma once

#include "Dispatch.h"

#include <cstddef>
#include <utility>

class CCmdTarget;

// One event as a command target receives it. The record belongs to the caller; the target sets
// m_hResult when the event cannot be delivered.
struct AFX_EVENT
{
    enum
    {
        event
    };

    AFX_EVENT(int eventKind, DISPID dispid, DISPPARAMS* pDispParams = nullptr,
              EXCEPINFO* pExcepInfo = nullptr, UINT* puArgError = nullptr)
        : m_eventKind(eventKind), m_dispid(dispid), m_pDispParams(pDispParams),
          m_pExcepInfo(pExcepInfo), m_puArgError(puArgError)
    {
    }

    int m_eventKind;
    DISPID m_dispid;
    DISPPARAMS* m_pDispParams;
    EXCEPINFO* m_pExcepInfo;
    UINT* m_puArgError;
    HRESULT m_hResult = S_OK;
};

// Asked for, OnEvent tells which target would handle an event instead of handling it.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
};

// Parameter types of an event, one character each, in the order of the handler's parameters.
#define VTS_NONE ""
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_R4 "\x04"
#define VTS_R8 "\x05"
#define VTS_BSTR "\x08"
#define VTS_DISPATCH "\x09"
#define VTS_BOOL "\x0B"
#define VTS_VARIANT "\x0C"
#define VTS_UNKNOWN "\x0D"
#define VTS_UI1 "\x11"

// MFC's event-sink maps: per class a table of handlers by control id and DISPID, linked to the
// base class's table. Each handler returns a BOOL and takes the event's parameters as the VTS
// string declares them: VTS_I2 short, VTS_I4 LONG, VTS_R4 float, VTS_R8 double, VTS_BSTR LPCOLESTR
// (or BSTR), VTS_DISPATCH LPDISPATCH, VTS_BOOL BOOL, VTS_VARIANT VARIANT*, VTS_UNKNOWN
// LPUNKNOWN, VTS_UI1 BYTE. A handler whose parameters do not match its string does not compile.
struct AFX_EVENTSINKMAP_ENTRY
{
    // The control ids the entry answers; (UINT)-1 as the first: any control.
    UINT nCtrlIDFirst;
    UINT nCtrlIDLast;
    DISPID dispid;
    const char* pvtsParams;
    // Calls the handler with the event's arguments, already of the declared types, in order.
    BOOL (*pfnInvoke)(CCmdTarget* target, const VARIANT* arguments);
};

struct AFX_EVENTSINKMAP
{
    const AFX_EVENTSINKMAP* (*pfnGetBaseMap)();
    const AFX_EVENTSINKMAP_ENTRY* lpEntries;
};

namespace afx
{
// How a handler parameter of type T receives an argument.
template <class T> struct EventParameter;

template <> struct EventParameter<short>
{
    static constexpr bool Accepts(VARTYPE type) { return type == VT_I2 || type == VT_BOOL; }
    static short From(const VARIANT& value)
    {
        return value.vt == VT_BOOL ? value.boolVal : value.iVal;
    }
};
// LONG and BOOL are the same type: a BOOL parameter takes VT_BOOL as TRUE or FALSE.
template <> struct EventParameter<LONG>
{
    static constexpr bool Accepts(VARTYPE type) { return type == VT_I4 || type == VT_BOOL; }
    static LONG From(const VARIANT& value)
    {
        return value.vt == VT_BOOL ? (value.boolVal != VARIANT_FALSE ? TRUE : FALSE) : value.lVal;
    }
};
template <> struct EventParameter<float>
{
    static constexpr bool Accepts(VARTYPE type) { return type == VT_R4; }
    static float From(const VARIANT& value) { return value.fltVal; }
};
template <> struct EventParameter<double>
{
    static constexpr bool Accepts(VARTYPE type) { return type == VT_R8; }
    static double From(const VARIANT& value) { return value.dblVal; }
};
template <> struct EventParameter<BYTE>
{
    static constexpr bool Accepts(VARTYPE type) { return type == VT_UI1; }
    static BYTE From(const VARIANT& value) { return value.bVal; }
};
template <> struct EventParameter<LPCOLESTR>
{
    static constexpr bool Accepts(VARTYPE type) { return type == VT_BSTR; }
    static LPCOLESTR From(const VARIANT& value) { return value.bstrVal; }
};
template <> struct EventParameter<BSTR>
{
    static constexpr bool Accepts(VARTYPE type) { return type == VT_BSTR; }
    static BSTR From(const VARIANT& value) { return value.bstrVal; }
};
template <> struct EventParameter<IDispatch*>
{
    static constexpr bool Accepts(VARTYPE type) { return type == VT_DISPATCH; }
    static IDispatch* From(const VARIANT& value) { return value.pdispVal; }
};
template <> struct EventParameter<IUnknown*>
{
    static constexpr bool Accepts(VARTYPE type) { return type == VT_UNKNOWN; }
    static IUnknown* From(const VARIANT& value) { return value.punkVal; }
};
template <> struct EventParameter<VARIANT*>
{
    static constexpr bool Accepts(VARTYPE type) { return type == VT_VARIANT; }
    static VARIANT* From(const VARIANT& value) { return const_cast<VARIANT*>(&value); }
};

template <class Handler> struct EventHandler;

template <class Target, class... Parameters> struct EventHandler<BOOL (Target::*)(Parameters...)>
{
    static constexpr bool Matches(const char* vts, std::size_t count)
    {
        return count == sizeof...(Parameters) &&
               MatchesEach(vts, std::index_sequence_for<Parameters...>());
    }

    template <BOOL (Target::*handler)(Parameters...)>
    static BOOL Call(CCmdTarget* target, const VARIANT* arguments)
    {
        return CallWith<handler>(target, arguments, std::index_sequence_for<Parameters...>());
    }

private:
    template <std::size_t... Indices>
    static constexpr bool MatchesEach(const char* vts, std::index_sequence<Indices...>)
    {
        return (true && ... && EventParameter<Parameters>::Accepts(VARTYPE(vts[Indices])));
    }

    template <BOOL (Target::*handler)(Parameters...), std::size_t... Indices>
    static BOOL CallWith(CCmdTarget* target, [[maybe_unused]] const VARIANT* arguments,
                         std::index_sequence<Indices...>)
    {
        return (static_cast<Target*>(target)->*handler)(
            EventParameter<Parameters>::From(arguments[Indices])...);
    }
};

template <auto handler, bool parametersMatch>
BOOL InvokeEventHandler(CCmdTarget* target, const VARIANT* arguments)
{
    static_assert(parametersMatch, "the event handler's parameters do not match its VTS string");
    return EventHandler<decltype(handler)>::template Call<handler>(target, arguments);
}
} // namespace afx

#define DECLARE_EVENTSINK_MAP()                                                                    \
protected:                                                                                         \
    static const AFX_EVENTSINKMAP* GetThisEventSinkMap();                                          \
    const AFX_EVENTSINKMAP* GetEventSinkMap() const override;

#define BEGIN_EVENTSINK_MAP(theClass, baseClass)                                                   \
    const AFX_EVENTSINKMAP* theClass::GetEventSinkMap() const                                      \
    {                                                                                              \
        return GetThisEventSinkMap();                                                              \
    }                                                                                              \
    const AFX_EVENTSINKMAP* theClass::GetThisEventSinkMap()                                        \
    {                                                                                              \
        typedef theClass ThisClass;                                                                \
        typedef baseClass TheBaseClass;                                                            \
        static const AFX_EVENTSINKMAP_ENTRY eventSinkEntries[] = {

// id: the control id the entry answers, (UINT)-1 for any.
#define ON_EVENT(theClass, id, dispid, pfnHandler, vtsParams)                                      \
    {UINT(id), UINT(id), DISPID(dispid), vtsParams,                                                \
     &afx::InvokeEventHandler<&theClass::pfnHandler,                                               \
                              afx::EventHandler<decltype(&theClass::pfnHandler)>::Matches(         \
                                  vtsParams, sizeof(vtsParams) - 1)>},

#define END_EVENTSINK_MAP()                                                                        \
    {                                                                                              \
        0, 0, 0, nullptr, nullptr                                                                  \
    }                                                                                              \
    }                                                                                              \
    ;                                                                                              \
    static_cast<void>(sizeof(ThisClass));                                                          \
    static const AFX_EVENTSINKMAP eventSinkMap = {&TheBaseClass::GetThisEventSinkMap,              \
                                                  &eventSinkEntries[0]};                           \
    return &eventSinkMap;                                                                          \
    }
