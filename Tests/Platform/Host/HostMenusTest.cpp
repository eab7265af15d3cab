/*
 * Tests the app's menu and file-open registries. Menus and items are filed on the bar of a
 * document type; an item is named "item@menu" and its callback as "module@export, hint". Adding
 * the same menu or item again replaces it, removal reports what it removed, refused calls leave
 * the bars unchanged, and out cells are required. Menus added through the frame go to the active
 * document's type, and each file-open item is registered only once.
 */
#include "HostTestSupport.h"

#include <gmock/gmock.h>

using ::testing::IsEmpty;

namespace
{
// The part before the comma becomes the item's callback and the part after the comma and space
// becomes its hint.
const wchar_t Callback[] = L"Module@Module_Run, Runs the module";
} // namespace

TEST(HostMenus, MenusAndItemsGoToTheBarOfTheirDocumentType)
{
    InProcessHost host;
    HostApp& app = host.App();
    LONG result = 0;
    EXPECT_EQ(app.AddMenu(HostDocPart, L"&Tools", 4, &result), S_OK);
    EXPECT_EQ(result, 0);
    // Position -1 puts Run at the end, and position 0 then puts First before it, which is why
    // items[0] is First.
    EXPECT_EQ(app.AddMenuItem(HostDocPart, L"Run@&Tools", -1, Callback, &result), S_OK);
    EXPECT_EQ(app.AddMenuItem(HostDocPart, L"First@&Tools", 0, L"Module@Module_First", &result),
              S_OK);
    EXPECT_EQ(result, 0);

    const auto& bar = host.Menus(HostDocPart);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].position, 4);
    ASSERT_EQ(bar[0].items.size(), 2u);
    // The item's text is the part before the "@"; the "&Tools" after it names the menu.
    EXPECT_EQ(bar[0].items[0].text, L"First");
    EXPECT_EQ(bar[0].items[1].text, L"Run");
    EXPECT_EQ(bar[0].items[1].callback, L"Module@Module_Run");
    EXPECT_EQ(bar[0].items[1].hint, L"Runs the module");
    EXPECT_THAT(host.Menus(HostDocNone), IsEmpty());

    // A menu or item added again replaces, it does not repeat.
    app.AddMenu(HostDocPart, L"&Tools", 4, &result);
    // Adding the same menu and item again leaves one menu with two items.
    app.AddMenuItem(HostDocPart, L"Run@&Tools", -1, Callback, &result);
    EXPECT_EQ(host.Menus(HostDocPart).size(), 1u);
    EXPECT_EQ(host.Menus(HostDocPart)[0].items.size(), 2u);

    // Removing a named item reports 1. Removing with a null item takes the whole menu away, and
    // removing it again finds nothing and reports 0.
    EXPECT_EQ(app.RemoveMenu(HostDocPart, L"&Tools", L"First", &result), S_OK);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(host.Menus(HostDocPart)[0].items.size(), 1u);
    EXPECT_EQ(app.RemoveMenu(HostDocPart, L"&Tools", nullptr, &result), S_OK);
    EXPECT_THAT(host.Menus(HostDocPart), IsEmpty());
    EXPECT_EQ(app.RemoveMenu(HostDocPart, L"&Tools", nullptr, &result), S_OK);
    EXPECT_EQ(result, 0);
}

TEST(HostMenus, AnItemForAMissingMenuIsNotAdded)
{
    InProcessHost host;
    LONG result = 0;
    EXPECT_EQ(host.App().AddMenuItem(HostDocNone, L"Run@&Tools", -1, Callback, &result), S_OK);
    // The call still returns S_OK, but the result is -1 because no &Tools menu exists on that
    // document type's bar.
    EXPECT_EQ(result, -1);
    EXPECT_THAT(host.Menus(HostDocNone), IsEmpty());
}

// One refused AddMenuItem call and the status it must return. The name becomes the test's suffix
// through the lambda given to INSTANTIATE_TEST_SUITE_P.
struct BadMenuCall
{
    const char* name;
    LONG documentType;
    const wchar_t* item;
    const wchar_t* callback;
    HRESULT status;
};

class HostMenuRefusals : public ::testing::TestWithParam<BadMenuCall>
{
};

// Every case must fail with its status, set the result to -1 and leave the &Tools menu without
// items.
TEST_P(HostMenuRefusals, BadTextsAreRefusedAndChangeNothing)
{
    InProcessHost host;
    LONG result = 0;
    host.App().AddMenu(HostDocNone, L"&Tools", 1, &result);
    const BadMenuCall& bad = GetParam();
    EXPECT_EQ(host.App().AddMenuItem(bad.documentType, bad.item, -1, bad.callback, &result),
              bad.status);
    EXPECT_EQ(result, -1);
    EXPECT_THAT(host.Menus(HostDocNone)[0].items, IsEmpty());
}

