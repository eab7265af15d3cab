/*
 * Writes each kind of ".pix" file in the section order and layout that PixReader expects, after
 * first running the checks the reader applies. Every check runs before PixOutputFile is
 * constructed, so a refused call creates no file, not even a temporary one. Sizes are written as
 * 32-bit integers and elements as the raw bytes of the openNURBS records.
 */
#include "PixWriter.h"

#include "LmrPointrel.h"
#include "PixChecks.h"
#include "PixError.h"
#include "PixOutputFile.h"
#include "PixText.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace
{
using std::to_string;

[[noreturn]] void Refuse(const std::string& path, const std::string& why)
{
    throw PixError(PixText::FileSentence(path, "was not written: " + why));
}

// Checks a grid's size against its element count.
void CheckGrid(const std::string& path, int rows, int columns, int count, const char* elements)
{
    // The reader refuses both negative and zero sizes, so one test here covers both.
    if (rows <= 0 || columns <= 0)
        Refuse(path, "a grid needs at least one row and one column, not " + to_string(rows) +
                         " × " + to_string(columns));
    // The product is taken in 64 bits, so a size such as 50000 × 50000 cannot overflow int and
    // match count by accident.
    if (std::int64_t(rows) * columns != count)
        Refuse(path, "a grid of " + to_string(rows) + " × " + to_string(columns) + " needs " +
                         to_string(std::int64_t(rows) * columns) + " " + elements + ", not " +
                         to_string(count));
}

// One template serves both ON_3dPoint grids and ON_3fPoint mesh vertices; the first bad index is
// reported, counting from 0.
template <class Point>
void CheckFinite(const std::string& path, const Point* points, int count, const std::string& what)
{
    for (int i = 0; i < count; ++i)
        if (!PixChecks::IsFinite(points[i]))
            Refuse(path, what + " " + to_string(i) + " has a coordinate that is not finite");
}
} // namespace

namespace PixWriter
{
void WritePointGrid(const std::string& path, int rows, int columns, const ON_3dPointArray& points)
{
    CheckGrid(path, rows, columns, points.Count(), "points");
    CheckFinite(path, points.Array(), points.Count(), "point");

    PixOutputFile file(path, LmrPointrel::PointGrid);
    // Rows come before columns, because ReadPointGrid takes them from offsets 0 and 4.
    const std::int32_t grid[2] = {rows, columns};
    file.BeginSection(PixFormat::GridTag, sizeof grid);
    file.Write(grid, sizeof grid);
    file.EndSection();
    // CheckGrid has made Count equal to rows × columns, so this length is exactly the one
    // OpenGridArray requires on reading.
    const std::size_t bytes = std::size_t(points.Count()) * sizeof(ON_3dPoint);
    file.BeginSection(PixFormat::PointsTag, bytes);
    file.Write(points.Array(), bytes);
    file.EndSection();
    file.Commit();
}

void WriteHeightField(const std::string& path, const LmrPixHeightField& field)
{
    CheckGrid(path, field.rows, field.columns, field.heights.Count(), "heights");
    if (!PixChecks::LatticeIsFinite(field.originX, field.pitchX, field.columns) ||
        !PixChecks::LatticeIsFinite(field.originY, field.pitchY, field.rows))
        Refuse(path, "the origin and pitch place points beyond the finite numbers");
    // Heights are checked separately from the lattice, because the reader would still refuse an
    // infinite height on a finite lattice.
    for (int i = 0; i < field.heights.Count(); ++i)
        if (!std::isfinite(field.heights[i]))
            Refuse(path, "height " + to_string(i) + " is not finite");

    PixOutputFile file(path, LmrPointrel::HeightField);
    const std::int32_t size[2] = {field.rows, field.columns};
    // The order is origin x, origin y, pitch x, pitch y, which ReadHeightField reads at offsets 8,
    // 16, 24 and 32 after the two sizes.
    const double lattice[4] = {field.originX, field.originY, field.pitchX, field.pitchY};
    file.BeginSection(PixFormat::HeightFieldTag, sizeof size + sizeof lattice);
    file.Write(size, sizeof size);
    file.Write(lattice, sizeof lattice);
    file.EndSection();
    const std::size_t bytes = std::size_t(field.heights.Count()) * sizeof(float);
    file.BeginSection(PixFormat::HeightsTag, bytes);
    file.Write(field.heights.Array(), bytes);
    file.EndSection();
    file.Commit();
}

void WriteMeshes(const std::string& path, const ON_ClassArray<ON_Mesh>& meshes)
{
    // ReadMeshes refuses a mesh count of zero, so an empty list is refused here too.
    if (meshes.Count() == 0)
        Refuse(path, "there is no mesh to write");
    for (int m = 0; m < meshes.Count(); ++m)
    {
        const ON_Mesh& mesh = meshes[m];
        CheckFinite(path, mesh.m_V.Array(), mesh.m_V.Count(), "mesh " + to_string(m) + "'s vertex");
        // All four corners are tested, as the reader does. A mesh with no vertices can therefore
        // have no faces, while an empty face list is allowed.
        for (int f = 0; f < mesh.m_F.Count(); ++f)
            for (const int vertex : mesh.m_F[f].vi)
                if (vertex < 0 || vertex >= mesh.m_V.Count())
                    Refuse(path, "face " + to_string(f) + " of mesh " + to_string(m) +
                                     " names vertex " + to_string(vertex) +
                                     ", which the mesh does not have");
    }

    PixOutputFile file(path, LmrPointrel::Meshes);
    const std::int32_t count = meshes.Count();
    file.BeginSection(PixFormat::MeshesTag, sizeof count);
    file.Write(&count, sizeof count);
    file.EndSection();
    // Each mesh is written as its vertex section followed by its face section, the order in which
    // ReadMesh opens them; the section lengths alone carry the counts.
    for (int m = 0; m < meshes.Count(); ++m)
    {
        const ON_Mesh& mesh = meshes[m];
        const std::size_t vertex_bytes = std::size_t(mesh.m_V.Count()) * sizeof(ON_3fPoint);
        file.BeginSection(PixFormat::VerticesTag, vertex_bytes);
        file.Write(mesh.m_V.Array(), vertex_bytes);
        file.EndSection();
        const std::size_t face_bytes = std::size_t(mesh.m_F.Count()) * sizeof(ON_MeshFace);
        file.BeginSection(PixFormat::FacesTag, face_bytes);
        file.Write(mesh.m_F.Array(), face_bytes);
        file.EndSection();
    }
    file.Commit();
}
} // namespace PixWriter
