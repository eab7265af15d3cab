/*
 * Checks what the loaded add-in adds to and removes from the host. At start it adds a no-document
 * menu, one file-open type and one sink. It adds one frame menu per document type as documents
 * become active. On unload it removes those menus and the file type, disconnects the sink and
 * releases the host. Further tests cover a second start, the host's destroy event, the MFC library
 * chain, whether callbacks resolve to exports, and hosts that refuse what the sink connection
 * needs. Counts are taken since Mark(), so calls made while loading are not counted.
 */
#include "CorbelinHostFixture.h"

#include "ExtensionModule.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// One expected menu item: its text, the callback name the host runs, and the hint text.
struct ExpectedItem
{
    const wchar_t* text;
    const wchar_t* callback;
    const wchar_t* hint;
};

const wchar_t ImportHint[] = L"Import surfaces and meshes from a PIX file";
const wchar_t HelpHint[] = L"Display the Corbelin for SolidWorks help file";
const wchar_t AboutHint[] = L"Display the Corbelin for SolidWorks about box";

// Asserts that the bar holds exactly one "&Corbelin" menu at the given position, added through the
// named interface. Its items must match in order, each appended at position -1.
void ExpectMenu(const std::vector<RecordedMenu>& bar, LONG position, const char* addedBy,
                const std::vector<ExpectedItem>& items)
{
    ASSERT_EQ(bar.size(), 1u);
    const RecordedMenu& menu = bar[0];
    EXPECT_EQ(menu.title, L"&Corbelin");
    EXPECT_EQ(menu.position, position);
    EXPECT_EQ(menu.addedBy, addedBy);
    ASSERT_EQ(menu.items.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        EXPECT_EQ(menu.items[i].text, items[i].text);
        EXPECT_EQ(menu.items[i].position, -1);
        EXPECT_EQ(menu.items[i].callback, items[i].callback);
        EXPECT_EQ(menu.items[i].hint, items[i].hint);
    }
}

// Differs from FrameItems only in the import text: "Import..." here, against "&Import..." in the
// frame menus.
const std::vector<ExpectedItem> NoDocumentItems = {
    {L"Import...", L"Corbelin@Corbelin_Import", ImportHint},
    {L"&Help...", L"Corbelin@Corbelin_Help", HelpHint},
    {L"&About...", L"Corbelin@Corbelin_About", AboutHint},
};

const std::vector<ExpectedItem> FrameItems = {
    {L"&Import...", L"Corbelin@Corbelin_Import", ImportHint},
    {L"&Help...", L"Corbelin@Corbelin_Help", HelpHint},
    {L"&About...", L"Corbelin@Corbelin_About", AboutHint},
};
} // namespace

using ImportAddinTest = CorbelinHostFixture;

TEST_F(ImportAddinTest, StartAddsTheNoDocumentMenuTheFileTypeAndOneSink)
{
    // The no-document menu sits at position 3 and is added through HostApp. No frame menu is added
    // at start.
    ExpectMenu(host.Menus(HostDocNone), 3, "HostApp", NoDocumentItems);
    const auto items = host.FileOpenItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].callback, L"Corbelin@Corbelin_Open");
    EXPECT_EQ(items[0].extension, L"PIX");
    EXPECT_EQ(items[0].description, L"Scan PIX Files (*.pix) [Lumaret]");
    EXPECT_EQ(host.Sinks().size(), 1u);
    EXPECT_EQ(host.CallCount("HostFrame::AddMenu"), 0);
}

TEST_F(ImportAddinTest, EveryAddMenusWithoutDocumentAddsTheNoDocumentMenuAgain)
{
    Mark();
    // Each active-document change with no document adds the menu again: two events give 2 AddMenu
    // and 6 AddMenuItem calls, three items each.
    ASSERT_EQ(host.FireActiveDocChange(), S_OK);
    ASSERT_EQ(host.FireActiveDocChange(), S_OK);
    EXPECT_EQ(CallsSinceMark("HostApp::AddMenu"), 2);
    EXPECT_EQ(CallsSinceMark("HostApp::AddMenuItem"), 6);
    // The host keeps one menu with its three items.
    ExpectMenu(host.Menus(HostDocNone), 3, "HostApp", NoDocumentItems);
}

