#pragma once

// The boundary edges of a mesh topology as lines, with their ends paired through the topology
// where that gives what joining them by distance would.

#include "opennurbs.h"

class BoundaryLines
{
public:
    // Line k runs along the k-th boundary edge (ascending), from m_topvi[0] to m_topvi[1]. Its
    // ends are numbered 2k and 2k + 1.
    BoundaryLines(const ON_MeshTopology& topology, double join_tol);

    const ON_SimpleArray<ON_Line>& Lines() const { return m_lines; }

    // True when the ends are paired as ON_JoinPairedLines needs: every vertex ends at most two
    // boundary edges, their ends there are partners, and no two boundary vertices lie within the
    // tolerance of each other. False when that does not hold or was not worth proving.
    bool IsPaired() const { return m_paired; }
    // Per end, the end sharing its point or -1; set when IsPaired().
    const ON_BlockVector<int>& Partners() const { return m_partner; }

private:
    bool Pair(const ON_MeshTopology& topology, const ON_BlockVector<int>& end_vertex,
              double join_tol);

    ON_SimpleArray<ON_Line> m_lines;
    ON_BlockVector<int> m_partner;
    bool m_paired = false;
};
