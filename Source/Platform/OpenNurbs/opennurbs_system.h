#pragma once

// System headers and linkage macros shared by every header of the layer.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

// The library is built with hidden visibility; these macros mark what leaves it. On ELF the same
// attribute serves the library and its users.
//   ON_CLASS        class declarations:       class ON_CLASS ON_Line { ... };
//   ON_DECL         free function declarations: ON_DECL bool ON_Intersect(...);
//   ON_EXTERN_DECL  global data:              extern ON_EXTERN_DECL const ON_3dPoint ON_origin;
#define ON_CLASS __attribute__((visibility("default")))
#define ON_DECL __attribute__((visibility("default")))
#define ON_EXTERN_DECL __attribute__((visibility("default")))

// Truth values returned by the virtual members of ON_Object, ON_Geometry and their subclasses.
// Overrides must keep this return type.
typedef int ON_BOOL32;
