/*
 * Collects NURBS copies of a boundary representation's edge curves. One way walks faces, their
 * loops and the loops' trims and copies the edge behind each trim; the other copies the 3-d curve
 * table directly. The walk checks every index and pointer it follows and stops at the first bad
 * one through Fail.
 */
#include "LmrBrep.h"

namespace
{

template <class Array> bool IsIndexOf(int index, const Array& array)
{
    return index >= 0 && index < array.Count();
}

// Stores the message as the shared error text and returns the 0 that the public functions report
// on failure.
int Fail(const wchar_t* message)
{
    LmrBrep::SetError(message);
    return 0;
}

} // namespace

int LmrBrep::GetEdgeCurves(const ON_Brep& brep, ON_ClassArray<ON_NurbsCurve>& out)
{
    out.Destroy();
    for (int fi = 0; fi < brep.m_F.Count(); ++fi)
    {
        const ON_BrepFace& face = brep.m_F[fi];
        if (!IsIndexOf(face.m_si, brep.m_S))
        {
            return Fail(L"Invalid surface index");
        }
        if (brep.m_S[face.m_si] == nullptr)
        {
            return Fail(L"Unable to retrieve underlying surface");
        }
        for (int fli = 0; fli < face.m_li.Count(); ++fli)
        {
            const int li = face.m_li[fli];
            if (!IsIndexOf(li, brep.m_L))
            {
                return Fail(L"Invalid loop index");
            }
            const ON_BrepLoop& loop = brep.m_L[li];
            for (int lti = 0; lti < loop.m_ti.Count(); ++lti)
            {
                const int ti = loop.m_ti[lti];
                if (!IsIndexOf(ti, brep.m_T))
                {
                    return Fail(L"Invalid trim index");
                }
                const ON_BrepTrim& trim = brep.m_T[ti];
                if (!IsIndexOf(trim.m_c2i, brep.m_C2))
                {
                    return Fail(L"Invalid 2d curve index");
                }
                // The 2-d curve is checked even for a trim without an edge, although only the
                // edge's curve is ever copied.
                if (brep.m_C2[trim.m_c2i] == nullptr)
                {
                    return Fail(L"Unable to retrieve 2d curve");
                }
                if (trim.m_ei == -1) // a trim without an edge, as at a singular point
                {
                    continue;
                }
                if (!IsIndexOf(trim.m_ei, brep.m_E))
                {
                    return Fail(L"Invalid edge index");
                }
                // An edge used by two trims, as between two faces, is copied once for each, so the
                // same curve can appear more than once in out.
                brep.m_E[trim.m_ei].NurbsCurve(&out.AppendNew(), 0.0, nullptr);
            }
        }
    }
    return 1;
}

int LmrBrep::GetUniqueEdgeCurves(const ON_Brep& brep, ON_ClassArray<ON_NurbsCurve>& out)
{
    out.Destroy();
    // At most one curve is appended per table entry, so this reserve covers the whole loop; null
    // entries are skipped.
    out.Reserve(brep.m_C3.Count());
    for (int i = 0; i < brep.m_C3.Count(); ++i)
    {
        if (const ON_Curve* curve = brep.m_C3[i])
        {
            curve->NurbsCurve(&out.AppendNew(), 0.0, nullptr);
        }
    }
    return 1;
}
