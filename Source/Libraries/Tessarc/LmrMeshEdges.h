#pragma once

// Reading an edge of a mesh's topology by its index, for the edge and splitting edits. Internal:
// nothing here leaves the shared library.

#include "opennurbs.h"

// The edge at the index in the mesh's topology, or null with "Invalid edge index" in LmrMesh's
// text for an index outside the edge list, which must not be used to read the topology.
const ON_MeshTopologyEdge* EdgeAt(const ON_Mesh& mesh, int index);

// The faces on the edge, each once, in the topology's order (a face with two sides on the edge
// is listed there twice).
ON_SimpleArray<int> DistinctEdgeFaces(const ON_MeshTopologyEdge& edge);
