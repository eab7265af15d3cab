#pragma once

#include "WindowsExport.h"

// Shows the application's wait cursor for its lifetime (as CCmdTarget::BeginWaitCursor and
// EndWaitCursor would).
class WINDOWS_PLATFORM_API CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Shows it again after something (a message box, a dialog) took it away.
    void Restore();
};
