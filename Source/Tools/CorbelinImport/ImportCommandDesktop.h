#pragma once

#include "ImportCommandLine.h"

#include "TerminalDesktop.h"

// The desktop of corbelin-import: the terminal's, with message boxes and progress bars on
// standard error. The options dialog takes the settings the command line gives and OK; with
// none given it is asked on the terminal when there is one, else answered OK as it stands.
class ImportCommandDesktop : public TerminalDesktop
{
public:
    explicit ImportCommandDesktop(const ImportCommandLine& commandLine);

    int ShowMessageBox(const CString& caption, const CString& text, UINT type) override;
    void RunModalDialog(ModalDialog& dialog) override;

    // Whether a warning box was shown: the import failed.
    bool Warned() const { return m_warned; }
    // Whether the options dialog refused the command line's settings and was cancelled.
    bool Cancelled() const { return m_cancelled; }

private:
    const ImportCommandLine& m_commandLine;
    bool m_warned = false;
    bool m_cancelled = false;
};
