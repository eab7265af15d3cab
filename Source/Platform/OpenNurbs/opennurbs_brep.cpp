/*
 * Builds a boundary representation held as arrays of vertices, edges, trims, loops and faces that
 * refer to one another by integer index, alongside owned arrays of 2-d curves, 3-d curves and
 * surfaces. Edges, trims and faces are proxies onto entries of those geometry arrays, so copying
 * goes through RelinkProxies to aim each proxy at the copy's own geometry. The New... members
 * append a component and fill in its back-references (vertex edge lists, loop trim lists, face
 * loop lists). A brep is therefore assembled in this order: geometry, vertices, edges, faces,
 * loops, then trims. IsValid cross-checks these indices in both directions, and ON_BrepBox runs
 * the whole sequence to build a six-sided box.
 */
#include "opennurbs_brep.h"

#include "opennurbs_linecurve.h"
#include "opennurbs_nurbssurface.h"

#include <algorithm>

ON_OBJECT_IMPLEMENT(ON_BrepVertex, ON_Point);
ON_OBJECT_IMPLEMENT(ON_BrepEdge, ON_CurveProxy);
ON_OBJECT_IMPLEMENT(ON_BrepTrim, ON_CurveProxy);
ON_OBJECT_IMPLEMENT(ON_BrepLoop, ON_Geometry);
ON_OBJECT_IMPLEMENT(ON_BrepFace, ON_SurfaceProxy);
ON_OBJECT_IMPLEMENT(ON_Brep, ON_Geometry);

namespace
{

// Every stored index is checked with this before use, since -1 marks an absent reference.
bool InRange(int index, int count)
{
    return index >= 0 && index < count;
}

// Points a proxy at real_curve again, keeping the part, direction and domain it had.
void Repoint(ON_CurveProxy& proxy, const ON_Curve* real_curve)
{
    // These are read before SetProxyCurve so they can be reapplied after it, keeping the same
    // piece, direction and parameterization on the new curve.
    const ON_Interval used = proxy.ProxyCurveDomain();
    const ON_Interval domain = proxy.Domain();
    const bool reversed = proxy.ProxyCurveIsReversed();
    proxy.SetProxyCurve(real_curve, used);
    if (!real_curve)
        return;
    if (reversed)
        proxy.Reverse();
    // Only an increasing interval is reapplied; otherwise the domain left by SetProxyCurve stands.
    if (domain.IsIncreasing())
        proxy.SetDomain(domain[0], domain[1]);
}

} // namespace

int ON_BrepLoop::Dimension() const
{
    return 2;
}

ON_BOOL32 ON_BrepLoop::IsValid(ON_TextLog*) const
{
    return m_ti.Count() > 0 && m_fi >= 0;
}

ON_BOOL32 ON_BrepLoop::GetBBox(double*, double*, ON_BOOL32) const
{
    return false;
}

// After the member-wise copies, RelinkProxies points each edge, trim and face at the entry of this
// brep's own arrays that its index names.
ON_Brep::ON_Brep(const ON_Brep& src)
    : ON_Geometry(src), m_C2(src.m_C2), m_C3(src.m_C3), m_S(src.m_S), m_V(src.m_V), m_E(src.m_E),
      m_T(src.m_T), m_L(src.m_L), m_F(src.m_F)
{
    RelinkProxies();
}

ON_Brep& ON_Brep::operator=(const ON_Brep& src)
{
    if (this != &src)
    {
        m_C2 = src.m_C2;
        m_C3 = src.m_C3;
        m_S = src.m_S;
        m_V = src.m_V;
        m_E = src.m_E;
        m_T = src.m_T;
        m_L = src.m_L;
        m_F = src.m_F;
        RelinkProxies();
    }
    return *this;
}

