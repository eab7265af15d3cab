/*
 * Tests modal dialogs built from templates that the test program supplies as its own resources.
 * SampleDialog binds its fields to the template's controls through DoDataExchange and handles
 * clicks on one check box through its message map. With a RecordingDesktop, queued clicks, texts
 * and selections are played against the open dialog, and each is logged as a DialogStep holding
 * every control's state. With a TerminalDesktop, the dialog is asked line by line from an answer
 * stream. The last test checks that resources are found by module, type and name.
 */
#include "TerminalFile.h"
#include "afxwin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
using Kind = DesktopEvent::Kind;

// A dialog resource of the test program itself: the application's resources come first.
enum : int
{
    // IDD_MISSING has no resource entry; it serves the test of a dialog that cannot be loaded.
    IDD_SAMPLE = 501,
    IDD_MISSING = 502,
    IDC_FIRST = 1001,
    // The control ids count up by one from 1001.
    IDC_SECOND,
    IDC_THIRD,
    IDC_OTHER,
    IDC_CHECK,
    IDC_PLAIN_CHECK,
    IDC_COUNT,
    IDC_RATIO,
    IDC_NAME,
    IDC_LIST,
    IDC_LOCKED,
};

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;

// Each item gives id, class, style, text, then left, top, width and height. WS_GROUP starts a new
// group: the first radio group runs from First to Third with the static in between, and Other
// starts a group of its own. Statics use -1 as their id.
const DialogItemTemplate SampleItems[] = {
    {IDC_FIRST, L"BUTTON", Child | BS_AUTORADIOBUTTON | WS_GROUP, L"&First", 5, 5, 50, 10},
    {IDC_SECOND, L"BUTTON", Child | BS_AUTORADIOBUTTON, L"Second", 5, 15, 50, 10},
    {-1, L"STATIC", Child | SS_LEFT, L"Not a radio button", 5, 25, 50, 8},
    {IDC_THIRD, L"BUTTON", Child | BS_AUTORADIOBUTTON, L"Third", 5, 35, 50, 10},
    {IDC_OTHER, L"BUTTON", Child | BS_AUTORADIOBUTTON | WS_GROUP, L"Other group", 5, 45, 50, 10},
    {IDC_CHECK, L"BUTTON", Child | BS_AUTOCHECKBOX | WS_TABSTOP, L"Check", 5, 55, 50, 10},
    {IDC_PLAIN_CHECK, L"BUTTON", Child | BS_CHECKBOX, L"Plain", 5, 65, 50, 10},
    {-1, L"STATIC", Child | SS_LEFT | WS_GROUP, L"Count", 5, 76, 30, 8},
    {IDC_COUNT, L"EDIT", Child | WS_BORDER, L"", 40, 75, 40, 12},
    {-1, L"STATIC", Child | SS_LEFT | WS_GROUP, L"Ratio", 5, 91, 30, 8},
    {IDC_RATIO, L"EDIT", Child | WS_BORDER, L"", 40, 90, 40, 12},
    {IDC_NAME, L"EDIT", Child | WS_BORDER, L"", 40, 105, 40, 12},
    {-1, L"STATIC", Child | SS_LEFT | WS_GROUP, L"List", 5, 121, 30, 8},
    {IDC_LIST, L"COMBOBOX", Child | CBS_DROPDOWNLIST, L"", 40, 120, 40, 50},
    {IDC_LOCKED, L"BUTTON", Child | BS_AUTOCHECKBOX | WS_DISABLED, L"Locked", 5, 135, 50, 10},
    {IDOK, L"BUTTON", Child | BS_DEFPUSHBUTTON, L"OK", 5, 150, 40, 14},
    {IDCANCEL, L"BUTTON", Child | BS_PUSHBUTTON, L"Cancel", 50, 150, 40, 14},
};

// The items are passed by pointer with a count taken from sizeof, so the count follows the array.
const DialogTemplate SampleTemplate = {DS_MODALFRAME | WS_POPUP | WS_CAPTION,
                                       L"Sample",
                                       L"MS Sans Serif",
                                       8,
                                       100,
                                       170,
                                       SampleItems,
                                       sizeof SampleItems / sizeof SampleItems[0]};

