#pragma once

// The Windows and MFC layer as MFC code includes it.

#include "WindowsExport.h"
#include "WindowsTypes.h"
#include "TextEncoding.h"
#include "CString.h"
#include "CPoint.h"
#include "CSize.h"
#include "CRect.h"
#include "CObject.h"
#include "MessageMap.h"
#include "CCmdTarget.h"
#include "CWnd.h"
#include "CWinApp.h"
#include "CArray.h"
#include "MessageBox.h"
#include "AfxMessageBox.h"
#include "Desktop.h"
#include "DesktopScope.h"
#include "TerminalDesktop.h"
#include "RecordingDesktop.h"
