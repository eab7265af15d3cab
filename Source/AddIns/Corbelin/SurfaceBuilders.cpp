/*
 * Turns openNURBS surfaces, loops and mesh faces into host geometry on a body.
 * CreateBodyFromSurface makes a new body, sends the surface bounded by its own domain through
 * CreateTrimmedSurface, lets SolidifySurface add walls and a bottom when a thickness is given, and
 * then asks the body to join its surfaces. CreateTrimmedSurface picks the plane or B-spline
 * builder, which hands the new surface back through a reference cell, then either bounds that
 * surface by its domain or adds a trimming loop to it and has the body trim it. The body calls
 * that bound, trim and join take no surface argument, so each must come right after the surface it
 * applies to is made. Failures are reported through the shared build error text.
 */
#include "SurfaceBuilders.h"

#include "BuildError.h"
#include "HostNurbsData.h"
#include "HostReference.h"
#include "Solidify.h"

#include "LmrProgress.h"
#include "opennurbs_mesh.h"
#include "opennurbs_nurbssurface.h"
#include "opennurbs_planesurface.h"

namespace
{
// A host status counts as success only when it is 0.
bool Succeeded(HRESULT status)
{
    return status == 0;
}

// 1 when the host call made a surface into the cell; else 0 with the text for a failed call or
// for a call that handed back no surface. The cell is read only after the call has returned.
int SurfaceMade(HRESULT status, HostSurface* const* surfaceCell, const wchar_t* failed,
                const wchar_t* invalid)
{
    // A nonzero status fails even if the host has already filled the cell.
    if (!Succeeded(status))
    {
        SetBuildError(failed);
        return 0;
    }
    // A call can report success and still leave the cell null, so the cell is checked too.
    if (*surfaceCell == nullptr)
    {
        SetBuildError(invalid);
        return 0;
    }
    return 1;
}

// Whether the face's vertex indices name vertices of the mesh.
bool HasItsVertices(const ON_Mesh& mesh, const ON_MeshFace& face)
{
    const int count = mesh.VertexCount();
    // All four indices are checked, so a triangle passes only when its repeated fourth index is
    // also in range.
    for (int k = 0; k < 4; ++k)
        if (face.vi[k] < 0 || face.vi[k] >= count)
            return false;
    return true;
}
} // namespace

BsplineSurfaceProps MakeBsplineSurfaceProps(const ON_NurbsSurface& surface)
{
    // For a surface of order 4 by 3 with 5 control points in u and 7 in v, this gives {4, 3, 7, 5,
    // p, p, 3, 0}.
    return {surface.m_order[0],
            surface.m_order[1],
            surface.CVCount(1),
            surface.CVCount(0),
            surface.IsPeriodic(0) ? 1 : 0,
            surface.IsPeriodic(1) ? 1 : 0,
            3,
            0};
}

TrimLoopData MakeTrimLoopData(const ON_ClassArray<ON_NurbsCurve>& loop, double scale)
{
    TrimLoopData data;
    // Every per-curve array is sized from the loop count, so an empty loop gives empty arrays and
    // a count of 0.
    const int count = loop.Count();
    data.curveCount = count;
    data.orders.resize(std::size_t(count));
    data.dimensions.assign(std::size_t(count), 3);
    data.periodicFlags.resize(std::size_t(count));
    data.knotCounts.resize(std::size_t(count));
    data.controlPointCounts.resize(std::size_t(count));
    std::size_t knotTotal = 0;
    std::size_t pointTotal = 0;
    for (int i = 0; i < count; ++i)
    {
        const ON_NurbsCurve& curve = loop[i];
        data.orders[i] = curve.m_order;
        data.periodicFlags[i] = curve.IsPeriodic() ? 1 : 0;
        // The host count is two more than the openNURBS KnotCount. A cubic curve with 4 control
        // points has 6 openNURBS knots and is sent with 8.
        data.knotCounts[i] = curve.m_order + curve.CVCount();
        data.controlPointCounts[i] = curve.CVCount();
        knotTotal += std::size_t(data.knotCounts[i]);
        pointTotal += std::size_t(curve.CVCount());
    }
    // The guard keeps an empty loop from writing into an empty dimensions vector.
    if (count > 0)
        data.dimensions[0] = -3;

    // The totals from the first pass size both buffers before the second pass fills them, with
    // each write handing back the position after what it wrote.
    data.knots.resize(knotTotal);
    data.controlPoints.resize(3 * pointTotal);
    double* knot = data.knots.data();
    double* point = data.controlPoints.data();
    for (int i = 0; i < count; ++i)
    {
        const ON_NurbsCurve& curve = loop[i];
        knot = WriteHostKnots(curve.m_knot, curve.KnotCount(), knot);
        for (int k = 0; k < curve.CVCount(); ++k)
        {
            ON_3dPoint controlPoint;
            curve.GetCV(k, controlPoint);
            point = WriteScaledPoint(controlPoint, scale, point);
        }
    }
    return data;
}