// Each entry sends CB_ADDSTRING with its text to the list, so the combo box holds three items
// before the data exchange selects one of them.
const DialogInitEntry SampleInitEntries[] = {{IDC_LIST, CB_ADDSTRING, L"Alpha"},
                                             {IDC_LIST, CB_ADDSTRING, L"Beta"},
                                             {IDC_LIST, CB_ADDSTRING, L"Gamma"}};
const DialogInitData SampleInit = {SampleInitEntries, 3};

// Each entry gives type, name, data and size in bytes; SizeofResource reports the size given here,
// not one measured from the data.
const ResourceEntry TestResources[] = {
    {RT_DIALOG, MAKEINTRESOURCEW(IDD_SAMPLE), &SampleTemplate, sizeof SampleTemplate},
    {RT_DLGINIT, MAKEINTRESOURCEW(IDD_SAMPLE), &SampleInit, sizeof SampleInit},
    {L"Text", L"Greeting", L"hello", 12},
};
// A namespace-scope object, so its table is in place before any test runs; the Resources test
// shows that its entries are found through GetModuleHandleW(nullptr).
const ModuleResources TestModuleResources(TestResources, 3);

class SampleDialog : public CDialog
{
public:
    explicit SampleDialog(UINT id = IDD_SAMPLE) : CDialog(id) {}

    // Starting values the dialog shows: choice 1 checks Second, and listIndex 2 selects Gamma.
    int choice = 1;
    int other = -1;
    int check = 1;
    int count = 7;
    double ratio = 0.25;
    CString name = L"Ann";
    int listIndex = 2;

    // Test hooks rather than bound values: a click counter, a flag that ends the dialog during
    // OnInitDialog, and a flag that makes cancel do nothing.
    int clicks = 0;
    bool endInInit = false;
    bool keepOpenOnCancel = false;
    std::vector<CString> seenOnClick;

protected:
    // The tests show it both fills the controls before the dialog is shown and reads them back
    // when OK is pressed.
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Binds the index of the checked button, counted from IDC_FIRST through its group, or -1
        // when none is checked.
        DDX_Radio(pDX, IDC_FIRST, choice);
        DDX_Radio(pDX, IDC_OTHER, other);
        DDX_Check(pDX, IDC_CHECK, check);
        DDX_Text(pDX, IDC_COUNT, count);
        DDX_Text(pDX, IDC_RATIO, ratio);
        DDX_Text(pDX, IDC_NAME, name);
        DDX_CBIndex(pDX, IDC_LIST, listIndex);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Ending here makes DoModal return 77 without the dialog ever reaching the desktop.
        if (endInInit)
            EndDialog(77);
        return TRUE;
    }
    void OnCancel() override
    {
        // With the flag set, cancel does not end the dialog, yet DoModal must still return once
        // the desktop stops.
        if (!keepOpenOnCancel)
            CDialog::OnCancel();
    }
    void OnCheckClicked()
    {
        ++clicks;
        // Reads every control into its field first, so check holds the state that the click just
        // set; Count is then enabled only while the box is checked.
        UpdateData(TRUE);
        GetDlgItem(IDC_COUNT)->EnableWindow(check != 0);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SampleDialog, CDialog)
    ON_BN_CLICKED(IDC_CHECK, &SampleDialog::OnCheckClicked)
END_MESSAGE_MAP()

const DialogControlState& Control(const DesktopEvent& event, int id)
{
    // Finds one control's state in a logged event; a missing id throws, so the test fails instead
    // of reading nothing.
    for (const DialogControlState& control : event.controls)
        if (control.id == id)
            return control;
    throw std::out_of_range("no control " + std::to_string(id));
}

class DialogTest : public testing::Test
{
protected:
    // Declaration order matters: the scope is made after the desktop it installs and ends before
    // it, and the dialog is made while the recording desktop is current.
    RecordingDesktop desktop;
    DesktopScope scope{desktop};
    SampleDialog dialog;
};

