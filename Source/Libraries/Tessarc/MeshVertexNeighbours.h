#pragma once

// What the mesh's topology tells of its vertices, found without building its edges and faces:
// the vertex standing for each position, and the positions joined to each by a side of a face.
// Internal: nothing here leaves the shared library.

#include "opennurbs.h"

#include <vector>

// For each vertex the lowest-index vertex at its position (float equality, so 0 and -0 are one
// position; a NaN coordinate makes a position equal to none): the first of its topological
// vertex's m_vi, found without building the topology.
std::vector<int> FirstVerticesAtPositions(const ON_Mesh& mesh);

class MeshVertexNeighbours
{
public:
    explicit MeshVertexNeighbours(const ON_Mesh& mesh);

    // FirstVerticesAtPositions for vertex vi: it stands for the position.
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
