/*
 * Tests AskImportOptions, which shows a modal dialog from the add-in's resource, fills it from
 * seven values stored under one registry key, and on OK checks the thickness text, hands all seven
 * values back through its reference parameters and writes them back under the key. A recording
 * desktop plays the person at the dialog: clicks, texts and list selections are queued beforehand,
 * and the state of every control is recorded when the dialog opens and after each action. Tests
 * read enabling, ticks, texts and selections from those records. A scoped registry gives each test
 * an empty store, so a test can prove that cancelling wrote nothing.
 */
#include "CorbelinHostFixture.h"
#include "ScopedRegistry.h"

#include "AddinCaption.h"
#include "ImportOptionsDialog.h"
#include "LmrRegistry.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

namespace
{
using Kind = DesktopEvent::Kind;

// The key the dialog reads and writes; StoreEveryOption and the checks below open the same key.
const wchar_t OptionsKey[] = L"Software\\Lumaret\\Corbelin for SolidWorks";

// Every output starts at -7, a value no test expects back, so a cancelled or failed Ask is seen to
// leave them untouched.
struct Options
{
    int unitsIndex = -7;
    int importAsIndex = -7;
    double solidThickness = -7.0;
    int flatBottom = -7;
    int multiBody = -7;
    int solidifyOn = -7;
    int showProgress = -7;

    int Ask()
    {
        // The members are passed by reference in AskImportOptions' parameter order; the result is
        // 1 on OK and 0 on cancel or failure.
        return AskImportOptions(unitsIndex, importAsIndex, solidThickness, flatBottom, multiBody,
                                solidifyOn, showProgress);
    }
};

const DialogControlState& Control(const DesktopEvent& event, int id)
{
    for (const DialogControlState& control : event.controls)
        if (control.id == id)
            return control;
    // Throwing rather than returning a default makes a missing control fail the test with its id,
    // instead of letting the test read the wrong control.
    throw std::out_of_range("no control " + std::to_string(id));
}

// The dialog runs in a test program that has loaded the add-in, whose library carries the
// dialog's resource; the recording desktop plays the person at it.
class ImportOptionsDialogTest : public CorbelinHostFixture
{
protected:
    // The states of the controls as the last dialog opened.
    DesktopEvent Shown() const
    {
        const auto shown = desktop.EventsOf(Kind::DialogShown);
        EXPECT_FALSE(shown.empty());
        // On failure this returns an event with no controls, so a later Control lookup throws
        // instead of reading past the end of an empty list.
        return shown.empty() ? DesktopEvent{Kind::DialogShown, CString(), CString()} : shown.back();
    }
    // One step is recorded for each queued action, including the click that closes the dialog.
    std::vector<DesktopEvent> Steps() const { return desktop.EventsOf(Kind::DialogStep); }

    void StoreEveryOption(int importAs, int units, int progress, int solidify, double thickness,
                          int flatBottom, int multiBody)
    {
        // Writes the seven values under the names the dialog uses, so the next dialog finds them
        // as if an earlier OK had saved them.
        LmrRegistry registry;
        registry.SetKey(OptionsKey, 1);
        registry.WriteInt(L"Import As", importAs);
        registry.WriteInt(L"Units", units);
        registry.WriteBool(L"Progress", progress);
        registry.WriteBool(L"Solidify", solidify);
        registry.WriteFloat(L"Thickness", thickness);
        registry.WriteBool(L"Flat Bottom", flatBottom);
        registry.WriteBool(L"Multi Body", multiBody);
    }