TEST_F(ImportAddinTest, FrameMenusAreAddedOncePerDocumentType)
{
    Mark();
    host.OpenDocument(HostDocPart);
    host.FireActiveDocChange();
    EXPECT_EQ(CallsSinceMark("HostFrame::AddMenu"), 1);
    EXPECT_EQ(CallsSinceMark("HostFrame::AddMenuItem"), 3);
    ExpectMenu(host.Menus(HostDocPart), 5, "HostFrame", FrameItems);

    // A second part document adds no frame menu, because the add-in remembers the types it has
    // seen.
    host.OpenDocument(HostDocPart);
    host.FireActiveDocChange();
    EXPECT_EQ(CallsSinceMark("HostFrame::AddMenu"), 1);

    // A new type, the assembly, adds one more frame menu, bringing the count to 2, and adds
    // nothing through HostApp.
    host.OpenDocument(HostDocAssembly);
    host.FireActiveDocChange();
    EXPECT_EQ(CallsSinceMark("HostFrame::AddMenu"), 2);
    ExpectMenu(host.Menus(HostDocAssembly), 5, "HostFrame", FrameItems);
    EXPECT_EQ(CallsSinceMark("HostApp::AddMenu"), 0);
}

TEST_F(ImportAddinTest, EventsOneAndFiveEachRunAddMenusOnceAndEventTwoNothing)
{
    Mark();
    const std::size_t before = host.Calls().size();
    // Every call after before must be the host's own handling of the new document, so FileNew runs
    // nothing in the add-in.
    host.FireFileNew(host.OpenDocument(HostDocPart));
    // The host's own AddRef and Release of the document it passes are all that happened.
    for (std::size_t i = before; i < host.Calls().size(); ++i)
        EXPECT_EQ(host.Calls()[i].object, "HostDocument #1") << host.Calls()[i].operation;

    // FileOpen and the active-document change each query the active document once.
    host.FireFileOpen(L"/scans/part.sldprt");
    EXPECT_EQ(CallsSinceMark("HostApp::GetActiveDocument"), 1);
    host.FireActiveDocChange();
    EXPECT_EQ(CallsSinceMark("HostApp::GetActiveDocument"), 2);
}

TEST_F(ImportAddinTest, NoFrameHandedOutAddsNoFrameMenusButMarksTheType)
{
    // The host hands out no frame for the document.
    host.InjectFault(HostOperation::GetFrame, HostFault::Empty);
    host.OpenDocument(HostDocDrawing);
    host.FireActiveDocChange();
    host.FireActiveDocChange();
    // The second activation does not ask for a frame again, so the type was marked as seen even
    // without a menu.
    EXPECT_EQ(host.CallCount("HostApp::GetFrame"), 1);
    EXPECT_THAT(host.Menus(HostDocDrawing), IsEmpty());
    host.UnloadAddIn(L"Corbelin");
    // The marked type still gets its one removal on unload.
    EXPECT_EQ(host.CallCount("HostApp::RemoveMenu"), 1);
}

TEST_F(ImportAddinTest, UnloadRemovesTheFrameMenusOfTheTypesSeenAndTheFileType)
{
    host.OpenDocument(HostDocDrawing);
    host.FireActiveDocChange();
    host.OpenDocument(HostDocPart);
    host.FireActiveDocChange();
    Mark();

    host.UnloadAddIn(L"Corbelin");

    std::vector<std::string> removals;
    for (const RecordedCall& call : host.Calls())
        if (call.operation == "HostApp::RemoveMenu" ||
            call.operation == "HostApp::RemoveFileOpenItem")
            removals.push_back(call.operation);
    // One removal for each of the two types seen, then the file type last.
    EXPECT_THAT(removals, ElementsAre("HostApp::RemoveMenu", "HostApp::RemoveMenu",
                                      "HostApp::RemoveFileOpenItem"));
    EXPECT_THAT(host.Menus(HostDocPart), IsEmpty());
    EXPECT_THAT(host.Menus(HostDocDrawing), IsEmpty());
    EXPECT_THAT(host.FileOpenItems(), IsEmpty());
    // The no-document menu is never taken out.
    EXPECT_EQ(host.Menus(HostDocNone).size(), 1u);
    EXPECT_THAT(host.Sinks(), IsEmpty());
    EXPECT_THAT(host.UnreleasedReferences(), IsEmpty());
    EXPECT_THAT(host.AddIns(), IsEmpty());
}

TEST_F(ImportAddinTest, HostDestroyEventDropsTheSinkAndTheHost)
{
    ASSERT_EQ(host.FireDestroy(), S_OK);
    EXPECT_THAT(host.Sinks(), IsEmpty());

    // After the destroy event, unload must make no host call at all.
    const std::size_t callsBefore = host.Calls().size();
    host.UnloadAddIn(L"Corbelin");
    EXPECT_EQ(host.Calls().size(), callsBefore) << "unload called the host";
    // The add-in forgot the application reference without releasing it, as the host ended.
    EXPECT_THAT(host.UnreleasedReferences(), ElementsAre("HostApp: 1 reference not released"));
}

