#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Queries and edits of polygon meshes. A quadrilateral is looked at as its triangles of corners
// (0, 1, 2) and (2, 3, 0); adjacency comes from the mesh's openNURBS topology, which groups the
// vertices by exact single-precision position. Edits leave the caller's mesh untouched on every
// failure; a failure with a message stores it in the last-error text.
class TESSARC_API LmrMesh
{
    TESSARC_CLASS_MEMBERS(LmrMesh)

    // Queries. Those that read the topology build it inside the mesh on first use.

    // The first face whose corner mean lies within 1e-4 of the mean of the points: a
    // quadrilateral when p3 is a valid point, else a triangle; -1 when none matches.
    static int GetFaceIndex(const ON_Mesh& mesh, const ON_3dPoint& p0, const ON_3dPoint& p1,
                            const ON_3dPoint& p2, const ON_3dPoint& p3);
    // 1 with out the first hit, in face order, of the vertical line through the point (above
    // or below it); 0 with out untouched.
    static int DropPointOnMesh(const ON_Mesh& mesh, const ON_3dPoint& point, ON_3dPoint& out);
    // 1 with out the first hit, in face order, of the ray from ray.from through ray.to (its
    // start included, its length not limiting); 0 with out untouched.
    static int IntersectRay(const ON_Mesh& mesh, const ON_Line& ray, ON_3dPoint& out);
    // The first face with a triangle whose plane lies within tolerance of the point and that
    // passes the inside test with the point itself; -1 when none.
    static int IsPointOnMesh(const ON_Mesh& mesh, const ON_3dPoint& point, double tolerance);
    // Appends every topological vertex's position in topology order; returns their number.
    static int ExtractPoints(const ON_Mesh& mesh, ON_3dPointArray& out);
    // Appends the face's sides from each corner to the next, the last back to corner 0;
    // 0 with "Invalid face index" and out untouched for an index outside the face list (or a
    // face that names a vertex outside the vertex list).
    static int GetFaceEdges(const ON_Mesh& mesh, int index, ON_ClassArray<ON_Line>& out);
    // Appends the face's 3 or 4 corner positions, each that of its topological vertex; 0 with
    // "Invalid face index" and out untouched as for GetFaceEdges.
    static int GetFaceVertices(const ON_Mesh& mesh, int index, ON_3dPointArray& out);
    // 1 with out the position of the nearest topological vertex within largestDistance (the
    // first in topology order on a tie); 0 with out untouched when none.
    static int GetClosestVertex(const ON_Mesh& mesh, const ON_3dPoint& point, ON_3dPoint& out,
                                double largestDistance);
    // The topology edge nearest to the point within largestDistance, the first on a tie; -1.
    static int GetClosestEdgeIndex(const ON_Mesh& mesh, const ON_3dPoint& point,
                                   double largestDistance);
    // The face with the triangle nearest to the point within largestDistance, the first on a
    // tie; -1 when none.
    static int GetClosestFaceIndex(const ON_Mesh& mesh, const ON_3dPoint& point,
                                   double largestDistance);

    // Vertex edits. A vertex is found by its exact single-precision position ("Point is not a
    // mesh vertex" otherwise) and stands for every mesh vertex at that position.

    // Moves the vertex at `from` to `to`, refreshes and validates the result; with
    // deleteInvalidFaces 1 removes the faces left invalid, else keeps and counts them in
    // invalidFaceCount (set to 0 first).
    static int MoveVertexTo(ON_Mesh& mesh, const ON_3dPoint& from, const ON_3dPoint& to,
                            int deleteInvalidFaces, int& invalidFaceCount);
    // MoveVertexTo removing the invalid faces.
    static int MoveVertexTo(ON_Mesh& mesh, const ON_3dPoint& from, const ON_3dPoint& to);
    // MoveVertexTo from the vertex to the vertex plus the offset.
    static int MoveVertexBy(ON_Mesh& mesh, const ON_3dPoint& vertex, const ON_3dVector& offset);
    // The number of faces whose topological face is not valid.
    static int NumInvalidFaces(const ON_Mesh& mesh);
    // Rebuilds the mesh without its invalid faces and counts them; without any, 1 with nothing
    // written. 0 with "Operation results in an invalid mesh" when the rest is not valid.
    static int DeleteInvalidFaces(ON_Mesh& mesh, int& invalidFaceCount);
    // Replaces out by the positions joined to the vertex by a topology edge, in edge order;
    // 0 with out untouched when the point is not a vertex.
    static int GetConnectedVertices(const ON_Mesh& mesh, const ON_3dPoint& vertex,
                                    ON_3dPointArray& out);
    // Removes every face with a corner at the vertex; the result is refreshed, not validated.
    static int DeleteVertex(ON_Mesh& mesh, const ON_3dPoint& vertex);

    // Face edits.

