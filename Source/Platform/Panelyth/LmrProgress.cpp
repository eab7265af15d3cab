/*
 * Keeps range, position and status in members at all times and forwards each change to the desktop
 * only while m_desktop is set. Values set before StartProgress are therefore shown when the window
 * opens.
 */
#include "LmrProgress.h"

LmrProgress::LmrProgress(CString title, CString text, double minimum, double maximum, CWnd*)
    : m_title(title), m_text(text), m_minimum(minimum), m_maximum(maximum), m_position(minimum)
{
}

LmrProgress::~LmrProgress()
{
    EndProgress();
}

void LmrProgress::SetMax(double maximum)
{
    m_maximum = maximum;
    if (m_desktop != nullptr)
    {
        m_desktop->SetProgressRange(m_window, m_minimum, m_maximum);
    }
}

void LmrProgress::StartProgress()
{
    if (m_desktop != nullptr)
    {
        // Already shown, so a second call opens no second window.
        return;
    }
    Desktop& desktop = CurrentDesktop();
    m_window = desktop.StartProgress(m_title, m_text, m_minimum, m_maximum);
    m_desktop = &desktop;
    // Only values that differ from the start range need sending.
    if (m_position != m_minimum)
    {
        desktop.SetProgressPosition(m_window, m_position);
    }
    if (!m_status.IsEmpty())
    {
        desktop.SetProgressStatus(m_window, m_status);
    }
}

void LmrProgress::SetCurrent(double position)
{
    m_position = position;
    if (m_desktop != nullptr)
    {
        m_desktop->SetProgressPosition(m_window, m_position);
    }
}

void LmrProgress::StepIt(double step)
{
    SetCurrent(m_position + step);
}

void LmrProgress::SetStatus(CString status)
{
    m_status = status;
    if (m_desktop != nullptr)
    {
        m_desktop->SetProgressStatus(m_window, m_status);
    }
}

void LmrProgress::EndProgress()
{
    if (m_desktop != nullptr)
    {
        Desktop* desktop = m_desktop;
        // Cleared before the desktop call, so the destructor's EndProgress after an explicit one
        // does nothing.
        m_desktop = nullptr;
        desktop->EndProgress(m_window);
    }
}
