#pragma once

// Polygon meshes of triangles and quadrilaterals on single-precision vertices.

#include "opennurbs_array.h"
#include "opennurbs_color.h"
#include "opennurbs_geometry.h"
#include "opennurbs_mesh_topology.h"
#include "opennurbs_point.h"
#include "opennurbs_point_array.h"

#include <memory>

class ON_MeshPartition;

// Four vertex indices; a triangle repeats its third index in vi[3]. Plain data: vi is not
// initialised.
class ON_CLASS ON_MeshFace
{
public:
    int vi[4];

    bool IsTriangle() const { return vi[2] == vi[3]; }
    bool IsQuad() const { return vi[2] != vi[3]; }
    // Indices in [0, mesh_vertex_count), three distinct corners and, for a quadrilateral, a
    // fourth index different from the other three. Positions are not looked at.
    bool IsValid(int mesh_vertex_count) const
    {
        for (int k = 0; k < 4; ++k)
            if (vi[k] < 0 || vi[k] >= mesh_vertex_count)
                return false;
        return vi[0] != vi[1] && vi[1] != vi[2] && vi[2] != vi[0] &&
               (vi[2] == vi[3] || (vi[3] != vi[0] && vi[3] != vi[1]));
    }
    // Reverses the orientation and keeps corner 0: (a,b,c,c) -> (a,c,b,b), (a,b,c,d) -> (a,d,c,b).
    void Flip();
};

// Principal curvatures at a surface point.
struct ON_CLASS ON_SurfaceCurvature
{
    double k1;
    double k2;
};

// A mesh owns its arrays. An optional per-vertex array (m_N, m_T, m_S, m_K, m_C) is present when
// its count equals the vertex count, m_FN when its count equals the face count.
//
// Runtime caches (topology, partition, vertex box) are never copied. Writing m_V or m_F directly,
// or with SetVertex/SetTriangle/SetQuad, leaves them as they were: call DestroyRuntimeCache (or
// DestroyTopology, InvalidateBoundingBoxes) after edits that should change them.
class ON_CLASS ON_Mesh : public ON_Geometry
{
    ON_OBJECT_DECLARE(ON_Mesh, ON_Geometry);

public:
    ON_Mesh();
    // Reserves capacity only; every count stays 0.
    ON_Mesh(int initial_face_array_capacity, int initial_vertex_array_capacity,
            bool bHasVertexNormals, bool bHasTextureCoordinates);
    // Deep copy of every array and of the vertex box; no topology or partition.
    ON_Mesh(const ON_Mesh& src);
    ON_Mesh& operator=(const ON_Mesh& src);
    // Takes over src's data and caches (topology included); src is left empty.
    ON_Mesh(ON_Mesh&& src) noexcept;
    ON_Mesh& operator=(ON_Mesh&& src) noexcept;
    ~ON_Mesh() override;

    // Empties every array and drops every cache.
    void Destroy();