    // Rebuilds the mesh without the face (an index naming no face removes nothing), refreshed,
    // not validated; normals are dropped. Returns 1.
    static int DeleteFace(ON_Mesh& mesh, int index);
    // DeleteFace for every listed index; repeated and unknown indices are harmless.
    static int DeleteFaces(ON_Mesh& mesh, const ON_SimpleArray<int>& indices);
    // Removes the faces whose corner mean has the position code (0 inside, 1 on the outline,
    // 2 outside, in x and y) against the closed polygon; refreshed, not validated. Returns 1.
    static int DeleteFacesWithPolygon(ON_Mesh& mesh, const ON_Polyline& polygon, int position);
    // The mean of the face's corner positions; the unset point for an index outside the face
    // list or a face with a vertex index outside the vertex list.
    static ON_3dPoint GetFaceAveragePoint(const ON_Mesh& mesh, int index);
    // Moves every corner of the face by the offset (MoveVertexTo each), then validates; the
    // neighbours stretch to follow.
    static int MoveFaceBy(ON_Mesh& mesh, int index, const ON_3dVector& offset);
    // Moves every corner of the face to the mean of its corners, then validates.
    static int CollapseFace(ON_Mesh& mesh, int index);
    // Reverses the faces whose corners 0, 1, 2 turn clockwise seen from +z and counts them in
    // reversed; with none reversed the mesh is not touched at all.
    static int FaceUpwards(ON_Mesh& mesh, int& reversed);
    // FaceUpwards returning the reversed count, or -1 on failure.
    static int FaceUpwards(ON_Mesh& mesh);
    // Appends the triangle on three new vertices when its own topology is valid; 0 without a
    // text otherwise (normals of the mesh are dropped by the append). A corner that is not a
    // finite point in single precision (unset, NaN, infinite, beyond float range): 0 with "Face
    // corner is not a finite point", the mesh untouched.
    static int AddTriangle(ON_Mesh& mesh, const ON_3dPoint& p0, const ON_3dPoint& p1,
                           const ON_3dPoint& p2);
    // AddTriangle for a quadrilateral on four new vertices.
    static int AddQuad(ON_Mesh& mesh, const ON_3dPoint& p0, const ON_3dPoint& p1,
                       const ON_3dPoint& p2, const ON_3dPoint& p3);
    // AddQuad when p3 is a valid point, else AddTriangle of the first three.
    static int AddFace(ON_Mesh& mesh, const ON_3dPoint& p0, const ON_3dPoint& p1,
                       const ON_3dPoint& p2, const ON_3dPoint& p3);
    // Replaces the face by its reverse on new vertices at the end of the face list, then
    // refreshes the mesh; 0 with "Invalid face index" for an index outside the face list.
    static int FlipFace(ON_Mesh& mesh, int index);

    // Whole-mesh edits.

    // Refreshes the mesh: caches dropped, degenerate faces repaired or removed, unused vertices
    // removed.
    static void Clean(ON_Mesh& mesh);
    // Sets every vertex's z, then refreshes the mesh.
    static void SetZ(ON_Mesh& mesh, double z);
    // Appends every mesh to out, in order; out is not emptied, refreshed or validated.
    static void Combine(const ON_ClassArray<ON_Mesh>& meshes, ON_Mesh& out);

    // Edge operations. An edge is an entry of the topology's edge list, valid only for the mesh
    // it was read from; its line runs from its first end's position to its second's. An index
    // outside the edge list reads nothing, changes nothing and gives "Invalid edge index".

    // The first edge whose line matches the line within 1e-4 at both ends, in either direction;
    // -1 when none does. Never writes a text.
    static int GetEdgeIndex(const ON_Mesh& mesh, const ON_Line& line);
    // Writes the positions of the edge's first and second ends.
    static void GetEdgeVertices(const ON_Mesh& mesh, int index, ON_3dPoint& first,
                                ON_3dPoint& second);
    // Appends every edge's line in edge order.
    static void GetEdges(const ON_Mesh& mesh, ON_ClassArray<ON_Line>& lines);
    // Removes the edge's first and second faces (further ones stay); refreshed, not validated.
    static int DeleteEdge(ON_Mesh& mesh, int index);
    // DeleteEdge of the edge that matches the line; 0 with "Line segment is not an edge of the
    // mesh" when none does.
    static int DeleteEdge(ON_Mesh& mesh, const ON_Line& line);
    // Moves both ends of the edge by the vector (MoveVertexTo each, invalid faces removed), then
    // validates.
    static int MoveEdgeBy(ON_Mesh& mesh, int index, const ON_3dVector& vector);
    // Moves both ends of the edge to its midpoint, then validates; the faces on the edge
    // collapse with it.
    static int CollapseEdge(ON_Mesh& mesh, int index);
    // Replaces the two triangles of an interior edge by the two on the other diagonal of their
    // quadrilateral, which must be strictly convex in XY; orientation and vertices are kept.
    static int SwapEdge(ON_Mesh& mesh, int index);
    // SwapEdge of the edge that matches the line; 0 with "Line segment is not an edge of the
    // mesh" when none does.
    static int SwapEdge(ON_Mesh& mesh, const ON_Line& line);

    // Splitting. Pieces come on vertices of their own and join their neighbours by position; a
    // piece whose own topology is not valid is left out.

