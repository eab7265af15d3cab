#include "SketchBuilders.h"
#include "HostNurbsData.h"

#include "LmrCurve.h"
#include "LmrNurbsCurve.h"
#include "LmrProgress.h"

#include <memory>
#include <vector>

namespace
{
// The host's answer to one entity: the reference goes back at once, the status decides.
int Accepted(HRESULT status, IUnknown* entity)
{
    if (entity != nullptr)
        entity->Release();
    return status == S_OK ? 1 : 0;
}

// x, y, z of each point times scale, in order.
std::vector<double> ScaledCoordinates(const ON_3dPointArray& points, double scale)
{
    std::vector<double> values(3 * std::size_t(points.Count()));
    double* out = values.data();
    for (int i = 0; i < points.Count(); ++i)
        out = WriteScaledPoint(points[i], scale, out);
    return values;
}

// The knot vector the host expects; a curve without knots gives none.
std::vector<double> FullKnots(const ON_NurbsCurve& curve)
{
    const int knotCount = curve.KnotCount();
    std::vector<double> knots(knotCount < 1 ? 0 : std::size_t(knotCount) + 2);
    WriteHostKnots(curve.m_knot, knotCount, knots.data());
    return knots;
}

// The control points divided by their weights, times scale.
std::vector<double> ScaledControlPoints(const ON_NurbsCurve& curve, double scale)
{
    ON_3dPointArray points(curve.CVCount());
    for (int i = 0; i < curve.CVCount(); ++i)
        curve.GetCV(i, points.AppendNew());
    return ScaledCoordinates(points, scale);
}

// The first recogniser that fits decides the entity; the host's answer is not needed here.
void SendCurve(HostDocument* document, const ON_NurbsCurve& curve, double scale)
{
    ON_Line line;
    if (LmrCurve::IsLine(&curve, line))
    {
        CreateSketchLine(document, line, scale);
        return;
    }
    ON_Arc arc;
    if (LmrCurve::IsArc(&curve, arc))
    {
        CreateSketchArc(document, arc, scale);
        return;
    }
    ON_Polyline polyline;
    if (LmrCurve::IsPolyline(&curve, polyline))
    {
        CreateSketchPolyline(document, polyline, scale);
        return;
    }
    CreateSketchNurbsCurve(document, curve, scale);
}

// The NURBS form of the iso-curve of direction dir at the parameter, appended to curves.
void AppendIsoCurve(const ON_NurbsSurface& surface, int dir, double parameter,
                    ON_ClassArray<ON_NurbsCurve>& curves)
{
    const std::unique_ptr<ON_Curve> isoCurve(surface.IsoCurve(dir, parameter));
    if (isoCurve == nullptr)
        return;
    if (!isoCurve->GetNurbForm(curves.AppendNew(), 0.0, nullptr))
        curves.Remove();
}

// The iso-curves of direction dir across the other direction's domain: from its start by
// repeated addition of the step while below its end, then one at its end. Summing (rather than
// multiplying) puts the last stepped curve where rounding leaves it, just short of the end when
// the sum falls short. A step too small to move the parameter ends the stepping.
void AppendIsoCurves(const ON_NurbsSurface& surface, int dir, ON_ClassArray<ON_NurbsCurve>& curves)
{
    const int across = 1 - dir;
    const ON_Interval domain = surface.Domain(across);
    const double step = domain.Length() / surface.CVCount(across);
    for (double parameter = domain[0]; parameter < domain[1];)
    {
        AppendIsoCurve(surface, dir, parameter, curves);
        const double next = parameter + step;
        if (!(next > parameter))
            break;
        parameter = next;
    }
    AppendIsoCurve(surface, dir, domain[1], curves);
}

// A progress window that steps once per item when shown; built either way, as every caller's
// window is.
class StepProgress
{
public:
    StepProgress(LPCWSTR title, int showProgress, double itemCount)
        : m_progress(title, L"", 0.0, 100.0, nullptr), m_shown(showProgress != 0)
    {
        if (!m_shown)
            return;
        m_progress.SetMax(itemCount);
        m_progress.StartProgress();
    }
    ~StepProgress()
    {
        if (m_shown)
            m_progress.EndProgress();
    }
    StepProgress(const StepProgress&) = delete;
    StepProgress& operator=(const StepProgress&) = delete;

    void Step()
    {
        if (m_shown)
            m_progress.StepIt(1.0);
    }

private:
    LmrProgress m_progress;
    bool m_shown;
};
} // namespace