TEST_F(ImportAddinTest, SecondInitUserDLL3ReturnsZeroAndChangesNothing)
{
    const auto menusBefore = host.Menus(HostDocNone).size();
    const std::size_t callsBefore = host.Calls().size();
    // A second start returns 0 and makes only reference-counting calls; no menu or sink is added.
    // A single unload then balances every reference.
    EXPECT_EQ(host.InitAddIn(L"Corbelin"), 0);
    for (std::size_t i = callsBefore; i < host.Calls().size(); ++i)
        EXPECT_THAT(host.Calls()[i].operation,
                    ::testing::AnyOf("IUnknown::AddRef", "IUnknown::Release"));
    EXPECT_EQ(host.Menus(HostDocNone).size(), menusBefore);
    EXPECT_EQ(host.Sinks().size(), 1u);
    host.UnloadAddIn(L"Corbelin");
    EXPECT_THAT(host.UnreleasedReferences(), IsEmpty());
}

TEST_F(ImportAddinTest, LoadAndUnloadRunTheLibraryEntry)
{
    // While the add-in is loaded, MFC's library list holds one entry for its library with a module
    // handle, not marked as a system library. Unload empties the list.
    const auto& chain = AfxGetAppModuleState()->m_libraryList;
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_NE(chain[0]->m_hModule, nullptr);
    EXPECT_FALSE(chain[0]->m_bSystem);
    host.UnloadAddIn(L"Corbelin");
    EXPECT_THAT(chain, IsEmpty());
}

// Every callback the add-in registered must resolve to an export of the library.
TEST_F(ImportAddinTest, EveryCallbackTheAddinGaveNamesAnExport)
{
    for (const RecordedMenuItem& item : host.Menus(HostDocNone)[0].items)
        EXPECT_NO_THROW(host.RunMenuItem(HostDocNone, L"&Corbelin", item.text));
    EXPECT_NO_THROW(host.OpenFile(L"/scans/Part.PIX"));
    EXPECT_NO_THROW(host.RunCallback(L"Corbelin@MenuItemCB"));
    EXPECT_NO_THROW(host.RunCallback(L"Corbelin@SaveAsCB"));
    // An unknown name throws HostError, so the calls above really resolved.
    EXPECT_THROW(host.RunCallback(L"Corbelin@Corbelin_Missing"), HostError);
}

// An interface the host refuses to hand out; name labels the test instance.
struct RefusedInterface
{
    const char* name;
    IID iid;
};

class SinkConnectionTest : public ::testing::TestWithParam<RefusedInterface>
{
};

// A host without class information or a connection point container leaves the sink
// unconnected; the add-in works on and gives back everything it took.
TEST_P(SinkConnectionTest, AHostThatDoesNotAnswerLeavesTheSinkUnconnected)
{
    InProcessHost host;
    // Each row makes the host refuse one interface; with any of them refused, no sink is advised.
    // The add-in still starts, adds its menu and releases everything on unload.
    host.RefuseInterface(GetParam().iid);
    ASSERT_EQ(host.LoadAddIn(CORBELIN_LIBRARY), 1);
    EXPECT_THAT(host.Sinks(), IsEmpty());
    EXPECT_EQ(host.CallCount("IConnectionPoint::Advise"), 0);
    ExpectMenu(host.Menus(HostDocNone), 3, "HostApp", NoDocumentItems);
    host.UnloadAddIn(L"Corbelin");
    EXPECT_THAT(host.UnreleasedReferences(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SinkConnectionTest,
    ::testing::Values(RefusedInterface{"ProvideClassInfo2", IID_IProvideClassInfo2},
                      RefusedInterface{"Unknown", IID_IUnknown},
                      RefusedInterface{"ConnectionPointContainer", IID_IConnectionPointContainer}),
    [](const auto& suite) { return std::string(suite.param.name); });

TEST(SinkConnection, NoConnectionPointMeansNoAdvise)
{
    InProcessHost host;
    // With FindConnectionPoint failing, the host is asked once, no Advise follows, and nothing is
    // left unreleased.
    host.InjectFault(HostOperation::FindConnectionPoint, HostFault::Fail);
    ASSERT_EQ(host.LoadAddIn(CORBELIN_LIBRARY), 1);
    EXPECT_EQ(host.CallCount("IConnectionPointContainer::FindConnectionPoint"), 1);
    EXPECT_EQ(host.CallCount("IConnectionPoint::Advise"), 0);
    host.UnloadAddIn(L"Corbelin");
    EXPECT_THAT(host.UnreleasedReferences(), IsEmpty());
}