    // Members are built in order: the empty store first, then the desktop and the scope that
    // routes dialogs and message boxes to it.
    ScopedRegistry registryFolder;
    RecordingDesktop desktop;
    DesktopScope scope{desktop};
};

TEST_F(ImportOptionsDialogTest, FirstOpensWithTheDefaults)
{
    desktop.QueueDialogClick(IDCANCEL);
    Options options;
    EXPECT_EQ(options.Ask(), 0);
    const DesktopEvent shown = Shown();
    EXPECT_EQ(shown.caption, L"Corbelin for SolidWorks Options");
    EXPECT_EQ(Control(shown, IDC_IMPORT_SOLID).check, BST_CHECKED);
    EXPECT_EQ(Control(shown, IDC_IMPORT_SKETCH).check, BST_UNCHECKED);
    EXPECT_THAT(Control(shown, IDC_UNITS).items,
                testing::ElementsAre(CString(L"Millimeters"), CString(L"Centimeters"),
                                     CString(L"Meters"), CString(L"Inches"), CString(L"Feet")));
    // Index 3 of the five units listed above.
    EXPECT_EQ(Control(shown, IDC_UNITS).selection, 3) << "inches";
    EXPECT_EQ(Control(shown, IDC_SHOW_PROGRESS).check, BST_CHECKED);
    EXPECT_EQ(Control(shown, IDC_SOLIDIFY).check, BST_UNCHECKED);
    EXPECT_EQ(Control(shown, IDC_THICKNESS).text, L"0");
    EXPECT_EQ(Control(shown, IDC_FLAT_BOTTOM).check, BST_CHECKED);
    EXPECT_EQ(Control(shown, IDC_MULTI_BODY).check, BST_CHECKED);
    // Thickness and flat bottom start disabled because Solidify is unticked; multibody does not
    // depend on Solidify.
    EXPECT_FALSE(Control(shown, IDC_THICKNESS).enabled);
    EXPECT_FALSE(Control(shown, IDC_FLAT_BOTTOM).enabled);
    EXPECT_TRUE(Control(shown, IDC_MULTI_BODY).enabled);
}

TEST_F(ImportOptionsDialogTest, CarriesItsWholeTemplate)
{
    desktop.QueueDialogClick(IDCANCEL);
    Options().Ask();
    const DesktopEvent shown = Shown();
    struct Expected
    {
        DialogControlKind kind;
        const wchar_t* text;
        CRect rect;
    };
    const Expected expected[] = {
        {DialogControlKind::RadioButton, L"Solid in a part document", CRect(73, 7, 165, 17)},
        {DialogControlKind::RadioButton, L"3D sketch in a part document", CRect(73, 20, 182, 30)},
        {DialogControlKind::CheckBox, L"Create multibody part (in case of multiple meshes)",
         CRect(16, 48, 186, 58)},
        {DialogControlKind::CheckBox, L"Solidify surface (only if importing as solid)",
         CRect(16, 84, 159, 94)},
        {DialogControlKind::Edit, L"0", CRect(69, 98, 119, 110)},
        {DialogControlKind::CheckBox, L"Create solid with flat bottom", CRect(29, 115, 131, 125)},
        {DialogControlKind::ComboBox, L"", CRect(33, 140, 103, 234)},
        {DialogControlKind::CheckBox, L"Show progress", CRect(7, 159, 70, 169)},
        {DialogControlKind::DefaultPushButton, L"&OK", CRect(45, 183, 95, 197)},
        {DialogControlKind::PushButton, L"&Cancel", CRect(103, 183, 153, 197)},
        {DialogControlKind::Static, L"Import scan data as", CRect(7, 7, 70, 15)},
        {DialogControlKind::Static, L"Units", CRect(7, 142, 24, 150)},
        {DialogControlKind::Static, L"Thickness", CRect(29, 100, 63, 108)},
        {DialogControlKind::GroupBox, L"Mesh options (if PIX file contains mesh data)",
         CRect(7, 35, 190, 66)},
        {DialogControlKind::GroupBox, L"Surface options (if PIX file contains surface data)",
         CRect(7, 70, 190, 133)},
        {DialogControlKind::EtchedLine, L"", CRect(7, 175, 190, 176)},
    };
    // The size is asserted first so that the indexing below stays within the recorded controls.
    ASSERT_EQ(shown.controls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_EQ(shown.controls[i].kind, expected[i].kind) << i;
        EXPECT_EQ(shown.controls[i].text, expected[i].text) << i;
        EXPECT_EQ(shown.controls[i].rect, expected[i].rect) << i;
    }
    EXPECT_EQ(shown.controls[0].id, IDC_IMPORT_SOLID);
    // WS_GROUP on the first radio button starts a group, and its absence on the second keeps both
    // buttons in that group.
    EXPECT_NE(shown.controls[0].style & WS_GROUP, 0u);
    EXPECT_EQ(shown.controls[1].style & WS_GROUP, 0u);
    // Control 10, the first static text, starts a new group and so ends the radio group.
    EXPECT_NE(shown.controls[10].style & WS_GROUP, 0u);
}

TEST_F(ImportOptionsDialogTest, SolidifyWithSolidEnablesThicknessAndFlatBottom)
{
    desktop.QueueDialogClick(IDC_SOLIDIFY);
    desktop.QueueDialogClick(IDC_IMPORT_SKETCH);
    desktop.QueueDialogClick(IDC_IMPORT_SOLID);
    desktop.QueueDialogClick(IDC_SOLIDIFY);
    desktop.QueueDialogClick(IDCANCEL);
    Options().Ask();
    const auto steps = Steps();
    ASSERT_EQ(steps.size(), 5u);
    // Traced: Solidify ticked with Solid enables both controls; Sketch disables them; Solid again
    // enables them; unticking Solidify disables them. The fifth step is the Cancel.
    const bool expected[] = {true, false, true, false};
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(steps[i].answer, 1) << i;
        EXPECT_EQ(Control(steps[i], IDC_THICKNESS).enabled, expected[i]) << i;
        EXPECT_EQ(Control(steps[i], IDC_FLAT_BOTTOM).enabled, expected[i]) << i;
    }
    // Choosing Sketch only disables the surface controls; it does not clear the Solidify tick.
    EXPECT_EQ(Control(steps[1], IDC_SOLIDIFY).check, BST_CHECKED) << "Solidify stays ticked";
    EXPECT_EQ(Control(steps[1], IDC_IMPORT_SOLID).check, BST_UNCHECKED);
}

