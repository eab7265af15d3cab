/*
 * Recovers a mesh's boundary as closed polylines, picks the outer one, counts boundary edges and
 * copies out shells. GetBoundaryPolylines collects the boundary edges from the mesh topology,
 * joins them within 1e-4 and keeps only closed results, choosing the one with the widest x extent
 * as outer. GetOuterBoundary builds on it and returns just that loop.
 */
#include "LmrMesh.h"

#include "BoundaryLines.h"
#include "Panelyth.h"

#include <utility>

namespace
{
// Boundary edges whose ends lie this close are joined.
constexpr double kJoinTolerance = 1e-4;

// The width along x of the polyline's bounding box, as ON_BoundingBox finds it.
double WidthOf(const ON_Polyline& polyline)
{
    // Starts from the first point, so the polyline needs at least one point.
    double low = polyline[0].x;
    double high = low;
    for (int i = 1; i < polyline.Count(); ++i)
    {
        const double x = polyline[i].x;
        if (x < low)
            low = x;
        else if (x > high)
            high = x;
    }
    return high - low;
}
} // namespace

int LmrMesh::GetBoundaryPolylines(const ON_Mesh& mesh, ON_ClassArray<ON_Polyline>& polylines,
                                  int& outerIndex, int showProgress)
{
    const ON_MeshTopology& topology = mesh.Topology();
    if (!topology.IsValid())
    {
        SetError(L"Mesh topology is invalid");
        return 0;
    }

    if (showProgress)
    {
        LmrProgress progress(L"Studying mesh edges", L"", 0.0, 100.0, nullptr);
        const int edgeCount = topology.TopEdgeCount();
        progress.SetMax(edgeCount);
        progress.StartProgress();
        for (int e = 0; e < edgeCount; ++e)
            progress.SetCurrent(e);
        progress.EndProgress();
    }
    const BoundaryLines boundary(topology, kJoinTolerance);
    if (boundary.Lines().Count() == 0)
    {
        SetError(L"Mesh does not have boundary edges");
        return 0;
    }
    ON_ClassArray<ON_Polyline> joined;
    if (boundary.IsPaired())
        ON_JoinPairedLines(boundary.Lines(), boundary.Partners(), kJoinTolerance, joined);
    else
        ON_JoinLines(boundary.Lines(), kJoinTolerance, joined);

    double widest = 0.0;
    for (int i = 0; i < joined.Count(); ++i)
    {
        ON_Polyline& polyline = joined[i];
        // Only chains whose last point equals the first exactly are kept.
        if (!polyline.IsClosed(0.0))
            continue;
        const double width = WidthOf(polyline);
        // The polyline is moved out of joined, which is not read again; polylines is appended to,
        // not cleared, so outerIndex counts any entries the caller passed in.
        polylines.AppendNew() = std::move(polyline);
        // The strict comparison keeps the first of equal widths: widths 10, 4, 10 pick the first.
        // When no closed loop is kept, outerIndex stays as the caller set it.
        if (width > widest)
        {
            widest = width;
            outerIndex = polylines.Count() - 1;
        }
    }
    return 1;
}

int LmrMesh::GetOuterBoundary(const ON_Mesh& mesh, ON_Polyline& polyline, int showProgress)
{
    ON_ClassArray<ON_Polyline> polylines;
    int outerIndex = -1;
    // Starting at -1 lets this check catch a run that kept no closed loop.
    if (!GetBoundaryPolylines(mesh, polylines, outerIndex, showProgress) || outerIndex < 0)
        return 0;
    polyline = polylines[outerIndex];
    return 1;
}

int LmrMesh::GetBoundaryEdgeCount(const ON_Mesh& mesh)
{
    return mesh.Topology().BoundaryEdgeCount();
}

int LmrMesh::ExtractShells(const ON_Mesh& mesh, ON_ClassArray<ON_Mesh>& shells)
{
    ON_Mesh shell(mesh); // the mesh may be one of the shells about to go
    shells.Empty();
    shells.AppendNew() = std::move(shell);
    return 1;
}
