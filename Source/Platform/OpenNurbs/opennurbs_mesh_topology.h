#pragma once

// Adjacency of a mesh: vertices grouped by position, the edges between those groups and, per
// face, the edges of its sides. Built by ON_Mesh::Topology() and owned by the mesh. Its arrays
// and the blocks its pointers reach belong to it: they change only when the mesh rebuilds or
// destroys it, so a caller who wants to write into them destroys the topology first.

#include "opennurbs_array.h"
#include "opennurbs_line.h"
#include "opennurbs_point.h"

#include <cstdint>
#include <memory>

class ON_Mesh;

// A group of mesh vertices that share one single-precision position.
struct ON_CLASS ON_MeshTopologyVertex
{
    int m_tope_count;   // number of topological edges at this vertex
    const int* m_topei; // their indices, ascending; nullptr when m_tope_count == 0
    int m_v_count;      // number of mesh vertices at this position (>= 1)
    const int* m_vi;    // their indices into ON_Mesh::m_V, ascending
};

// An edge between two topological vertices, with the faces that have a side on it.
struct ON_CLASS ON_MeshTopologyEdge
{
    int m_topvi[2];     // end vertices; m_topvi[0] < m_topvi[1]
    int m_topf_count;   // number of face sides on this edge
    const int* m_topfi; // their faces, ascending (a face with two sides here is listed twice)
};

// The edges of the sides of one mesh face. Side j runs from corner (j+3) mod 4 to corner j.
struct ON_CLASS ON_MeshTopologyFace
{
    int m_topei[4]; // edge of side j; a triangle repeats side 2 in slot 3; all 0 for a bad face
    char m_reve[4]; // 1 when edge m_topei[j] runs against side j

    bool IsTriangle() const { return m_topei[2] == m_topei[3] && m_topei[0] != m_topei[1]; }
    bool IsQuad() const { return m_topei[2] != m_topei[3]; }
    // False for a face whose corners were not three or four distinct positions joined by edges.
    bool IsValid() const { return m_topei[0] != m_topei[1]; }
};

// Numbering: topological vertices in dictionary order of position (x, then y, then z); edges in
// order of (m_topvi[0], m_topvi[1]); m_topf parallel to the mesh's faces. A vertex with a NaN
// coordinate is a group of its own, numbered after every ordinary position.
class ON_CLASS ON_MeshTopology
{
public:
    ON_MeshTopology(const ON_MeshTopology&) = delete;
    ON_MeshTopology& operator=(const ON_MeshTopology&) = delete;

    const ON_Mesh* m_mesh = nullptr;
    ON_SimpleArray<int> m_topv_map; // mesh vertex index -> topological vertex index
    ON_SimpleArray<ON_MeshTopologyVertex> m_topv;
    ON_SimpleArray<ON_MeshTopologyEdge> m_tope;
    ON_SimpleArray<ON_MeshTopologyFace> m_topf; // one per mesh face, same index

    // Checks every cross-reference against the mesh; false for an empty or stale topology. The
    // answer is kept, and given again while the mesh's vertex and face arrays hold the same
    // bytes at the same addresses (compared through a 64-bit hash of their contents). The build
    // keeps the answer of the topology it made, so a fresh topology is not checked again.
    bool IsValid() const;

    int TopVertexCount() const { return m_topv.Count(); }
    int TopEdgeCount() const { return m_tope.Count(); }
    int TopFaceCount() const { return m_topf.Count(); }

    // Position of the group's first mesh vertex. No range check.
    ON_3fPoint TopVertexPoint(int topv_index) const;
    // From the position of m_topvi[0] to that of m_topvi[1]; unset ends when out of range.
    ON_Line TopEdgeLine(int tope_index) const;
    // Edge joining two topological vertices in either order, or -1 when none (or they are equal).
    int TopEdge(int topv_index0, int topv_index1) const;
    // topvi[k] = topological vertex of corner k; false (topvi untouched) for a bad face index.
    bool GetTopFaceVertices(int topf_index, int topvi[4]) const;

    // The edges with exactly one face side on them, in ascending order, and their number: marked
    // by the build, so that neither reads the edges.
    void GetBoundaryEdges(ON_SimpleArray<int>& edges) const;
    int BoundaryEdgeCount() const;

private:
    // Only a mesh makes one, for itself (ON_Mesh::Topology).
    friend class ON_Mesh;
    ON_MeshTopology() = default;

    // Rebuilds everything from m_mesh; false (and left empty) when the mesh has no vertices.
    bool Create();
    void Destroy();
    bool IsCreated() const { return m_created; }
    // Takes over src's contents (the blocks keep their addresses); src is left empty.
    void MoveFrom(ON_MeshTopology& src) noexcept;

    // What IsValid's answer depends on: the arrays' addresses and counts, the mesh's vertex and
    // face bytes.
    struct CheckedState
    {
        const void* arrays[6];
        int counts[6];
        std::uint64_t mesh_hash;
        bool operator==(const CheckedState& other) const;
    };
    CheckedState State() const;
    // The whole check, on a created topology of its own mesh.
    bool CheckAll() const;
    // Keeps IsValid's answer for a state.
    void Record(bool valid, const CheckedState& state) const;

    bool m_created = false;
    // IsValid's answer, from the build or the last full check, and the state it belongs to.
    mutable bool m_checked = false;
    mutable bool m_checked_valid = false;
    mutable CheckedState m_checked_state = {};
    // Storage behind the m_vi, m_topei and m_topfi pointers.
    std::unique_ptr<int[], ON_FreeBlockDeleter> m_vi_block;
    std::unique_ptr<int[], ON_FreeBlockDeleter> m_topei_block;
    std::unique_ptr<int[], ON_FreeBlockDeleter> m_topfi_block;
    // Bit e % 64 of word e / 64 is set for a boundary edge e.
    std::unique_ptr<std::uint64_t[], ON_FreeBlockDeleter> m_boundary_bits;
};
