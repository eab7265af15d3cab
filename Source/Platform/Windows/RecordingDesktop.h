#pragma once

#include "Desktop.h"
#include "WindowsExport.h"

#include <deque>
#include <optional>
#include <vector>

// One action of a person at a modal dialog.
struct DialogAction
{
    enum class Kind
    {
        Click,  // a button, check box or radio button
        Type,   // replace an edit control's text
        Select, // choose an item of a combo box
    };

    Kind kind;
    int control;
    CString text; // Type
    int index;    // Select
};

// One thing shown on a recording desktop.
struct DesktopEvent
{
    enum class Kind
    {
        MessageBox,
        About,
        ProgressStart,
        ProgressRange,
        ProgressPosition,
        ProgressStatus,
        ProgressEnd,
        WaitCursor,
        DialogShown, // a modal dialog opened: caption, controls
        DialogStep,  // an action on it: action, answer 1 when taken (0 refused), controls
                     // after it, shown while the dialog stays open
        FileChooser, // a file dialog: request, answer IDOK with the path in text, or IDCANCEL
        OpenDocument // a document opened: text the path, answer the result
    };

    Kind kind;
    CString caption; // the box's caption, the about box's caption, the progress title
    CString text;    // the box's text, the progress window's second text or status
    UINT type = 0;   // message box type
    int answer = 0;  // the button the box was answered with
    int window = 0;  // the progress window
    double minimum = 0.0;
    double maximum = 0.0;
    double position = 0.0;
    bool shown = false; // the wait cursor went on; the dialog is still open
    DialogAction action{};
    std::vector<DialogControlState> controls{};
    FileChooserRequest request{};
};

// The desktop of tests: it shows nothing, records every call in order and plays a script: message
// boxes take their answers from a queue (the box's positive answer when it is empty), modal
// dialogs take actions from a queue while they stay open (a dialog still open when the queue is
// empty is closed), file dialogs take paths or cancels from a queue (cancel when it is empty),
// and opening a document takes its result from a queue (success when it is empty).
class WINDOWS_PLATFORM_API RecordingDesktop : public Desktop
{
public:
    // The answer of the next message box not yet answered.
    void QueueAnswer(int answer);
    // Actions at modal dialogs, in the order they are played.
    void QueueDialogClick(int control);
    void QueueDialogText(int control, const CString& text);
    void QueueDialogSelection(int control, int index);
    // The next file dialog's answer: a path, or cancel.
    void QueueFileChoice(const CString& path);
    void QueueFileCancel();
    // The result of the next document opened (a value of 32 or less fails).
    void QueueOpenResult(int result);

    const std::vector<DesktopEvent>& Events() const { return m_events; }
    // The recorded events of one kind, in order.
    std::vector<DesktopEvent> EventsOf(DesktopEvent::Kind kind) const;
    void Clear();

    int ShowMessageBox(const CString& caption, const CString& text, UINT type) override;
    void ShowAbout(const CString& caption) override;
    int StartProgress(const CString& title, const CString& text, double minimum,
                      double maximum) override;
    void SetProgressRange(int window, double minimum, double maximum) override;
    void SetProgressPosition(int window, double position) override;
    void SetProgressStatus(int window, const CString& status) override;
    void EndProgress(int window) override;
    void ShowWaitCursor(bool shown) override;
    void RunModalDialog(ModalDialog& dialog) override;
    bool ChooseFile(const FileChooserRequest& request, CString& path) override;
    int OpenDocument(const CString& path) override;

    // The window MainWindow answers; null at first.
    void SetMainWindow(CWnd* window) { m_mainWindow = window; }
    CWnd* MainWindow() const override { return m_mainWindow; }

private:
    std::vector<DesktopEvent> m_events;
    std::deque<int> m_answers;
    std::deque<DialogAction> m_dialogActions;
    std::deque<std::optional<CString>> m_fileChoices;
    std::deque<int> m_openResults;
    int m_lastWindow = 0;
    CWnd* m_mainWindow = nullptr;
};
