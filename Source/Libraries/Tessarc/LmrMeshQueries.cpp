// The read-only functions of LmrMesh. Each is one pass in index order over faces, topological
// vertices or topological edges, since the first-found rules depend on that order; a box test
// (CornerBox) passes over the candidates that the exact tests would reject anyway.

#include "LmrMesh.h"

#include "CornerBox.h"
#include "LmrFacet.h"
#include "LmrLine.h"
#include "MeshFaceCorners.h"

#include <cmath>
#include <limits>

namespace
{
// The first face with a triangle that passes the test, or -1.
template <class Test> int FirstFaceWithTriangle(const ON_Mesh& mesh, Test&& test)
{
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
        if (AnyTriangle(mesh, mesh.m_F[fi], test))
            return fi;
    return -1;
}

// The point where the line meets the triangle's plane, when they are not parallel and the line
// parameter is at least lowestParameter; the hit may still lie outside the triangle.
bool PlaneHit(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c, const ON_Line& line,
              double lowestParameter, ON_3dPoint& hit)
{
    double t = 0.0;
    if (!ON_Intersect(line, ON_Plane(a, b, c), &t) || t < lowestParameter)
        return false;
    hit = line.PointAt(t);
    return true;
}

// The nearest-candidate rule: a candidate is taken when its distance is at most the largest
// distance and strictly below the best so far, which starts at the largest finite double.
class NearestCandidate
{
public:
    explicit NearestCandidate(double largestDistance) : m_largest(largestDistance) {}

    // False when a candidate that is at least this far away cannot be taken.
    bool MayTake(double lowerBound) const
    {
        return !(lowerBound > m_largest || lowerBound >= m_best);
    }
    void Offer(double distance, int index)
    {
        if (distance <= m_largest && distance < m_best)
        {
            m_best = distance;
            m_index = index;
        }
    }
    int Index() const { return m_index; }

private:
    double m_largest;
    double m_best = std::numeric_limits<double>::max();
    int m_index = -1;
};

ON_3dPoint TopVertexPosition(const ON_MeshTopology& topology, int topVertex)
{
    return ON_3dPoint(topology.TopVertexPoint(topVertex));
}

// The face's corners read through the topology, or false for a face that names a vertex that
// does not exist.
bool TopologyCorners(const ON_Mesh& mesh, int index, ON_3dPoint corners[4], int& count)
{
    const ON_MeshFace& face = mesh.m_F[index];
    if (!CornersExist(mesh, face))
        return false;
    const ON_MeshTopology& topology = mesh.Topology();
    count = CornerCount(face);
    for (int k = 0; k < count; ++k)
        corners[k] = TopVertexPosition(topology, topology.m_topv_map[face.vi[k]]);
    return true;
}
} // namespace

int LmrMesh::GetFaceIndex(const ON_Mesh& mesh, const ON_3dPoint& p0, const ON_3dPoint& p1,
                          const ON_3dPoint& p2, const ON_3dPoint& p3)
{
    const ON_3dPoint given[4] = {p0, p1, p2, p3};
    const bool quadrilateral = p3.IsValid();
    const ON_3dPoint target = Mean(given, quadrilateral ? 4 : 3);
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
    {
        const ON_MeshFace& face = mesh.m_F[fi];
        if (face.IsQuad() != quadrilateral || !CornersExist(mesh, face))
            continue;
        if (CornerMean(mesh, face).DistanceTo(target) <= 1e-4)
            return fi;
    }
    return -1;
}

namespace
{
// The first hit of the line, in face order and then triangle order, that passes the inside
// test and whose parameter is at least lowestParameter.
template <class InsideTest>
int FirstLineHit(const ON_Mesh& mesh, const ON_Line& line, double lowestParameter,
                 InsideTest&& inside, ON_3dPoint& out)
{
    // Where the line's ends agree, every hit takes that coordinate from `from` unchanged, so the
    // box test can look at it before the plane is built. That needs a finite hit, which bounded
    // ends guarantee.
    const bool bounded = CornerBox::IsBounded(line.from) && CornerBox::IsBounded(line.to);
    const bool known[3] = {bounded && line.from.x == line.to.x, bounded && line.from.y == line.to.y,
                           bounded && line.from.z == line.to.z};
    ON_3dPoint hit;
    const int face =
        FirstFaceWithTriangle(mesh,
                              [&](const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c)
                              {
                                  const CornerBox box(a, b, c);
                                  return box.InsideTestMayPass(known, line.from) &&
                                         PlaneHit(a, b, c, line, lowestParameter, hit) &&
                                         box.InsideTestMayPass(hit) && inside(a, b, c, hit);
                              });
    if (face < 0)
        return 0;
    out = hit;
    return 1;
}
} // namespace

