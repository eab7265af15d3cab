#pragma once

// Marks Pointrel's exported classes; everything else in the library stays hidden.
#define POINTREL_CLASS __attribute__((visibility("default")))
