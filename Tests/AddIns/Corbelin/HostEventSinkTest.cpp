/*
 * Exercises, directly through IDispatch, the event sink that the add-in advised to the host. The
 * tests cover which interfaces QueryInterface hands out, what Invoke does for known, unknown and
 * mistyped events, and that no type information is offered. The fixture's Sink() expects exactly
 * one advised sink, and the tests count host calls since Mark() to see whether a handler ran.
 */
#include "CorbelinHostFixture.h"

#include <gmock/gmock.h>

namespace
{
// Queries an interface and releases the reference at once, giving the pointer.
void* Queried(IDispatch& sink, const IID& iid)
{
    // The pointer is only compared for identity; the host's own reference keeps the sink alive
    // after this release.
    void* found = nullptr;
    EXPECT_EQ(sink.QueryInterface(iid, &found), S_OK);
    if (found != nullptr)
        static_cast<IUnknown*>(static_cast<IDispatch*>(found))->Release();
    return found;
}

HRESULT Invoke(IDispatch& sink, DISPID event, std::vector<VARIANT> arguments, VARIANT* result,
               UINT* argumentError = nullptr)
{
    // Arguments are positional only: rgvarg is the vector's data, there are no named-argument ids,
    // and the count is the vector size. The vector is taken by value, so its data lives through
    // the call.
    DISPPARAMS parameters{arguments.data(), nullptr, UINT(arguments.size()), 0};
    return sink.Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, result,
                       nullptr, argumentError);
}
} // namespace

using HostEventSinkTest = CorbelinHostFixture;

TEST_F(HostEventSinkTest, TheSourceInterfaceGivesTheDispatchPointer)
{
    IDispatch& sink = Sink();
    void* dispatch = Queried(sink, IID_IDispatch);
    // The source interface and IUnknown both give the same pointer as IDispatch.
    EXPECT_EQ(Queried(sink, DIID_HostAppEvents), dispatch);
    EXPECT_EQ(Queried(sink, IID_IUnknown), dispatch);
    // other is preset to a non-null value, so the test shows that a refused query clears it.
    void* other = &sink;
    EXPECT_EQ(sink.QueryInterface(IID_IConnectionPoint, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
}

TEST_F(HostEventSinkTest, InvokeWithoutResultRunsTheHandler)
{
    Mark();
    EXPECT_EQ(Invoke(Sink(), HostEventActiveDocChange, {}, nullptr), S_OK);
    EXPECT_EQ(CallsSinceMark("HostApp::GetActiveDocument"), 1);
}

TEST_F(HostEventSinkTest, InvokeAnswersVtBoolFalse)
{
    // The result starts as a string; Invoke must replace it with VT_BOOL false.
    VARIANT result;
    result.vt = VT_BSTR;
    result.bstrVal = SysAllocString(L"replaced");
    EXPECT_EQ(Invoke(Sink(), HostEventActiveDocChange, {}, &result), S_OK);
    EXPECT_EQ(result.vt, VT_BOOL);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
}

TEST_F(HostEventSinkTest, AnUnknownEventDoesNothing)
{
    Mark();
    const std::size_t before = host.Calls().size();
    VARIANT result;
    VariantInit(&result);
    // Event 4 is not one the sink handles; it still answers S_OK and false, and calls nothing on
    // the host.
    EXPECT_EQ(Invoke(Sink(), 4, {}, &result), S_OK);
    EXPECT_EQ(result.vt, VT_BOOL);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_EQ(host.Calls().size(), before);
}

TEST_F(HostEventSinkTest, ArgumentsOfTheWrongTypeOrCountAreRefused)
{
    Mark();
    VARIANT number;
    number.vt = VT_I4;
    number.lVal = 7;
    // Preset to 99, so the test shows that Invoke reports 0, the position of the mistyped
    // argument.
    UINT argumentError = 99;
    EXPECT_EQ(Invoke(Sink(), HostEventFileOpen, {number}, nullptr, &argumentError),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(argumentError, 0u);
    // FileOpen with no arguments is refused by count; neither refusal runs the handler.
    EXPECT_EQ(Invoke(Sink(), HostEventFileOpen, {}, nullptr), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(CallsSinceMark("HostApp::GetActiveDocument"), 0);
}

TEST_F(HostEventSinkTest, TypeInformationIsNotOffered)
{
    IDispatch& sink = Sink();
    // The count starts nonzero, so the test shows that it is set to 0.
    UINT count = 5;
    EXPECT_EQ(sink.GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
    ITypeInfo* typeInfo = nullptr;
    EXPECT_EQ(sink.GetTypeInfo(0, LOCALE_USER_DEFAULT, &typeInfo), E_NOTIMPL);
    LPOLESTR name = const_cast<LPOLESTR>(L"OnFileOpen");
    DISPID dispid = 0;
    EXPECT_EQ(sink.GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &dispid), E_NOTIMPL);
}