int LmrMesh::DropPointOnMesh(const ON_Mesh& mesh, const ON_3dPoint& point, ON_3dPoint& out)
{
    const ON_Line vertical(point, ON_3dPoint(point.x, point.y, point.z + 1.0));
    const auto inside =
        [](const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c, const ON_3dPoint& p)
    { return LmrFacet::IsPointInsideFacet(a, b, c, p); };
    return FirstLineHit(mesh, vertical, -std::numeric_limits<double>::infinity(), inside, out);
}

int LmrMesh::IntersectRay(const ON_Mesh& mesh, const ON_Line& ray, ON_3dPoint& out)
{
    const auto inside =
        [](const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c, const ON_3dPoint& p)
    { return LmrFacet::IsPointInsideFacet(a, b, c, p); };
    return FirstLineHit(mesh, ray, 0.0, inside, out);
}

int LmrMesh::IsPointOnMesh(const ON_Mesh& mesh, const ON_3dPoint& point, double tolerance)
{
    return FirstFaceWithTriangle(mesh,
                                 [&](const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c)
                                 {
                                     return CornerBox(a, b, c).InsideTestMayPass(point) &&
                                            std::fabs(ON_Plane(a, b, c).DistanceTo(point)) <=
                                                tolerance &&
                                            LmrFacet::IsPointInsideFacet(a, b, c, point);
                                 });
}

int LmrMesh::ExtractPoints(const ON_Mesh& mesh, ON_3dPointArray& out)
{
    const ON_MeshTopology& topology = mesh.Topology();
    const int count = topology.TopVertexCount();
    out.Reserve(out.Count() + count);
    for (int tv = 0; tv < count; ++tv)
        out.Append(TopVertexPosition(topology, tv));
    return count;
}

int LmrMesh::GetFaceVertices(const ON_Mesh& mesh, int index, ON_3dPointArray& out)
{
    ON_3dPoint corners[4];
    int count = 0;
    if (!IsFaceIndex(mesh, index) || !TopologyCorners(mesh, index, corners, count))
    {
        ErrorText = L"Invalid face index";
        return 0;
    }
    out.Append(count, corners);
    return 1;
}

int LmrMesh::GetFaceEdges(const ON_Mesh& mesh, int index, ON_ClassArray<ON_Line>& out)
{
    ON_3dPoint corners[4];
    int count = 0;
    if (!IsFaceIndex(mesh, index) || !TopologyCorners(mesh, index, corners, count))
    {
        ErrorText = L"Invalid face index";
        return 0;
    }
    for (int k = 0; k < count; ++k)
        out.Append(ON_Line(corners[k], corners[(k + 1) % count]));
    return 1;
}

int LmrMesh::GetClosestVertex(const ON_Mesh& mesh, const ON_3dPoint& point, ON_3dPoint& out,
                              double largestDistance)
{
    const ON_MeshTopology& topology = mesh.Topology();
    NearestCandidate nearest(largestDistance);
    for (int tv = 0; tv < topology.TopVertexCount(); ++tv)
        nearest.Offer(TopVertexPosition(topology, tv).DistanceTo(point), tv);
    if (nearest.Index() < 0)
        return 0;
    out = TopVertexPosition(topology, nearest.Index());
    return 1;
}

int LmrMesh::GetClosestEdgeIndex(const ON_Mesh& mesh, const ON_3dPoint& point,
                                 double largestDistance)
{
    const ON_MeshTopology& topology = mesh.Topology();
    NearestCandidate nearest(largestDistance);
    for (int e = 0; e < topology.TopEdgeCount(); ++e)
    {
        const int* ends = topology.m_tope[e].m_topvi;
        const ON_Line edge(TopVertexPosition(topology, ends[0]),
                           TopVertexPosition(topology, ends[1]));
        if (nearest.MayTake(CornerBox(edge.from, edge.to).SegmentDistanceBound(point)))
            nearest.Offer(LmrLine::ClosestDistanceToSegment(point, edge, 1e-4), e);
    }
    return nearest.Index();
}

int LmrMesh::GetClosestFaceIndex(const ON_Mesh& mesh, const ON_3dPoint& point,
                                 double largestDistance)
{
    NearestCandidate nearest(largestDistance);
    for (int fi = 0; fi < mesh.FaceCount(); ++fi)
        AnyTriangle(mesh, mesh.m_F[fi],
                    [&](const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c)
                    {
                        if (nearest.MayTake(CornerBox(a, b, c).FacetDistanceBound(point)))
                            nearest.Offer(LmrFacet::ClosestDistanceToPoint(a, b, c, point), fi);
                        return false;
                    });
    return nearest.Index();
}
