/*
 * Keeps a mesh as parallel arrays: vertices, faces of four indices, face normals, and optional
 * per-vertex arrays m_N, m_T, m_S, m_K and m_C that count only when one entry per vertex is
 * present. Derived state is cached: a float vertex box guarded by m_vbox_cached, a topology built
 * on the first Topology() call and an optional partition. Edits that move vertices, reorder face
 * indices or append drop or invalidate these caches. Copies take the data and the box but no
 * topology or partition, while moves carry both along.
 */
#include "opennurbs_mesh.h"

#include "opennurbs_mesh_partition.h"
#include "opennurbs_mesh_detail.h"

#include <cmath>
#include <utility>
#include <vector>

ON_OBJECT_IMPLEMENT(ON_Mesh, ON_Geometry);

namespace
{
// Overwrites entry index, or appends when index is the count.
template <class T> bool SetOrAppend(ON_SimpleArray<T>& array, int index, const T& value)
{
    // An index equal to the count appends, and any other out-of-range index fails, so arrays grow
    // one entry at a time in order.
    if (index >= 0 && index < array.Count())
    {
        array[index] = value;
        return true;
    }
    if (index == array.Count())
    {
        array.Append(value);
        return true;
    }
    return false;
}

template <class T> bool HasPerVertex(const ON_SimpleArray<T>& array, int vertex_count)
{
    // A shorter or longer array is treated as absent.
    return vertex_count > 0 && array.Count() == vertex_count;
}

// Unit normal from the cross product of the diagonals (for a triangle, of (c - a) and (c - b)).
// Zero, and false, when the face is not index-valid or its normal has no direction.
bool FaceNormal(const ON_Mesh& mesh, const ON_MeshFace& f, ON_3dVector& normal)
{
    normal = ON_3dVector(0.0, 0.0, 0.0);
    if (!f.IsValid(mesh.m_V.Count()))
        return false;
    // A triangle repeats its third index in vi[3], so b is c - b and the cross product is (c - a)
    // x (c - b).
    const ON_3dVector a = ON_3dPoint(mesh.m_V[f.vi[2]]) - ON_3dPoint(mesh.m_V[f.vi[0]]);
    const ON_3dVector b = ON_3dPoint(mesh.m_V[f.vi[3]]) - ON_3dPoint(mesh.m_V[f.vi[1]]);
    normal = ON_CrossProduct(a, b);
    return normal.Unitize();
}
} // namespace

// ON_MeshFace

void ON_MeshFace::Flip()
{
    // A triangle a,b,c,c becomes a,c,b,b, keeping its repeated last index; a quad a,b,c,d becomes
    // a,d,c,b. Both keep vi[0] and reverse the winding.
    if (IsTriangle())
    {
        const int b = vi[1];
        vi[1] = vi[2];
        vi[2] = vi[3] = b;
    }
    else
    {
        const int b = vi[1];
        vi[1] = vi[3];
        vi[3] = b;
    }
}

// Construction and copies

ON_Mesh::ON_Mesh()
{
    // The topology points back at its mesh, so each constructor must set this; a copied or moved
    // pointer would name the source.
    m_top.m_mesh = this;
}

ON_Mesh::ON_Mesh(int initial_face_array_capacity, int initial_vertex_array_capacity,
                 bool bHasVertexNormals, bool bHasTextureCoordinates)
    : ON_Mesh()
{
    // Capacity only: every array stays empty until filled.
    m_F.Reserve(initial_face_array_capacity);
    m_V.Reserve(initial_vertex_array_capacity);
    if (bHasVertexNormals)
        m_N.Reserve(initial_vertex_array_capacity);
    if (bHasTextureCoordinates)
        m_T.Reserve(initial_vertex_array_capacity);
}

ON_Mesh::ON_Mesh(const ON_Mesh& src) : ON_Geometry(src)
{
    m_top.m_mesh = this;
    CopyData(src);
}

