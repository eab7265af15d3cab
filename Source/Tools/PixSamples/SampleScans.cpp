/*
 * Builds the geometry of the sample scans in millimetres: a height field of two bumps and a
 * ripple, a grid of points on part of a cylinder, and two meshes. Box lays side × side quads over
 * each face of a box on an integer lattice and shares corners through a map keyed on lattice
 * coordinates. SaddlePatch splits each grid cell into two triangles. Fraction spreads side indices
 * evenly over [0, 1].
 */
#include "SampleScans.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace
{
constexpr double Pi = 3.14159265358979323846;

// Fraction i / (side) in [0, 1]; a side of 1 gives the two ends.
double Fraction(int i, int side)
{
    // Example: side 5 gives 0, 0.25, 0.5, 0.75 and 1 for i from 0 to 4; side 1 gives 0.
    return side > 1 ? double(i) / double(side - 1) : 0.0;
}

ON_Mesh Box(int side)
{
    const double size[3] = {40.0, 30.0, 20.0};
    ON_Mesh box;
    // Each lattice point on the box's surface becomes one vertex, whichever face reaches it first.
    std::unordered_map<std::uint64_t, int> vertices;
    auto vertex = [&](const int lattice[3])
    {
        // Each lattice coordinate gets 21 bits, enough for sides up to 2097151.
        const std::uint64_t key = (std::uint64_t(lattice[0]) << 42) |
                                  (std::uint64_t(lattice[1]) << 21) | std::uint64_t(lattice[2]);
        // emplace keeps the first index stored for a key, so a corner reached again by a
        // neighbouring face reuses its vertex.
        const auto found = vertices.emplace(key, box.m_V.Count());
        if (found.second)
            box.m_V.Append(ON_3fPoint(float(size[0] * lattice[0] / side),
                                      float(size[1] * lattice[1] / side),
                                      float(size[2] * lattice[2] / side)));
        return found.first->second;
    };
    for (int axis = 0; axis < 3; ++axis)
        for (const int at : {0, side})
        {
            // (u, v, axis) is right-handed: counter-clockwise in (u, v) faces +axis.
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            for (int i = 0; i < side; ++i)
                for (int j = 0; j < side; ++j)
                {
                    int corners[4];
                    const int steps[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                    for (int c = 0; c < 4; ++c)
                    {
                        int lattice[3];
                        lattice[axis] = at;
                        lattice[u] = i + steps[c][0];
                        lattice[v] = j + steps[c][1];
                        corners[c] = vertex(lattice);
                    }
                    ON_MeshFace& face = box.m_F.AppendNew();
                    for (int c = 0; c < 4; ++c)
                        face.vi[c] = at == side ? corners[c] : corners[3 - c];
                }
        }
    return box;
}

ON_Mesh SaddlePatch(int side)
{
    ON_Mesh patch;
    const int n = side + 1;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
        {
            // The patch covers x 60 to 90 and y 0 to 30, beside the box, which ends at x 40.
            const double x = 60.0 + 30.0 * column / side;
            const double y = 30.0 * row / side;
            // z is zero at the centre (75, 15) and reaches 4.5 at the x edges and −4.5 at the y
            // edges.
            const double z = 0.02 * (x - 75.0) * (x - 75.0) - 0.02 * (y - 15.0) * (y - 15.0);
            patch.m_V.Append(ON_3fPoint(float(x), float(y), float(z)));
        }
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
        {
            // a, b, c and d go round the cell counter-clockwise; both triangles share the diagonal
            // from a to c.
            const int a = row * n + column;
            const int b = a + 1;
            const int c = a + n + 1;
            const int d = a + n;
            ON_MeshFace& first = patch.m_F.AppendNew();
            first.vi[0] = a;
            first.vi[1] = b;
            // A triangle repeats its third index in the fourth slot of the openNURBS face.
            first.vi[2] = first.vi[3] = c;
            ON_MeshFace& second = patch.m_F.AppendNew();
            second.vi[0] = c;
            second.vi[1] = d;
            second.vi[2] = second.vi[3] = a;
        }
    return patch;
}
} // namespace

namespace SampleScans
{
LmrPixHeightField Relief(int side)
{
    LmrPixHeightField field;
    field.rows = field.columns = side;
    // The pitch matches the spacing of x and y below; side 1 gives a single height with a pitch of
    // 50.
    field.pitchX = field.pitchY = side > 1 ? 50.0 / (side - 1) : 50.0;
    field.heights.SetCapacity(side * side);
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
        {
            const double x = 50.0 * Fraction(column, side);
            const double y = 50.0 * Fraction(row, side);
            const auto bump = [&](double cx, double cy, double height, double radius)
            {
                const double r2 = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (radius * radius);
                // Each bump has its full height at its centre and falls to height/e at one radius.
                return height * std::exp(-r2);
            };
            const double ripple =
                0.3 * std::sin(2.0 * Pi * x / 12.5) * std::cos(2.0 * Pi * y / 12.5);
            field.heights.Append(
                float(bump(18.0, 20.0, 8.0, 9.0) + bump(34.0, 32.0, 5.0, 6.0) + ripple));
        }
    return field;
}

ON_3dPointArray CylinderGrid(int side)
{
    ON_3dPointArray points(side * side);
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
        {
            // Columns sweep from −60° to +60°; with x = 30 sin and z = 30 cos every point lies 30
            // mm from the y axis, on a 120° arc.
            const double angle = (-60.0 + 120.0 * Fraction(column, side)) * Pi / 180.0;
            points.Append(ON_3dPoint(30.0 * std::sin(angle), 40.0 * Fraction(row, side),
                                     30.0 * std::cos(angle)));
        }
    return points;
}

ON_ClassArray<ON_Mesh> BoxAndPatch(int side)
{
    ON_ClassArray<ON_Mesh> meshes;
    // The box is the first mesh and the patch the second.
    meshes.AppendNew() = Box(side);
    meshes.AppendNew() = SaddlePatch(side);
    return meshes;
}
} // namespace SampleScans