// The cases refused: document type 4, an item with no "@menu", an empty or null item name, a
// callback with nothing after "@", and a callback with no "@" at all.
INSTANTIATE_TEST_SUITE_P(
    Table, HostMenuRefusals,
    ::testing::Values(BadMenuCall{"DocumentType", 4, L"Run@&Tools", Callback, E_INVALIDARG},
                      BadMenuCall{"NoMenuInItem", HostDocNone, L"Run", Callback, E_INVALIDARG},
                      BadMenuCall{"EmptyItem", HostDocNone, L"@&Tools", Callback, E_INVALIDARG},
                      BadMenuCall{"NullItem", HostDocNone, nullptr, Callback, E_INVALIDARG},
                      BadMenuCall{"NoExport", HostDocNone, L"Run@&Tools", L"Module@", E_INVALIDARG},
                      BadMenuCall{"NoModule", HostDocNone, L"Run@&Tools", L"Module_Run",
                                  E_INVALIDARG}),
    [](const auto& suite) { return std::string(suite.param.name); });

TEST(HostMenus, OutCellsMustBeGiven)
{
    InProcessHost host;
    // A null out cell is refused with E_POINTER, nothing is added, and the journal notes the
    // refusal.
    EXPECT_EQ(host.App().AddMenu(HostDocNone, L"&Tools", 1, nullptr), E_POINTER);
    EXPECT_THAT(host.Menus(HostDocNone), IsEmpty());
    EXPECT_EQ(host.Calls().back().note, "refused: no out cell");
}

TEST(HostMenus, FrameMenusGoToTheActiveDocumentsType)
{
    InProcessHost host;
    Held<HostFrame> frame;
    ASSERT_EQ(host.App().GetFrame(frame.Out()), S_OK);
    VARIANT_BOOL added = VARIANT_FALSE;
    // With no document open, the frame's menu goes to the HostDocNone bar. After an assembly is
    // opened, the same title goes to the assembly bar.
    EXPECT_EQ(frame->AddMenu(L"&Tools", 5, &added), S_OK);
    EXPECT_EQ(added, VARIANT_TRUE);
    host.OpenDocument(HostDocAssembly);
    frame->AddMenu(L"&Tools", 5, &added);
    // Through the frame, the item text is kept as given, "&Run", and is not split at an "@".
    EXPECT_EQ(frame->AddMenuItem(L"&Tools", L"&Run", -1, Callback, &added), S_OK);
    EXPECT_EQ(added, VARIANT_TRUE);
    // An item for a menu that does not exist still returns S_OK but reports VARIANT_FALSE.
    EXPECT_EQ(frame->AddMenuItem(L"&Other", L"&Run", -1, Callback, &added), S_OK);
    EXPECT_EQ(added, VARIANT_FALSE);

    // The HostDocNone bar kept its &Tools menu without items, because the item went to the
    // assembly bar.
    EXPECT_EQ(host.Menus(HostDocNone).at(0).items.size(), 0u);
    const auto& assembly = host.Menus(HostDocAssembly);
    ASSERT_EQ(assembly.size(), 1u);
    EXPECT_EQ(assembly[0].addedBy, "HostFrame");
    ASSERT_EQ(assembly[0].items.size(), 1u);
    EXPECT_EQ(assembly[0].items[0].text, L"&Run");
}

TEST(HostFileOpen, ItemsAreAddedOnceAndRemoved)
{
    InProcessHost host;
    VARIANT_BOOL done = VARIANT_FALSE;
    // The text before the newline is the extension and the text after it is the description.
    const wchar_t description[] = L"SCN\nScan files (*.scn)";
    EXPECT_EQ(host.App().AddFileOpenItem(L"Module@Module_Open", description, &done), S_OK);
    EXPECT_EQ(done, VARIANT_TRUE);
    // A second add with the same callback and description reports false and leaves one item.
    EXPECT_EQ(host.App().AddFileOpenItem(L"Module@Module_Open", description, &done), S_OK);
    EXPECT_EQ(done, VARIANT_FALSE);
    ASSERT_EQ(host.FileOpenItems().size(), 1u);
    EXPECT_EQ(host.FileOpenItems()[0].extension, L"SCN");
    EXPECT_EQ(host.FileOpenItems()[0].description, L"Scan files (*.scn)");

    EXPECT_EQ(host.App().RemoveFileOpenItem(L"Module@Module_Open", description, &done), S_OK);
    EXPECT_EQ(done, VARIANT_TRUE);
    EXPECT_THAT(host.FileOpenItems(), IsEmpty());
    // Removing an item that is no longer there reports false.
    EXPECT_EQ(host.App().RemoveFileOpenItem(L"Module@Module_Open", description, &done), S_OK);
    EXPECT_EQ(done, VARIANT_FALSE);
}

TEST(HostFileOpen, MalformedTextsAreRefused)
{
    InProcessHost host;
    VARIANT_BOOL done = VARIANT_TRUE;
    // A description with no newline is refused and the done flag is reset to false. The next two
    // calls refuse a callback with no "@" and a null one.
    EXPECT_EQ(host.App().AddFileOpenItem(L"Module@Module_Open", L"no extension", &done),
              E_INVALIDARG);
    EXPECT_EQ(done, VARIANT_FALSE);
    EXPECT_EQ(host.App().AddFileOpenItem(L"Module_Open", L"SCN\nScans", &done), E_INVALIDARG);
    EXPECT_EQ(host.App().AddFileOpenItem(nullptr, L"SCN\nScans", &done), E_INVALIDARG);
    EXPECT_THAT(host.FileOpenItems(), IsEmpty());
}
