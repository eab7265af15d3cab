#pragma once

#include "MessageBox.h"
#include "WindowsExport.h"
#include "WindowsTypes.h"

// A message box captioned with the current application's name; returns the button chosen. The
// help context is accepted for the callers' sake; this desktop has no help.
WINDOWS_PLATFORM_API int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
