#pragma once

#include "Desktop.h"
#include "WindowsExport.h"

#include <cstdio>
#include <vector>

// The desktop of a program run from a terminal: message boxes and the about box are written to
// a stream (standard error) and answered with their positive answer; the innermost progress
// window is drawn as a bar on the same line, only when asked to (by default: when the stream is
// a terminal).
class WINDOWS_PLATFORM_API TerminalDesktop : public Desktop
{
public:
    TerminalDesktop();
    TerminalDesktop(std::FILE* stream, bool drawsProgress);

    int ShowMessageBox(const CString& caption, const CString& text, UINT type) override;
    void ShowAbout(const CString& caption) override;
    int StartProgress(const CString& title, const CString& text, double minimum,
                      double maximum) override;
    void SetProgressRange(int window, double minimum, double maximum) override;
    void SetProgressPosition(int window, double position) override;
    void SetProgressStatus(int window, const CString& status) override;
    void EndProgress(int window) override;

private:
    struct ProgressBar
    {
        int window;
        CString title;
        double minimum;
        double maximum;
        double position;
        CString status;
        int drawnPercent;
    };

    ProgressBar* Find(int window);
    void Draw(ProgressBar& bar, bool always);
    void Write(const CString& text);
    void ClearLine();

    std::FILE* m_stream;
    bool m_drawsProgress;
    int m_lastWindow = 0;
    std::vector<ProgressBar> m_bars;
};
