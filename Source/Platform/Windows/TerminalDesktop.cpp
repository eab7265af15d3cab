/*
 * Draws the terminal desktop's output. Message and about text is written to the stream as UTF-8
 * and flushed. Progress windows are kept as a stack in m_bars, and only the last one is drawn, as
 * a bar rewritten in place with a carriage return and an erase-to-end-of-line sequence. Text
 * printed while a bar is showing first clears the line with ClearLine, then redraws the innermost
 * bar under it. Window numbers come from m_lastWindow and count up from 1.
 */
#include "TerminalDesktop.h"
#include "TextEncoding.h"

#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace
{
constexpr int BarWidth = 30;

// Maps position to 0..100 by its fraction of the range, clamped and rounded down: minimum 0,
// maximum 200, position 150 gives 75, and position 250 gives 100. A range whose maximum is not
// above its minimum gives 0.
int Percent(double minimum, double maximum, double position)
{
    if (!(maximum > minimum))
    {
        return 0;
    }
    const double fraction = (position - minimum) / (maximum - minimum);
    return int(std::floor(std::clamp(fraction, 0.0, 1.0) * 100.0));
}
} // namespace

// Bars are drawn only when standard error is a terminal. Answers are read from standard input only
// when both standard input and standard error are terminals; otherwise dialogs run with no
// answers.
TerminalDesktop::TerminalDesktop()
    : TerminalDesktop(stderr, isatty(fileno(stderr)) != 0,
                      isatty(fileno(stdin)) != 0 && isatty(fileno(stderr)) != 0 ? stdin : nullptr)
{
}

TerminalDesktop::TerminalDesktop(std::FILE* stream, bool drawsProgress)
    : TerminalDesktop(stream, drawsProgress, nullptr)
{
}

TerminalDesktop::TerminalDesktop(std::FILE* stream, bool drawsProgress, std::FILE* answers)
    : m_stream(stream), m_drawsProgress(drawsProgress), m_answers(answers)
{
}

int TerminalDesktop::ShowMessageBox(const CString& caption, const CString& text, UINT type)
{
    ClearLine();
    Write(L"[" + caption + L"] " + text + L"\n");
    if (!m_bars.empty())
    {
        Draw(m_bars.back(), true);
    }
    // Nothing is read here; the result comes from PositiveAnswer for this box type.
    return PositiveAnswer(type);
}

void TerminalDesktop::ShowAbout(const CString& caption)
{
    ClearLine();
    Write(L"[About] " + caption + L"\n");
    if (!m_bars.empty())
    {
        Draw(m_bars.back(), true);
    }
}

int TerminalDesktop::StartProgress(const CString& title, const CString&, double minimum,
                                   double maximum)
{
    // The new bar starts at its minimum. Its drawnPercent is -1, which Percent never returns, so
    // it marks a bar not yet drawn. It is pushed last, which makes it the one drawn.
    m_bars.push_back({++m_lastWindow, title, minimum, maximum, minimum, CString(), -1});
    Draw(m_bars.back(), true);
    return m_lastWindow;
}

void TerminalDesktop::SetProgressRange(int window, double minimum, double maximum)
{
    // An unknown window number is ignored.
    if (ProgressBar* bar = Find(window))
    {
        bar->minimum = minimum;
        bar->maximum = maximum;
        // Redrawn only when the whole percentage changes, so many small updates write nothing.
        Draw(*bar, false);
    }
}

void TerminalDesktop::SetProgressPosition(int window, double position)
{
    if (ProgressBar* bar = Find(window))
    {
        bar->position = position;
        Draw(*bar, false);
    }
}

void TerminalDesktop::SetProgressStatus(int window, const CString& status)
{
    if (ProgressBar* bar = Find(window))
    {
        bar->status = status;
        // A new status forces a redraw even when the percentage is unchanged.
        Draw(*bar, true);
    }
}

void TerminalDesktop::EndProgress(int window)
{
    const auto ended =
        std::find_if(m_bars.begin(), m_bars.end(),
                     [window](const ProgressBar& bar) { return bar.window == window; });
    if (ended == m_bars.end())
    {
        return;
    }
    // The line is cleared while the ended bar is still in m_bars, because ClearLine does nothing
    // once the stack is empty.
    ClearLine();
    m_bars.erase(ended);
    if (!m_bars.empty())
    {
        // Redraws whichever window is now innermost: the one under the ended bar, or the same bar
        // as before when an inner window ended.
        Draw(m_bars.back(), true);
    }
}

TerminalDesktop::ProgressBar* TerminalDesktop::Find(int window)
{
    for (ProgressBar& bar : m_bars)
    {
        if (bar.window == window)
        {
            return &bar;
        }
    }
    return nullptr;
}

// Only the innermost window is drawn, and only when its percentage or status changed.
void TerminalDesktop::Draw(ProgressBar& bar, bool always)
{
    const int percent = Percent(bar.minimum, bar.maximum, bar.position);
    // The innermost test compares addresses, so bar must be an element of m_bars, not a copy.
    if (!m_drawsProgress || &bar != &m_bars.back() || (!always && percent == bar.drawnPercent))
    {
        return;
    }
    bar.drawnPercent = percent;
    // At 75 percent this gives 75*30/100 = 22 hashes and 8 blanks; integer division rounds down,
    // so the bar is full only at 100.
    const int filled = percent * BarWidth / 100;
    CString line;
    line.Format(L"\r%s [%s%s] %3d%%", bar.title.GetString(),
                std::wstring(std::size_t(filled), L'#').c_str(),
                std::wstring(std::size_t(BarWidth - filled), L' ').c_str(), percent);
    if (!bar.status.IsEmpty())
    {
        line += L" " + bar.status;
    }
    // The erase sequence removes whatever a longer earlier line left to the right.
    Write(line + L"\x1b[K");
}

void TerminalDesktop::Write(const CString& text)
{
    const std::string utf8 = Utf8FromWide(text.GetString(), std::size_t(text.GetLength()));
    std::fwrite(utf8.data(), 1, utf8.size(), m_stream);
    // The flush shows a bar at once even though it ends without a newline.
    std::fflush(m_stream);
}

void TerminalDesktop::ClearLine()
{
    // When bars are not drawn or none is open, nothing is cleared, so plain messages carry no
    // escape sequences.
    if (m_drawsProgress && !m_bars.empty())
    {
        Write(L"\r\x1b[K");
    }
}