TEST_F(ImportOptionsDialogTest, CancelWritesNothing)
{
    desktop.QueueDialogClick(IDC_IMPORT_SKETCH);
    desktop.QueueDialogSelection(IDC_UNITS, 0);
    desktop.QueueDialogClick(IDCANCEL);
    Options options;
    EXPECT_EQ(options.Ask(), 0);
    EXPECT_EQ(options.unitsIndex, -7) << "untouched";
    EXPECT_EQ(options.solidThickness, -7.0);
    // The sketch choice and unit selection made before Cancel are neither handed back nor stored.
    EXPECT_TRUE(registryFolder.IsEmpty());
}

TEST_F(ImportOptionsDialogTest, OkWritesAllSevenAndTheNextDialogShowsThem)
{
    desktop.QueueDialogClick(IDC_SOLIDIFY);
    desktop.QueueDialogText(IDC_THICKNESS, L"2.5");
    // Flat bottom starts ticked and is enabled once Solidify is on, so this click unticks it; the
    // multibody and progress clicks likewise untick their defaults.
    desktop.QueueDialogClick(IDC_FLAT_BOTTOM);
    desktop.QueueDialogClick(IDC_MULTI_BODY);
    desktop.QueueDialogClick(IDC_SHOW_PROGRESS);
    desktop.QueueDialogSelection(IDC_UNITS, 0);
    desktop.QueueDialogClick(IDOK);
    Options options;
    EXPECT_EQ(options.Ask(), 1);
    EXPECT_EQ(options.unitsIndex, 0);
    // Import As was never clicked, so it stays at Solid, index 0.
    EXPECT_EQ(options.importAsIndex, 0);
    EXPECT_EQ(options.solidThickness, 2.5);
    EXPECT_EQ(options.flatBottom, 0);
    EXPECT_EQ(options.multiBody, 0);
    EXPECT_EQ(options.solidifyOn, 1);
    EXPECT_EQ(options.showProgress, 0);

    LmrRegistry stored;
    ASSERT_EQ(stored.SetKey(OptionsKey, 0), 1);
    EXPECT_EQ(stored.ReadInt(L"Import As", -1), 0);
    EXPECT_EQ(stored.ReadInt(L"Units", -1), 0);
    EXPECT_EQ(stored.ReadBool(L"Progress", -1), 0);
    EXPECT_EQ(stored.ReadBool(L"Solidify", -1), 1);
    EXPECT_EQ(stored.ReadFloat(L"Thickness", -1.0), 2.5);
    EXPECT_EQ(stored.ReadBool(L"Flat Bottom", -1), 0);
    EXPECT_EQ(stored.ReadBool(L"Multi Body", -1), 0);

    // Clearing the recorded events makes Shown below refer to the second dialog only.
    desktop.Clear();
    desktop.QueueDialogClick(IDC_IMPORT_SKETCH);
    desktop.QueueDialogClick(IDOK);
    Options second;
    EXPECT_EQ(second.Ask(), 1);
    const DesktopEvent shown = Shown();
    EXPECT_EQ(Control(shown, IDC_SOLIDIFY).check, BST_CHECKED);
    EXPECT_EQ(Control(shown, IDC_THICKNESS).text, L"2.5");
    // Enabled because the stored Solidify is on and the dialog opens with Solid chosen.
    EXPECT_TRUE(Control(shown, IDC_THICKNESS).enabled);
    EXPECT_EQ(Control(shown, IDC_FLAT_BOTTOM).check, BST_UNCHECKED);
    EXPECT_EQ(Control(shown, IDC_MULTI_BODY).check, BST_UNCHECKED);
    EXPECT_EQ(Control(shown, IDC_SHOW_PROGRESS).check, BST_UNCHECKED);
    EXPECT_EQ(Control(shown, IDC_UNITS).selection, 0);
    EXPECT_EQ(second.importAsIndex, 1);
    EXPECT_EQ(second.solidThickness, 2.5) << "a disabled thickness is still read";
    // The second OK overwrites Import As with the Sketch choice.
    EXPECT_EQ(stored.ReadInt(L"Import As", -1), 1);
}