ON_Mesh& ON_Mesh::operator=(const ON_Mesh& src)
{
    if (this != &src)
    {
        // Destroy clears the arrays and every cache first, so no topology or partition of the old
        // data survives the copy.
        Destroy();
        ON_Geometry::operator=(src);
        CopyData(src);
    }
    return *this;
}

ON_Mesh::ON_Mesh(ON_Mesh&& src) noexcept : ON_Geometry(src)
{
    m_top.m_mesh = this;
    MoveData(src);
}

ON_Mesh& ON_Mesh::operator=(ON_Mesh&& src) noexcept
{
    if (this != &src)
    {
        Destroy();
        ON_Geometry::operator=(src);
        MoveData(src);
    }
    return *this;
}

ON_Mesh::~ON_Mesh() = default;

void ON_Mesh::CopyData(const ON_Mesh& src)
{
    // The topology and partition are not copied; Topology() builds a fresh topology when first
    // asked.
    m_V = src.m_V;
    m_F = src.m_F;
    m_N = src.m_N;
    m_FN = src.m_FN;
    m_T = src.m_T;
    m_S = src.m_S;
    m_K = src.m_K;
    m_C = src.m_C;
    // The cached box matches the copied vertices, so it is kept along with its flag.
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k)
            m_vbox[i][k] = src.m_vbox[i][k];
    m_vbox_cached = src.m_vbox_cached;
}

void ON_Mesh::MoveData(ON_Mesh& src) noexcept
{
    m_V = std::move(src.m_V);
    m_F = std::move(src.m_F);
    m_N = std::move(src.m_N);
    m_FN = std::move(src.m_FN);
    m_T = std::move(src.m_T);
    m_S = std::move(src.m_S);
    m_K = std::move(src.m_K);
    m_C = std::move(src.m_C);
    m_top.MoveFrom(src.m_top);
    m_partition = std::move(src.m_partition);
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k)
            m_vbox[i][k] = src.m_vbox[i][k];
    m_vbox_cached = src.m_vbox_cached;
    // The source's vertices are gone, so its box is marked stale.
    src.m_vbox_cached = false;
}

void ON_Mesh::Destroy()
{
    m_V.Destroy();
    m_F.Destroy();
    m_FN.Destroy();
    ON_MeshDetail::ForEachVertexArray(*this, [](auto& array) { array.Destroy(); });
    DestroyRuntimeCache(true);
}

// Validity and box

ON_BOOL32 ON_Mesh::IsValid(ON_TextLog*) const
{
    const int vertex_count = VertexCount();
    const int face_count = FaceCount();
    // At least one face over three vertices; each optional array must be absent or hold one entry
    // per vertex.
    if (face_count < 1 || vertex_count < 3)
        return false;
    if ((m_N.Count() != 0 && m_N.Count() != vertex_count) ||
        (m_T.Count() != 0 && m_T.Count() != vertex_count) ||
        (m_S.Count() != 0 && m_S.Count() != vertex_count))
        return false;
    // Every face index must be in range for the vertex count.
    for (int fi = 0; fi < face_count; ++fi)
        if (!m_F[fi].IsValid(vertex_count))
            return false;
    if (HasVertexNormals())
    {
        for (int vi = 0; vi < vertex_count; ++vi)
        {
            const ON_3fVector& n = m_N[vi];
            const float length_squared = n.x * n.x + n.y * n.y + n.z * n.z;
            // A normal's squared length must lie within 1.5 percent of 1, which allows for float
            // rounding; the negated test also rejects NaN.
            if (!(static_cast<double>(length_squared) >= 0.985 &&
                  static_cast<double>(length_squared) <= 1.015))
                return false;
        }
    }
    for (int vi = 0; vi < vertex_count; ++vi)
    {
        const ON_3fPoint& p = m_V[vi];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return false;
    }
    return true;
}

int ON_Mesh::Dimension() const
{
    return 3;
}

