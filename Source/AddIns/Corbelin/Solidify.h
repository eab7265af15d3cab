#pragma once

// Closing the scan surface into a solid.

#include "HostInterfaces.h"

class ON_NurbsSurface;

// Adds to the body that holds the surface four vertical walls under its four boundary edges
// (v-min, u-max, v-max, u-min, with the outward normals of a surface whose u runs along +x and
// v along +y) and a bottom face thickness lower: flat at the surface's lowest z, or the surface
// itself moved down. Returns 1 when all five faces were made, 0 at the first that failed (the
// faces after it are not sent; the failing builder's text stands).
int SolidifySurface(HostBody* body, const ON_NurbsSurface& surface, double thickness,
                    int flatBottom, double scale);