TEST_F(ImportOptionsDialogTest, OkWritesUnchangedValuesToo)
{
    desktop.QueueDialogClick(IDOK);
    Options options;
    EXPECT_EQ(options.Ask(), 1);
    LmrRegistry stored;
    ASSERT_EQ(stored.SetKey(OptionsKey, 0), 1);
    for (const wchar_t* name : {L"Import As", L"Units", L"Progress", L"Solidify", L"Thickness",
                                L"Flat Bottom", L"Multi Body"})
        EXPECT_NE(stored.ReadFloat(name, -99.0), -99.0) << CString(name);
    EXPECT_EQ(stored.ReadInt(L"Units", -1), 3);
    EXPECT_EQ(options.unitsIndex, 3);
    EXPECT_EQ(options.flatBottom, 1);
    EXPECT_EQ(options.multiBody, 1);
    EXPECT_EQ(options.showProgress, 1);
}

TEST_F(ImportOptionsDialogTest, AThicknessThatIsNotANumberKeepsTheDialogOpen)
{
    desktop.QueueDialogClick(IDC_SOLIDIFY);
    desktop.QueueDialogText(IDC_THICKNESS, L"thick");
    desktop.QueueDialogClick(IDOK);
    Options options;
    EXPECT_EQ(options.Ask(), 0) << "closed, as cancelled, when the person went away";
    EXPECT_TRUE(registryFolder.IsEmpty());
    const auto steps = Steps();
    // Three steps: the Solidify click, the typed text and the OK; the third still shows the dialog
    // open.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_TRUE(steps[2].shown) << "still open after OK";
    const auto boxes = desktop.EventsOf(Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    // The rejected OK neither closes the dialog nor writes anything; it only shows this prompt.
    EXPECT_EQ(boxes[0].text, L"Please enter a number.");
}

TEST_F(ImportOptionsDialogTest, AThicknessCorrectedAfterThePromptIsStored)
{
    desktop.QueueDialogClick(IDC_SOLIDIFY);
    // A comma is not accepted in the number, so the first OK brings up the prompt and leaves the
    // dialog open for the corrected text.
    desktop.QueueDialogText(IDC_THICKNESS, L"1,5");
    desktop.QueueDialogClick(IDOK);
    desktop.QueueDialogText(IDC_THICKNESS, L"1.5");
    desktop.QueueDialogClick(IDOK);
    Options options;
    EXPECT_EQ(options.Ask(), 1);
    EXPECT_EQ(options.solidThickness, 1.5);
    // Only the first OK brought up a prompt.
    EXPECT_EQ(desktop.EventsOf(Kind::MessageBox).size(), 1u);
    LmrRegistry stored;
    stored.SetKey(OptionsKey, 0);
    EXPECT_EQ(stored.ReadFloat(L"Thickness", -1.0), 1.5);
}

class UnitCodes : public ImportOptionsDialogTest, public testing::WithParamInterface<int>
{
};

TEST_P(UnitCodes, AreTheListIndex)
{
    // Each list index is handed back and stored as it is, with no conversion to another code.
    desktop.QueueDialogSelection(IDC_UNITS, GetParam());
    desktop.QueueDialogClick(IDOK);
    Options options;
    ASSERT_EQ(options.Ask(), 1);
    EXPECT_EQ(options.unitsIndex, GetParam());
    LmrRegistry stored;
    stored.SetKey(OptionsKey, 0);
    EXPECT_EQ(stored.ReadInt(L"Units", -1), GetParam());
}

// Range(0, 5) yields 0 to 4, one case for each of the five units listed.
INSTANTIATE_TEST_SUITE_P(MillimetresToFeet, UnitCodes, testing::Range(0, 5));

TEST_F(ImportOptionsDialogTest, StoredValuesAreShownAsStored)
{
    // Arguments in order: Import As 1 (Sketch), units 4, progress off, Solidify on, thickness
    // 0.125, flat bottom off, multibody off.
    StoreEveryOption(1, 4, 0, 1, 0.125, 0, 0);
    desktop.QueueDialogClick(IDOK);
    Options options;
    ASSERT_EQ(options.Ask(), 1);
    const DesktopEvent shown = Shown();
    EXPECT_EQ(Control(shown, IDC_IMPORT_SKETCH).check, BST_CHECKED);
    EXPECT_EQ(Control(shown, IDC_UNITS).selection, 4);
    EXPECT_EQ(Control(shown, IDC_THICKNESS).text, L"0.125");
    // Solidify is stored on, but the opening choice of Sketch alone keeps the thickness disabled.
    EXPECT_FALSE(Control(shown, IDC_THICKNESS).enabled) << "a sketch takes no thickness";
    EXPECT_EQ(options.importAsIndex, 1);
    EXPECT_EQ(options.unitsIndex, 4);
    EXPECT_EQ(options.solidThickness, 0.125);
}

// Without the add-in's library, and so without its resource, the dialog cannot be shown.
TEST(ImportOptionsWithoutTheLibrary, ReportsThatTheDialogCannotBeShown)
{
    // Without the fixture the add-in is never loaded, so this test sets up its own empty store and
    // recording desktop.
    ScopedRegistry registryFolder;
    RecordingDesktop desktop;
    DesktopScope scope(desktop);
    Options options;
    EXPECT_EQ(options.Ask(), 0);
    // The dialog never opened, so the outputs keep their starting values.
    EXPECT_EQ(options.unitsIndex, -7);
    const auto boxes = desktop.EventsOf(Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"The import options dialog could not be shown.");
    EXPECT_EQ(boxes[0].caption, CString(AddinCaption));
    // The whole type is compared, so the box carries the warning icon and no other flag.
    EXPECT_EQ(boxes[0].type, MB_ICONWARNING);
    EXPECT_TRUE(registryFolder.IsEmpty());
}
} // namespace
