/*
 * Tests the host application's event source. The source is found through IProvideClassInfo2 and
 * IConnectionPointContainer. Sinks are added and removed with Advise and Unadvise, and the host
 * holds one sink reference per connection. Events reach every advised sink with their argument
 * types, in order. A sink removed during a call is not called afterwards, and an object that does
 * not answer the events interface cannot connect. RecordingSink lives on the stack and only counts
 * references, so the tests can check that the host balances them.
 */
#include "HostTestSupport.h"

#include <gmock/gmock.h>

#include <functional>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// An event sink that records what it is invoked with and may act during the call.
class RecordingSink : public IDispatch
{
public:
    virtual ~RecordingSink() = default;

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != DIID_HostAppEvents)
            return E_NOINTERFACE;
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ULONG(++references); }
    // Never deletes, because sinks here are stack objects; the count alone shows whether the host
    // released what it took.
    ULONG Release() override { return ULONG(--references); }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                   EXCEPINFO*, UINT*) override
    {
        events.push_back(member);
        types.clear();
        // Types are kept in rgvarg order, which runs from the last argument to the first.
        for (UINT i = 0; i < parameters->cArgs; ++i)
            types.push_back(parameters->rgvarg[i].vt);
        // The last slot in rgvarg holds the first argument; when it is a string, it is kept for
        // checking.
        if (parameters->cArgs > 0 && parameters->rgvarg[parameters->cArgs - 1].vt == VT_BSTR)
            text = parameters->rgvarg[parameters->cArgs - 1].bstrVal;
        if (result != nullptr)
            result->vt = VT_BOOL;
        // Lets a test act from inside the host's call, for example by unadvising.
        if (during)
            during();
        return S_OK;
    }

    int references = 0;
    std::vector<DISPID> events;
    std::vector<VARTYPE> types;
    std::wstring text;
    std::function<void()> during;
};

class HostEvents : public ::testing::Test
{
protected:
    // Each test gets the container and the events point up front. A failed ASSERT here stops the
    // test before its body runs.
    void SetUp() override
    {
        void* found = nullptr;
        ASSERT_EQ(host.App().QueryInterface(IID_IConnectionPointContainer, &found), S_OK);
        *container.Out() = static_cast<IConnectionPointContainer*>(found);
        ASSERT_EQ(container->FindConnectionPoint(DIID_HostAppEvents, point.Out()), S_OK);
    }

    InProcessHost host;
    Held<IConnectionPointContainer> container;
    Held<IConnectionPoint> point;
};
} // namespace

TEST_F(HostEvents, TheDefaultSourceIsTheEventsInterface)
{
    void* found = nullptr;
    ASSERT_EQ(host.App().QueryInterface(IID_IProvideClassInfo2, &found), S_OK);
    Held<IProvideClassInfo2> classInfo;
    *classInfo.Out() = static_cast<IProvideClassInfo2*>(found);
    GUID source = GUID_NULL;
    EXPECT_EQ(classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &source), S_OK);
    EXPECT_EQ(source, DIID_HostAppEvents);
    // An unknown GUID kind is refused.
    EXPECT_EQ(classInfo->GetGUID(7, &source), E_INVALIDARG);

    IID fired = IID_NULL;
    EXPECT_EQ(point->GetConnectionInterface(&fired), S_OK);
    EXPECT_EQ(fired, DIID_HostAppEvents);
    // Starts non-null so the failed lookup must clear it.
    IConnectionPoint* other = point.Get();
    EXPECT_EQ(container->FindConnectionPoint(IID_IDispatch, &other), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(other, nullptr);
}

TEST_F(HostEvents, EventsReachAdvisedSinksWithTheirParameterTypes)
{
    RecordingSink sink;
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(&sink, &cookie), S_OK);
    // The connection holds one reference on the sink.
    EXPECT_EQ(sink.references, 1);

    EXPECT_EQ(host.FireFileOpen(L"/scans/part.pix"), S_OK);
    EXPECT_THAT(sink.types, ElementsAre(VT_BSTR));
    EXPECT_EQ(sink.text, L"/scans/part.pix");
    // DISPPARAMS holds the arguments last first: the type, then the document.
    EXPECT_EQ(host.FireFileNew(host.OpenDocument(HostDocPart)), S_OK);
    EXPECT_THAT(sink.types, ElementsAre(VT_I4, VT_DISPATCH));
    EXPECT_EQ(host.FireDestroy(), S_OK);
    EXPECT_EQ(host.FireActiveDocChange(), S_OK);
    EXPECT_THAT(sink.types, IsEmpty());
    EXPECT_THAT(sink.events, ElementsAre(HostEventFileOpen, HostEventFileNew, HostEventDestroy,
                                         HostEventActiveDocChange));

    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    // Unadvise gives that reference back, and the cookie cannot be used twice.
    EXPECT_EQ(sink.references, 0);
    EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
    host.FireActiveDocChange();
    // With no sink connected, firing adds no event.
    EXPECT_EQ(sink.events.size(), 4u);
    // Only the fixture's container and point are still held at this moment, so exactly those two
    // are reported.
    EXPECT_THAT(host.UnreleasedReferences(),
                ::testing::UnorderedElementsAre("HostApp: 1 reference not released",
                                                "connection point: 1 reference not released"));
}

TEST_F(HostEvents, ASinkThatLeavesDuringItsCallIsNotCalledAgain)
{
    RecordingSink first;
    RecordingSink second;
    DWORD firstCookie = 0;
    DWORD secondCookie = 0;
    point->Advise(&first, &firstCookie);
    point->Advise(&second, &secondCookie);
    // The first sink unadvises the second, then itself.
    first.during = [&]
    {
        point->Unadvise(secondCookie);
        point->Unadvise(firstCookie);
    };
    EXPECT_EQ(host.FireDestroy(), S_OK);
    EXPECT_EQ(first.events.size(), 1u);
    EXPECT_THAT(second.events, IsEmpty());
    EXPECT_THAT(host.Sinks(), IsEmpty());
}

TEST_F(HostEvents, ASinkWithoutTheEventsInterfaceCannotConnect)
{
    // Refuses every interface, the events interface included.
    struct NotASink : RecordingSink
    {
        HRESULT QueryInterface(REFIID, void** object) override
        {
            *object = nullptr;
            return E_NOINTERFACE;
        }
    } sink;
    DWORD cookie = 5;
    EXPECT_EQ(point->Advise(&sink, &cookie), CONNECT_E_CANNOTCONNECT);
    // The refusal also zeroes the cookie, which started at 5.
    EXPECT_EQ(cookie, 0u);
    EXPECT_THAT(host.Sinks(), IsEmpty());
}
