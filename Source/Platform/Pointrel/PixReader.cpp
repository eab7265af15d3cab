/*
 * Reads the sections that follow a ".pix" header for each kind of file, failing through
 * PixInputFile::Fail with the byte where the fault lies. Each reader takes a fixed head section
 * and checks the sizes it declares. It opens the array section only when the section's length
 * matches those sizes, and reads the elements in slices straight into the openNURBS array. It
 * closes the section's checksum before reporting any bad element, and finally requires the file to
 * end. Elements are read in place, so each type's memory size must equal the format's record size.
 */
#include "PixReader.h"

#include "PixChecks.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using std::to_string;

// If a build gave these types padding or another layout, raw bytes read into them would land in
// the wrong fields, so the build stops instead.
static_assert(sizeof(ON_3dPoint) == PixFormat::PointSize, "points are read in place");
static_assert(sizeof(ON_3fPoint) == PixFormat::VertexSize, "vertices are read in place");
static_assert(sizeof(ON_MeshFace) == PixFormat::FaceSize, "faces are read in place");

// Elements are read a slice at a time, so that each slice is checked while it is in the cache.
constexpr std::size_t SliceBytes = 1 << 18;

// Reads a section's payload of count elements into array, then its checksum, and returns the
// index of the first element that fails valid, or count. Elements are read and checked a slice
// at a time, while the slice is in the cache; a fault is reported only once the checksum has
// shown that the bytes are the ones written.
template <class T, class Valid>
std::size_t ReadElements(PixInputFile& file, PixInputFile::Section& section,
                         ON_SimpleArray<T>& array, int count, Valid valid)
{
    // The capacity is set before the count so that Array() points at count usable elements, which
    // ReadPayload fills directly.
    array.SetCapacity(count);
    array.SetCount(count);
    T* elements = array.Array();
    std::size_t invalid = std::size_t(count);
    // With 24-byte ON_3dPoint records a slice is 262144 / 24 = 10922 points, so 25000 points are
    // read as 10922, 10922 and 3156.
    const std::size_t slice = SliceBytes / sizeof(T);
    for (std::size_t first = 0; first < std::size_t(count); first += slice)
    {
        const std::size_t n = std::min(slice, std::size_t(count) - first);
        file.ReadPayload(section, elements + first, n * sizeof(T));
        // Only the first invalid index is kept. Once it is found, testing stops, but the outer
        // loop still reads the rest of the payload, which the checksum needs.
        for (std::size_t i = first; i < first + n && invalid == std::size_t(count); ++i)
            if (!valid(elements[i]))
                invalid = i;
    }
    // Closing here, before the caller looks at invalid, means a corrupt payload is reported as a
    // checksum fault rather than as a bad value.
    file.CloseSection(section);
    return invalid;
}