void ON_Brep::RelinkProxies()
{
    // A proxy whose index is out of range is given a null curve or surface.
    for (int i = 0; i < m_E.Count(); ++i)
        Repoint(m_E[i], InRange(m_E[i].m_c3i, m_C3.Count()) ? m_C3[m_E[i].m_c3i] : nullptr);
    for (int i = 0; i < m_T.Count(); ++i)
        Repoint(m_T[i], InRange(m_T[i].m_c2i, m_C2.Count()) ? m_C2[m_T[i].m_c2i] : nullptr);
    for (int i = 0; i < m_F.Count(); ++i)
        m_F[i].SetProxySurface(InRange(m_F[i].m_si, m_S.Count()) ? m_S[m_F[i].m_si] : nullptr);
}

void ON_Brep::Destroy()
{
    // Components go first, then the curves and surfaces their proxies refer to.
    m_F.Destroy();
    m_L.Destroy();
    m_T.Destroy();
    m_E.Destroy();
    m_V.Destroy();
    m_S.Destroy();
    m_C3.Destroy();
    m_C2.Destroy();
}

int ON_Brep::AddSurface(ON_Surface* surface)
{
    // A rejected surface is not appended, so the brep does not take it.
    if (!surface || surface->Dimension() != 3)
        return -1;
    m_S.Append(surface);
    return m_S.Count() - 1;
}

int ON_Brep::AddEdgeCurve(ON_Curve* curve)
{
    if (!curve)
        return -1;
    // A curve of another dimension is converted in place rather than refused. Its index is the
    // next slot; for example, the third curve added gets 2.
    if (curve->Dimension() != 3)
        curve->ChangeDimension(3);
    m_C3.Append(curve);
    return m_C3.Count() - 1;
}

int ON_Brep::AddTrimCurve(ON_Curve* curve)
{
    if (!curve)
        return -1;
    if (curve->Dimension() != 2)
        curve->ChangeDimension(2);
    m_C2.Append(curve);
    return m_C2.Count() - 1;
}

ON_BrepVertex& ON_Brep::NewVertex(ON_3dPoint point, double vertex_tolerance)
{
    // The stored index, not the returned reference, is what later links use, since a later append
    // may move this element.
    ON_BrepVertex& vertex = m_V.AppendNew();
    vertex.m_vertex_index = m_V.Count() - 1;
    vertex.point = point;
    vertex.m_tolerance = vertex_tolerance;
    return vertex;
}

ON_BrepEdge& ON_Brep::NewEdge(ON_BrepVertex& v0, ON_BrepVertex& v1, int c3i,
                              const ON_Interval* sub_domain, double edge_tolerance)
{
    ON_BrepEdge& edge = m_E.AppendNew();
    edge.m_edge_index = m_E.Count() - 1;
    edge.m_c3i = c3i;
    edge.m_vi[0] = v0.m_vertex_index;
    edge.m_vi[1] = v1.m_vertex_index;
    edge.m_tolerance = edge_tolerance;
    // Without a usable curve the edge is left without a proxy curve but still records c3i, and
    // IsValid then rejects it.
    if (InRange(c3i, m_C3.Count()) && m_C3[c3i])
    {
        const ON_Curve* curve = m_C3[c3i];
        if (sub_domain)
            edge.SetProxyCurve(curve, *sub_domain);
        else
            edge.SetProxyCurve(curve);
    }
    v0.m_ei.Append(edge.m_edge_index);
    // A closed edge (the same vertex at both ends) is listed only once in that vertex.
    if (&v1 != &v0)
        v1.m_ei.Append(edge.m_edge_index);
    return edge;
}

ON_BrepFace& ON_Brep::NewFace(int si)
{
    ON_BrepFace& face = m_F.AppendNew();
    face.m_face_index = m_F.Count() - 1;
    face.m_si = si;
    face.SetProxySurface(InRange(si, m_S.Count()) ? m_S[si] : nullptr);
    return face;
}

