#pragma once

// The maker's GUI library: progress window, registry, about box, and the classes declared beside
// them.

#include "PanelythExport.h"
#include "LmrProgress.h"