    // Splits every face of the edge at the point's projection onto it; 0 with "Split point
    // coincides with an edge vertex" when that lies within 1e-4 of an end (or beyond it).
    static int SplitEdge(ON_Mesh& mesh, int index, const ON_3dPoint& point);
    // Replaces the face by the fan of triangles from its sides to the point (used as given);
    // 0 with "Point coincides with a mesh vertex" when the point is one of its corners.
    static int SplitFace(ON_Mesh& mesh, int index, const ON_3dPoint& point);
    // Replaces the face by its four sub-faces and splits its neighbours at the side midpoints,
    // leaving no T-junction.
    static int SubDivideFace(ON_Mesh& mesh, int index);
    // The triangles of the face (c3 within 1e-4 of c2: a triangle) split at the point on its
    // first side that holds it within 1e-4; 0 with "Point does not lie on an edge" and the
    // result untouched when none does.
    static int CreateSplitFace(ON_Mesh& result, const ON_3dPoint& point, const ON_3dPoint& c0,
                               const ON_3dPoint& c1, const ON_3dPoint& c2, const ON_3dPoint& c3);
    // The four sub-faces of the face (c3 equal to c2: a triangle) on its side midpoints and, for
    // a quadrilateral, its centre; the result is untouched on failure.
    static int CreateSubDividedFace(ON_Mesh& result, ON_3dPoint c0, ON_3dPoint c1, ON_3dPoint c2,
                                    ON_3dPoint c3);

    // Whole-mesh refinement.

    // Which quadrilaterals BreakQuads breaks; any other value counts as BreakNonPlanarQuads.
    enum BreakMode
    {
        BreakPlanarQuads = 0,
        BreakNonPlanarQuads = 1,
        BreakAllQuads = 2
    };
    // Empties the last-error text, then breaks the quadrilaterals that the mode selects along
    // their 0-2 diagonal in place, on the same vertices, and validates; writes the number broken
    // to brokenCount when it is not null. Without quadrilaterals the mesh is untouched.
    static int BreakQuads(ON_Mesh& mesh, int mode, int* brokenCount);
    // Replaces the quadrilateral by its triangles (0, 1, 2) and (2, 3, 0) on new vertices at the
    // end of the face list; 0 with "Face is not a quad" for a triangle.
    static int BreakQuad(ON_Mesh& mesh, int index);
    // 1 for a triangle or a quadrilateral whose corners lie in a plane within 1e-12, else 0 (also
    // for an index outside the face list). Never writes a text.
    static int IsFacePlanar(const ON_Mesh& mesh, int index);
    // Replaces every face by its four sub-faces, each on vertices of its own, then validates.
    static int SubDivide(ON_Mesh& mesh);
    // Moves every vertex, all at once, toward the mean of its position and its neighbours' by
    // factor times their distance, then validates; factor 0 leaves the mesh untouched.
    static int Smooth(ON_Mesh& mesh, double factor);

    // Boundaries, shells and partitions. A boundary edge is a topology edge of exactly one face.

    // Appends the closed polylines that the boundary edges form, joined by ON_JoinCurves within
    // 1e-4, and sets outerIndex to the position of the appended polyline widest in x (the first
    // of equal widths; not written when none is wider than 0). 1 when the mesh has boundary
    // edges, closed or not; 0 with "Mesh topology is invalid" or "Mesh does not have boundary
    // edges", nothing appended. showProgress shows the pass over the topology edges.
    static int GetBoundaryPolylines(const ON_Mesh& mesh, ON_ClassArray<ON_Polyline>& polylines,
                                    int& outerIndex, int showProgress);
    // The boundary polyline widest in x; GetBoundaryPolylines's failures, or 0 with polyline
    // and text untouched when no closed boundary is wider than 0 in x.
    static int GetOuterBoundary(const ON_Mesh& mesh, ON_Polyline& polyline, int showProgress);
    // The number of boundary edges.
    static int GetBoundaryEdgeCount(const ON_Mesh& mesh);
    // Replaces shells by one copy of the whole mesh, which is not divided; returns 1.
    static int ExtractShells(const ON_Mesh& mesh, ON_ClassArray<ON_Mesh>& shells);
    // Replaces parts by the parts of the openNURBS partition, within the two limits, of a copy
    // of the mesh turned into triangles: each a valid mesh of triangles on the vertices it uses,
    // without normals; a part that is not valid is left out with "Invalid mesh". Returns 1.
    static int PartitionMesh(const ON_Mesh& mesh, ON_ClassArray<ON_Mesh>& parts, int maxVertexCount,
                             int maxTriangleCount);
    // Replaces out by part partIndex of the mesh's partition: its triangle count of triangles,
    // a triangle face giving itself and a quadrilateral its triangles (0, 1, 2) and (2, 3, 0),
    // compacted. 0 with "Invalid mesh", out untouched, without a partition, for an index
    // outside it, or when the result is not valid.
    static int GetMeshPartition(const ON_Mesh& mesh, int partIndex, ON_Mesh& out);
};
