#pragma once

// The builders that turn openNURBS geometry into host geometry.

#include "BuildError.h"
#include "SurfaceBuilders.h"
#include "Solidify.h"
#include "PartBuilders.h"