TEST_F(DialogTest, ShowsTheTemplateFilledFromTheFields)
{
    desktop.QueueDialogClick(IDCANCEL);
    // The queued click on Cancel ends the dialog with that button's id.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const auto shown = desktop.EventsOf(Kind::DialogShown);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, L"Sample");
    // There is one state for each template item, statics included.
    ASSERT_EQ(shown[0].controls.size(), std::size(SampleItems));
    EXPECT_EQ(Control(shown[0], IDC_FIRST).kind, DialogControlKind::RadioButton);
    EXPECT_EQ(Control(shown[0], IDC_FIRST).check, BST_UNCHECKED);
    EXPECT_EQ(Control(shown[0], IDC_SECOND).check, BST_CHECKED);
    EXPECT_EQ(Control(shown[0], IDC_THIRD).check, BST_UNCHECKED);
    EXPECT_EQ(Control(shown[0], IDC_OTHER).check, BST_UNCHECKED) << "-1 checks none";
    EXPECT_EQ(Control(shown[0], IDC_CHECK).check, BST_CHECKED);
    EXPECT_EQ(Control(shown[0], IDC_COUNT).text, L"7");
    EXPECT_EQ(Control(shown[0], IDC_RATIO).text, L"0.25");
    EXPECT_EQ(Control(shown[0], IDC_NAME).text, L"Ann");
    EXPECT_THAT(Control(shown[0], IDC_LIST).items,
                testing::ElementsAre(CString(L"Alpha"), CString(L"Beta"), CString(L"Gamma")));
    EXPECT_EQ(Control(shown[0], IDC_LIST).selection, 2);
    EXPECT_EQ(Control(shown[0], IDC_LIST).kind, DialogControlKind::ComboBox);
    EXPECT_FALSE(Control(shown[0], IDC_LOCKED).enabled);
    EXPECT_EQ(Control(shown[0], IDOK).kind, DialogControlKind::DefaultPushButton);
    // The rectangle is the item's left and top plus its width and height: 40 + 40 = 80 and 120 +
    // 50 = 170.
    EXPECT_EQ(Control(shown[0], IDC_LIST).rect, CRect(40, 120, 80, 170));
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << "the window ends with DoModal";
}

TEST_F(DialogTest, OkReadsEveryControlBackIntoItsField)
{
    desktop.QueueDialogClick(IDC_THIRD);
    desktop.QueueDialogClick(IDC_OTHER);
    // Spaces around the integer are accepted, and "+2.5e-1" reads back as 0.25.
    desktop.QueueDialogText(IDC_COUNT, L" -12 ");
    desktop.QueueDialogText(IDC_RATIO, L"+2.5e-1");
    desktop.QueueDialogText(IDC_NAME, L"Bo");
    desktop.QueueDialogSelection(IDC_LIST, 0);
    desktop.QueueDialogClick(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.choice, 2) << "radio buttons are counted, other controls skipped";
    EXPECT_EQ(dialog.other, 0);
    EXPECT_EQ(dialog.count, -12);
    EXPECT_EQ(dialog.ratio, 0.25);
    EXPECT_EQ(dialog.name, L"Bo");
    EXPECT_EQ(dialog.listIndex, 0);
    const auto steps = desktop.EventsOf(Kind::DialogStep);
    // Each queued action logs one step, seven here; the step for OK shows the dialog already
    // closed.
    ASSERT_EQ(steps.size(), 7u);
    // steps[0] follows the click on Third, which cleared Second; steps[1] follows the click on
    // Other, which left Third checked.
    EXPECT_EQ(Control(steps[0], IDC_SECOND).check, BST_UNCHECKED) << "a group has one choice";
    EXPECT_EQ(Control(steps[1], IDC_THIRD).check, BST_CHECKED) << "groups are apart";
    EXPECT_FALSE(steps.back().shown);
}

