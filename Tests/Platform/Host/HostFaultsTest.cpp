/*
 * Tests fault injection and reference reporting on the in-process host. An injected Fail makes an
 * operation return E_FAIL, hand back null, make nothing and note the fault, while Empty returns
 * S_OK with a null result. A fault can be limited to chosen calls. ClearFaults removes both faults
 * and interface refusals. Reference counting cannot be faulted. The host reports both references
 * kept and references released too often.
 */
#include "HostTestSupport.h"

#include <gmock/gmock.h>

using ::testing::IsEmpty;

TEST(HostFaults, FailReturnsEFailAndHandsBackNothing)
{
    InProcessHost host;
    host.InjectFault(HostOperation::NewPart, HostFault::Fail);
    // A non-null value the test can tell apart, so the check passes only if the call writes
    // nullptr.
    HostPart* part = reinterpret_cast<HostPart*>(&host);
    EXPECT_EQ(host.App().NewPart(&part), E_FAIL);
    EXPECT_EQ(part, nullptr);
    EXPECT_THAT(host.Documents(), IsEmpty());
    EXPECT_EQ(host.Calls().back().note, "fault: fail");
}

TEST(HostFaults, EmptySucceedsWithoutAnObject)
{
    InProcessHost host;
    host.InjectFault(HostOperation::GetFrame, HostFault::Empty);
    HostFrame* frame = reinterpret_cast<HostFrame*>(&host);
    EXPECT_EQ(host.App().GetFrame(&frame), S_OK);
    EXPECT_EQ(frame, nullptr);

    host.InjectFault(HostOperation::GetRevision, HostFault::Empty);
    BSTR revision = SysAllocString(L"stale");
    // revision stays non-null after the free, so the check below can pass only if the call writes
    // nullptr over it.
    SysFreeString(revision);
    EXPECT_EQ(host.App().GetRevision(&revision), S_OK);
    EXPECT_EQ(revision, nullptr);
    EXPECT_THAT(host.UnreleasedReferences(), IsEmpty());
}

TEST(HostFaults, ChosenCallsMeetTheFault)
{
    InProcessHost host;
    // The second and third calls fail; the first and fourth pass.
    host.InjectFault(HostOperation::NewPart, HostFault::Fail, 1, 2);
    std::vector<HRESULT> results;
    for (int i = 0; i < 4; ++i)
    {
        Held<HostPart> part;
        results.push_back(host.App().NewPart(part.Out()));
    }
    EXPECT_THAT(results, ::testing::ElementsAre(S_OK, E_FAIL, E_FAIL, S_OK));
    // Only the two passing calls made documents.
    EXPECT_EQ(host.Documents().size(), 2u);
}

TEST(HostFaults, ClearedFaultsNoLongerAct)
{
    InProcessHost host;
    host.InjectFault(HostOperation::NewPart, HostFault::Fail);
    host.RefuseInterface(IID_HostApp);
    host.ClearFaults();
    Held<HostPart> part;
    EXPECT_EQ(host.App().NewPart(part.Out()), S_OK);
    void* app = nullptr;
    EXPECT_EQ(host.App().QueryInterface(IID_HostApp, &app), S_OK);
    // Gives back the reference that the successful QueryInterface added.
    host.App().Release();
}

TEST(HostFaults, RefusedInterfacesAreNotAnswered)
{
    InProcessHost host;
    host.RefuseInterface(IID_IConnectionPointContainer);
    void* container = &host;
    EXPECT_EQ(host.App().QueryInterface(IID_IConnectionPointContainer, &container), E_NOINTERFACE);
    EXPECT_EQ(container, nullptr);
}

TEST(HostFaults, ReferenceCountingCannotBeFaulted)
{
    InProcessHost host;
    EXPECT_THROW(host.InjectFault(HostOperation::AddRef, HostFault::Fail), std::invalid_argument);
    EXPECT_THROW(host.InjectFault(HostOperation::QueryInterface, HostFault::Fail),
                 std::invalid_argument);
    EXPECT_THROW(host.InjectFault(HostOperation::NewPart, HostFault::Fail, -1),
                 std::invalid_argument);
}

TEST(HostReferences, KeptAndOverReleasedReferencesAreReported)
{
    InProcessHost host;
    Held<HostFrame> frame;
    ASSERT_EQ(host.App().GetFrame(frame.Out()), S_OK);
    HostPart* part = nullptr;
    ASSERT_EQ(host.App().NewPart(&part), S_OK);
    // Two references are now held on document #1.
    part->AddRef();
    EXPECT_THAT(host.UnreleasedReferences(),
                ::testing::UnorderedElementsAre("HostFrame: 1 reference not released",
                                                "HostDocument #1: 2 references not released"));
    part->Release();
    part->Release();
    // The third release is one more than the two handed out.
    part->Release();
    EXPECT_THAT(
        host.UnreleasedReferences(),
        ::testing::UnorderedElementsAre("HostFrame: 1 reference not released",
                                        "HostDocument #1: released 1 time more than handed out"));
    EXPECT_EQ(host.Calls().back().note, "released more often than handed out");
}
