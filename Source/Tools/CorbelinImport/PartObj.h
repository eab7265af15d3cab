#pragma once

// A part the host holds, as a Wavefront OBJ that any 3-D viewer opens: planar facets as faces,
// B-spline surfaces sampled into quads over their bounds, trimmed planes as polygons of their
// trimming loops, sketch entities as polylines. Coordinates are in the part's document units.

#include "HostRecords.h"

#include <string>

std::string PartObj(const RecordedDocument& document);

// Metres in one unit of the document: its length unit's, or 1.0 when none was set.
double DocumentMetresPerUnit(const RecordedDocument& document);
