#pragma once

// The builders that turn curves, surfaces and meshes into the host's sketch entities and bodies.
#include "SketchBuilders.h"
