// The order of the add-in's start and stop steps as the host records them, and how its event
// sink answers for the host's source interface.

#include "CorbelinHostFixture.h"

#include "AppEventSink.h"
#include "ImportAddin.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// The calls from `first` on whose operation is one of `steps`, as "operation" or, for a
// release, "operation object".
std::vector<std::string> Steps(const std::vector<RecordedCall>& calls, std::size_t first,
                               std::initializer_list<const char*> steps)
{
    std::vector<std::string> found;
    for (std::size_t i = first; i < calls.size(); ++i)
        for (const char* step : steps)
            if (calls[i].operation == step)
                found.push_back(calls[i].operation == "IUnknown::Release"
                                    ? calls[i].operation + " " + calls[i].object
                                    : calls[i].operation);
    return found;
}
} // namespace

using CorbelinEntryTest = CorbelinHostFixture;

TEST_F(CorbelinEntryTest, StartAddsTheMenusThenTheFileOpenItemThenConnectsTheSink)
{
    EXPECT_THAT(Steps(host.Calls(), 0,
                      {"HostApp::AddMenu", "HostApp::AddMenuItem", "HostApp::AddFileOpenItem",
                       "IConnectionPoint::Advise"}),
                ElementsAre("HostApp::AddMenu", "HostApp::AddMenuItem", "HostApp::AddMenuItem",
                            "HostApp::AddMenuItem", "HostApp::AddFileOpenItem",
                            "IConnectionPoint::Advise"));
}

TEST_F(CorbelinEntryTest, StopTakesOutMenusAndFileTypeThenTheSinkThenReleasesTheHost)
{
    host.OpenDocument(HostDocPart);
    host.FireActiveDocChange();
    const std::size_t first = host.Calls().size();
    host.UnloadAddIn(L"Corbelin");
    EXPECT_THAT(Steps(host.Calls(), first,
                      {"HostApp::RemoveMenu", "HostApp::RemoveFileOpenItem",
                       "IConnectionPoint::Unadvise", "IUnknown::Release"}),
                ElementsAre("HostApp::RemoveMenu", "HostApp::RemoveFileOpenItem",
                            "IConnectionPoint::Unadvise", "IUnknown::Release connection point",
                            "IUnknown::Release HostApp"));
    EXPECT_THAT(host.UnreleasedReferences(), IsEmpty());
}

class FrameMenuRemovalTest : public CorbelinHostFixture, public ::testing::WithParamInterface<int>
{
};

// With the frame menus of all three document types added (last type first), the removal that
// fails tells which type the add-in took out at that step: types 1, 2, 3 in turn.
TEST_P(FrameMenuRemovalTest, TypesAreTakenOutInTheOrderOneTwoThree)
{
    for (LONG type : {HostDocDrawing, HostDocAssembly, HostDocPart})
    {
        host.OpenDocument(type);
        host.FireActiveDocChange();
    }
    const int failing = GetParam();
    host.InjectFault(HostOperation::AppRemoveMenu, HostFault::Fail, failing, 1);
    host.UnloadAddIn(L"Corbelin");
    for (LONG type : {HostDocPart, HostDocAssembly, HostDocDrawing})
        EXPECT_EQ(host.Menus(type).size(), type == failing + 1 ? 1u : 0u) << "type " << type;
}

INSTANTIATE_TEST_SUITE_P(FailingStep, FrameMenuRemovalTest, ::testing::Values(0, 1, 2));

// The sink's command target answers the host's source interface through its interface hook
// (its interface map lists nothing), with the part that the host was advised.
TEST(CorbelinEventSink, TheSourceInterfaceIsAnsweredThroughTheInterfaceHook)
{
    InProcessHost host;
    host.App().AddRef(); // the reference the add-in object takes over
    TheAddin = new ImportAddin(&host.App());
    AppEventSink* sink = new AppEventSink();
    ASSERT_EQ(sink->Connect(&host.App()), 1);
    ASSERT_EQ(host.Sinks().size(), 1u);

    void* answer = nullptr;
    ASSERT_EQ(sink->InternalQueryInterface(&DIID_HostAppEvents, &answer), S_OK);
    EXPECT_EQ(answer, host.Sinks()[0]);
    static_cast<IDispatch*>(answer)->Release();
    void* none = &answer;
    EXPECT_EQ(sink->InternalQueryInterface(&IID_IConnectionPoint, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);

    TheAddin->Stop(); // deletes the sink
    delete TheAddin;
    TheAddin = nullptr;
    EXPECT_THAT(host.Sinks(), IsEmpty());
    EXPECT_THAT(host.UnreleasedReferences(), IsEmpty());
}
