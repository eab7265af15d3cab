#pragma once

// The import driver: one import from the scan file to the new parts, every failure ending in
// one warning box titled with the add-in's caption.

#include "HostInterfaces.h"
#include "afxwin.h"

// A command's import: the caption is built first, then RunImport runs; an empty path asks the
// user for the file.
void HandleImportRequest(HostApp* host, const CString& path);

// Finds the file (the file dialog for an empty path, else the path cut after its first ".pix",
// whatever its case), asks for the options, reads the scan and builds it. 1 when imported or
// when the scan holds nothing to build; 0 when cancelled or failed.
int RunImport(HostApp* host, CString path);
