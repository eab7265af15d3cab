#include "LmrNurbsSurface.h"

#include "GridMesh.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

const wchar_t* const IncorrectControlPointCount = L"Incorrect number of control points";
const wchar_t* const InvalidSurface = L"Invalid Nurbs Surface";
const wchar_t* const InvalidMesh = L"Invalid mesh";

// Point k becomes control point (k % countU, k / countU), written as SetCV writes a 3-d point:
// its first coordinates up to the dimension (zero beyond z) and, on a rational surface, weight 1.
// The surface keeps the v index fastest in memory, so this transposes the grid. It runs on the
// main road over scans of millions of points: square tiles that stay in the cache, written
// straight through the surface's strides rather than with a call per point, keep it within a
// few times the cost of copying the points.
void SetGridControlPoints(ON_NurbsSurface& surface, int countU, int countV,
                          const ON_3dPoint* points)
{
    constexpr int Tile = 32;
    const int dimension = surface.Dimension();
    const bool rational = surface.IsRational();
    const int vStride = surface.m_cv_stride[1];
    for (int v0 = 0; v0 < countV; v0 += Tile)
    {
        const int v1 = std::min(v0 + Tile, countV);
        for (int u0 = 0; u0 < countU; u0 += Tile)
        {
            const int u1 = std::min(u0 + Tile, countU);
            for (int u = u0; u < u1; ++u)
            {
                double* cv = surface.CV(u, v0);
                for (int v = v0; v < v1; ++v, cv += vStride)
                {
                    const ON_3dPoint& point = points[v * countU + u];
                    // Spelt out: a loop over the coordinates becomes a memcpy call per point.
                    cv[0] = point.x;
                    if (dimension > 1)
                    {
                        cv[1] = point.y;
                    }
                    if (dimension > 2)
                    {
                        cv[2] = point.z;
                    }
                    for (int c = 3; c < dimension; ++c)
                    {
                        cv[c] = 0.0;
                    }
                    if (rational)
                    {
                        cv[dimension] = 1.0;
                    }
                }
            }
        }
    }
}

// count parameters from the interval's lower end, step apart by repeated addition, as the
// sampling functions reach them: the last one is the upper end only up to rounding.
std::vector<double> SteppedParameters(const ON_Interval& interval, int count)
{
    std::vector<double> parameters(static_cast<std::size_t>(std::max(count, 0)));
    const double step = count > 1 ? interval.Length() / (count - 1) : 0.0;
    double t = interval.Min();
    for (double& parameter : parameters)
    {
        parameter = t;
        t += step;
    }
    return parameters;
}

} // namespace

int LmrNurbsSurface::CreateQuad(ON_NurbsSurface& surface, const ON_3dPoint& p0,
                                const ON_3dPoint& p1, const ON_3dPoint& p2, const ON_3dPoint& p3)
{
    ON_NurbsSurface patch(3, false, 2, 2, 2, 2);
    for (int dir = 0; dir < 2; ++dir)
    {
        patch.SetKnot(dir, 0, 0.0);
        patch.SetKnot(dir, 1, 1.0);
    }
    patch.SetCV(0, 0, p0);
    patch.SetCV(1, 0, p1);
    patch.SetCV(1, 1, p2);
    patch.SetCV(0, 1, p3);
    if (!patch.IsValid())
    {
        return 0;
    }
    surface = patch;
    return 1;
}

int LmrNurbsSurface::CreateTriangle(ON_NurbsSurface& surface, const ON_3dPoint& p0,
                                    const ON_3dPoint& p1, const ON_3dPoint& p2)
{
    return CreateQuad(surface, p0, p1, p2, p0);
}

int LmrNurbsSurface::Create(ON_NurbsSurface& surface, int countU, int countV,
                            const ON_3dPointArray& points, int dimension, int rational, int orderU,
                            int orderV)
{
    if (points.Count() != std::int64_t{countU} * countV)
    {
        SetError(IncorrectControlPointCount);
        return 0;
    }
    if (!surface.Create(dimension, rational != 0, orderU, orderV, countU, countV))
    {
        SetError(InvalidSurface);
        return 0;
    }
    SetGridControlPoints(surface, countU, countV, points.Array());
    surface.MakeClampedUniformKnotVector(0, 1.0);
    surface.MakeClampedUniformKnotVector(1, 1.0);
    if (!surface.IsValid())
    {
        SetError(InvalidSurface);
        return 0;
    }
    return 1;
}

int LmrNurbsSurface::GetIsoCurves(const ON_NurbsSurface& surface, int direction, int count,
                                  ON_ClassArray<ON_NurbsCurve>& out)
{
    out.Empty();
    out.Reserve(count);
    const ON_Interval across = surface.Domain(direction == 0 ? 1 : 0);
    for (const double t : SteppedParameters(across, count))
    {
        const std::unique_ptr<const ON_Curve> iso(surface.IsoCurve(direction, t));
        if (iso) // none in a direction other than 0 and 1, nor along v of an invalid surface
        {
            iso->GetNurbForm(out.AppendNew(), 0.0, nullptr);
        }
    }
    return 1;
}

int LmrNurbsSurface::GetMesh(const ON_NurbsSurface& surface, int nu, int nv, ON_Mesh& mesh)
{
    // Fewer than two samples in a direction give no face, hence no valid mesh.
    if (nu < 2 || nv < 2 || std::int64_t{nu} * nv > INT_MAX)
    {
        SetError(InvalidMesh);
        return 0;
    }
    const std::vector<double> u = SteppedParameters(surface.Domain(0), nu);
    const std::vector<double> v = SteppedParameters(surface.Domain(1), nv);

    ON_Mesh sampled((nu - 1) * (nv - 1), nu * nv, false, false);
    // The points are those of ON_Surface::PointAt; the evaluation hints only spare the span
    // searches: u keeps its span along a row, and each v finds its span once, in the first row.
    std::vector<int> vSpans(static_cast<std::size_t>(nv), 0);
    int hint[2] = {0, 0};
    for (const double ui : u)
    {
        for (std::size_t j = 0; j < v.size(); ++j)
        {
            ON_3dPoint point;
            hint[1] = vSpans[j];
            surface.EvPoint(ui, v[j], point, 0, hint);
            vSpans[j] = hint[1];
            sampled.m_V.Append(ON_3fPoint(point));
        }
    }
    // Rows of the vertex grid run along v, so the reversed cells are the ones that go round
    // (u_i, v_j), (u_i+1, v_j), (u_i+1, v_j+1), (u_i, v_j+1).
    AppendGridQuads(sampled, nu, nv, true);

    if (!sampled.IsValid())
    {
        SetError(InvalidMesh);
        return 0;
    }
    mesh = std::move(sampled);
    return 1;
}