ON_BOOL32 ON_Mesh::GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox) const
{
    const int vertex_count = VertexCount();
    if (FaceCount() < 1 || vertex_count < 3)
        return false;
    // The box is computed once in float and reused until InvalidateVertexBoundingBox clears the
    // flag; m_vbox and the flag are written from this const method, so they must be mutable.
    if (!m_vbox_cached)
    {
        const ON_3fPoint* v = m_V.Array();
        float lo[3] = {v[0].x, v[0].y, v[0].z};
        float hi[3] = {lo[0], lo[1], lo[2]};
        bool has_nan = false;
        for (int i = 0; i < vertex_count; ++i)
        {
            const float p[3] = {v[i].x, v[i].y, v[i].z};
            for (int k = 0; k < 3; ++k)
            {
                // A value below lo cannot also exceed hi, so one comparison suffices when it is
                // lower; NaN fails both and is caught by p != p.
                if (p[k] < lo[k])
                    lo[k] = p[k];
                else if (p[k] > hi[k])
                    hi[k] = p[k];
                has_nan = has_nan || p[k] != p[k];
            }
        }
        for (int k = 0; k < 3; ++k)
        {
            // One NaN coordinate makes the whole cached box NaN, which the check below turns into
            // false.
            m_vbox[0][k] = has_nan ? NAN : lo[k];
            m_vbox[1][k] = has_nan ? NAN : hi[k];
        }
        m_vbox_cached = true;
    }
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k)
            if (!ON_IsValid(static_cast<double>(m_vbox[i][k])))
                return false;
    const ON_BoundingBox mesh_box(ON_3dPoint(m_vbox[0][0], m_vbox[0][1], m_vbox[0][2]),
                                  ON_3dPoint(m_vbox[1][0], m_vbox[1][1], m_vbox[1][2]));
    ON_BoundingBox box = mesh_box;
    if (bGrowBox)
    {
        // With bGrowBox the incoming boxmin and boxmax must already hold a box, which is enlarged
        // to take in the mesh.
        box = ON_BoundingBox(ON_3dPoint(boxmin), ON_3dPoint(boxmax));
        box.Union(mesh_box);
    }
    for (int k = 0; k < 3; ++k)
    {
        boxmin[k] = box.m_min[k];
        boxmax[k] = box.m_max[k];
    }
    return true;
}

void ON_Mesh::InvalidateBoundingBoxes()
{
    InvalidateVertexBoundingBox();
    InvalidateVertexNormalBoundingBox();
    InvalidateTextureCoordinateBoundingBox();
    InvalidateCurvatureStats();
}

void ON_Mesh::InvalidateVertexBoundingBox()
{
    m_vbox_cached = false;
}

// This layer caches no normal box, texture box or curvature statistics.
void ON_Mesh::InvalidateVertexNormalBoundingBox() {}
void ON_Mesh::InvalidateTextureCoordinateBoundingBox() {}
void ON_Mesh::InvalidateCurvatureStats() {}

// Counts

int ON_Mesh::QuadCount() const
{
    const int vertex_count = VertexCount();
    int count = 0;
    // A face with an out-of-range index counts in neither QuadCount nor TriangleCount.
    for (int fi = 0; fi < FaceCount(); ++fi)
        count += (m_F[fi].IsQuad() && m_F[fi].IsValid(vertex_count)) ? 1 : 0;
    return count;
}

int ON_Mesh::TriangleCount() const
{
    const int vertex_count = VertexCount();
    int count = 0;
    for (int fi = 0; fi < FaceCount(); ++fi)
        count += (m_F[fi].IsTriangle() && m_F[fi].IsValid(vertex_count)) ? 1 : 0;
    return count;
}

bool ON_Mesh::CountQuads()
{
    // The counts are computed on request, so there is nothing to refresh.
    return true;
}

bool ON_Mesh::HasVertexNormals() const
{
    return HasPerVertex(m_N, VertexCount());
}

bool ON_Mesh::HasFaceNormals() const
{
    return FaceCount() > 0 && m_FN.Count() == FaceCount();
}

