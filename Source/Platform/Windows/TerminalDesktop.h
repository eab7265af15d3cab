#pragma once

#include "Desktop.h"
#include "WindowsExport.h"

#include <cstdio>
#include <vector>

// The desktop of a program run from a terminal: message boxes and the about box are written to
// a stream (standard error) and answered with their positive answer; the innermost progress
// window is drawn as a bar on the same line, only when asked to (by default: when the stream is
// a terminal).
//
// With a stream of answers (by default standard input when it and standard error are
// terminals), a modal dialog asks its questions line by line, the current values being the
// answers that Enter keeps, and ends with OK or Cancel; the file chooser asks for a path.
// Without one, a dialog is answered OK with its values as they are and a file chooser is
// cancelled. Documents open with the system's opener (xdg-open) when there is one.
class WINDOWS_PLATFORM_API TerminalDesktop : public Desktop
{
public:
    TerminalDesktop();
    TerminalDesktop(std::FILE* stream, bool drawsProgress);
    // answers: where a person's lines come from; null when nobody is there.
    TerminalDesktop(std::FILE* stream, bool drawsProgress, std::FILE* answers);

    int ShowMessageBox(const CString& caption, const CString& text, UINT type) override;
    void ShowAbout(const CString& caption) override;
    int StartProgress(const CString& title, const CString& text, double minimum,
                      double maximum) override;
    void SetProgressRange(int window, double minimum, double maximum) override;
    void SetProgressPosition(int window, double position) override;
    void SetProgressStatus(int window, const CString& status) override;
    void EndProgress(int window) override;
    void RunModalDialog(ModalDialog& dialog) override;
    bool ChooseFile(const FileChooserRequest& request, CString& path) override;
    int OpenDocument(const CString& path) override;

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

    // Writes the prompt and reads one line without its line end; false at the end of the answers.
    bool Ask(const CString& prompt, CString& answer);
    // The questions of the dialog's enabled controls, in tab order; false at the end of the
    // answers.
    bool AskControls(ModalDialog& dialog);
    bool AskCheckBox(ModalDialog& dialog, const DialogControlState& control);
    bool AskChoice(const CString& label, const std::vector<CString>& choices, int current,
                   int& chosen);
    bool AskText(ModalDialog& dialog, const DialogControlState& control, const CString& label);

    std::FILE* m_stream;
    bool m_drawsProgress;
    std::FILE* m_answers = nullptr;
    int m_lastWindow = 0;
    std::vector<ProgressBar> m_bars;
};