TEST_F(DialogTest, ClicksReachTheMessageMap)
{
    // The first click clears the check box, which started checked, and the handler disables Count,
    // so the text queued next is refused and Count keeps "7"; the second click checks the box
    // again and enables Count.
    desktop.QueueDialogClick(IDC_CHECK);
    desktop.QueueDialogText(IDC_COUNT, L"3");
    desktop.QueueDialogClick(IDC_CHECK);
    desktop.QueueDialogClick(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.clicks, 2);
    const auto steps = desktop.EventsOf(Kind::DialogStep);
    EXPECT_EQ(Control(steps[0], IDC_CHECK).check, BST_UNCHECKED);
    EXPECT_FALSE(Control(steps[0], IDC_COUNT).enabled);
    EXPECT_EQ(steps[1].answer, 0) << "a disabled control takes nothing";
    EXPECT_EQ(Control(steps[1], IDC_COUNT).text, L"7");
    EXPECT_TRUE(Control(steps[2], IDC_COUNT).enabled);
    // count stays 7 because the refused text never reached the control.
    EXPECT_EQ(dialog.count, 7);
}

TEST_F(DialogTest, RefusesWhatAControlDoesNotTake)
{
    // Five actions are refused, each with answer 0: a disabled box, a click on an edit, text for a
    // button, selection 3 in a list whose items run from 0 to 2, and an id not in the dialog. The
    // click on the plain box is taken, with answer 1.
    desktop.QueueDialogClick(IDC_LOCKED);
    desktop.QueueDialogClick(IDC_COUNT);
    desktop.QueueDialogText(IDC_CHECK, L"x");
    desktop.QueueDialogSelection(IDC_LIST, 3);
    desktop.QueueDialogClick(4242);
    desktop.QueueDialogClick(IDC_PLAIN_CHECK);
    desktop.QueueDialogClick(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    const auto steps = desktop.EventsOf(Kind::DialogStep);
    ASSERT_EQ(steps.size(), 7u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(steps[std::size_t(i)].answer, 0) << i;
    EXPECT_EQ(steps[5].answer, 1);
    EXPECT_EQ(Control(steps[5], IDC_PLAIN_CHECK).check, BST_UNCHECKED)
        << "a check box that is not automatic leaves its state to the dialog";
}

// A text to put in one control and the prompt expected when OK finds it is not a number.
struct BadNumber
{
    int control;
    const wchar_t* text;
    const wchar_t* prompt;
};

class DialogNumbers : public DialogTest, public testing::WithParamInterface<BadNumber>
{
};

TEST_P(DialogNumbers, ThatAreNotNumbersKeepTheDialogOpen)
{
    // The log holds the shown dialog, then the step for the text, then the step for OK, which is
    // logged while the dialog is still open and before the prompt. Once the script is used up, the
    // desktop ends the dialog as cancelled.
    desktop.QueueDialogText(GetParam().control, GetParam().text);
    desktop.QueueDialogClick(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "closed when the script ended";
    const auto& events = desktop.Events();
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[2].kind, Kind::DialogStep);
    EXPECT_TRUE(events[2].shown) << "still open after OK";
    EXPECT_EQ(events[3].kind, Kind::MessageBox);
    EXPECT_EQ(events[3].text, GetParam().prompt);
    // In the Count cases the bad text never reaches the field; in the Ratio cases Count's own text
    // is still "7".
    EXPECT_EQ(dialog.count, 7);
}

// Integers reject empty text, a fraction, a value beyond int and trailing letters; numbers reject
// letters, a comma as decimal point, NaN, an overflow to infinity and blanks.
INSTANTIATE_TEST_SUITE_P(
    Texts, DialogNumbers,
    testing::Values(BadNumber{IDC_COUNT, L"", L"Please enter an integer."},
                    BadNumber{IDC_COUNT, L"1.5", L"Please enter an integer."},
                    BadNumber{IDC_COUNT, L"99999999999", L"Please enter an integer."},
                    BadNumber{IDC_COUNT, L"12abc", L"Please enter an integer."},
                    BadNumber{IDC_RATIO, L"abc", L"Please enter a number."},
                    BadNumber{IDC_RATIO, L"1,5", L"Please enter a number."},
                    BadNumber{IDC_RATIO, L"nan", L"Please enter a number."},
                    BadNumber{IDC_RATIO, L"1e999", L"Please enter a number."},
                    BadNumber{IDC_RATIO, L"  ", L"Please enter a number."}));

TEST_F(DialogTest, ADialogLeftOpenByTheDesktopIsCancelled)
{
    dialog.keepOpenOnCancel = true;
    // With no script, the desktop ends the dialog as cancelled even though OnCancel leaves it
    // open, and the dialog is shown only once.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(desktop.EventsOf(Kind::DialogShown).size(), 1u);
}

TEST_F(DialogTest, EndedWhileStartingItIsNeverShown)
{
    dialog.endInInit = true;
    EXPECT_EQ(dialog.DoModal(), 77);
    // Not even a DialogShown event is logged.
    EXPECT_TRUE(desktop.Events().empty());
}

TEST_F(DialogTest, WithoutItsResourceItIsNotShown)
{
    SampleDialog missing(IDD_MISSING);
    // DoModal returns -1 when the template is not found, and nothing is shown.
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_TRUE(desktop.Events().empty());
}

// A terminal desktop with its answers given and its output kept.
class TerminalFiles
{
public:
    // The answers are read from one stream, and the writes are collected in another.
    explicit TerminalFiles(const std::string& answers) : m_answers(answers) {}

    std::FILE* Answers() const { return m_answers.Stream(); }
    std::FILE* Output() const { return m_output.Stream(); }
    std::string Written() const { return m_output.Text(); }

private:
    TerminalFile m_answers;
    TerminalFile m_output;
};

TEST(TerminalDialog, AsksEachEnabledControlWithItsValueAsTheDefault)
{
    // First group: third; other group: the first; Check: off (which disables Count); Plain: as
    // it is; Ratio, Name and List; then OK.
    TerminalFiles files("3\n1\nno\n\n0.5\nZed\n1\n\n");
    // With an answer stream the dialog is interactive: each enabled control is asked with its
    // current value in brackets as the default, and an empty line keeps that value.
    TerminalDesktop terminal(files.Output(), false, files.Answers());
    DesktopScope scope(terminal);
    SampleDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.choice, 2);
    EXPECT_EQ(dialog.other, 0);
    EXPECT_EQ(dialog.check, 0);
    EXPECT_EQ(dialog.count, 7);
    EXPECT_EQ(dialog.ratio, 0.5);
    EXPECT_EQ(dialog.name, L"Zed");
    EXPECT_EQ(dialog.listIndex, 0);
    const std::string written = files.Written();
    EXPECT_NE(written.find("Sample\n"), std::string::npos);
    // Buttons are numbered from 1, so the default [2] is index 1 and the answer 3 sets choice to
    // 2; list entries are numbered from 1 as well, so [3] is index 2 and the answer 1 sets
    // listIndex to 0.
    EXPECT_NE(written.find("  1. First\n  2. Second\n  3. Third\nChoose [2]: "), std::string::npos);
    EXPECT_NE(written.find("Check [yes]: "), std::string::npos);
    EXPECT_NE(written.find("Plain [no]: "), std::string::npos);
    EXPECT_EQ(written.find("Count ["), std::string::npos) << "disabled by the answer before";
    EXPECT_NE(written.find("Ratio [0.25]: "), std::string::npos);
    EXPECT_NE(written.find("List [3]: "), std::string::npos);
    // A disabled control is never asked.
    EXPECT_EQ(written.find("Locked"), std::string::npos);
    EXPECT_NE(written.find("OK? [yes]: "), std::string::npos);
}

TEST(TerminalDialog, AsksAgainUntilTheValuesAreValid)
{
    // Round one: a bad answer to a choice, then a ratio that is no number; round two keeps all.
    TerminalFiles files("\n5\n1\n\n\n\nabc\n\n\nyes\n\n1\n\n\n\n2.5\n\n\n\n");
    TerminalDesktop terminal(files.Output(), false, files.Answers());
    DesktopScope scope(terminal);
    SampleDialog dialog;
    // Round one has ten answers: the 5 is out of range for the one-button group, so that question
    // is asked again. "abc" passes as Ratio's text but fails the number check on OK, so every
    // control is asked again in a round of nine answers.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.other, 0);
    EXPECT_EQ(dialog.ratio, 2.5);
    const std::string written = files.Written();
    EXPECT_NE(written.find("Please answer a number from 1 to 1."), std::string::npos);
    EXPECT_NE(written.find("Please enter a number."), std::string::npos);
}

TEST(TerminalDialog, EndOfTheAnswersOrNoCancels)
{
    // The first run stops when the answers end after the first question; the second answers every
    // question and then says no to OK. Either way, the fields keep their values.
    for (const char* answers : {"2\n", "\n1\n\n\n\n\n\n\nno\n"})
    {
        TerminalFiles files(answers);
        TerminalDesktop terminal(files.Output(), false, files.Answers());
        DesktopScope scope(terminal);
        SampleDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << answers;
        EXPECT_EQ(dialog.choice, 1) << answers;
    }
}

TEST(TerminalDialog, WithoutATerminalTheValuesAreTakenAsTheyAre)
{
    TerminalFiles files("");
    // A null answer stream asks nothing and writes nothing; DoModal fills the controls and reads
    // them back unchanged, returning IDOK.
    TerminalDesktop terminal(files.Output(), false, nullptr);
    DesktopScope scope(terminal);
    SampleDialog dialog;
    dialog.name = L"Kept";
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, L"Kept");
    EXPECT_EQ(files.Written(), "");
}