bool ON_Mesh::HasTextureCoordinates() const
{
    return HasPerVertex(m_T, VertexCount());
}

bool ON_Mesh::HasSurfaceParameters() const
{
    return HasPerVertex(m_S, VertexCount());
}

bool ON_Mesh::HasPrincipalCurvatures() const
{
    return HasPerVertex(m_K, VertexCount());
}

bool ON_Mesh::HasVertexColors() const
{
    return HasPerVertex(m_C, VertexCount());
}

// Setting data

bool ON_Mesh::SetVertex(int vertex_index, const ON_3dPoint& vertex_location)
{
    // The double point is rounded to float storage.
    return SetOrAppend(m_V, vertex_index, ON_3fPoint(vertex_location));
}

bool ON_Mesh::SetVertex(int vertex_index, const ON_3fPoint& vertex_location)
{
    return SetOrAppend(m_V, vertex_index, vertex_location);
}

bool ON_Mesh::SetVertexNormal(int vertex_index, const ON_3dVector& normal)
{
    ON_3dVector unit = normal;
    // The normal is stored even when it cannot be unitized; false then reports a zero or NaN
    // input.
    const bool unitized = unit.Unitize();
    return SetOrAppend(m_N, vertex_index, ON_3fVector(unit)) && unitized;
}

bool ON_Mesh::SetVertexNormal(int vertex_index, const ON_3fVector& normal)
{
    return SetVertexNormal(vertex_index, ON_3dVector(normal));
}

bool ON_Mesh::SetTextureCoord(int vertex_index, double s, double t)
{
    return SetOrAppend(m_T, vertex_index, ON_2fPoint(static_cast<float>(s), static_cast<float>(t)));
}

bool ON_Mesh::SetTriangle(int face_index, int a, int b, int c)
{
    return SetQuad(face_index, a, b, c, c);
}

bool ON_Mesh::SetQuad(int face_index, int a, int b, int c, int d)
{
    const ON_MeshFace face = {{a, b, c, d}};
    // The face is stored before its indices are checked, so faces can be set before their
    // vertices; false reports an out-of-range index, but the face stays.
    return SetOrAppend(m_F, face_index, face) && face.IsValid(VertexCount());
}

// Normals

bool ON_Mesh::ComputeFaceNormal(int face_index)
{
    // m_FN must already reach face_index; ComputeFaceNormals sizes it.
    if (face_index < 0 || face_index >= FaceCount() || face_index >= m_FN.Count())
        return false;
    ON_3dVector normal;
    const bool ok = FaceNormal(*this, m_F[face_index], normal);
    // A face without a normal stores the zero vector.
    m_FN[face_index] = ON_3fVector(normal);
    return ok;
}

bool ON_Mesh::ComputeFaceNormals()
{
    const int face_count = FaceCount();
    m_FN.Reserve(face_count);
    m_FN.SetCount(face_count);
    bool ok = face_count > 0;
    for (int fi = 0; fi < face_count; ++fi)
        ok = ComputeFaceNormal(fi) && ok;
    return ok;
}

bool ON_Mesh::ComputeVertexNormals()
{
    const int vertex_count = VertexCount();
    if (vertex_count == 0 || FaceCount() == 0)
        return false;
    // The face normals are summed as stored face normals are: in float.
    std::vector<ON_3fVector> sum(static_cast<std::size_t>(vertex_count), ON_3fVector(0, 0, 0));
    for (int fi = 0; fi < FaceCount(); ++fi)
    {
        const ON_MeshFace& f = m_F[fi];
        ON_3dVector normal;
        if (!FaceNormal(*this, f, normal))
            continue;
        const ON_3fVector face_normal(normal);
        // A triangle's repeated fourth index is skipped so its third corner is not counted twice;
        // every face weighs the same whatever its area.
        const int corner_count = f.IsTriangle() ? 3 : 4;
        for (int k = 0; k < corner_count; ++k)
        {
            // The indices are in range because FaceNormal succeeds only for valid faces.
            ON_3fVector& s = sum[f.vi[k]];
            s.Set(s.x + face_normal.x, s.y + face_normal.y, s.z + face_normal.z);
        }
    }
    m_N.Reserve(vertex_count);
    m_N.SetCount(vertex_count);
    for (int vi = 0; vi < vertex_count; ++vi)
    {
        // A vertex on no face, or whose faces cancel, points up the z axis.
        ON_3dVector normal(sum[vi]);
        if (!normal.Unitize())
            normal = ON_zaxis;
        m_N[vi] = ON_3fVector(normal);
    }
    return true;
}

