#pragma once

// What the mesh's topology tells of its vertices, found without building its edges and faces:
// the vertex standing for each position, and the positions joined to each by a side of a face.
// Internal: nothing here leaves the shared library.

#include "opennurbs.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// For each vertex the lowest-index vertex at its position (float equality, so 0 and -0 are one
// position; a NaN coordinate makes a position equal to none): the first of its topological
// vertex's m_vi, found without building the topology.
ON_BlockVector<int> FirstVerticesAtPositions(const ON_Mesh& mesh);

// Keeps the positions the mesh's vertices had when it was made, so that they may move meanwhile.
class MeshVertexNeighbours
{
public:
    explicit MeshVertexNeighbours(const ON_Mesh& mesh);

    // The position vertex vi had.
    const ON_3fPoint& Position(int vi) const { return m_positions[vi]; }
    // All of them, one per vertex; the caller's to reuse once done with the means.
    ON_3fPoint* Positions() { return m_positions; }

    // Whether every face is index-valid and every vertex a corner of one.
    bool FacesUseEveryVertex() const { return m_faces_use_every_vertex; }

    // FirstVerticesAtPositions for vertex vi: it stands for the position.
    int FirstAtPosition(int vi) const { return m_first[vi]; }

    // The mean of the position of first (a FirstAtPosition vertex) and of the positions joined
    // to it by a side of an index-valid face, each once, summed from +0 in dictionary order of
    // position (x, then y, then z; NaN positions last, in vertex order): the order of the
    // topology's vertex numbering. Where no sum of the mesh's coordinates can round, they are
    // summed as met, which gives the same bits.
    ON_3dPoint Mean(int first);

private:
    // Sorts the vertices of the list into dictionary order of position.
    void SortByPosition(int* list, int count) const;

    std::size_t m_vertex_count;
    // One block for the arrays, each with an entry per vertex but m_start (one more) and m_ends.
    std::unique_ptr<unsigned char[], ON_FreeBlockDeleter> m_block;
    ON_3fPoint* m_positions;
    int* m_first;
    // The far ends of the sides at each first vertex's position, one for each face side:
    // those of first vertex v are m_ends[m_start[v]] up to m_ends[m_start[v + 1]].
    std::size_t* m_start;
    int* m_ends;
    // The number of means taken (as it wraps, 0 stands for none, and 1 for the vertices at
    // corners of faces while the lists are made), and for each first vertex the number of the
    // last mean that it joined.
    unsigned m_call = 0;
    unsigned* m_stamp;
    bool m_faces_use_every_vertex = false;
    // Where the order of a mean's terms can change its sums, room for the neighbours that Mean
    // sorts, and for each vertex a key that orders positions by x, then y (the order of the
    // neighbours, with z after them); else neither.
    std::vector<int> m_list;
    ON_BlockVector<std::uint64_t> m_plane_key;
};
