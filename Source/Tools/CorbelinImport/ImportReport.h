#pragma once

#include "InProcessHost.h"

#include <string>

// Writes what the host holds: PREFIX.json, the host's report, and PREFIX-partN.obj for the
// N-th part document. Throws std::runtime_error naming a file that cannot be written.
void WriteImportReport(const InProcessHost& host, const std::string& prefix);
