#pragma once

#include "HostApp.h"

// The Help command: opens the help file Corbelin.chm that lies beside the add-in's library; a
// warning box when it cannot be opened.
void ShowHelp(HostApp* application);

// The About command: the about box titled with the caption.
void ShowAbout(HostApp* application);
