#pragma once

// Internal to the mesh implementation: the optional per-vertex arrays visited uniformly, so that
// every operation that reorders, drops or copies vertices treats all of them alike, and the
// mesh's zero tolerance.

#include "opennurbs_mesh.h"

namespace ON_MeshDetail
{
// Lengths and determinants at or below this are zero for mesh operations (2^-32).
constexpr double kZeroTolerance = 2.3283064365386963e-10;

// Calls visit(array) for m_N, m_T, m_S, m_K and m_C, in that order.
template <class Mesh, class Visit> void ForEachVertexArray(Mesh& mesh, Visit&& visit)
{
    visit(mesh.m_N);
    visit(mesh.m_T);
    visit(mesh.m_S);
    visit(mesh.m_K);
    visit(mesh.m_C);
}

// Calls visit(target_array, source_array) for each pair of the two meshes' arrays.
template <class Visit>
void ForEachVertexArrayPair(ON_Mesh& target, const ON_Mesh& source, Visit&& visit)
{
    visit(target.m_N, source.m_N);
    visit(target.m_T, source.m_T);
    visit(target.m_S, source.m_S);
    visit(target.m_K, source.m_K);
    visit(target.m_C, source.m_C);
}
} // namespace ON_MeshDetail
