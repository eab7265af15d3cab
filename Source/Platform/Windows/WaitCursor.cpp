/*
 * Sends every begin, end and restore of the wait cursor, whether from CCmdTarget or from a
 * CWaitCursor's lifetime, to one shared nesting count. The desktop is told to show the cursor only
 * on the first begin and to hide it only on the matching last end.
 */
#include "WaitCursor.h"
#include "CCmdTarget.h"
#include "Desktop.h"

namespace
{
// One count for the application, as MFC keeps it: +1 begins, -1 ends, 0 restores.
void DoWaitCursor(int code)
{
    // Ends beyond the begins are ignored, so the count never goes below 0. A restore shows the
    // cursor only while some begin is still open. Two begins then two ends show it once and hide
    // it once.
    static int openCount = 0;
    if (code > 0)
    {
        if (openCount++ == 0)
            CurrentDesktop().ShowWaitCursor(true);
    }
    else if (code < 0)
    {
        if (openCount > 0 && --openCount == 0)
            CurrentDesktop().ShowWaitCursor(false);
    }
    else if (openCount > 0)
        CurrentDesktop().ShowWaitCursor(true);
}
} // namespace

void CCmdTarget::BeginWaitCursor()
{
    DoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor()
{
    DoWaitCursor(-1);
}

void CCmdTarget::RestoreWaitCursor()
{
    DoWaitCursor(0);
}

CWaitCursor::CWaitCursor()
{
    DoWaitCursor(1);
}

CWaitCursor::~CWaitCursor()
{
    DoWaitCursor(-1);
}

void CWaitCursor::Restore()
{
    DoWaitCursor(0);
}
