// The terminal desktop's dialogs: a modal dialog and the file chooser as questions on the
// terminal, one line each.

#include "MessageBox.h"
#include "TerminalDesktop.h"
#include "TextEncoding.h"
#include "WindowStyles.h"

#include <algorithm>
#include <string>

namespace
{
// A control's caption without the '&' that marks its access key ("&&" is a plain '&').
CString Label(const CString& text)
{
    CString label;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        // The character after each '&' is kept, so "&&" gives one '&' and "Save &As" gives "Save
        // As". A lone '&' at the end is kept because nothing follows it.
        if (text[i] == L'&' && i + 1 < text.GetLength())
            ++i;
        label += text[i];
    }
    return label;
}

// The static text that names a control: the nearest one on its left whose line meets the
// control's first line.
CString LabelOf(const std::vector<DialogControlState>& controls, const DialogControlState& control)
{
    const DialogControlState* best = nullptr;
    for (const DialogControlState& candidate : controls)
    {
        // Example: for a control with top 20, a static with top 25 and bottom 33 is on the same
        // line, because 25 < 32 and 33 > 20.
        const bool sameLine =
            candidate.rect.top < control.rect.top + 12 && candidate.rect.bottom > control.rect.top;
        // Among statics that end at or left of the control's left edge, the one whose right edge
        // is furthest right wins.
        if (candidate.kind == DialogControlKind::Static && sameLine &&
            candidate.rect.right <= control.rect.left &&
            (best == nullptr || candidate.rect.right > best->rect.right))
            best = &candidate;
    }
    return best != nullptr ? Label(best->text) : CString(L"Value");
}

bool IsYes(const CString& answer)
{
    // The comparison ignores case, and only these exact trimmed words count, so "yep" is neither
    // yes nor no.
    return answer.CompareNoCase(L"y") == 0 || answer.CompareNoCase(L"yes") == 0;
}

bool IsNo(const CString& answer)
{
    return answer.CompareNoCase(L"n") == 0 || answer.CompareNoCase(L"no") == 0;
}
} // namespace

