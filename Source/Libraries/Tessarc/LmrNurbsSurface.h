#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Bilinear patches, a surface from a control-point grid, iso-curves, meshing. A failure returns
// 0 with its message in LmrNurbsSurface's text and leaves the output untouched, except that
// Create keeps a surface it built that is not valid.
class TESSARC_API LmrNurbsSurface
{
    TESSARC_CLASS_MEMBERS(LmrNurbsSurface)

    // The order 2 x 2 patch over [0, 1]^2 with corners p0 (0,0), p1 (1,0), p2 (1,1), p3 (0,1).
    static int CreateQuad(ON_NurbsSurface& surface, const ON_3dPoint& p0, const ON_3dPoint& p1,
                          const ON_3dPoint& p2, const ON_3dPoint& p3);
    // CreateQuad(surface, p0, p1, p2, p0): the side from corner (0,1) to (0,0) collapses to p0.
    static int CreateTriangle(ON_NurbsSurface& surface, const ON_3dPoint& p0, const ON_3dPoint& p1,
                              const ON_3dPoint& p2);
    // Control point (k % countU, k / countU) = point k (weight 1); clamped uniform knots 1 apart.
    static int Create(ON_NurbsSurface& surface, int countU, int countV,
                      const ON_3dPointArray& points, int dimension, int rational, int orderU,
                      int orderV);
    // count iso-curves along direction (0: along u) evenly across the other domain; always 1.
    static int GetIsoCurves(const ON_NurbsSurface& surface, int direction, int count,
                            ON_ClassArray<ON_NurbsCurve>& out);
    // nu x nv samples, vertex i*nv + j at (u_i, v_j); quads (k, k+nv, k+nv+1, k+1).
    static int GetMesh(const ON_NurbsSurface& surface, int nu, int nv, ON_Mesh& mesh);
};
