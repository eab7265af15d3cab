#pragma once

// A division of a mesh's faces into consecutive runs of bounded size (ON_Mesh::CreatePartition).

#include "opennurbs_array.h"

// Part of a partitioned mesh: faces fi[0] <= k < fi[1] use only vertices vi[0] <= j < vi[1].
// Neighbouring parts may share the vertices at the ends of their ranges.
struct ON_CLASS ON_MeshPart
{
    int vi[2];
    int fi[2];
    int vertex_count;   // vi[1] - vi[0]
    int triangle_count; // triangles plus twice the quadrilaterals among the part's faces
};

class ON_CLASS ON_MeshPartition
{
public:
    int m_partition_max_vertex_count = 0;   // largest vertex_count of a part
    int m_partition_max_triangle_count = 0; // largest triangle_count of a part
    ON_SimpleArray<ON_MeshPart> m_part;     // in face order, covering every face
};