TEST(TerminalFileChooser, AsksForAPath)
{
    // The prompt shows the filter's description.
    const FileChooserRequest request{
        true, CString(), L"pix", 0, {{L"Scan PIX Files (*.pix)", L"*.pix"}}};
    // The first answer is trimmed of its surrounding spaces; the second is an empty line, and then
    // the answers end.
    TerminalFiles files("  /scans/a.pix \n\n");
    TerminalDesktop terminal(files.Output(), false, files.Answers());
    CString path;
    EXPECT_TRUE(terminal.ChooseFile(request, path));
    EXPECT_EQ(path, L"/scans/a.pix");
    EXPECT_FALSE(terminal.ChooseFile(request, path)) << "an empty line cancels";
    EXPECT_FALSE(terminal.ChooseFile(request, path)) << "so does the end of the answers";
    EXPECT_NE(files.Written().find("File to open (Scan PIX Files (*.pix)): "), std::string::npos);

    TerminalDesktop unattended(files.Output(), false, nullptr);
    // Without an answer stream, no file can be chosen.
    EXPECT_FALSE(unattended.ChooseFile(request, path));
}

TEST(Resources, AreFoundByModuleTypeAndName)
{
    const HMODULE program = GetModuleHandleW(nullptr);
    // Both the dialog and its init data are found in the program's own module.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(IDD_SAMPLE), RT_DIALOG), program);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(IDD_SAMPLE), RT_DLGINIT), program);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(IDD_MISSING), RT_DIALOG), nullptr);
    // String names and types match ignoring case, so "GREETING" of type "text" finds "Greeting" of
    // type "Text".
    const HRSRC text = FindResourceW(program, L"GREETING", L"text");
    ASSERT_NE(text, nullptr) << "text names ignore case";
    EXPECT_EQ(SizeofResource(program, text), 12u);
    EXPECT_STREQ(static_cast<const wchar_t*>(LockResource(LoadResource(program, text))), L"hello");
    // The name matches but the type does not, so nothing is found.
    EXPECT_EQ(FindResourceW(program, MAKEINTRESOURCEW(IDD_SAMPLE), MAKEINTRESOURCEW(241)), nullptr);
    EXPECT_EQ(FindResourceW(GetModuleHandleW(L"Windows.dll"), L"Greeting", L"Text"), nullptr)
        << "another module does not have the program's resources";
    // A null module finds nothing.
    EXPECT_EQ(FindResourceW(nullptr, L"Greeting", L"Text"), nullptr);
}
} // namespace
