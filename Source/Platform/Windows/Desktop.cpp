/*
 * Keeps the process's current desktop in an atomic pointer that falls back to a terminal desktop
 * made on first use. It also maps a box type to the answer given when nobody can answer the box.
 */
#include "Desktop.h"
#include "MessageBox.h"
#include "TerminalDesktop.h"

#include <atomic>

namespace
{
std::atomic<Desktop*> currentDesktop{nullptr};

Desktop& Terminal()
{
    // Never destroyed: boxes may still be shown by static destructors at exit.
    static Desktop* terminal = new TerminalDesktop();
    return *terminal;
}
} // namespace

Desktop::~Desktop() = default;

int Desktop::PositiveAnswer(UINT type)
{
    // Only the button-set bits count, so other flags added to MB_YESNO still give IDYES.
    switch (type & MB_TYPEMASK)
    {
    case MB_ABORTRETRYIGNORE:
        return IDIGNORE;
    case MB_YESNOCANCEL:
    case MB_YESNO:
        return IDYES;
    case MB_RETRYCANCEL:
        return IDCANCEL;
    case MB_CANCELTRYCONTINUE:
        return IDCONTINUE;
    default:
        return IDOK;
    }
}

Desktop& CurrentDesktop()
{
    Desktop* desktop = currentDesktop.load();
    return desktop != nullptr ? *desktop : Terminal();
}

void SetCurrentDesktop(Desktop* desktop)
{
    currentDesktop.store(desktop);
}
