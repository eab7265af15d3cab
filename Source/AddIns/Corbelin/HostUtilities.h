#pragma once

#include "HostApp.h"

// The host's version as an index into HostVersionNames: majors 8 to 17 of its revision give 1
// to 10, anything else (no revision, no leading number, no ".") gives 0.
int GetHostVersionIndex(HostApp* application);
