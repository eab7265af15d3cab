#pragma once

// The builders that turn curves, surfaces and meshes into the host's sketch entities, surfaces,
// bodies and parts.

#include "BuildError.h"
#include "SketchBuilders.h"
#include "SurfaceBuilders.h"
#include "Solidify.h"
#include "PartBuilders.h"
