#pragma once

// The part builders: a new part in the host, in the chosen unit, holding the scan's surface or
// meshes as bodies or as a 3D sketch. Each returns 1 on success and 0 on failure with the
// failure's text in the build error (GetBuildError). The caller's surface and meshes are never
// changed; the host's references are all released on return.
//
// unitsIndex: a host length unit code (0 millimetres .. 4 feet; others keep the host's unit).
// importAsIndex: 0 solid, 1 3D sketch; any other value builds nothing.

#include "HostInterfaces.h"
#include "opennurbs.h"

// The surface as one body (closed into a solid when thickness is above 0.0) or as iso-curves.
int ImportSurface(HostApp* host, const ON_NurbsSurface& surface, int unitsIndex, int importAsIndex,
                  double thickness, int flatBottom, int showProgress);

// The mesh in a part of its own, as a body of facets (non-planar quads broken) or as lines.
int ImportMeshInNewPart(HostApp* host, const ON_Mesh& mesh, int unitsIndex, int importAsIndex,
                        int showProgress);

// Without multiBody, one part per mesh, stopping at the first failure; with it, one part for
// all meshes, one body (or one set of lines) per mesh.
int ImportMeshes(HostApp* host, const ON_ClassArray<ON_Mesh>& meshes, int unitsIndex,
                 int importAsIndex, int multiBody, int showProgress);
