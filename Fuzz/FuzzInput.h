#pragma once

// Decodes a fuzzer's bytes into the library's inputs: numbers that favour the hostile ones (NaN,
// infinities, the unset value, huge, tiny and denormal values), and meshes, polylines, curves,
// surfaces and point grids built from them, with duplicated faces and out-of-range or negative
// indices. Sizes stay small, and lengths that set how many points a call makes are taken
// relative to the geometry, so that every input runs in milliseconds.

#include "Tessarc.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

// One input's run: the decoder, and a recording desktop made current for the run so that no
// message box or progress window reaches the terminal.
class FuzzInput
{
public:
    // At most `steps` steps are taken (NextStep), fewer when the bytes run out.
    FuzzInput(const std::uint8_t* data, std::size_t size, int steps)
        : m_bytes(data, size), m_steps(steps)
    {
    }

    bool NextStep() { return m_steps-- > 0 && !Empty(); }
    bool Empty() { return m_bytes.remaining_bytes() == 0; }
    bool Bool() { return m_bytes.ConsumeBool(); }
    // 0 .. count-1; 0 once the bytes are used up.
    int Choice(int count) { return m_bytes.ConsumeIntegralInRange(0, count - 1); }
    int Int(int lowest, int highest) { return m_bytes.ConsumeIntegralInRange(lowest, highest); }

