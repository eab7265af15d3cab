#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Planar meshes: split by polygons, flatten, triangulate a polygon, locate a point. Polygons are
// closed polylines read on x and y; a quadrilateral face is looked at as its triangles of
// corners (0, 1, 2) and (2, 3, 0).
class TESSARC_API LmrMesh2d
{
    TESSARC_CLASS_MEMBERS(LmrMesh2d)

    // Replaces inside by the faces under the polygon (one of their triangles overlaps it by
    // LmrPolygon2d::FacetUnderPolygon within 1e-4) and outside by the others, each in face order
    // on the vertices it uses, without normals; refreshed, not validated. Returns 1.
    static int SplitMesh(const ON_Mesh& mesh, const ON_Polyline& polygon, ON_Mesh& inside,
                         ON_Mesh& outside, int showProgress);
    // SplitMesh by the outer polygon; then the faces of inside that lie inside one of the other
    // polygons (a hole, by IsFaceInsidePolygon) move to the end of outside, each on new
    // vertices. 0, outputs untouched, for an outer index outside the array.
    static int SplitMesh(const ON_Mesh& mesh, const ON_ClassArray<ON_Polyline>& polygons,
                         int outerIndex, ON_Mesh& inside, ON_Mesh& outside, int showProgress);
    // Moves every vertex to z = 0 and drops normals, then refreshes; 0 without a text, mesh
    // untouched, when the flattened mesh is not valid.
    static int Make2D(ON_Mesh& mesh);
    // 1 when c0, c1, c2 and c3 (when it is a valid point) lie strictly inside the polygon,
    // farther than 1e-4 from its edges; else 0.
    static int IsFaceInsidePolygon(const ON_Polyline& polygon, const ON_3dPoint& c0,
                                   const ON_3dPoint& c1, const ON_3dPoint& c2,
                                   const ON_3dPoint& c3);
    // Replaces mesh by the ear-clipping triangulation of the closed polyline (x and y decide, z
    // travels along): one counter-clockwise face per triangle, on three vertices of its own, in
    // the order the ears are clipped; a triangulation given up part way keeps the triangles
    // found. 0 with "Polyline is not closed" or "Created mesh was invalid", mesh untouched.
    static int TriangulatePolygon(const ON_Polyline& polyline, ON_Mesh& mesh);
    // The first face with a triangle that holds the point in x and y
    // (LmrFacet2d::IsPointInsideFacet); -1 when none.
    static int IsPointInsideMesh(const ON_Mesh& mesh, const ON_3dPoint& point);
};
