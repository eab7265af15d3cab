#include "ImportCommandDesktop.h"

#include "MessageBox.h"

ImportCommandDesktop::ImportCommandDesktop(const ImportCommandLine& commandLine)
    : TerminalDesktop(stderr, true), m_commandLine(commandLine)
{
}

int ImportCommandDesktop::ShowMessageBox(const CString& caption, const CString& text, UINT type)
{
    if ((type & MB_ICONMASK) == MB_ICONWARNING)
        m_warned = true;
    return TerminalDesktop::ShowMessageBox(caption, text, type);
}
