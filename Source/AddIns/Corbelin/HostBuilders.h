#pragma once

// The builders that turn openNURBS geometry into host geometry and sketch entities.

#include "BuildError.h"
#include "SketchBuilders.h"
#include "SurfaceBuilders.h"
#include "Solidify.h"
