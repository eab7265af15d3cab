#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// NURBS forms of the edge curves of a boundary representation. Output arrays are emptied and
// their memory released first.
class TESSARC_API LmrBrep
{
    TESSARC_CLASS_MEMBERS(LmrBrep)

    // For every trim with an edge, face by face and loop by loop, the part of the 3-d curve the
    // edge uses, in the edge's direction; 0 at the first bad index or missing surface or 2-d
    // curve, with its message, keeping the curves found before.
    static int GetEdgeCurves(const ON_Brep& brep, ON_ClassArray<ON_NurbsCurve>& out);
    // Every present 3-d curve whole, in order, whether edges use it or not; 1.
    static int GetUniqueEdgeCurves(const ON_Brep& brep, ON_ClassArray<ON_NurbsCurve>& out);
};