std::int32_t Int32At(const unsigned char* bytes)
{
    std::int32_t value;
    // memcpy reads from a byte buffer with no alignment requirement, in the host's byte order.
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

double DoubleAt(const unsigned char* bytes)
{
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Checks the grid size read from the section at start and returns rows × columns.
int GridCount(const PixInputFile& file, std::uint64_t start, const char* what, int rows,
              int columns)
{
    const std::string where = std::string(what) + " at byte " + to_string(start);
    // Negative counts are tested first, so the message about an empty grid never shows a negative
    // number.
    if (rows < 0 || columns < 0)
        file.Fail("is damaged at byte " + to_string(start) + ": " + what + " has a negative " +
                  (rows < 0 ? "row count (" + to_string(rows) + ")"
                            : "column count (" + to_string(columns) + ")"));
    if (rows == 0 || columns == 0)
        file.Fail("holds an empty grid: " + where + " has " + to_string(rows) + " rows and " +
                  to_string(columns) + " columns");
    // The product is taken in 64 bits: 50000 × 50000 is 2500000000, which would overflow int but
    // is caught here as more than INT_MAX.
    const std::int64_t count = std::int64_t(rows) * columns;
    if (count > INT_MAX)
        file.Fail("is damaged at byte " + to_string(start) + ": " + what + " of " +
                  to_string(rows) + " × " + to_string(columns) + " points holds more than " +
                  to_string(INT_MAX) + " points");
    return static_cast<int>(count);
}

// Opens the section of a grid's count elements and checks that its length is theirs.
PixInputFile::Section OpenGridArray(PixInputFile& file, const PixFormat::Tag tag, const char* name,
                                    int rows, int columns, std::size_t element_size)
{
    PixInputFile::Section section = file.OpenSection(tag, name);
    // GridCount has already made rows and columns positive. A 3 × 4 grid of 24-byte points needs
    // 288 bytes, and a section of any other length is refused before any element is read.
    const std::uint64_t needed = std::uint64_t(rows) * std::uint64_t(columns) * element_size;
    if (section.length != needed)
        file.Fail("is damaged at byte " + to_string(section.start) + ": " + name + " holds " +
                  to_string(section.length) + " bytes, but a grid of " + to_string(rows) + " × " +
                  to_string(columns) + " needs " + to_string(needed));
    return section;
}

std::string GridPlace(std::size_t index, int columns)
{
    // GridCount has made columns positive, so the division is defined; index 7 in a grid of 3
    // columns is row 2, column 1.
    return "row " + to_string(index / std::size_t(columns)) + ", column " +
           to_string(index % std::size_t(columns));
}

// Opens a mesh's array section and returns its element count.
int MeshArrayCount(PixInputFile& file, PixInputFile::Section& section, int mesh,
                   std::size_t element_size, const char* elements)
{
    const std::string where = "is damaged at byte " + to_string(section.start) + ": " +
                              section.name + " of mesh " + to_string(mesh) + " holds " +
                              to_string(section.length) + " bytes, ";
    // A 100-byte vertex section with 12-byte vertices leaves 4 bytes over and is refused.
    if (section.length % element_size != 0)
        file.Fail(where + "not a whole number of " + to_string(element_size) + "-byte " + elements);
    // This keeps the count within ON_SimpleArray's int size.
    if (section.length / element_size > std::uint64_t(INT_MAX))
        file.Fail(where + "more than " + to_string(INT_MAX) + " " + elements);
    return static_cast<int>(section.length / element_size);
}

void ReadMesh(PixInputFile& file, int mesh_index, ON_Mesh& mesh)
{
    PixInputFile::Section vertices = file.OpenSection(PixFormat::VerticesTag, "the vertex section");
    const int vertex_count =
        MeshArrayCount(file, vertices, mesh_index, PixFormat::VertexSize, "vertices");
    const std::size_t bad_vertex =
        ReadElements(file, vertices, mesh.m_V, vertex_count,
                     [](const ON_3fPoint& p) { return PixChecks::IsFinite(p); });
    if (bad_vertex < std::size_t(vertex_count))
        file.Fail("holds a coordinate that is not finite: vertex " + to_string(bad_vertex) +
                  " of mesh " + to_string(mesh_index) + ", in the section at byte " +
                  to_string(vertices.start));

    PixInputFile::Section faces = file.OpenSection(PixFormat::FacesTag, "the face section");
    const int face_count = MeshArrayCount(file, faces, mesh_index, PixFormat::FaceSize, "faces");
    // Casting to unsigned turns a negative index into a huge one, so one comparison rejects both
    // -1 and any index at or beyond vertex_count.
    const auto names_no_vertex = [vertex_count](int vertex)
    { return static_cast<unsigned>(vertex) >= static_cast<unsigned>(vertex_count); };
    const std::size_t bad_face =
        ReadElements(file, faces, mesh.m_F, face_count,
                     [&](const ON_MeshFace& face)
                     {
                         // A face is tested against the vertex count just read, which is why the
                         // vertex section is read first; all four corners are tested.
                         return !(names_no_vertex(face.vi[0]) || names_no_vertex(face.vi[1]) ||
                                  names_no_vertex(face.vi[2]) || names_no_vertex(face.vi[3]));
                     });
    if (bad_face < std::size_t(face_count))
    {
        const int* corners = mesh.m_F[int(bad_face)].vi;
        // The predicate failed for this face, so at least one corner is out of range and find_if
        // cannot return the end.
        const int vertex = *std::find_if(corners, corners + 4, names_no_vertex);
        file.Fail("is damaged: face " + to_string(bad_face) + " of mesh " + to_string(mesh_index) +
                  " names vertex " + to_string(vertex) + ", which the mesh does not have (it has " +
                  to_string(vertex_count) + " vertices)");
    }
}
} // namespace

namespace PixReader
{
void ReadPointGrid(PixInputFile& file, int& rows, int& columns, ON_3dPointArray& points)
{
    // The position before the grid section is kept so that grid-size messages name the byte where
    // that section starts.
    const std::uint64_t start = file.Position();
    unsigned char grid[PixFormat::GridSize];
    file.ReadFixedSection(PixFormat::GridTag, "the grid section", grid, sizeof grid);
    // The grid payload holds rows and then columns as 32-bit integers, the order in which
    // WritePointGrid stores them.
    rows = Int32At(grid);
    columns = Int32At(grid + 4);
    const int count = GridCount(file, start, "the grid", rows, columns);

    PixInputFile::Section section = OpenGridArray(file, PixFormat::PointsTag, "the points section",
                                                  rows, columns, PixFormat::PointSize);
    const std::size_t bad = ReadElements(
        file, section, points, count, [](const ON_3dPoint& p) { return PixChecks::IsFinite(p); });
    // The reported byte is that of the point itself: for bad 2 it is the section start, plus the
    // head, plus 2 × 24.
    if (bad < std::size_t(count))
        file.Fail("holds a coordinate that is not finite: the point at " + GridPlace(bad, columns) +
                  ", byte " +
                  to_string(section.start + PixFormat::SectionHeadSize +
                            std::uint64_t(bad) * PixFormat::PointSize));
    file.ExpectEnd();
}

void ReadHeightField(PixInputFile& file, int& rows, int& columns, ON_3dPointArray& points)
{
    const std::uint64_t start = file.Position();
    unsigned char field[PixFormat::HeightFieldSize];
    file.ReadFixedSection(PixFormat::HeightFieldTag, "the height-field section", field,
                          sizeof field);
    // The payload holds rows and columns as 32-bit integers at offsets 0 and 4, then origin x,
    // origin y, pitch x and pitch y as doubles at 8, 16, 24 and 32.
    rows = Int32At(field);
    columns = Int32At(field + 4);
    const double origin_x = DoubleAt(field + 8);
    const double origin_y = DoubleAt(field + 16);
    const double pitch_x = DoubleAt(field + 24);
    const double pitch_y = DoubleAt(field + 32);
    const int count = GridCount(file, start, "the height field", rows, columns);
    // The lattice is checked before the heights section is opened, so no point is built from an
    // origin and pitch that would reach a coordinate beyond the finite numbers.
    if (!PixChecks::LatticeIsFinite(origin_x, pitch_x, columns) ||
        !PixChecks::LatticeIsFinite(origin_y, pitch_y, rows))
        file.Fail("holds a coordinate that is not finite: the origin or pitch of the height "
                  "field at byte " +
                  to_string(start) + " places points beyond the finite numbers");

    PixInputFile::Section section = OpenGridArray(
        file, PixFormat::HeightsTag, "the heights section", rows, columns, PixFormat::HeightSize);
    points.SetCapacity(count);
    points.SetCount(count);
    ON_3dPoint* out = points.Array();
    // The buffer holds one slice of 65536 floats, or the whole field when it is smaller, and is
    // reused for every slice.
    std::vector<float> heights(std::min(SliceBytes / sizeof(float), std::size_t(count)));
    std::size_t bad = std::size_t(count);
    // row and column track each point's place in the grid across slices, since a slice need not
    // end at a row's end.
    int row = 0;
    int column = 0;
    double y = origin_y;
    for (std::size_t first = 0; first < std::size_t(count); first += heights.size())
    {
        const std::size_t n = std::min(heights.size(), std::size_t(count) - first);
        file.ReadPayload(section, heights.data(), n * sizeof(float));
        for (std::size_t i = 0; i < n; ++i)
        {
            // A non-finite height is still stored and the loop goes on. Only the first one's index
            // is kept, and it is reported after the checksum has been checked.
            if (!std::isfinite(heights[i]) && bad == std::size_t(count))
                bad = first + i;
            out[first + i] = ON_3dPoint(origin_x + column * pitch_x, y, heights[i]);
            if (++column == columns)
            {
                column = 0;
                // y is computed from the row number rather than by adding pitch_y for each row, so
                // rounding does not build up. With 3 columns, after the third point column returns
                // to 0 and y becomes origin_y + pitch_y.
                y = origin_y + ++row * pitch_y;
            }
        }
    }
    file.CloseSection(section);
    if (bad < std::size_t(count))
        file.Fail("holds a height that is not finite at " + GridPlace(bad, columns) + ", byte " +
                  to_string(section.start + PixFormat::SectionHeadSize +
                            std::uint64_t(bad) * PixFormat::HeightSize));
    file.ExpectEnd();
}

void ReadMeshes(PixInputFile& file, ON_ClassArray<ON_Mesh>& meshes)
{
    const std::uint64_t start = file.Position();
    unsigned char head[PixFormat::MeshesSize];
    file.ReadFixedSection(PixFormat::MeshesTag, "the meshes section", head, sizeof head);
    const int count = Int32At(head);
    if (count < 0)
        file.Fail("is damaged at byte " + to_string(start) + ": the meshes section has a " +
                  "negative mesh count (" + to_string(count) + ")");
    if (count == 0)
        file.Fail("holds no meshes");
    // Each mesh has two sections at least; no more are read than the file can hold.
    const std::uint64_t most = file.BytesLeft() / (2 * PixFormat::SectionFrameSize);
    // With F as the frame size, 10 F bytes left allow at most 5 meshes. A larger count is refused
    // before any mesh is appended, so a damaged count cannot make the loop allocate meshes the
    // file cannot fill. The byte named is the file's end, which is Position plus BytesLeft.
    if (std::uint64_t(count) > most)
        file.Fail("ends early at byte " + to_string(file.Position() + file.BytesLeft()) + ": " +
                  to_string(count) + " meshes need at least " +
                  to_string(std::uint64_t(count) * 2 * PixFormat::SectionFrameSize) +
                  " bytes after the meshes section, but only " + to_string(file.BytesLeft()) +
                  " follow it");
    // Each mesh is appended before it is read, so after a failure meshes holds the meshes read so
    // far plus a partly filled last one.
    for (int mesh = 0; mesh < count; ++mesh)
        ReadMesh(file, mesh, meshes.AppendNew());
    file.ExpectEnd();
}

void PassLaterKind(PixInputFile& file)
{
    // Each PassSection call consumes one whole section or throws, so the loop stops only at the
    // file's end.
    while (file.BytesLeft() > 0)
        file.PassSection();
}
} // namespace PixReader