ON_BrepLoop& ON_Brep::NewLoop(ON_BrepLoop::TYPE type, ON_BrepFace& face)
{
    ON_BrepLoop& loop = m_L.AppendNew();
    loop.m_loop_index = m_L.Count() - 1;
    loop.m_type = type;
    loop.m_fi = face.m_face_index;
    // Inserting the outer loop at position 0 keeps it first in face.m_li whatever order loops are
    // created in.
    if (type == ON_BrepLoop::outer)
        face.m_li.Insert(0, loop.m_loop_index);
    else
        face.m_li.Append(loop.m_loop_index);
    return loop;
}

ON_BrepTrim& ON_Brep::NewTrim(ON_BrepEdge& edge, bool bRev3d, ON_BrepLoop& loop, int c2i)
{
    ON_BrepTrim& trim = m_T.AppendNew();
    trim.m_trim_index = m_T.Count() - 1;
    trim.m_c2i = c2i;
    trim.m_ei = edge.m_edge_index;
    trim.m_bRev3d = bRev3d;
    // A reversed trim runs from the edge's end vertex to its start, so the vertex pair is swapped.
    trim.m_vi[0] = edge.m_vi[bRev3d ? 1 : 0];
    trim.m_vi[1] = edge.m_vi[bRev3d ? 0 : 1];
    trim.m_li = loop.m_loop_index;
    if (InRange(c2i, m_C2.Count()) && m_C2[c2i])
        trim.SetProxyCurve(m_C2[c2i]);
    loop.m_ti.Append(trim.m_trim_index);
    edge.m_ti.Append(trim.m_trim_index);

    // The trims of an edge tell how it is used.
    const int use_count = edge.m_ti.Count();
    ON_BrepTrim::TYPE type = ON_BrepTrim::boundary;
    // If the edge's first trim is in a loop of the same face as the new trim, both become seam, as
    // on a cylinder's seam; if it is in another face, both become mated. A third use makes every
    // trim mated, and a lone trim stays boundary. All trims of the edge are retyped because a new
    // use changes the role of the earlier ones.
    if (use_count == 2)
    {
        const ON_BrepTrim& first = m_T[edge.m_ti[0]];
        const int first_face = InRange(first.m_li, m_L.Count()) ? m_L[first.m_li].m_fi : -1;
        type = first_face == loop.m_fi ? ON_BrepTrim::seam : ON_BrepTrim::mated;
    }
    else if (use_count > 2)
        type = ON_BrepTrim::mated;
    for (int i = 0; i < use_count; ++i)
        m_T[edge.m_ti[i]].m_type = type;
    return trim;
}

int ON_Brep::Dimension() const
{
    return 3;
}

ON_BOOL32 ON_Brep::IsValid(ON_TextLog*) const
{
    // A brep with no face is invalid. The checks below run both ways: each loop of a face must
    // name that face, each trim of a loop must name that loop, and each trim of an edge must name
    // that edge.
    if (m_F.Count() < 1)
        return false;
    for (int i = 0; i < m_F.Count(); ++i)
    {
        const ON_BrepFace& face = m_F[i];
        if (!InRange(face.m_si, m_S.Count()) || !m_S[face.m_si] || !m_S[face.m_si]->IsValid() ||
            face.m_li.Count() < 1)
            return false;
        for (int k = 0; k < face.m_li.Count(); ++k)
        {
            if (!InRange(face.m_li[k], m_L.Count()) || m_L[face.m_li[k]].m_fi != i)
                return false;
        }
    }
    for (int i = 0; i < m_L.Count(); ++i)
    {
        const ON_BrepLoop& loop = m_L[i];
        if (!loop.IsValid() || !InRange(loop.m_fi, m_F.Count()))
            return false;
        for (int k = 0; k < loop.m_ti.Count(); ++k)
        {
            if (!InRange(loop.m_ti[k], m_T.Count()) || m_T[loop.m_ti[k]].m_li != i)
                return false;
        }
    }
    for (int i = 0; i < m_T.Count(); ++i)
    {
        const ON_BrepTrim& trim = m_T[i];
        if (!InRange(trim.m_c2i, m_C2.Count()) || !m_C2[trim.m_c2i] ||
            !m_C2[trim.m_c2i]->IsValid() || !InRange(trim.m_li, m_L.Count()) ||
            (trim.m_ei != -1 && !InRange(trim.m_ei, m_E.Count())))
            return false;
    }
    for (int i = 0; i < m_E.Count(); ++i)
    {
        const ON_BrepEdge& edge = m_E[i];
        if (!InRange(edge.m_c3i, m_C3.Count()) || !m_C3[edge.m_c3i] || !edge.IsValid() ||
            !InRange(edge.m_vi[0], m_V.Count()) || !InRange(edge.m_vi[1], m_V.Count()))
            return false;
        for (int k = 0; k < edge.m_ti.Count(); ++k)
        {
            if (!InRange(edge.m_ti[k], m_T.Count()) || m_T[edge.m_ti[k]].m_ei != i)
                return false;
        }
    }
    for (int i = 0; i < m_V.Count(); ++i)
    {
        if (!m_V[i].IsValid())
            return false;
    }
    return true;
}