SplineParamProps MakeSplineParamProps(const ON_NurbsCurve& curve)
{
    return {3, curve.m_order, curve.CVCount(), curve.IsPeriodic() ? 1 : 0};
}

int CreateSketchLine(HostDocument* document, const ON_Line& line, double scale)
{
    IUnknown* entity = nullptr;
    const ON_3dPoint start = line.from * scale;
    const ON_3dPoint end = line.to * scale;
    const HRESULT status =
        document->SketchLine(start.x, start.y, start.z, end.x, end.y, end.z, &entity);
    return Accepted(status, entity);
}

int CreateSketchArc(HostDocument* document, const ON_Arc& arc, double scale)
{
    if (!arc.IsInPlane(ON_Plane::World_xy, 1e-12))
    {
        ON_NurbsCurve nurbs;
        arc.GetNurbForm(nurbs);
        return CreateSketchNurbsCurve(document, nurbs, scale);
    }
    IUnknown* entity = nullptr;
    const ON_3dPoint center = arc.Center() * scale;
    if (arc.IsCircle())
    {
        const HRESULT status =
            document->SketchCircle(center.x, center.y, center.z, arc.Radius() * scale, &entity);
        return Accepted(status, entity);
    }
    const ON_3dPoint start = arc.StartPoint() * scale;
    const ON_3dPoint end = arc.EndPoint() * scale;
    const LONG direction = arc.Normal().z > 0.0 ? 1 : -1;
    const HRESULT status = document->SketchArc(center.x, center.y, center.z, start.x, start.y,
                                               start.z, end.x, end.y, end.z, direction, &entity);
    return Accepted(status, entity);
}

int CreateSketchPolyline(HostDocument* document, const ON_Polyline& polyline, double scale)
{
    for (int i = 0; i + 1 < polyline.Count(); ++i)
        if (!CreateSketchLine(document, ON_Line(polyline[i], polyline[i + 1]), scale))
            return 0;
    return 1;
}

int CreateSketchSplineThroughPoints(HostDocument* document, const ON_3dPointArray& points,
                                    double scale)
{
    IUnknown* entity = nullptr;
    const std::vector<double> values = ScaledCoordinates(points, scale);
    const HRESULT status =
        document->SketchSplineThroughPoints(points.Count(), values.data(), &entity);
    return Accepted(status, entity);
}

int CreateSketchNurbsCurve(HostDocument* document, const ON_NurbsCurve& curve, double scale)
{
    if (curve.IsClosed())
    {
        ON_3dPointArray points;
        LmrNurbsCurve::GetPoints(curve, points, 15.0);
        return CreateSketchSplineThroughPoints(document, points, scale);
    }
    const SplineParamProps properties = MakeSplineParamProps(curve);
    const std::vector<double> knots = FullKnots(curve);
    const std::vector<double> controlPoints = ScaledControlPoints(curve, scale);
    IUnknown* entity = nullptr;
    const HRESULT status = document->SketchSplineByParams(properties.data(), knots.data(),
                                                          controlPoints.data(), &entity);
    return Accepted(status, entity);
}

int CreateSketchCurves(HostDocument* document, const ON_ClassArray<ON_NurbsCurve>& curves,
                       double scale, int showProgress)
{
    StepProgress progress(L"Creating curves", showProgress, curves.Count());
    for (int i = 0; i < curves.Count(); ++i)
    {
        progress.Step();
        SendCurve(document, curves[i], scale);
    }
    return 1;
}

int CreateIsoCurveSketch(HostDocument* document, const ON_NurbsSurface& surface, double scale,
                         int showProgress)
{
    ON_ClassArray<ON_NurbsCurve> curves;
    AppendIsoCurves(surface, 0, curves);
    AppendIsoCurves(surface, 1, curves);
    return CreateSketchCurves(document, curves, scale, showProgress);
}

int CreateMeshEdgeSketch(HostDocument* document, const ON_Mesh& mesh, double scale,
                         int showProgress)
{
    const ON_MeshTopology& topology = mesh.Topology();
    StepProgress progress(L"Creating mesh", showProgress, topology.TopEdgeCount());
    for (int i = 0; i < topology.TopEdgeCount(); ++i)
    {
        progress.Step();
        CreateSketchLine(document, topology.TopEdgeLine(i), scale);
    }
    return 1;
}
