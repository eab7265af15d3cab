// Queries of LmrMesh, its boundaries and partitions, LmrMesh2d, LmrBoundingBox, LmrFacet and
// LmrFacet2d on decoded meshes. Contracts: the caller's mesh is not changed by a query; a query
// that fails leaves its output as it was.

#include "BoundaryLines.h"
#include "FuzzInput.h"

#include <cstring>

namespace
{
// Every output point starts at this value, so that CheckHit can tell whether a query that reported
// a miss wrote to it anyway.
const ON_3dPoint kUntouched(-7.0, -7.0, -7.0);

// Both hold the same points, bit for bit.
bool SameBytes(const ON_ClassArray<ON_Polyline>& a, const ON_ClassArray<ON_Polyline>& b)
{
    // Different polyline counts end the comparison before any point is read.
    if (a.Count() != b.Count())
        return false;
    // Counts are compared first, so memcmp never reads past the shorter polyline. Raw bytes are
    // compared rather than using ==, so a NaN at the same place in both arrays counts as equal,
    // and 0.0 against -0.0 counts as different.
    for (int i = 0; i < a.Count(); ++i)
        if (a[i].Count() != b[i].Count() ||
            std::memcmp(a[i].Array(), b[i].Array(), sizeof(ON_3dPoint) * a[i].UnsignedCount()) != 0)
            return false;
    return true;
}

// A miss leaves the output point as it was.
void CheckHit(int hit, const ON_3dPoint& out)
{
    // Only a miss is checked; a hit may leave any point in out.
    if (!hit)
        FUZZ_CHECK(out == kUntouched);
}

// Runs one query chosen from the input against the caller's mesh, which is passed as const. The
// numbered cases cover single queries, while several cases chain related calls so that later calls
// see the outputs of earlier ones.
void QueryMesh(FuzzInput& in, const ON_Mesh& mesh)
{
    // These counts bound the face and edge indices that in.Index draws, so they also bound the
    // index arguments of the face and edge queries below.
    const int faces = mesh.FaceCount();
    const int edges = mesh.Topology().TopEdgeCount();
    // Resetting out on each call keeps a point written by an earlier step from passing the check
    // of a later miss.
    ON_3dPoint out = kUntouched;
    ON_3dPointArray points;
    ON_ClassArray<ON_Line> lines;
    switch (in.Choice(24))
    {
    case 0:
        LmrMesh::GetFaceIndex(mesh, in.Point(), in.Point(), in.Point(), in.Point());
        break;
    case 1:
        CheckHit(LmrMesh::DropPointOnMesh(mesh, in.Point(), out), out);
        break;
    case 2:
        CheckHit(LmrMesh::IntersectRay(mesh, in.Line(), out), out);
        break;
    case 3:
        LmrMesh::IsPointOnMesh(mesh, in.Point(), in.Tolerance());
        break;
    case 4:
        LmrMesh::ExtractPoints(mesh, points);
        break;
    case 5:
        // lines starts empty in every call, so "left as it was" here means still empty.
        if (!LmrMesh::GetFaceEdges(mesh, in.Index(faces), lines))
            FUZZ_CHECK(lines.Count() == 0);
        break;
    case 6:
        if (!LmrMesh::GetFaceVertices(mesh, in.Index(faces), points))
            FUZZ_CHECK(points.Count() == 0);
        break;
    case 7:
        CheckHit(LmrMesh::GetClosestVertex(mesh, in.Point(), out, in.Number()), out);
        break;
    case 8:
        LmrMesh::GetClosestEdgeIndex(mesh, in.Point(), in.Number());
        break;
    case 9:
        LmrMesh::GetClosestFaceIndex(mesh, in.Point(), in.Number());
        break;
    case 10:
        LmrMesh::NumInvalidFaces(mesh);
        break;
    case 11:
        if (!LmrMesh::GetConnectedVertices(mesh, in.Point(), points))
            FUZZ_CHECK(points.Count() == 0);
        break;
    case 12:
        LmrMesh::GetFaceAveragePoint(mesh, in.Index(faces));
        break;
    case 13:
    {
        ON_3dPoint second = kUntouched;
        LmrMesh::GetEdgeVertices(mesh, in.Index(edges), out, second);
        LmrMesh::GetEdges(mesh, lines);
        // Either an edge that GetEdges just returned, so the lookup can find a match, or a freely
        // decoded line. The Count() test guards Choice against a mesh with no edges.
        LmrMesh::GetEdgeIndex(mesh, in.Bool() && lines.Count() > 0 ? lines[in.Choice(lines.Count())]
                                                                   : in.Line());
        break;
    }
    case 14:
        LmrMesh::IsFacePlanar(mesh, in.Index(faces));
        break;
    case 15:
    {
        ON_ClassArray<ON_Polyline> polylines;
        int outerIndex = -1;
        // A failed call must leave both outputs at their starting values: an empty array and -1.
        if (!LmrMesh::GetBoundaryPolylines(mesh, polylines, outerIndex, in.Int(0, 1)))
            FUZZ_CHECK(polylines.Count() == 0 && outerIndex == -1);
        // This holds on both paths; after a failure it reads -1 < 0.
        FUZZ_CHECK(outerIndex < polylines.Count());
        ON_Polyline outer;
        LmrMesh::GetOuterBoundary(mesh, outer, in.Int(0, 1));
        LmrMesh::GetBoundaryEdgeCount(mesh);
        // Ends paired through the topology join as the search by distance joins them.
        const double tolerance = in.Choice(2) == 0 ? 1e-4 : 0.25;
        const BoundaryLines boundary(mesh.Topology(), tolerance);
        // The two join results are compared only when the boundary reports that its ends are
        // paired.
        if (boundary.IsPaired())
        {
            ON_ClassArray<ON_Polyline> by_distance;
            ON_JoinLines(boundary.Lines(), tolerance, by_distance);
            ON_ClassArray<ON_Polyline> by_pairs;
            ON_JoinPairedLines(boundary.Lines(), boundary.Partners(), tolerance, by_pairs);
            // The two results must be bit-identical, so both the order and the coordinates of the
            // joined points have to agree.
            FUZZ_CHECK(SameBytes(by_pairs, by_distance));
        }
        break;
    }
    case 16:
    {
        ON_ClassArray<ON_Mesh> shells;
        LmrMesh::ExtractShells(mesh, shells);
        break;
    }
    case 17:
    {
        ON_ClassArray<ON_Mesh> parts;
        // The two bounds are drawn from a range that starts below zero, so zero and negative
        // partition sizes are reached as well.
        LmrMesh::PartitionMesh(mesh, parts, in.Int(-1, 40), in.Int(-1, 40));
        for (int i = 0; i < parts.Count(); ++i)
            FUZZ_CHECK(parts[i].IsValid());
        ON_Mesh part;
        // parts may be empty, in which case the index is drawn against a count of zero.
        LmrMesh::GetMeshPartition(mesh, in.Index(parts.Count()), part);
        break;
    }
    case 18:
    {
        ON_Mesh result;
        // before copies a mesh that is still empty, so a failed split must leave result empty.
        const ON_Mesh before(result);
        if (!LmrMesh::CreateSplitFace(result, in.Point(), in.Point(), in.Point(), in.Point(),
                                      in.Point()))
            FUZZ_CHECK(SameMesh(result, before));
        ON_Mesh divided;
        LmrMesh::CreateSubDividedFace(divided, in.Point(), in.Point(), in.Point(), in.Point());
        break;
    }
    case 19:
    {
        const ON_Polyline polygon = in.Polyline();
        ON_Mesh inside;
        ON_Mesh outside;
        LmrMesh2d::SplitMesh(mesh, polygon, inside, outside, in.Int(0, 1));
        ON_ClassArray<ON_Polyline> polygons;
        // Zero to three polygons are built, so the index drawn below may be drawn against an empty
        // array.
        for (int k = in.Int(0, 3); k > 0; --k)
            polygons.Append(in.Polyline());
        LmrMesh2d::SplitMesh(mesh, polygons, in.Index(polygons.Count()), inside, outside,
                             in.Int(0, 1));
        break;
    }
    case 20:
    {
        // Make2D edits a copy, which keeps the const mesh out of its reach.
        ON_Mesh flat(mesh);
        LmrMesh2d::Make2D(flat);
        LmrMesh2d::IsPointInsideMesh(mesh, in.Point());
        break;
    }
    case 21:
    {
        ON_ClassArray<ON_Mesh> meshes;
        // The bounding box covers the fuzzed mesh and, on some inputs, a second decoded mesh.
        meshes.Append(mesh);
        if (in.Bool())
            meshes.Append(in.Mesh());
        const ON_BoundingBox box = LmrBoundingBox::GetBoundingBox(meshes);
        LmrBoundingBox::Length(box);
        LmrBoundingBox::Breadth(box);
        LmrBoundingBox::Height(box);
        LmrBoundingBox::MinOfLengthBreadth(box);
        break;
    }
    case 22:
    {
        const ON_3dPoint a = in.Point();
        const ON_3dPoint b = in.Point();
        const ON_3dPoint c = in.Point();
        LmrFacet::IsPointOnFacet(a, b, c, in.Point(), in.Tolerance());
        // These write the plane hit also on a miss.
        LmrFacet::IntersectLine(a, b, c, in.Line(), out);
        LmrFacet::IntersectRay(a, b, c, in.Line(), out);
        LmrFacet::IntersectSegment(a, b, c, in.Line(), out);
        LmrFacet::Centroid(a, b, c);
        LmrFacet::ClosestDistanceToPoint(a, b, c, in.Point());
        LmrFacet2d::IsPointInsideFacet(a, b, c, in.Point());
        break;
    }
    default:
        // Every choice outside cases 0 to 22 lands here.
        LmrMesh2d::IsFaceInsidePolygon(in.Polyline(), in.Point(), in.Point(), in.Point(),
                                       in.Point());
        break;
    }
}
} // namespace

// Decodes one mesh, then runs as many query steps on it as the input yields. At the end it checks
// that no step changed the mesh.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size, 8);
    const ON_Mesh mesh = in.Mesh();
    // This copy is taken before any query, so the final SameMesh check spans every step.
    const ON_Mesh before(mesh);
    while (in.NextStep())
        QueryMesh(in, mesh);
    FUZZ_CHECK(SameMesh(mesh, before));
    return 0;
}
