#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Bilinear patches, a surface from a control-point grid, iso-curves, meshing. Failures land in
// LmrNurbsSurface's text.
class TESSARC_API LmrNurbsSurface
{
    TESSARC_CLASS_MEMBERS(LmrNurbsSurface)

    // Order 2 x 2 patch over [0, 1] x [0, 1] with corners p0 (0,0), p1 (1,0), p2 (1,1), p3 (0,1).
    static int CreateQuad(ON_NurbsSurface& surface, const ON_3dPoint& p0, const ON_3dPoint& p1,
                          const ON_3dPoint& p2, const ON_3dPoint& p3);
    // CreateQuad with (p0, p1, p2, p0): the side from corner (0,1) to (0,0) collapses to p0.
    static int CreateTriangle(ON_NurbsSurface& surface, const ON_3dPoint& p0, const ON_3dPoint& p1,
                              const ON_3dPoint& p2);
    // Point k becomes control point (k % countU, k / countU), knots clamped uniform 1.0 apart; a
    // wrong count or refused sizes leave surface untouched, an invalid result stays in it.
    static int Create(ON_NurbsSurface& surface, int countU, int countV,
                      const ON_3dPointArray& points, int dimension, int rational, int orderU,
                      int orderV);
    // count NURBS iso-curves along direction (0: along u) evenly across the other direction's
    // domain, out emptied first (memory kept); an iso-curve the surface cannot give is left out.
    static int GetIsoCurves(const ON_NurbsSurface& surface, int direction, int count,
                            ON_ClassArray<ON_NurbsCurve>& out);
    // nu x nv samples (vertex i*nv + j at (u_i, v_j)), quads (k, k+nv, k+nv+1, k+1); 0 with
    // "Invalid mesh" and mesh untouched when the mesh is not valid.
    static int GetMesh(const ON_NurbsSurface& surface, int nu, int nv, ON_Mesh& mesh);
};