    // A number: mostly small whole and half values that make meeting geometry, else a hostile
    // value or any bit pattern.
    double Number()
    {
        static const double hostile[] = {std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         ON_UNSET_VALUE,
                                         DBL_MAX,
                                         -DBL_MAX,
                                         DBL_MIN,
                                         std::numeric_limits<double>::denorm_min(),
                                         1e-300,
                                         1e300,
                                         1e39, // beyond float range
                                         -1e-9,
                                         1e-9,
                                         -0.0,
                                         1e6,
                                         1e-6};
        switch (Choice(8))
        {
        case 0:
            return hostile[Choice(sizeof hostile / sizeof hostile[0])];
        case 1:
        {
            const std::uint64_t bits = m_bytes.ConsumeIntegral<std::uint64_t>();
            double value = 0.0;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        case 2:
            return m_bytes.ConsumeFloatingPointInRange(-10.0, 10.0);
        default:
            return 0.5 * Int(-8, 8);
        }
    }

    ON_3dPoint Point() { return ON_3dPoint(Number(), Number(), Number()); }
    ON_3dPoint PlanePoint() { return ON_3dPoint(Number(), Number(), Bool() ? 0.0 : Number()); }
    ON_3dVector Vector() { return ON_3dVector(Number(), Number(), Number()); }
    ON_2dPoint Point2d() { return ON_2dPoint(Number(), Number()); }
    ON_2dVector Vector2d() { return ON_2dVector(Number(), Number()); }
    ON_Line Line() { return ON_Line(Point(), Point()); }

    // A tolerance: usually a small positive one, sometimes zero, negative or hostile.
    double Tolerance()
    {
        static const double usual[] = {1e-4, 1e-6, 1e-9, 0.01, 0.5};
        return Choice(4) == 0 ? Number() : usual[Choice(5)];
    }

    // An angle in degrees.
    double Angle() { return Choice(4) == 0 ? Number() : 5.0 * Int(0, 36); }

    // An index into count things, now and then outside them.
    int Index(int count)
    {
        switch (Choice(8))
        {
        case 0:
            return -1 - Choice(3);
        case 1:
            return count + Choice(3);
        case 2:
            return Bool() ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        default:
            return count > 0 ? Choice(count) : 0;
        }
    }

    // A distance between points that a call makes from a geometry of the given extent: a part of
    // the extent, so that the count of points stays small, or one that the call must refuse
    // (zero, negative, not finite, or so small that no count holds the points).
    double Spacing(double extent)
    {
        static const double refused[] = {0.0,
                                         -1.0,
                                         std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::denorm_min()};
        if (Choice(6) == 0)
            return refused[Choice(sizeof refused / sizeof refused[0])];
        // Without a finite extent, a spacing that covers any finite stretch at once.
        const double part = extent / Int(1, 64);
        return std::isfinite(part) && part > 0.0 ? part : DBL_MAX;
    }

    ON_3dPointArray Points(int most)
    {
        ON_3dPointArray points;
        const int count = Int(0, most);
        for (int i = 0; i < count; ++i)
            points.Append(Choice(6) == 0 && i > 0 ? points[Choice(i)] : Point());
        return points;
    }

    ON_Polyline Polyline(int most = 12)
    {
        ON_Polyline polyline;
        const int count = Int(0, most);
        for (int i = 0; i < count; ++i)
            polyline.Append(Choice(8) == 0 && i > 0 ? polyline[Choice(i)] : PlanePoint());
        if (count > 2 && Bool())
            polyline.Append(polyline[0]);
        return polyline;
    }

    // Vertices, some repeated, and faces of any indices: triangles, quadrilaterals, repeated
    // faces and corners; now and then a clean grid to edit.
    ON_Mesh Mesh(int mostVertices = 12, int mostFaces = 14)
    {
        if (Choice(4) == 0)
            return Grid();
        ON_Mesh mesh;
        const int vertexCount = Int(0, mostVertices);
        for (int i = 0; i < vertexCount; ++i)
            mesh.m_V.Append(Choice(8) == 0 && i > 0 ? mesh.m_V[Choice(i)]
                                                    : ON_3fPoint(PlanePoint()));
        const int faceCount = Int(0, mostFaces);
        for (int i = 0; i < faceCount; ++i)
        {
            if (Choice(8) == 0 && i > 0)
            {
                mesh.m_F.Append(mesh.m_F[Choice(i)]);
                continue;
            }
            ON_MeshFace face;
            for (int& vi : face.vi)
                vi = Index(vertexCount);
            if (Bool())
                face.vi[3] = face.vi[2];
            mesh.m_F.Append(face);
        }
        if (Choice(4) == 0)
            mesh.ComputeVertexNormals();
        return mesh;
    }

    // A grid of quadrilaterals over the unit squares, some moved or made hostile.
    ON_Mesh Grid()
    {
        const int nr = Int(2, 5);
        const int nc = Int(2, 5);
        ON_Mesh mesh;
        for (int r = 0; r < nr; ++r)
            for (int c = 0; c < nc; ++c)
                mesh.m_V.Append(ON_3fPoint(static_cast<float>(c), static_cast<float>(r),
                                           Choice(4) == 0 ? static_cast<float>(Number()) : 0.0f));
        for (int r = 0; r + 1 < nr; ++r)
            for (int c = 0; c + 1 < nc; ++c)
            {
                const int v = r * nc + c;
                ON_MeshFace face = {{v, v + 1, v + nc + 1, v + nc}};
                if (Choice(4) == 0)
                    face.vi[3] = face.vi[2];
                mesh.m_F.Append(face);
            }
        return mesh;
    }

    // A NURBS curve of dimension 2 or 3, maybe rational, with knots that only grow (by steps
    // that may be zero, tiny or huge) and, now and then, knots or weights of any value.
    ON_NurbsCurve NurbsCurve()
    {
        const int dim = Bool() ? 3 : 2;
        const bool rational = Choice(3) == 0;
        const int order = Int(2, 5);
        const int cvCount = order + Int(0, 4);
        ON_NurbsCurve curve(dim, rational, order, cvCount);
        FillKnots(curve.KnotCount(), [&](int i, double k) { curve.SetKnot(i, k); });
        for (int i = 0; i < cvCount; ++i)
        {
            const ON_3dPoint p = PlanePoint();
            if (rational)
                curve.SetCV(i, Weighted(p));
            else
                curve.SetCV(i, p);
        }
        return curve;
    }

    // A NURBS surface over a grid of control points, built the same way.
    ON_NurbsSurface NurbsSurface()
    {
        const bool rational = Choice(3) == 0;
        const int order[2] = {Int(2, 4), Int(2, 4)};
        const int count[2] = {order[0] + Int(0, 2), order[1] + Int(0, 2)};
        ON_NurbsSurface surface(3, rational, order[0], order[1], count[0], count[1]);
        for (int dir = 0; dir < 2; ++dir)
            FillKnots(surface.KnotCount(dir), [&](int i, double k) { surface.SetKnot(dir, i, k); });
        for (int i = 0; i < count[0]; ++i)
            for (int j = 0; j < count[1]; ++j)
            {
                const ON_3dPoint p(i + (Choice(4) == 0 ? Number() : 0.0),
                                   j + (Choice(4) == 0 ? Number() : 0.0),
                                   Choice(3) == 0 ? Number() : 0.0);
                if (rational)
                    surface.SetCV(i, j, Weighted(p));
                else
                    surface.SetCV(i, j, p);
            }
        return surface;
    }

    // A row-major grid of nr x nc points (nr, nc sometimes wrong for the count).
    ON_3dPointArray PointGrid(int& nr, int& nc)
    {
        nr = Int(-1, 5);
        nc = Int(-1, 5);
        ON_3dPointArray points;
        const int count = std::max(nr, 0) * std::max(nc, 0) + (Choice(6) == 0 ? Int(-2, 2) : 0);
        for (int i = 0; i < count; ++i)
        {
            const int r = nc > 0 ? i / nc : 0;
            const int c = nc > 0 ? i % nc : 0;
            points.Append(Choice(6) == 0 ? Point() : ON_3dPoint(c, r, 0.5 * Int(-2, 2)));
        }
        return points;
    }

private:
    RecordingDesktop m_desktop;
    DesktopScope m_scope{m_desktop};
    FuzzedDataProvider m_bytes;
    int m_steps;

    // The homogeneous control point of p with a weight, usually positive.
    ON_4dPoint Weighted(const ON_3dPoint& p)
    {
        const double w = Choice(4) == 0 ? Number() : 0.5 * Int(1, 6);
        return ON_4dPoint(p.x * w, p.y * w, p.z * w, w);
    }

    template <class Set> void FillKnots(int knotCount, Set&& set)
    {
        double knot = Choice(4) == 0 ? Number() : 0.0;
        for (int i = 0; i < knotCount; ++i)
        {
            set(i, Choice(10) == 0 ? Number() : knot);
            switch (Choice(6))
            {
            case 0:
                break; // a repeated knot
            case 1:
                knot += std::fabs(Number());
                break;
            default:
                knot += 1.0;
            }
        }
    }
};

// What every target checks after each call: the mesh it may edit is valid again, or untouched
// with an error text set. Kept in the caller; these help with the comparisons.
inline bool SameMesh(const ON_Mesh& a, const ON_Mesh& b)
{
    if (a.VertexCount() != b.VertexCount() || a.FaceCount() != b.FaceCount() ||
        a.m_N.Count() != b.m_N.Count())
        return false;
    const auto sameBytes = [](const void* x, const void* y, std::size_t bytes)
    { return bytes == 0 || std::memcmp(x, y, bytes) == 0; };
    return sameBytes(a.m_V.Array(), b.m_V.Array(), sizeof(ON_3fPoint) * a.m_V.Count()) &&
           sameBytes(a.m_F.Array(), b.m_F.Array(), sizeof(ON_MeshFace) * a.m_F.Count()) &&
           sameBytes(a.m_N.Array(), b.m_N.Array(), sizeof(ON_3fVector) * a.m_N.Count());
}

// A broken contract: report and stop, so that libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                      \
    do                                                                                             \
    {                                                                                              \
        if (!(condition))                                                                          \
        {                                                                                          \
            std::fprintf(stderr, "%s:%d: contract broken: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
