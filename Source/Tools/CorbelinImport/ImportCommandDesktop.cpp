/*
 * Answers the Corbelin options dialog from the command line's settings and records whether a
 * warning box appeared or the dialog stayed open after OK. The constructor gives TerminalDesktop
 * standard error for output, and stdin for answers only when no dialog setting was given and both
 * stdin and stderr are terminals. RunModalDialog works in a fixed order: solidify first, then the
 * solid choice that thickness and flat bottom need, then the import kind, units and the other
 * switches, then OK, with Cancel when OK does not close the dialog.
 */
#include "ImportCommandDesktop.h"

#include "MessageBox.h"
#include "WindowStyles.h"
#include "../../AddIns/Corbelin/Resource.h"

#include <unistd.h>

#include <charconv>

namespace
{
// Whether a person sits at the terminal to answer questions.
std::FILE* TerminalAnswers(const ImportCommandLine& commandLine)
{
    // Once any dialog setting is given, nullptr is passed instead of stdin, so no question is put
    // on the terminal even when one is attached.
    return !commandLine.SetsDialog() && isatty(STDIN_FILENO) && isatty(STDERR_FILENO) ? stdin
                                                                                      : nullptr;
}

const DialogControlState* FindControl(const std::vector<DialogControlState>& controls, int id)
{
    for (const DialogControlState& control : controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

bool IsChecked(const ModalDialog& dialog, int id)
{
    // Reads the controls anew on each call, so it sees the states left by earlier clicks.
    const std::vector<DialogControlState> controls = dialog.Controls();
    const DialogControlState* control = FindControl(controls, id);
    return control != nullptr && control->check == BST_CHECKED;
}

// Clicks the check box when its state is not the one wanted.
void SetCheck(ModalDialog& dialog, int id, const std::optional<bool>& wanted)
{
    if (wanted && IsChecked(dialog, id) != *wanted)
        dialog.Click(id);
}

CString NumberText(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return CString(std::string(text, end).c_str());
}
} // namespace

ImportCommandDesktop::ImportCommandDesktop(const ImportCommandLine& commandLine)
    : TerminalDesktop(stderr, true, TerminalAnswers(commandLine)), m_commandLine(commandLine)
{
}

int ImportCommandDesktop::ShowMessageBox(const CString& caption, const CString& text, UINT type)
{
    if ((type & MB_ICONMASK) == MB_ICONWARNING)
        m_warned = true;
    return TerminalDesktop::ShowMessageBox(caption, text, type);
}

void ImportCommandDesktop::RunModalDialog(ModalDialog& dialog)
{
    const ImportCommandLine& line = m_commandLine;
    if (!line.SetsDialog())
        return TerminalDesktop::RunModalDialog(dialog);
    SetCheck(dialog, IDC_SOLIDIFY, line.solidify);
    // Thickness and flat bottom take input only while a solid is chosen.
    const bool sketchShown = IsChecked(dialog, IDC_IMPORT_SKETCH);
    if ((line.thickness || line.flatBottom) && sketchShown)
        dialog.Click(IDC_IMPORT_SOLID);
    if (line.thickness)
        dialog.SetText(IDC_THICKNESS, NumberText(*line.thickness));
    SetCheck(dialog, IDC_FLAT_BOTTOM, line.flatBottom);
    // Example: only --thickness given while the sketch button was chosen: solid was clicked above,
    // the thickness was typed in, and here importAs falls back to 1, so the sketch button is
    // clicked again.
    const int importAs = line.importAs.value_or(sketchShown ? 1 : 0);
    dialog.Click(importAs == 1 ? IDC_IMPORT_SKETCH : IDC_IMPORT_SOLID);
    if (line.units)
        dialog.SelectItem(IDC_UNITS, *line.units);
    SetCheck(dialog, IDC_MULTI_BODY, line.multiBody);
    SetCheck(dialog, IDC_SHOW_PROGRESS, line.progress);
    dialog.Click(IDOK);
    // A dialog still open after OK did not accept the settings; Cancel closes it and Cancelled()
    // then reports it.
    if (dialog.IsOpen())
    {
        m_cancelled = true;
        dialog.Click(IDCANCEL);
    }
}
