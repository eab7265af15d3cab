/*
 * Records every desktop call as a DesktopEvent in the order it came. Scripted answers are taken
 * from the front of first-in, first-out queues, one per call. Clear empties the events and every
 * queue, but leaves the window counter and the main window as they were.
 */
#include "RecordingDesktop.h"
#include "MessageBox.h"

void RecordingDesktop::QueueAnswer(int answer)
{
    m_answers.push_back(answer);
}

std::vector<DesktopEvent> RecordingDesktop::EventsOf(DesktopEvent::Kind kind) const
{
    std::vector<DesktopEvent> events;
    for (const DesktopEvent& event : m_events)
    {
        if (event.kind == kind)
        {
            events.push_back(event);
        }
    }
    return events;
}

void RecordingDesktop::QueueDialogClick(int control)
{
    // A click carries no text, and its index of -1 is never read.
    m_dialogActions.push_back({DialogAction::Kind::Click, control, CString(), -1});
}

void RecordingDesktop::QueueDialogText(int control, const CString& text)
{
    m_dialogActions.push_back({DialogAction::Kind::Type, control, text, -1});
}

void RecordingDesktop::QueueDialogSelection(int control, int index)
{
    m_dialogActions.push_back({DialogAction::Kind::Select, control, CString(), index});
}

void RecordingDesktop::QueueFileChoice(const CString& path)
{
    m_fileChoices.emplace_back(path);
}

void RecordingDesktop::QueueFileCancel()
{
    m_fileChoices.emplace_back(std::nullopt);
}

void RecordingDesktop::QueueOpenResult(int result)
{
    m_openResults.push_back(result);
}

void RecordingDesktop::Clear()
{
    m_events.clear();
    m_answers.clear();
    m_dialogActions.clear();
    m_fileChoices.clear();
    m_openResults.clear();
}

int RecordingDesktop::ShowMessageBox(const CString& caption, const CString& text, UINT type)
{
    // A queued answer is used as it is, even when the box has no such button.
    int answer = PositiveAnswer(type);
    if (!m_answers.empty())
    {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    DesktopEvent event{DesktopEvent::Kind::MessageBox, caption, text};
    event.type = type;
    event.answer = answer;
    m_events.push_back(event);
    return answer;
}

void RecordingDesktop::ShowAbout(const CString& caption)
{
    m_events.push_back({DesktopEvent::Kind::About, caption, CString()});
}

int RecordingDesktop::StartProgress(const CString& title, const CString& text, double minimum,
                                    double maximum)
{
    DesktopEvent event{DesktopEvent::Kind::ProgressStart, title, text};
    // Window numbers start at 1 and keep rising across Clear, so no two progress windows share a
    // number.
    event.window = ++m_lastWindow;
    event.minimum = minimum;
    event.maximum = maximum;
    m_events.push_back(event);
    return m_lastWindow;
}

void RecordingDesktop::SetProgressRange(int window, double minimum, double maximum)
{
    // Range, position, status and end events are recorded for any window number, started or not.
    DesktopEvent event{DesktopEvent::Kind::ProgressRange, CString(), CString()};
    event.window = window;
    event.minimum = minimum;
    event.maximum = maximum;
    m_events.push_back(event);
}

void RecordingDesktop::SetProgressPosition(int window, double position)
{
    DesktopEvent event{DesktopEvent::Kind::ProgressPosition, CString(), CString()};
    event.window = window;
    event.position = position;
    m_events.push_back(event);
}

void RecordingDesktop::SetProgressStatus(int window, const CString& status)
{
    DesktopEvent event{DesktopEvent::Kind::ProgressStatus, CString(), status};
    event.window = window;
    m_events.push_back(event);
}

void RecordingDesktop::EndProgress(int window)
{
    DesktopEvent event{DesktopEvent::Kind::ProgressEnd, CString(), CString()};
    event.window = window;
    m_events.push_back(event);
}

void RecordingDesktop::ShowWaitCursor(bool shown)
{
    DesktopEvent event{DesktopEvent::Kind::WaitCursor, CString(), CString()};
    event.shown = shown;
    m_events.push_back(event);
}

void RecordingDesktop::RunModalDialog(ModalDialog& dialog)
{
    DesktopEvent shown{DesktopEvent::Kind::DialogShown, dialog.Title(), CString()};
    shown.shown = true;
    // The controls are captured before any action, so a test sees the dialog's first state.
    shown.controls = dialog.Controls();
    m_events.push_back(shown);
    // Actions left over stay queued for the next dialog. If the queue runs out first, the call
    // returns with the dialog still open.
    while (dialog.IsOpen() && !m_dialogActions.empty())
    {
        const DialogAction action = m_dialogActions.front();
        m_dialogActions.pop_front();
        // Recorded before it is played, so that what it brings about (a prompt) follows it.
        const std::size_t recorded = m_events.size();
        m_events.push_back({DesktopEvent::Kind::DialogStep, dialog.Title(), action.text});
        bool taken = false;
        switch (action.kind)
        {
        case DialogAction::Kind::Click:
            taken = dialog.Click(action.control);
            break;
        case DialogAction::Kind::Type:
            taken = dialog.SetText(action.control, action.text);
            break;
        case DialogAction::Kind::Select:
            taken = dialog.SelectItem(action.control, action.index);
            break;
        }
        // The step's event is filled in after the action, so it holds the dialog's state as the
        // action left it.
        DesktopEvent& event = m_events[recorded];
        event.action = action;
        event.answer = taken ? 1 : 0;
        // False when this action ended the dialog.
        event.shown = dialog.IsOpen();
        event.controls = dialog.Controls();
    }
}

bool RecordingDesktop::ChooseFile(const FileChooserRequest& request, CString& path)
{
    std::optional<CString> choice;
    if (!m_fileChoices.empty())
    {
        choice = m_fileChoices.front();
        m_fileChoices.pop_front();
    }
    // A cancel records an empty text.
    DesktopEvent event{DesktopEvent::Kind::FileChooser, CString(), choice.value_or(CString())};
    event.request = request;
    event.answer = choice ? IDOK : IDCANCEL;
    m_events.push_back(event);
    if (choice)
    {
        // On cancel, the caller's path is left untouched.
        path = *choice;
    }
    return choice.has_value();
}

int RecordingDesktop::OpenDocument(const CString& path)
{
    // Any value above 32 means success; ShellExecuteW's callers test only that.
    int result = 42;
    if (!m_openResults.empty())
    {
        // A queued result of 32 or less is passed on unchanged, and the caller treats it as a
        // failure.
        result = m_openResults.front();
        m_openResults.pop_front();
    }
    DesktopEvent event{DesktopEvent::Kind::OpenDocument, CString(), path};
    event.answer = result;
    m_events.push_back(event);
    return result;
}
