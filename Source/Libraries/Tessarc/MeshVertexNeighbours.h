#pragma once

// The positions joined to each position of a mesh by a side of a face: the vertex adjacency of
// the mesh's topology without building its edges and faces. Internal: nothing here leaves the
// shared library.

#include "opennurbs.h"

#include <vector>

class MeshVertexNeighbours
{
public:
    explicit MeshVertexNeighbours(const ON_Mesh& mesh);

    // The lowest-index vertex at the position of vertex vi (float equality, so 0 and -0 are one
    // position; a NaN coordinate makes a position equal to none): it stands for the position.
    int FirstAtPosition(int vi) const { return m_first[vi]; }

    // The positions joined to the position of first (a FirstAtPosition vertex) by a side of an
    // index-valid face, each once, by their first vertex, in dictionary order of position
    // (x, then y, then z; NaN positions last, in vertex order): the order of the topology's
    // vertex numbering.
    const int* begin(int first) const { return &m_neighbours[m_offset[first]]; }
    const int* end(int first) const { return &m_neighbours[m_offset[first]] + m_count[first]; }

private:
    std::vector<int> m_first;
    std::vector<int> m_offset;
    std::vector<int> m_count;
    std::vector<int> m_neighbours;
};