ON_BOOL32 ON_Brep::GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox) const
{
    // After any part has written a box, later parts grow it even when bGrowBox is false, so the
    // result is the union of all parts. Null curves and surfaces are skipped.
    bool any = false;
    for (int i = 0; i < m_V.Count(); ++i)
        any = m_V[i].GetBBox(boxmin, boxmax, bGrowBox || any) || any;
    for (int i = 0; i < m_C3.Count(); ++i)
        any = (m_C3[i] && m_C3[i]->GetBBox(boxmin, boxmax, bGrowBox || any)) || any;
    for (int i = 0; i < m_S.Count(); ++i)
        any = (m_S[i] && m_S[i]->GetBBox(boxmin, boxmax, bGrowBox || any)) || any;
    return any;
}

ON_BOOL32 ON_Brep::Transform(const ON_Xform& xform)
{
    // Every part is transformed even after a failure; ok only records whether all of them
    // succeeded. The 2-d trim curves live in face parameters and are not moved.
    bool ok = true;
    for (int i = 0; i < m_V.Count(); ++i)
        ok = m_V[i].Transform(xform) && ok;
    for (int i = 0; i < m_C3.Count(); ++i)
        ok = (!m_C3[i] || m_C3[i]->Transform(xform)) && ok;
    for (int i = 0; i < m_S.Count(); ++i)
        ok = (!m_S[i] || m_S[i]->Transform(xform)) && ok;
    return ok;
}