namespace
{
bool UnitizeAll(ON_3fVectorArray& vectors)
{
    bool ok = true;
    for (int i = 0; i < vectors.Count(); ++i)
    {
        ON_3dVector v(vectors[i]);
        // Unitize comes first, so every vector is processed even after a failure.
        ok = v.Unitize() && ok;
        vectors[i] = ON_3fVector(v);
    }
    return ok;
}

void NegateAll(ON_3fVectorArray& vectors)
{
    for (int i = 0; i < vectors.Count(); ++i)
        vectors[i].Reverse();
}
} // namespace

bool ON_Mesh::UnitizeVertexNormals()
{
    return HasVertexNormals() && UnitizeAll(m_N);
}

bool ON_Mesh::UnitizeFaceNormals()
{
    return HasFaceNormals() && UnitizeAll(m_FN);
}

// Orientation

void ON_Mesh::Flip()
{
    // Winding and both normal arrays flip together so that the normals still agree with the
    // winding.
    FlipFaceOrientation();
    FlipFaceNormals();
    FlipVertexNormals();
}

void ON_Mesh::FlipFaceOrientation()
{
    const int face_count = FaceCount();
    for (int fi = 0; fi < face_count; ++fi)
        m_F[fi].Flip();
    // The topology was built on the old windings, so it is dropped.
    if (face_count > 0)
        DestroyTopology();
}

void ON_Mesh::FlipFaceNormals()
{
    if (HasFaceNormals())
        NegateAll(m_FN);
}

void ON_Mesh::FlipVertexNormals()
{
    if (HasVertexNormals())
        NegateAll(m_N);
}

// Append and transform

void ON_Mesh::Append(const ON_Mesh& mesh)
{
    // Appending a mesh to itself goes through a copy, since the source would otherwise be read
    // while its own arrays grow.
    if (&mesh == this)
    {
        const ON_Mesh copy(mesh);
        Append(copy);
        return;
    }
    DestroyTopology();
    const int vertex_count0 = VertexCount();
    const int face_count0 = FaceCount();
    const int vertex_count1 = mesh.VertexCount();
    const int face_count1 = mesh.FaceCount();

    // An optional array survives when both meshes have it; this mesh being empty counts as
    // having it.
    ON_MeshDetail::ForEachVertexArrayPair(
        *this, mesh,
        [&](auto& target, const auto& source)
        {
            // Example: appending a mesh with normals to an empty mesh keeps normals, while
            // appending one without normals to a mesh with them destroys this mesh's normals.
            // SetCount also clears a stray array left on an empty mesh before the source entries
            // are added.
            if ((vertex_count0 == 0 || HasPerVertex(target, vertex_count0)) &&
                HasPerVertex(source, vertex_count1))
            {
                target.SetCount(vertex_count0);
                target.Append(vertex_count1, source.Array());
            }
            else
                target.Destroy();
        });
    // Face normals follow the same rule, counted per face.
    if ((face_count0 == 0 || HasFaceNormals()) && mesh.HasFaceNormals())
    {
        m_FN.SetCount(face_count0);
        m_FN.Append(face_count1, mesh.m_FN.Array());
    }
    else
        m_FN.Destroy();

    m_V.Append(vertex_count1, mesh.m_V.Array());
    m_F.Append(face_count1, mesh.m_F.Array());
    // Indices are offset with wrap-around, so that even out-of-range ones cannot overflow.
    const unsigned int offset = static_cast<unsigned int>(vertex_count0);
    for (int fi = face_count0; fi < face_count0 + face_count1; ++fi)
        for (int& vi : m_F[fi].vi)
            vi = static_cast<int>(static_cast<unsigned int>(vi) + offset);
    // The topology was dropped at the start; the box and partition go now that vertices and faces
    // have changed.
    InvalidateBoundingBoxes();
    DestroyPartition();
}

