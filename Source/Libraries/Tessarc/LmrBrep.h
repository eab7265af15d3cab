#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// NURBS forms of the edge curves of a boundary representation. Outputs are emptied and their
// memory released first; a failure returns 0 with its message, keeping the curves found so far.
class TESSARC_API LmrBrep
{
    TESSARC_CLASS_MEMBERS(LmrBrep)

    // Face by face, for each trim with an edge: the edge's part of its 3-d curve, in its direction.
    static int GetEdgeCurves(const ON_Brep& brep, ON_ClassArray<ON_NurbsCurve>& out);
    // Each present 3-d curve whole, in order, whether an edge uses it or not; always 1.
    static int GetUniqueEdgeCurves(const ON_Brep& brep, ON_ClassArray<ON_NurbsCurve>& out);
};
