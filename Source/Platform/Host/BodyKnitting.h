#pragma once

// Knitting a body's faces along shared edges, as MakeBodyFromSurfaces does.

#include "HostRecords.h"

// Records the body's faces (its facets, then its trimmed or bounded surfaces), their edges and
// which are free, and whether the body is closed. Facet edges pair up when they join the same
// two corners; surface edges (a trimmed face's loop curves, a bounded face's four domain edges)
// when points sampled along them meet, in either direction, within a millionth of the body's
// size. Zero-length edges bound nothing and are left out.
void KnitBody(RecordedBody& body);