bool TerminalDesktop::Ask(const CString& prompt, CString& answer)
{
    // The bar line is cleared so the prompt does not land on the bar; the bar is not redrawn
    // afterwards.
    ClearLine();
    Write(prompt);
    std::string line;
    // Bytes are read up to a newline or the end of input, so a last line with no newline still
    // counts as an answer.
    for (int c = std::fgetc(m_answers); c != EOF && c != '\n'; c = std::fgetc(m_answers))
        line += char(c);
    // Only an empty read at the end of input means there is no answer. The newline keeps later
    // output off the prompt line.
    if (line.empty() && std::feof(m_answers))
    {
        Write(L"\n");
        return false;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    answer = WideFromUtf8(line.data(), line.size()).c_str();
    answer.Trim();
    return true;
}

void TerminalDesktop::RunModalDialog(ModalDialog& dialog)
{
    // With no answers, the dialog is accepted with its current values.
    if (m_answers == nullptr)
    {
        dialog.Click(IDOK);
        return;
    }
    // The questions are asked again while the dialog is still open after OK. An answer that is
    // neither empty, yes nor no clicks nothing and also asks again.
    while (dialog.IsOpen())
    {
        Write(L"\n" + dialog.Title() + L"\n");
        CString answer;
        // Reaching the end of input at any question cancels the dialog.
        if (!AskControls(dialog) || !Ask(L"OK? [yes]: ", answer))
        {
            dialog.Click(IDCANCEL);
            return;
        }
        if (IsNo(answer))
        {
            dialog.Click(IDCANCEL);
            return;
        }
        if (answer.IsEmpty() || IsYes(answer))
            dialog.Click(IDOK);
    }
}

bool TerminalDesktop::AskControls(ModalDialog& dialog)
{
    // A radio group is one question, asked at its first radio button.
    std::vector<int> answeredRadios;
    for (std::size_t position = 0; position < dialog.Controls().size(); ++position)
    {
        // Each answer may change what the next controls show, so states are read afresh.
        const std::vector<DialogControlState> controls = dialog.Controls();
        const DialogControlState& control = controls[position];
        if (!control.enabled)
            continue;
        switch (control.kind)
        {
        case DialogControlKind::CheckBox:
            if (!AskCheckBox(dialog, control))
                return false;
            break;
        case DialogControlKind::RadioButton:
        {
            // Buttons of a group that was already asked are skipped by their id.
            if (std::find(answeredRadios.begin(), answeredRadios.end(), control.id) !=
                answeredRadios.end())
                break;
            // The group: this radio button and those after it up to the next group's start.
            std::vector<int> ids;
            std::vector<CString> choices;
            int current = -1;
            std::size_t last = position;
            // The scan includes this button even if it has WS_GROUP and stops at the next control
            // that has it; controls in between that are not radio buttons are passed over. If no
            // button is checked, current stays -1.
            for (; last < controls.size() &&
                   (last == position || (controls[last].style & WS_GROUP) == 0);
                 ++last)
            {
                if (controls[last].kind != DialogControlKind::RadioButton)
                    continue;
                if (controls[last].check == BST_CHECKED)
                    current = int(ids.size());
                ids.push_back(controls[last].id);
                choices.push_back(Label(controls[last].text));
            }
            int chosen = current;
            if (!AskChoice(CString(L"Choose"), choices, current, chosen))
                return false;
            // The click on the chosen button changes the check; nothing is clicked when the answer
            // keeps the current choice.
            if (chosen != current)
                dialog.Click(ids[std::size_t(chosen)]);
            answeredRadios.insert(answeredRadios.end(), ids.begin(), ids.end());
            break;
        }
        case DialogControlKind::ComboBox:
        {
            // A negative selection gives no default, so a number must be typed.
            int chosen = control.selection;
            if (!AskChoice(LabelOf(controls, control), control.items, control.selection, chosen))
                return false;
            if (chosen != control.selection)
                dialog.SelectItem(control.id, chosen);
            break;
        }
        case DialogControlKind::Edit:
            if (!AskText(dialog, control, LabelOf(controls, control)))
                return false;
            break;
        default:
            break;
        }
    }
    return true;
}

bool TerminalDesktop::AskCheckBox(ModalDialog& dialog, const DialogControlState& control)
{
    // The bracketed default is the current state, and Enter keeps it. An indeterminate box shows
    // [no], and a yes answer clicks it once.
    const bool checked = control.check == BST_CHECKED;
    const CString prompt = Label(control.text) + (checked ? L" [yes]: " : L" [no]: ");
    for (;;)
    {
        CString answer;
        if (!Ask(prompt, answer))
            return false;
        if (answer.IsEmpty())
            return true;
        if (IsYes(answer) || IsNo(answer))
        {
            // A click is sent only when the answer differs from the current state.
            if (IsYes(answer) != checked)
                dialog.Click(control.id);
            return true;
        }
        Write(L"Please answer yes or no.\n");
    }
}

bool TerminalDesktop::AskChoice(const CString& label, const std::vector<CString>& choices,
                                int current, int& chosen)
{
    for (std::size_t i = 0; i < choices.size(); ++i)
    {
        CString line;
        line.Format(L"  %d. %s\n", int(i) + 1, choices[i].GetString());
        Write(line);
    }
    CString prompt;
    // Choices are numbered from 1, so the bracketed default is current+1.
    if (current >= 0)
        prompt.Format(L"%s [%d]: ", label.GetString(), current + 1);
    else
        prompt.Format(L"%s: ", label.GetString());
    for (;;)
    {
        CString answer;
        if (!Ask(prompt, answer))
            return false;
        if (answer.IsEmpty() && current >= 0)
        {
            chosen = current;
            return true;
        }
        const std::string number =
            Utf8FromWide(answer.GetString(), std::size_t(answer.GetLength()));
        // Only 1 to 8 plain digits are parsed, so stoi never sees a sign, a blank or a value too
        // large for an int. Any other answer gives -1 and the hint. With four choices, "3" gives
        // index 2 and "0" is refused.
        const int index = number.find_first_not_of("0123456789") == std::string::npos &&
                                  !number.empty() && number.size() < 9
                              ? std::stoi(number) - 1
                              : -1;
        if (index >= 0 && index < int(choices.size()))
        {
            chosen = index;
            return true;
        }
        CString hint;
        hint.Format(L"Please answer a number from 1 to %d.\n", int(choices.size()));
        Write(hint);
    }
}

bool TerminalDesktop::AskText(ModalDialog& dialog, const DialogControlState& control,
                              const CString& label)
{
    CString answer;
    // The current text is shown in brackets, and an empty answer leaves it unchanged.
    if (!Ask(label + L" [" + control.text + L"]: ", answer))
        return false;
    if (!answer.IsEmpty())
        dialog.SetText(control.id, answer);
    return true;
}

bool TerminalDesktop::ChooseFile(const FileChooserRequest& request, CString& path)
{
    // With no answers, the chooser is cancelled.
    if (m_answers == nullptr)
        return false;
    CString kinds;
    for (const FileFilter& filter : request.filters)
        kinds += (kinds.IsEmpty() ? L"" : L", ") + filter.description;
    CString prompt = request.forOpening ? L"File to open" : L"File to save";
    if (!kinds.IsEmpty())
        prompt += L" (" + kinds + L")";
    if (!request.fileName.IsEmpty())
        prompt += L" [" + request.fileName + L"]";
    CString answer;
    if (!Ask(prompt + L": ", answer))
        return false;
    // Enter takes the suggested name; the result is false when both the answer and the suggestion
    // are empty.
    if (answer.IsEmpty())
        answer = request.fileName;
    path = answer;
    return !path.IsEmpty();
}