int CreateNurbsSurface(HostBody* body, HostSurface** surfaceCell, const ON_NurbsSurface& surface,
                       double scale)
{
    const BsplineSurfaceProps props = MakeBsplineSurfaceProps(surface);
    const int countU = surface.CVCount(0);
    const int countV = surface.CVCount(1);
    // There is room for order + count knots, two more than the surface's own KnotCount.
    std::vector<double> uKnots(std::size_t(surface.m_order[0] + countU));
    std::vector<double> vKnots(std::size_t(surface.m_order[1] + countV));
    WriteHostKnots(surface.m_knot[0], surface.KnotCount(0), uKnots.data());
    WriteHostKnots(surface.m_knot[1], surface.KnotCount(1), vKnots.data());
    std::vector<double> controlPoints(3 * std::size_t(countU) * std::size_t(countV));
    double* out = controlPoints.data();
    // v runs in the outer loop, so the points of one v row are written together with u changing
    // fastest.
    for (int j = 0; j < countV; ++j)
        for (int i = 0; i < countU; ++i)
        {
            ON_3dPoint point;
            surface.GetCV(i, j, point);
            out = WriteScaledPoint(point, scale, out);
        }

    // The host call finishes before SurfaceMade reads the cell it wrote.
    return SurfaceMade(body->MakeBsplineSurface(props.data(), uKnots.data(), vKnots.data(),
                                                controlPoints.data(), surfaceCell),
                       surfaceCell, L"Unable to create nurbs surface",
                       L"Unable to create valid nurbs surface");
}

int CreatePlaneSurface(HostBody* body, HostSurface** surfaceCell, const ON_PlaneSurface& surface,
                       double scale)
{
    const ON_Plane& plane = surface.m_plane;
    double origin[3];
    WriteScaledPoint(plane.origin, scale, origin);
    // The normal is sent unscaled because it is a direction, not a position.
    const double normal[3] = {plane.zaxis.x, plane.zaxis.y, plane.zaxis.z};
    return SurfaceMade(body->MakePlaneSurface(origin, normal, surfaceCell), surfaceCell,
                       L"Unable to create plane surface", L"Unable to create valid plane surface");
}

int AddTrimmingLoop(HostSurface** surfaceCell, const ON_ClassArray<ON_NurbsCurve>& loop,
                    double scale)
{
    const TrimLoopData data = MakeTrimLoopData(loop, scale);
    // The loop data is built before the cell is checked, and a null cell or surface gets the same
    // error text as a failed host call.
    if (surfaceCell == nullptr || *surfaceCell == nullptr ||
        !Succeeded((*surfaceCell)
                       ->AddTrimLoop(data.curveCount, data.orders.data(), data.dimensions.data(),
                                     data.periodicFlags.data(), data.knotCounts.data(),
                                     data.controlPointCounts.data(), data.knots.data(),
                                     data.controlPoints.data(), nullptr)))
    {
        SetBuildError(L"Unable to add trimming loop");
        return 0;
    }
    return 1;
}

int CreateTrimmedSurface(HostBody* body, const ON_Surface* surface,
                         const ON_ClassArray<ON_NurbsCurve>& loop, double scale)
{
    // The surface reference lives until this builder returns, so the bounding and trimming calls
    // below happen while it is still held.
    HostReference<HostSurface> made;
    // A plane surface is sent as a plane even though it also has a NURBS form.
    if (const ON_PlaneSurface* plane = ON_PlaneSurface::Cast(surface))
    {
        if (!CreatePlaneSurface(body, made.Out(), *plane, scale))
            return 0;
    }
    else if (const ON_NurbsSurface* nurbs = ON_NurbsSurface::Cast(surface))
    {
        if (!CreateNurbsSurface(body, made.Out(), *nurbs, scale))
            return 0;
    }
    else
    {
        // Bounding or trimming now would reach whatever surface the body made last.
        SetBuildError(L"Unable to create a surface that is neither a plane nor a NURBS surface");
        return 0;
    }

    if (loop.Count() == 0)
    {
        // The domain is passed in parameter space, so scale does not apply.
        const ON_Interval u = surface->Domain(0);
        const ON_Interval v = surface->Domain(1);
        if (!Succeeded(body->MakeBoundedSurface(1, 1, u[0], u[1], v[0], v[1])))
        {
            SetBuildError(L"Unable to create bounded surface");
            return 0;
        }
        return 1;
    }
    // The loop goes onto the surface just made, before the body is asked to trim.
    if (!AddTrimmingLoop(made.Out(), loop, scale))
        return 0;
    VARIANT_BOOL trimmed = VARIANT_FALSE;
    // A status of 0 with a false flag is still treated as a failure.
    if (!Succeeded(body->MakeTrimmedSurface(&trimmed)) || trimmed == VARIANT_FALSE)
    {
        SetBuildError(L"Unable to create trimmed surface");
        return 0;
    }
    return 1;
}