ON_BOOL32 ON_Mesh::Transform(const ON_Xform& xform)
{
    const double(*m)[4] = xform.m_xform;
    // Cofactors of the linear part: its inverse transpose times its determinant, so that
    // normals keep pointing out of the faces under a reflection.
    const double c[3][3] = {
        {m[1][1] * m[2][2] - m[1][2] * m[2][1], m[1][2] * m[2][0] - m[1][0] * m[2][2],
         m[1][0] * m[2][1] - m[1][1] * m[2][0]},
        {m[0][2] * m[2][1] - m[0][1] * m[2][2], m[0][0] * m[2][2] - m[0][2] * m[2][0],
         m[0][1] * m[2][0] - m[0][0] * m[2][1]},
        {m[0][1] * m[1][2] - m[0][2] * m[1][1], m[0][2] * m[1][0] - m[0][0] * m[1][2],
         m[0][0] * m[1][1] - m[0][1] * m[1][0]}};
    // Expanding along row 0 with its cofactors gives the determinant of the 3x3 linear part.
    const double determinant = m[0][0] * c[0][0] + m[0][1] * c[0][1] + m[0][2] * c[0][2];

    for (int vi = 0; vi < VertexCount(); ++vi)
    {
        // Positions are transformed in double precision and rounded back to float.
        ON_3dPoint p(m_V[vi]);
        p.Transform(xform);
        m_V[vi] = ON_3fPoint(p);
    }
    if (HasVertexNormals())
    {
        // A singular map has no inverse to carry normals, so they are rebuilt from the transformed
        // faces instead.
        if (determinant == 0.0)
            ComputeVertexNormals();
        else
            for (int vi = 0; vi < VertexCount(); ++vi)
            {
                const ON_3dVector n(m_N[vi]);
                // The cofactor matrix times n, with its scale removed by Unitize. Example: the
                // mirror diag(-1,1,1) has determinant -1 and cofactors diag(1,-1,-1), so (1,0,0)
                // stays (1,0,0), matching the normal the mirrored winding gives.
                ON_3dVector v(c[0][0] * n.x + c[0][1] * n.y + c[0][2] * n.z,
                              c[1][0] * n.x + c[1][1] * n.y + c[1][2] * n.z,
                              c[2][0] * n.x + c[2][1] * n.y + c[2][2] * n.z);
                v.Unitize();
                m_N[vi] = ON_3fVector(v);
            }
    }
    // Face normals are recomputed from the moved vertices rather than transformed.
    if (HasFaceNormals())
        ComputeFaceNormals();
    InvalidateBoundingBoxes();
    // A near-singular map can collapse vertices together, so only then is the topology dropped.
    if (std::fabs(determinant) <= ON_MeshDetail::kZeroTolerance)
        DestroyTopology();
    return true;
}

// Caches

const ON_MeshTopology& ON_Mesh::Topology() const
{
    // Built on the first request through a const method, so m_top must be mutable.
    if (!m_top.IsCreated())
        m_top.Create();
    return m_top;
}

void ON_Mesh::DestroyTopology()
{
    m_top.Destroy();
}

void ON_Mesh::DestroyPartition()
{
    m_partition.reset();
}

void ON_Mesh::DestroyRuntimeCache(bool)
{
    // Drops every cache: topology, partition and vertex box.
    DestroyTopology();
    DestroyPartition();
    InvalidateBoundingBoxes();
}

const ON_MeshPartition* ON_Mesh::Partition() const
{
    // Null when no partition is held; nothing here builds one.
    return m_partition.get();
}