ON_Brep* ON_BrepBox(const ON_3dPoint* box_corners, ON_Brep* pBrep)
{
    if (!box_corners)
        return nullptr;
    // A brep passed in is emptied and reused; otherwise the caller owns the new one.
    ON_Brep* brep = pBrep ? pBrep : new ON_Brep();
    brep->Destroy();

    for (int i = 0; i < 8; ++i)
        brep->NewVertex(box_corners[i], 0.0);
    // Bottom ring, top ring, verticals.
    int from[12];
    int to[12];
    // Edges 0-3 go around the bottom, 4-7 around the top, and 8-11 rise from corner i to i+4. For
    // example, edge 3 runs 3->0 and edge 11 runs 3->7.
    for (int i = 0; i < 4; ++i)
    {
        from[i] = i;
        to[i] = (i + 1) % 4;
        from[4 + i] = 4 + i;
        to[4 + i] = 4 + (i + 1) % 4;
        from[8 + i] = i;
        to[8 + i] = i + 4;
    }
    for (int e = 0; e < 12; ++e)
    {
        const int c3i =
            brep->AddEdgeCurve(new ON_LineCurve(box_corners[from[e]], box_corners[to[e]]));
        brep->NewEdge(brep->m_V[from[e]], brep->m_V[to[e]], c3i, nullptr, 0.0);
    }

    struct Side
    {
        int edge;
        bool reversed;
    };
    // Each row lists a face's edges in loop order, with the direction its trim takes. For example,
    // the first side runs 0->1 on edge 0, 1->5 on edge 9, 5->4 on edge 4 reversed, and 4->0 on
    // edge 8 reversed. The bottom uses every edge reversed (0,3,2,1), the opposite turning to the
    // top (4,5,6,7).
    const Side faces[6][4] = {{{0, false}, {9, false}, {4, true}, {8, true}},
                              {{1, false}, {10, false}, {5, true}, {9, true}},
                              {{2, false}, {11, false}, {6, true}, {10, true}},
                              {{3, false}, {8, false}, {7, true}, {11, true}},
                              {{3, true}, {2, true}, {1, true}, {0, true}},
                              {{4, false}, {5, false}, {6, false}, {7, false}}};
    // Trim k lies on side k of the parameter rectangle, matching uv[k] -> uv[k+1] below.
    const ON_Surface::ISO sides[4] = {ON_Surface::S_iso, ON_Surface::E_iso, ON_Surface::N_iso,
                                      ON_Surface::W_iso};
    for (const auto& face_sides : faces)
    {
        // The patch runs through the start points of its four trims, in loop order.
        ON_3dPoint corner[4];
        for (int k = 0; k < 4; ++k)
        {
            const ON_BrepEdge& edge = brep->m_E[face_sides[k].edge];
            corner[k] = brep->m_V[edge.m_vi[face_sides[k].reversed ? 1 : 0]].point;
        }
        // The parameter rectangle takes the face's proportions from the longer of each pair of
        // opposite sides; for example, a 2 by 3 side gives lu = 2 and lv = 3.
        const double lu =
            std::max(corner[0].DistanceTo(corner[1]), corner[3].DistanceTo(corner[2]));
        const double lv =
            std::max(corner[1].DistanceTo(corner[2]), corner[0].DistanceTo(corner[3]));
        // Order 2 (degree 1) in both directions with 2x2 control points gives a bilinear patch
        // whose CVs are the corners in loop order at (0,0), (1,0), (1,1), (0,1).
        auto* patch = new ON_NurbsSurface(3, false, 2, 2, 2, 2);
        patch->SetKnot(0, 0, 0.0);
        patch->SetKnot(0, 1, lu);
        patch->SetKnot(1, 0, 0.0);
        patch->SetKnot(1, 1, lv);
        patch->SetCV(0, 0, corner[0]);
        patch->SetCV(1, 0, corner[1]);
        patch->SetCV(1, 1, corner[2]);
        patch->SetCV(0, 1, corner[3]);
        // If AddSurface refuses the patch it returns -1, and NewFace then makes a face with no
        // surface.
        ON_BrepFace& face = brep->NewFace(brep->AddSurface(patch));
        ON_BrepLoop& loop = brep->NewLoop(ON_BrepLoop::outer, face);

        // South, east, north and west sides of the parameter rectangle.
        const ON_2dPoint uv[5] = {ON_2dPoint(0, 0), ON_2dPoint(lu, 0), ON_2dPoint(lu, lv),
                                  ON_2dPoint(0, lv), ON_2dPoint(0, 0)};
        for (int k = 0; k < 4; ++k)
        {
            // The four 2-d lines run (0,0) -> (lu,0) -> (lu,lv) -> (0,lv) -> (0,0), closing the
            // rectangle counter-clockwise in parameter space as an outer loop.
            const int c2i = brep->AddTrimCurve(new ON_LineCurve(uv[k], uv[k + 1]));
            ON_BrepTrim& trim =
                brep->NewTrim(brep->m_E[face_sides[k].edge], face_sides[k].reversed, loop, c2i);
            trim.m_iso = sides[k];
            trim.m_tolerance[0] = trim.m_tolerance[1] = 0.0;
        }
    }
    return brep;
}
