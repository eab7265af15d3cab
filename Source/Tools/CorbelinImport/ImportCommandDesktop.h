#pragma once

#include "ImportCommandLine.h"

#include "TerminalDesktop.h"

// The desktop of corbelin-import: the terminal's (message boxes on standard error, progress
// bars there when asked for), with the options dialog answered from the command line.
class ImportCommandDesktop : public TerminalDesktop
{
public:
    explicit ImportCommandDesktop(const ImportCommandLine& commandLine);

    int ShowMessageBox(const CString& caption, const CString& text, UINT type) override;

    // Whether a warning box was shown: the import failed.
    bool Warned() const { return m_warned; }
    // Whether a dialog was cancelled.
    bool Cancelled() const { return m_cancelled; }

private:
    const ImportCommandLine& m_commandLine;
    bool m_warned = false;
    bool m_cancelled = false;
};
