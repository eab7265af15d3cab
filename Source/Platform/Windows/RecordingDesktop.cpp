#include "RecordingDesktop.h"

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

void RecordingDesktop::Clear()
{
    m_events.clear();
    m_answers.clear();
}

int RecordingDesktop::ShowMessageBox(const CString& caption, const CString& text, UINT type)
{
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
    event.window = ++m_lastWindow;
    event.minimum = minimum;
    event.maximum = maximum;
    m_events.push_back(event);
    return m_lastWindow;
}

void RecordingDesktop::SetProgressRange(int window, double minimum, double maximum)
{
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
