// ON_Mesh::ConvertQuadsToTriangles.

#include "opennurbs_mesh.h"

#include "opennurbs_mesh_detail.h"

#include <algorithm>

bool ON_Mesh::ConvertQuadsToTriangles()
{
    const int vertex_count = VertexCount();
    const int face_count = FaceCount();
    const bool has_face_normals = HasFaceNormals();
    const int quad_count = QuadCount();
    // Each quad adds at most one face, so reserving face_count + quad_count keeps m_F and m_FN
    // from reallocating while faces are appended.
    m_F.Reserve(face_count + quad_count);
    if (has_face_normals)
        m_FN.Reserve(face_count + quad_count);
    bool appended = false;
    for (int fi = 0; fi < face_count; ++fi)
    {
        ON_MeshFace f = m_F[fi];
        // Triangles are skipped. Quads that are invalid for this vertex count stay quads, which
        // makes the final result false.
        if (!f.IsQuad() || !f.IsValid(vertex_count))
            continue;
        const int a = f.vi[0], b = f.vi[1], c = f.vi[2], d = f.vi[3];
        const ON_3fPoint p[4] = {m_V[a], m_V[b], m_V[c], m_V[d]};
        const double d0 = p[0].DistanceTo(p[2]);
        const double d1 = p[1].DistanceTo(p[3]);
        // A side far shorter than both diagonals (and below the zero tolerance) is collapsed.
        double limit = std::min(std::min(d0, d1) * 1e-6, ON_MeshDetail::kZeroTolerance);
        // Picks the shortest side below limit. For example, with diagonals of 2 and 3, limit is
        // min(2e-6, kZeroTolerance).
        int short_side = -1;
        for (int s = 0; s < 4; ++s)
        {
            const double length = p[s].DistanceTo(p[(s + 1) & 3]);
            if (length < limit)
            {
                short_side = s;
                limit = length;
            }
        }
        bool split = false;
        ON_MeshFace second = f;
        switch (short_side)
        {
        // The collapsed side's two corners merge into one, leaving a triangle stored with its last
        // index repeated.
        case 0:
            f = {{b, c, d, d}};
            break;
        case 1:
            f = {{c, d, a, a}};
            break;
        case 2:
            f = {{d, a, b, b}};
            break;
        case 3:
            f = {{a, b, c, c}};
            break;
        default:
            split = true;
            // Otherwise the quad is split along its shorter diagonal: a–c when d0 <= d1, else b–d.
            if (d0 <= d1)
            {
                f = {{a, b, c, c}};
                second = {{a, c, d, d}};
            }
            else
            {
                f = {{a, b, d, d}};
                second = {{b, c, d, d}};
            }
            break;
        }
        m_F[fi] = f;
        if (has_face_normals)
            ComputeFaceNormal(fi);
        if (split)
        {
            m_F.Append(second);
            appended = true;
            if (has_face_normals)
            {
                // Adds a normal slot for the appended face before computing its normal.
                m_FN.AppendNew();
                ComputeFaceNormal(m_F.Count() - 1);
            }
        }
    }
    if (appended)
        DestroyTopology();
    // Returns true only when no quads remain and every face is a triangle.
    return QuadCount() == 0 && TriangleCount() == FaceCount();
}
