#pragma once

#include "HostApp.h"

#include "afxwin.h"

// The names of the host versions, by GetHostVersionIndex.
extern const wchar_t* const HostVersionNames[11];

// The title of every box the add-in shows: its name, the host version it runs in and its own
// version. Empty until BuildCaption first runs.
extern wchar_t AddinCaption[256];

// Writes the caption for the host the command runs in into AddinCaption.
void BuildCaption(HostApp* application);

// A warning box with the text, titled AddinCaption and owned by the main window, when there is
// one.
void ShowWarning(const CString& text);
