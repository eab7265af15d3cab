#pragma once

#include "WindowsExport.h"

class CWnd;

// The main window of the current thread as the desktop knows it; null when there is none.
WINDOWS_PLATFORM_API CWnd* AfxGetMainWnd();
