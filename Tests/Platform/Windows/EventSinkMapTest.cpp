/*
 * Checks how event-sink maps dispatch an event to a typed handler. BaseSink maps event 9 from
 * control 2. TypedSink adds events 1 and 2 under control UINT(-1), which the tests reach from
 * controls 7 and 1. Send lays the arguments out in DISPPARAMS, wraps them in an AFX_EVENT and
 * calls OnEvent. It hands back both the handler's answer and the event's m_hResult, so a test can
 * tell "no handler" from "handler refused".
 */
#include "CCmdTarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Records each handler call; the base class answers event 9 for control 2 only.
class BaseSink : public CCmdTarget
{
public:
    // Handler calls in the order they happened, so a test can check which handlers ran and with
    // what values.
    std::vector<std::string> calls;

protected:
    BOOL OnNine()
    {
        calls.push_back("nine");
        return TRUE;
    }

    DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(BaseSink, CCmdTarget)
    ON_EVENT(BaseSink, 2, 9, OnNine, VTS_NONE)
END_EVENTSINK_MAP()

class TypedSink : public BaseSink
{
protected:
    BOOL OnText(LPCOLESTR text)
    {
        calls.push_back("text " + std::string(text, text + std::wcslen(text)));
        // Returning FALSE shows that OnEvent passes the handler's answer through: Send gives FALSE
        // even though the status is S_OK.
        return FALSE;
    }
    BOOL OnMixed(LPDISPATCH document, LONG type, BOOL flag, double value)
    {
        // A null document prints as "1" and std::to_string(2.5) prints "2.500000", which is the
        // text the first test expects.
        calls.push_back("mixed " + std::to_string(document == nullptr) + " " +
                        std::to_string(type) + " " + std::to_string(flag) + " " +
                        std::to_string(value));
        return TRUE;
    }

    DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(TypedSink, BaseSink)
    ON_EVENT(TypedSink, UINT(-1), 1, OnText, VTS_BSTR)
    ON_EVENT(TypedSink, UINT(-1), 2, OnMixed, VTS_DISPATCH VTS_I4 VTS_BOOL VTS_R8)
END_EVENTSINK_MAP()

VARIANT Value(VARTYPE type)
{
    VARIANT value{};
    value.vt = type;
    return value;
}

// Sends the event with its arguments in declared order; DISPPARAMS gets them reversed.
BOOL Send(CCmdTarget& target, UINT control, DISPID dispid, std::vector<VARIANT> arguments,
          HRESULT& status, UINT* argumentError = nullptr)
{
    // DISPPARAMS keeps the last argument first, so {a, b} is stored as {b, a}.
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    // No named arguments are passed, so the count of named arguments is zero.
    DISPPARAMS parameters{reversed.data(), nullptr, UINT(reversed.size()), 0};
    AFX_EVENT event(AFX_EVENT::event, dispid, &parameters, nullptr, argumentError);
    const BOOL answer = target.OnEvent(control, &event, nullptr);
    status = event.m_hResult;
    return answer;
}
} // namespace

TEST(EventSinkMap, HandlersGetTheirArgumentsTyped)
{
    TypedSink sink;
    HRESULT status = E_FAIL;
    VARIANT text = Value(VT_BSTR);
    text.bstrVal = SysAllocString(L"part.pix");
    // Control 7 reaches the UINT(-1) entry, and event 1 goes to OnText with the BSTR turned into
    // an LPCOLESTR.
    EXPECT_FALSE(Send(sink, 7, 1, {text}, status));
    EXPECT_EQ(status, S_OK);
    SysFreeString(text.bstrVal);

    VARIANT document = Value(VT_DISPATCH);
    document.pdispVal = nullptr;
    VARIANT type = Value(VT_I4);
    type.lVal = -3;
    VARIANT flag = Value(VT_BOOL);
    flag.boolVal = VARIANT_TRUE;
    double number = 2.5;
    // A by-reference double is accepted where VTS_R8 is declared, and the handler gets the value
    // it points to, 2.5.
    VARIANT value = Value(VT_BYREF | VT_R8);
    value.pdblVal = &number;
    EXPECT_TRUE(Send(sink, 7, 2, {document, type, flag, value}, status));
    EXPECT_EQ(status, S_OK);
    ASSERT_EQ(sink.calls.size(), 2u);
    EXPECT_EQ(sink.calls[0], "text part.pix");
    EXPECT_EQ(sink.calls[1], "mixed 1 -3 1 2.500000");
}

TEST(EventSinkMap, LookupFollowsControlIdsAndBaseMaps)
{
    TypedSink sink;
    HRESULT status = E_FAIL;
    // Event 9 is mapped only for control 2, so control 3 finds no entry and no handler runs.
    EXPECT_FALSE(Send(sink, 3, 9, {}, status));
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_TRUE(Send(sink, 2, 9, {}, status));
    EXPECT_EQ(sink.calls.size(), 1u);
    // An event found in no map gives FALSE but leaves the status at S_OK, because it is not an
    // error.
    EXPECT_FALSE(Send(sink, 2, 42, {}, status));
    EXPECT_EQ(status, S_OK);

    // When handler info is asked for, OnEvent only names the target and does not call the handler,
    // so the call count stays at 1.
    AFX_CMDHANDLERINFO info{nullptr};
    AFX_EVENT event(AFX_EVENT::event, 9);
    EXPECT_TRUE(sink.OnEvent(2, &event, &info));
    EXPECT_EQ(info.pTarget, &sink);
    EXPECT_EQ(sink.calls.size(), 1u);
}

TEST(EventSinkMap, WrongArgumentsAreRefusedWithoutACall)
{
    TypedSink sink;
    HRESULT status = S_OK;
    UINT argumentError = 99;
    // The second argument is a BSTR where VTS_I4 is declared, so dispatch stops before the handler
    // runs.
    EXPECT_FALSE(Send(sink, 1, 2,
                      {Value(VT_DISPATCH), Value(VT_BSTR), Value(VT_BOOL), Value(VT_R8)}, status,
                      &argumentError));
    EXPECT_EQ(status, DISP_E_TYPEMISMATCH);
    // The second argument, which DISPPARAMS holds third.
    EXPECT_EQ(argumentError, 2u);
    // Event 1 declares one argument, so sending none is a count error and not a type error.
    EXPECT_FALSE(Send(sink, 1, 1, {}, status));
    EXPECT_EQ(status, DISP_E_BADPARAMCOUNT);
    EXPECT_TRUE(sink.calls.empty());
}
