#pragma once

#include "Desktop.h"
#include "WindowsExport.h"

#include <deque>
#include <vector>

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
        WaitCursor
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
    bool shown = false; // the wait cursor went on
};

// The desktop of tests: it shows nothing, records every call in order and answers message boxes
// from a queue of scripted answers (the box's positive answer when the queue is empty).
class WINDOWS_PLATFORM_API RecordingDesktop : public Desktop
{
public:
    // The answer of the next message box not yet answered.
    void QueueAnswer(int answer);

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

    // The window MainWindow answers; null at first.
    void SetMainWindow(CWnd* window) { m_mainWindow = window; }
    CWnd* MainWindow() const override { return m_mainWindow; }

private:
    std::vector<DesktopEvent> m_events;
    std::deque<int> m_answers;
    int m_lastWindow = 0;
    CWnd* m_mainWindow = nullptr;
};
