#include "LmrMesh.h"

#include "Panelyth.h"

#include <utility>

namespace
{
bool IsBoundaryEdge(const ON_MeshTopologyEdge& edge)
{
    return edge.m_topf_count == 1;
}

ON_3dPoint TopVertexPosition(const ON_MeshTopology& topology, int topv)
{
    return ON_3dPoint(topology.TopVertexPoint(topv));
}

// The width along x of the polyline's bounding box, as ON_BoundingBox finds it.
double WidthOf(const ON_Polyline& polyline)
{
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

    ON_BlockVector<int> boundaryEdges;
    {
        LmrProgress progress(L"Studying mesh edges", L"", 0.0, 100.0, nullptr);
        const int edgeCount = topology.TopEdgeCount();
        const ON_MeshTopologyEdge* edges = topology.m_tope.Array();
        if (showProgress)
        {
            progress.SetMax(edgeCount);
            progress.StartProgress();
        }
        for (int e = 0; e < edgeCount; ++e)
        {
            if (showProgress)
                progress.SetCurrent(e);
            if (IsBoundaryEdge(edges[e]))
                boundaryEdges.push_back(e);
        }
        if (showProgress)
            progress.EndProgress();
    }
    if (boundaryEdges.empty())
    {
        SetError(L"Mesh does not have boundary edges");
        return 0;
    }
    // Apart from the pass over the edges, the scattered reads of the ends' positions overlap.
    ON_SimpleArray<ON_Line> lines(static_cast<int>(boundaryEdges.size()));
    for (const int e : boundaryEdges)
    {
        const ON_MeshTopologyEdge& edge = topology.m_tope[e];
        lines.Append(ON_Line(TopVertexPosition(topology, edge.m_topvi[0]),
                             TopVertexPosition(topology, edge.m_topvi[1])));
    }
    ON_ClassArray<ON_Polyline> joined;
    ON_JoinLines(lines, 1e-4, joined);

    double widest = 0.0;
    for (int i = 0; i < joined.Count(); ++i)
    {
        ON_Polyline& polyline = joined[i];
        if (!polyline.IsClosed(0.0))
            continue;
        const double width = WidthOf(polyline);
        polylines.AppendNew() = std::move(polyline);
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
    if (!GetBoundaryPolylines(mesh, polylines, outerIndex, showProgress) || outerIndex < 0)
        return 0;
    polyline = polylines[outerIndex];
    return 1;
}

int LmrMesh::GetBoundaryEdgeCount(const ON_Mesh& mesh)
{
    const ON_MeshTopology& topology = mesh.Topology();
    int count = 0;
    for (int e = 0; e < topology.TopEdgeCount(); ++e)
        count += IsBoundaryEdge(topology.m_tope[e]) ? 1 : 0;
    return count;
}

int LmrMesh::ExtractShells(const ON_Mesh& mesh, ON_ClassArray<ON_Mesh>& shells)
{
    ON_Mesh shell(mesh); // the mesh may be one of the shells about to go
    shells.Empty();
    shells.AppendNew() = std::move(shell);
    return 1;
}