    // At least one face and three vertices, normals, texture coordinates and surface
    // parameters absent or one per vertex, index-valid faces, unit vertex normals (squared
    // length in [0.985, 1.015]) and finite vertex coordinates. Corner positions are not checked.
    ON_BOOL32 IsValid(ON_TextLog* text_log = nullptr) const override;
    int Dimension() const override;
    // Box of all vertices (used or not), cached on first request; false for fewer than one face
    // or three vertices, or for a non-finite vertex.
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox = false) const override;
    // Vertices in double precision; vertex normals by the inverse transpose, unitised (from the
    // faces when the transform is singular); face normals recomputed. The topology survives
    // unless the transform is singular, the partition always.
    ON_BOOL32 Transform(const ON_Xform& xform) override;

    int VertexCount() const { return m_V.Count(); }
    int FaceCount() const { return m_F.Count(); }
    // Index-valid quadrilaterals and triangles; faces that are not index-valid count as neither.
    int QuadCount() const;
    int TriangleCount() const;
    // Counts are computed on request; kept for source compatibility. Returns true.
    bool CountQuads();

    bool HasVertexNormals() const;
    bool HasFaceNormals() const;
    bool HasTextureCoordinates() const;
    bool HasSurfaceParameters() const;
    bool HasPrincipalCurvatures() const;
    bool HasVertexColors() const;

    // Each overwrites an existing entry (index < count) or appends (index == count); any other
    // index changes nothing and returns false. No cache is cleared.
    bool SetVertex(int vertex_index, const ON_3dPoint& vertex_location);
    bool SetVertex(int vertex_index, const ON_3fPoint& vertex_location);
    // Stores the unitised normal; false when it cannot be unitised (stored as zero).
    bool SetVertexNormal(int vertex_index, const ON_3dVector& normal);
    bool SetVertexNormal(int vertex_index, const ON_3fVector& normal);
    bool SetTextureCoord(int vertex_index, double s, double t);
    // Stores the face even when it is not index-valid, and then returns false.
    bool SetTriangle(int face_index, int a, int b, int c);
    bool SetQuad(int face_index, int a, int b, int c, int d);

    // Unit face normals from the cross product of the diagonals; false when one is degenerate
    // (stored as zero). ComputeFaceNormal needs m_FN to hold the face already.
    bool ComputeFaceNormal(int face_index);
    bool ComputeFaceNormals();
    // Unit vertex normals as the normalised sum of the unit normals of the faces at each vertex;
    // (0,0,1) where that sum has no direction. False only without vertices or faces.
    bool ComputeVertexNormals();
    bool UnitizeVertexNormals();
    bool UnitizeFaceNormals();

    // Reverses every face and negates the normals; destroys the topology when there are faces.
    void Flip();
    void FlipFaceOrientation();
    void FlipFaceNormals();
    void FlipVertexNormals();

    // Appends the vertices and faces of mesh (indices offset). An optional array survives only
    // when both meshes have it (or this one is empty); otherwise it is emptied.
    void Append(const ON_Mesh& mesh);

    // Splits each quadrilateral along its shorter diagonal (0-2 on a tie): the first triangle
    // replaces it, the second is appended at the end. A quadrilateral with a degenerate side
    // becomes one triangle in place. True when only index-valid triangles remain.
    bool ConvertQuadsToTriangles();

    // Repairs or removes degenerate faces, then removes unused vertices (order kept) and spare
    // capacity. A mesh left without faces is destroyed. Always true.
    bool Compact();
    // Faces whose corners share positions: quadrilaterals with one collapsed side become
    // triangles, the rest are removed (face normals then dropped). Returns the number found.
    int CullDegenerateFaces();
    // Runs CullDegenerateFaces, then removes vertices no face uses, renumbering the rest in
    // order together with every present per-vertex array. Returns the number removed.
    int CullUnusedVertices();

    // Built on first request (also on a const mesh) and kept until destroyed. References into it
    // die with it. Without vertices, or with more than 2^29 faces, it stays empty (not valid) and
    // the next request tries again.
    const ON_MeshTopology& Topology() const;
    void DestroyTopology();
    void DestroyPartition();
    // Drops topology, partition and cached boxes.
    void DestroyRuntimeCache(bool bDelete = true);
    void InvalidateBoundingBoxes();
    void InvalidateVertexBoundingBox();
    void InvalidateVertexNormalBoundingBox();
    void InvalidateTextureCoordinateBoundingBox();
    void InvalidateCurvatureStats();

    // Divides the faces into consecutive runs of bounded vertex and triangle counts, possibly
    // reordering and duplicating vertices. Keeps an existing partition whose maxima fit the
    // limits. Null, with the mesh unchanged, for limits < 1, limits too small for a
    // quadrilateral when several parts are needed, or a face that is not index-valid.
    const ON_MeshPartition* CreatePartition(int partition_max_vertex_count,
                                            int partition_max_triangle_count);
    const ON_MeshPartition* Partition() const;

    ON_3fPointArray m_V;
    ON_SimpleArray<ON_MeshFace> m_F;
    ON_3fVectorArray m_N;  // unit vertex normals
    ON_3fVectorArray m_FN; // unit face normals
    ON_2fPointArray m_T;   // texture coordinates
    ON_2dPointArray m_S;   // surface parameters
    ON_SimpleArray<ON_SurfaceCurvature> m_K;
    ON_SimpleArray<ON_Color> m_C;

private:
    friend class ON_MeshTopology;

    void CopyData(const ON_Mesh& src);
    void MoveData(ON_Mesh& src) noexcept;

    mutable ON_MeshTopology m_top;
    std::unique_ptr<ON_MeshPartition> m_partition;
    mutable float m_vbox[2][3] = {{0, 0, 0}, {0, 0, 0}};
    mutable bool m_vbox_cached = false;
};