int CreateBodyFromSurface(HostPart* part, const ON_NurbsSurface& surface, double thickness,
                          int flatBottom, double scale)
{
    HostReference<HostBody> body;
    if (!Succeeded(part->NewBody(body.Out())) || body.Get() == nullptr)
    {
        SetBuildError(L"Unable to create new body");
        return 0;
    }
    // With an empty loop, CreateTrimmedSurface bounds the surface by its domain instead of
    // trimming it.
    const ON_ClassArray<ON_NurbsCurve> noLoop;
    if (!CreateTrimmedSurface(body.Get(), &surface, noLoop, scale))
        return 0;
    // A thickness of 0 or less skips the walls and bottom, and the body is built from the one
    // surface.
    if (thickness > 0.0 && !SolidifySurface(body.Get(), surface, thickness, flatBottom, scale))
        return 0;
    VARIANT_BOOL made = VARIANT_FALSE;
    if (!Succeeded(body->MakeBodyFromSurfaces(&made)))
    {
        SetBuildError(L"Unable to create body from surface");
        return 0;
    }
    return 1;
}

int CreateSolidFromMesh(HostPart* part, const ON_Mesh& mesh, double scale, int showProgress)
{
    HostReference<HostBody> body;
    if (!Succeeded(part->NewBody(body.Out())) || body.Get() == nullptr)
    {
        SetBuildError(L"Unable to create new body");
        return 0;
    }
    // The progress object always exists; it is given a maximum and started only when progress is
    // shown.
    LmrProgress progress(L"Creating solid", L"", 0.0, 100.0, nullptr);
    if (showProgress)
    {
        progress.SetMax(double(mesh.FaceCount()));
        progress.StartProgress();
    }
    for (int index = 0; index < mesh.FaceCount(); ++index)
    {
        if (showProgress)
            progress.StepIt(1.0);
        const ON_MeshFace& face = mesh.m_F[index];
        // A face that names a vertex the mesh lacks cannot be sent; it is left out like a
        // facet the host refuses.
        if (!HasItsVertices(mesh, face))
            continue;
        ON_3dPoint corners[4];
        // The normal comes from the first three corners alone, so a quad's fourth corner does not
        // change it.
        for (int k = 0; k < 3; ++k)
            corners[k] = ON_3dPoint(mesh.m_V[face.vi[k]]);
        ON_3dVector normal;
        normal.PerpendicularTo(corners[0], corners[1], corners[2]);
        if (face.IsQuad())
            corners[3] = ON_3dPoint(mesh.m_V[face.vi[3]]);
        // A face that is not a triangle is sent with four corners.
        const int cornerCount = face.IsTriangle() ? 3 : 4;
        std::vector<double> scaled(3 * std::size_t(cornerCount));
        double* out = scaled.data();
        for (int k = 0; k < cornerCount; ++k)
            out = WriteScaledPoint(corners[k], scale, out);
        const double sentNormal[3] = {normal.x, normal.y, normal.z};
        body->AddPlanarFacet(cornerCount, scaled.data(), sentNormal);
    }
    if (showProgress)
        progress.SetStatus(L"Creating body from surfaces. This may take several minutes...");
    VARIANT_BOOL made = VARIANT_FALSE;
    // The result is saved first so that the progress window is ended after either outcome.
    const int result = Succeeded(body->MakeBodyFromSurfaces(&made)) ? 1 : 0;
    if (!result)
        SetBuildError(L"Unable to create body from surfaces");
    if (showProgress)
        progress.EndProgress();
    return result;
}
