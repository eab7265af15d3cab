#include "LmrMeshFixtures.h"
#include "PointMatchers.h"

#include <cmath>
#include <limits>
#include <random>

namespace
{
using ::testing::ElementsAre;

// A point that the tests tell apart from any result.
const ON_3dPoint untouched(-7.0, -7.0, -7.0);

// Face lookup by corner mean

class GetFaceIndexTest : public LmrMeshTest
{
protected:
    // A quadrilateral (face 0) and a triangle (face 1) whose corner means are both (1, 1, 0).
    const ON_Mesh mesh =
        MakeMesh({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {3, 0, 0}, {0, 3, 0}},
                 {Quad(0, 1, 2, 3), Tri(0, 4, 5)});
};

TEST_F(GetFaceIndexTest, ThreePointsCompareTrianglesOnly)
{
    EXPECT_EQ(LmrMesh::GetFaceIndex(mesh, {0, 0, 0}, {3, 0, 0}, {0, 3, 0}, ON_3dPoint::UnsetPoint),
              1);
    // The order of the points does not matter, only their mean.
    EXPECT_EQ(LmrMesh::GetFaceIndex(mesh, {0, 3, 0}, {0, 0, 0}, {3, 0, 0}, ON_3dPoint::UnsetPoint),
              1);
    // Three corners of the quadrilateral have another mean, and it is not looked at anyway.
    EXPECT_EQ(LmrMesh::GetFaceIndex(mesh, {0, 0, 0}, {2, 0, 0}, {2, 2, 0}, ON_3dPoint::UnsetPoint),
              -1);
}

TEST_F(GetFaceIndexTest, FourPointsCompareQuadrilateralsOnly)
{
    EXPECT_EQ(LmrMesh::GetFaceIndex(mesh, {0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}), 0);
    // Four points with the triangle's mean still find only the quadrilateral.
    EXPECT_EQ(LmrMesh::GetFaceIndex(mesh, {0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {1, 1, 0}), 0);
}

TEST_F(GetFaceIndexTest, MeansMatchWithinATenThousandth)
{
    // Means 0.00005 and 0.0002 above the triangle's.
    EXPECT_EQ(
        LmrMesh::GetFaceIndex(mesh, {0, 0, 0}, {3, 0, 0}, {0, 3, 0.00015}, ON_3dPoint::UnsetPoint),
        1);
    EXPECT_EQ(
        LmrMesh::GetFaceIndex(mesh, {0, 0, 0}, {3, 0, 0}, {0, 3, 0.0006}, ON_3dPoint::UnsetPoint),
        -1);
}

TEST_F(GetFaceIndexTest, FirstMatchWinsAndNothingIsWritten)
{
    ON_Mesh twice = mesh;
    twice.Append(mesh);
    EXPECT_EQ(LmrMesh::GetFaceIndex(twice, {0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}), 0);
    EXPECT_EQ(
        LmrMesh::GetFaceIndex(ON_Mesh(), {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, ON_3dPoint::UnsetPoint),
        -1);
    EXPECT_EQ(Error(), kEarlier);
}

// Dropping a point, shooting a ray

// Two horizontal triangles over the same unit triangle, face 0 at z = 5 and face 1 at z = 2.
ON_Mesh StackedTriangles()
{
    return MakeMesh({{0, 0, 5}, {1, 0, 5}, {0, 1, 5}, {0, 0, 2}, {1, 0, 2}, {0, 1, 2}},
                    {Tri(0, 1, 2), Tri(3, 4, 5)});
}

// A quadrilateral folded along its diagonal from corner 0 to corner 2: the triangle (0, 1, 2)
// lies in z = 0, the triangle (2, 3, 0) in the plane z = y - x.
ON_Mesh FoldedQuad()
{
    return MakeMesh({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 2}}, {Quad(0, 1, 2, 3)});
}

TEST(LmrMeshDropPointOnMesh, HitsAboveOrBelowThePoint)
{
    for (const double z : {0.0, 9.0})
    {
        ON_3dPoint out = untouched;
        EXPECT_EQ(LmrMesh::DropPointOnMesh(OneTriangle(5.0), {0.25, 0.25, z}, out), 1);
        EXPECT_THAT(out, SamePoint(ON_3dPoint(0.25, 0.25, 5.0)));
    }
}

TEST(LmrMeshDropPointOnMesh, FirstFaceInIndexOrderWinsWhateverItsHeight)
{
    ON_3dPoint out;
    EXPECT_EQ(LmrMesh::DropPointOnMesh(StackedTriangles(), {0.25, 0.25, 1.0}, out), 1);
    EXPECT_EQ(out.z, 5.0);
    ON_Mesh reversed = StackedTriangles();
    std::swap(reversed.m_F[0], reversed.m_F[1]);
    EXPECT_EQ(LmrMesh::DropPointOnMesh(reversed, {0.25, 0.25, 4.0}, out), 1);
    EXPECT_EQ(out.z, 2.0);
}

TEST(LmrMeshDropPointOnMesh, VerticalFacesAreNeverHit)
{
    // The vertical line lies in the wall's plane, which counts as parallel.
    const ON_Mesh wall = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {Tri(0, 1, 2)});
    ON_3dPoint out = untouched;
    EXPECT_EQ(LmrMesh::DropPointOnMesh(wall, {0.2, 0.0, 0.2}, out), 0);
    EXPECT_THAT(out, SamePoint(untouched));

    ON_Mesh wallThenFloor = wall;
    wallThenFloor.Append(OneTriangle(3.0));
    EXPECT_EQ(LmrMesh::DropPointOnMesh(wallThenFloor, {0.2, 0.0, 0.2}, out), 1);
    EXPECT_THAT(out, SamePoint(ON_3dPoint(0.2, 0.0, 3.0)));
}

TEST(LmrMeshDropPointOnMesh, NoFaceUnderOrOverThePoint)
{
    ON_3dPoint out = untouched;
    EXPECT_EQ(LmrMesh::DropPointOnMesh(OneTriangle(), {0.75, 0.75, 0.0}, out), 0);
    EXPECT_EQ(LmrMesh::DropPointOnMesh(ON_Mesh(), {0.25, 0.25, 0.0}, out), 0);
    EXPECT_THAT(out, SamePoint(untouched));
}

TEST(LmrMeshDropPointOnMesh, QuadrilateralsAreTheirTwoTriangles)
{
    ON_3dPoint out;
    EXPECT_EQ(LmrMesh::DropPointOnMesh(FoldedQuad(), {1.5, 0.5, 7.0}, out), 1);
    EXPECT_THAT(out, SamePoint(ON_3dPoint(1.5, 0.5, 0.0)));
    EXPECT_EQ(LmrMesh::DropPointOnMesh(FoldedQuad(), {0.5, 1.5, 7.0}, out), 1);
    EXPECT_THAT(out, IsNearPoint(0.5, 1.5, 1.0, 1e-12));
}

TEST(LmrMeshDropPointOnMesh, TheTrianglesDecideNotTheOutline)
{
    // A dart whose corner 1 points inwards: its triangle (0, 1, 2) covers the notch outside the
    // outline, and a point there hits it.
    const ON_Mesh dart =
        MakeMesh({{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0}, {1, 2, 0}}, {Quad(0, 1, 2, 3)});
    ON_3dPoint out;
    EXPECT_EQ(LmrMesh::DropPointOnMesh(dart, {1.0, 0.2, 1.0}, out), 1);
    EXPECT_EQ(LmrMesh::IsPointOnMesh(dart, {1.0, 0.2, 0.0}, 1e-9), 0);
}

TEST(LmrMeshIntersectRay, CountsHitsFromTheStartOnwards)
{
    const ON_Mesh mesh = OneTriangle();
    ON_3dPoint out = untouched;
    // Starting below the face and pointing away from it.
    EXPECT_EQ(LmrMesh::IntersectRay(mesh, ON_Line({0.25, 0.25, -1}, {0.25, 0.25, -2}), out), 0);
    EXPECT_THAT(out, SamePoint(untouched));
    // The reverse ray reaches the face beyond its end point (t = 2).
    EXPECT_EQ(LmrMesh::IntersectRay(mesh, ON_Line({0.25, 0.25, -2}, {0.25, 0.25, -1}), out), 1);
    EXPECT_THAT(out, SamePoint(ON_3dPoint(0.25, 0.25, 0.0)));
    // A ray that starts on the face hits at its start.
    EXPECT_EQ(LmrMesh::IntersectRay(mesh, ON_Line({0.5, 0.25, 0}, {0.0, 0.0, 1}), out), 1);
    EXPECT_THAT(out, SamePoint(ON_3dPoint(0.5, 0.25, 0.0)));
}

TEST(LmrMeshIntersectRay, FirstHitInFaceOrderNotTheNearest)
{
    ON_3dPoint out;
    EXPECT_EQ(
        LmrMesh::IntersectRay(StackedTriangles(), ON_Line({0.25, 0.25, 0}, {0.25, 0.25, 1}), out),
        1);
    EXPECT_EQ(out.z, 5.0);
}

// Point on mesh

TEST(LmrMeshIsPointOnMesh, PlaneToleranceAndTheUnprojectedInsideTest)
{
    const ON_Mesh mesh = OneTriangle();
    EXPECT_EQ(LmrMesh::IsPointOnMesh(mesh, {0.25, 0.25, 0.0002}, 0.001), 0);
    EXPECT_EQ(LmrMesh::IsPointOnMesh(mesh, {0.25, 0.25, 0.0002}, 0.0001), -1);
    // Its angles add up to about 359.908 degrees.
    EXPECT_EQ(LmrMesh::IsPointOnMesh(mesh, {0.25, 0.25, 0.01}, 1.0), -1);
}

TEST(LmrMeshIsPointOnMesh, FirstFaceThatHoldsThePoint)
{
    ON_Mesh mesh = OneTriangle(3.0);
    mesh.Append(FoldedQuad());
    mesh.Append(FoldedQuad());
    EXPECT_EQ(LmrMesh::IsPointOnMesh(mesh, {0.5, 1.5, 1.0}, 1e-9), 1);
    EXPECT_EQ(LmrMesh::IsPointOnMesh(mesh, {1.5, 0.5, 0.0}, 1e-9), 1);
    EXPECT_EQ(LmrMesh::IsPointOnMesh(mesh, {0.1, 0.1, 3.0}, 1e-9), 0);
    EXPECT_EQ(LmrMesh::IsPointOnMesh(mesh, {5.0, 5.0, 0.0}, 1e-9), -1);
    EXPECT_EQ(LmrMesh::IsPointOnMesh(ON_Mesh(), {0.0, 0.0, 0.0}, 1.0), -1);
}

TEST(LmrMeshIsPointOnMesh, FacesNamingMissingVerticesAreSkipped)
{
    ON_Mesh mesh = OneTriangle();
    mesh.SetTriangle(1, 0, 1, 7);
    mesh.SetTriangle(2, 0, 1, 2);
    mesh.m_F[0].vi[1] = -1;
    EXPECT_EQ(LmrMesh::IsPointOnMesh(mesh, {0.25, 0.25, 0.0}, 1e-9), 2);
}

// The queries pass over faces and edges by their boxes; these compare them with the exact tests
// they stand for, on single triangles of many shapes and sizes and on points near and far.
class BoxedQueries : public ::testing::Test
{
protected:
    std::mt19937 random{20240611};

    double Uniform(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(random);
    }

    // A corner stored in single precision, as a mesh holds it.
    ON_3dPoint Corner(const ON_3dPoint& centre, double size)
    {
        return SinglePrecision(ON_3dPoint(centre.x + Uniform(-size, size),
                                          centre.y + Uniform(-size, size),
                                          centre.z + Uniform(-size, size)));
    }

    // Triangles of ordinary, needle-like and flat shapes at several scales.
    std::vector<std::array<ON_3dPoint, 3>> Triangles()
    {
        std::vector<std::array<ON_3dPoint, 3>> triangles;
        for (const double size : {1e-3, 1.0, 250.0})
            for (const ON_3dPoint centre : {ON_3dPoint(0, 0, 0), ON_3dPoint(1e4, -3e3, 500)})
                for (int i = 0; i < 12; ++i)
                {
                    std::array<ON_3dPoint, 3> t = {Corner(centre, size), Corner(centre, size),
                                                   Corner(centre, size)};
                    if (i % 4 == 1) // a needle: the third corner almost on the first side
                        t[2] = SinglePrecision(t[0] + 0.37 * (t[1] - t[0]) +
                                               ON_3dVector(0, size * 1e-6, 0));
                    if (i % 4 == 2) // horizontal
                        t[1].z = t[2].z = t[0].z;
                    triangles.push_back(t);
                }
        // Collinear corners, and a triangle of one point.
        triangles.push_back({ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 0), ON_3dPoint(2, 2, 0)});
        triangles.push_back({ON_3dPoint(1, 2, 3), ON_3dPoint(1, 2, 3), ON_3dPoint(1, 2, 3)});
        return triangles;
    }

    // Points on and just off the corners, sides and side extensions, inside, beside and far away.
    std::vector<ON_3dPoint> Probes(const std::array<ON_3dPoint, 3>& t)
    {
        const double size =
            std::max({t[0].DistanceTo(t[1]), t[1].DistanceTo(t[2]), t[2].DistanceTo(t[0]), 1e-6});
        std::vector<ON_3dPoint> probes;
        for (int k = 0; k < 3; ++k)
        {
            const ON_3dPoint& a = t[k];
            const ON_3dPoint& b = t[(k + 1) % 3];
            probes.push_back(a);
            probes.push_back(0.5 * (a + b));
            probes.push_back(b + 1e-3 * (b - a)); // on the side's extension
            probes.push_back(a + 2.0 * (b - a));
            for (const double reach : {1e-9, 1e-7, 5e-5, 1.5e-4, 3e-4, 1e-3, 1e-2, 0.3, 3.0})
            {
                const ON_3dVector offset(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1));
                probes.push_back(a + reach * size * offset);
                probes.push_back(0.5 * (a + b) + reach * size * offset);
                probes.push_back(a + reach * ON_3dVector(offset.x, offset.y, 0.0));
            }
        }
        probes.push_back(LmrFacet::Centroid(t[0], t[1], t[2]));
        probes.push_back(ON_3dPoint(0, 0, 0));
        probes.push_back(ON_3dPoint(1e9, 1e9, 1e9));
        return probes;
    }

    static ON_Mesh MeshOf(const std::array<ON_3dPoint, 3>& t)
    {
        return MakeMesh({t[0], t[1], t[2]}, {Tri(0, 1, 2)});
    }
};

TEST_F(BoxedQueries, PointOnMeshAgreesWithThePointOnFacetTest)
{
    for (const auto& t : Triangles())
        for (const ON_3dPoint& p : Probes(t))
            for (const double tolerance : {1e-9, 1e-3, 1e12})
            {
                const int expected = LmrFacet::IsPointOnFacet(t[0], t[1], t[2], p, tolerance);
                ASSERT_EQ(LmrMesh::IsPointOnMesh(MeshOf(t), p, tolerance), expected ? 0 : -1)
                    << "point " << ::testing::PrintToString(p) << " triangle "
                    << ::testing::PrintToString(t);
            }
}

TEST_F(BoxedQueries, DropAndRayAgreeWithTheFacetIntersections)
{
    for (const auto& t : Triangles())
        for (const ON_3dPoint& p : Probes(t))
        {
            const ON_Mesh mesh = MeshOf(t);
            const ON_Line vertical(p, ON_3dPoint(p.x, p.y, p.z + 1.0));
            ON_3dPoint expected = untouched;
            ON_3dPoint out = untouched;
            const int hit = LmrFacet::IntersectLine(t[0], t[1], t[2], vertical, expected);
            ASSERT_EQ(LmrMesh::DropPointOnMesh(mesh, p, out), hit);
            if (hit)
            {
                ASSERT_TRUE(Identical(out, expected));
            }

            const ON_Line ray(p, p + ON_3dVector(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)));
            expected = out = untouched;
            const int rayHit = LmrFacet::IntersectRay(t[0], t[1], t[2], ray, expected);
            ASSERT_EQ(LmrMesh::IntersectRay(mesh, ray, out), rayHit);
            if (rayHit)
            {
                ASSERT_TRUE(Identical(out, expected));
            }
        }
}

TEST_F(BoxedQueries, ClosestFaceIsFoundAtExactlyItsDistance)
{
    for (const auto& t : Triangles())
        for (const ON_3dPoint& p : Probes(t))
        {
            const double d = LmrFacet::ClosestDistanceToPoint(t[0], t[1], t[2], p);
            ASSERT_EQ(LmrMesh::GetClosestFaceIndex(MeshOf(t), p, d), 0);
            if (d > 0.0)
            {
                ASSERT_EQ(LmrMesh::GetClosestFaceIndex(MeshOf(t), p, std::nextafter(d, -1.0)), -1);
            }
        }
}

TEST_F(BoxedQueries, ClosestEdgeIsFoundAtExactlyItsDistance)
{
    for (const auto& t : Triangles())
    {
        const ON_Mesh mesh = MeshOf(t);
        const ON_MeshTopology& topology = mesh.Topology();
        for (const ON_3dPoint& p : Probes(t))
        {
            // The first edge at the smallest distance.
            int nearest = -1;
            double best = std::numeric_limits<double>::max();
            for (int e = 0; e < topology.TopEdgeCount(); ++e)
            {
                const double d =
                    LmrLine::ClosestDistanceToSegment(p, topology.TopEdgeLine(e), 1e-4);
                if (d < best)
                {
                    best = d;
                    nearest = e;
                }
            }
            if (nearest < 0)
                continue; // a triangle of one point has no edges
            ASSERT_EQ(LmrMesh::GetClosestEdgeIndex(mesh, p, best), nearest);
            if (best > 0.0)
            {
                ASSERT_EQ(LmrMesh::GetClosestEdgeIndex(mesh, p, std::nextafter(best, -1.0)), -1);
            }
        }
    }
}

// Vertices and edges read through the topology

TEST(LmrMeshExtractPoints, SharedPositionsCountOnceInTopologyOrder)
{
    // Two triangles with three vertices each, two pairs of them at the same positions.
    const ON_Mesh mesh =
        MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                 {Tri(0, 1, 2), Tri(3, 4, 5)});
    ON_3dPointArray out = MakePoints({untouched});
    EXPECT_EQ(LmrMesh::ExtractPoints(mesh, out), 4);
    EXPECT_TRUE(IdenticalPoints(out, {untouched, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}));
    EXPECT_EQ(LmrMesh::ExtractPoints(ON_Mesh(), out), 0);
    EXPECT_EQ(out.Count(), 5);
}

class FaceReadTest : public LmrMeshTest
{
protected:
    // A triangle and a quadrilateral; the quadrilateral's corner 0 is vertex 4, stored with a z
    // of -0 at the position of vertex 0.
    const ON_Mesh mesh =
        MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, -0.0}, {1, -1, 0}},
                 {Tri(0, 1, 2), Quad(4, 5, 3, 2)});
};

TEST_F(FaceReadTest, FaceVerticesAreAppendedAsTheirTopologicalVertices)
{
    ON_3dPointArray out = MakePoints({untouched});
    EXPECT_EQ(LmrMesh::GetFaceVertices(mesh, 0, out), 1);
    EXPECT_EQ(LmrMesh::GetFaceVertices(mesh, 1, out), 1);
    // The -0 corner reads as the position of the first vertex there, with a z of +0.
    EXPECT_TRUE(IdenticalPoints(
        out,
        {untouched, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, -1, 0}, {1, 1, 0}, {0, 1, 0}}));
    EXPECT_EQ(Error(), kEarlier);
}

TEST_F(FaceReadTest, FaceEdgesRunFromEachCornerToTheNext)
{
    ON_ClassArray<ON_Line> out;
    EXPECT_EQ(LmrMesh::GetFaceEdges(mesh, 1, out), 1);
    EXPECT_EQ(LmrMesh::GetFaceEdges(mesh, 0, out), 1);
    const ON_3dPoint expected[] = {{0, 0, 0}, {1, -1, 0}, {1, 1, 0}, {0, 1, 0},
                                   {0, 0, 0}, {1, 0, 0},  {0, 1, 0}};
    ASSERT_EQ(out.Count(), 7);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(Identical(out[i].from, expected[i]));
        EXPECT_TRUE(Identical(out[i].to, expected[(i + 1) % 4]));
    }
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(Identical(out[4 + i].from, expected[4 + i]));
        EXPECT_TRUE(Identical(out[4 + i].to, expected[4 + (i + 1) % 3]));
    }
}

TEST_F(FaceReadTest, IndexOutsideTheFaceListOrAFaceWithoutVertices)
{
    ON_Mesh broken = mesh;
    broken.m_F[1].vi[3] = 6;
    for (const int index : {-1, 2})
    {
        ON_3dPointArray points = MakePoints({untouched});
        ON_ClassArray<ON_Line> lines;
        LmrMesh::SetError(CString(kEarlier));
        EXPECT_EQ(LmrMesh::GetFaceVertices(mesh, index, points), 0);
        EXPECT_EQ(Error(), L"Invalid face index");
        LmrMesh::SetError(CString(kEarlier));
        EXPECT_EQ(LmrMesh::GetFaceEdges(mesh, index, lines), 0);
        EXPECT_EQ(Error(), L"Invalid face index");
        EXPECT_EQ(points.Count(), 1);
        EXPECT_EQ(lines.Count(), 0);
        EXPECT_EQ(LmrMesh::GetFaceVertices(broken, 1, points), 0);
        EXPECT_EQ(points.Count(), 1);
    }
}

// Nearest vertex, edge and face

TEST(LmrMeshGetClosestVertex, FirstInTopologyOrderOnATie)
{
    // All three lie 1 from the origin; (-1, 0, 0) comes first in the topology though it is the
    // last mesh vertex.
    const ON_Mesh mesh = MakeMesh({{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}, {Tri(0, 1, 2)});
    ON_3dPoint out;
    EXPECT_EQ(LmrMesh::GetClosestVertex(mesh, {0, 0, 0}, out, 2.0), 1);
    EXPECT_THAT(out, SamePoint(ON_3dPoint(-1, 0, 0)));
}

TEST(LmrMeshGetClosestVertex, LargestDistanceIsInclusive)
{
    const ON_Mesh mesh = MakeMesh({{3, 4, 0}, {10, 0, 0}, {10, 10, 0}}, {Tri(0, 1, 2)});
    ON_3dPoint out = untouched;
    EXPECT_EQ(LmrMesh::GetClosestVertex(mesh, {0, 0, 0}, out, 4.999), 0);
    EXPECT_EQ(LmrMesh::GetClosestVertex(mesh, {0, 0, 0}, out, -1.0), 0);
    EXPECT_EQ(LmrMesh::GetClosestVertex(ON_Mesh(), {0, 0, 0}, out, 100.0), 0);
    EXPECT_THAT(out, SamePoint(untouched));
    EXPECT_EQ(LmrMesh::GetClosestVertex(mesh, {0, 0, 0}, out, 5.0), 1);
    EXPECT_THAT(out, SamePoint(ON_3dPoint(3, 4, 0)));
}

TEST(LmrMeshGetClosestEdgeIndex, IndexIntoTheTopologyEdgeList)
{
    // Topology edges: 0 (0,0)-(0,1), 1 (0,0)-(1,0), 2 (0,1)-(1,0). The side (0,0)-(1,0) is the
    // face's side 0 but edge 1.
    const ON_Mesh mesh = OneTriangle();
    EXPECT_EQ(LmrMesh::GetClosestEdgeIndex(mesh, {0.5, -0.1, 0}, 1.0), 1);
    EXPECT_EQ(LmrMesh::GetClosestEdgeIndex(mesh, {0.6, 0.6, 0}, 1.0), 2);
    // Equally near (0,0)-(0,1) and (0,0)-(1,0): the first.
    EXPECT_EQ(LmrMesh::GetClosestEdgeIndex(mesh, {-0.1, -0.1, 0}, 1.0), 0);
    EXPECT_EQ(LmrMesh::GetClosestEdgeIndex(mesh, {0.5, -0.1, 0}, 0.05), -1);
    EXPECT_EQ(LmrMesh::GetClosestEdgeIndex(ON_Mesh(), {0, 0, 0}, 1.0), -1);
}

TEST(LmrMeshGetClosestFaceIndex, LowerIndexOnASharedEdge)
{
    const ON_Mesh mesh =
        MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {Tri(0, 2, 3), Tri(0, 1, 2)});
    EXPECT_EQ(LmrMesh::GetClosestFaceIndex(mesh, {0.5, 0.5, 0}, 1.0), 0);
    EXPECT_EQ(LmrMesh::GetClosestFaceIndex(mesh, {0.5, 0.5, 1}, 1.0), 0);
    EXPECT_EQ(LmrMesh::GetClosestFaceIndex(mesh, {0.9, 0.1, 1}, 1.0), 1);
    EXPECT_EQ(LmrMesh::GetClosestFaceIndex(mesh, {0.5, 0.5, 1}, 0.5), -1);
}

TEST(LmrMeshGetClosestFaceIndex, EachTriangleOfAQuadrilateralCounts)
{
    ON_Mesh mesh = OneTriangle(-3.0);
    mesh.Append(FoldedQuad());
    // Straight above the second triangle, in its plane's normal direction.
    const ON_3dPoint onSecond(0.5, 1.5, 1.0);
    const ON_3dVector normal(1.0 / std::sqrt(3.0), -1.0 / std::sqrt(3.0), 1.0 / std::sqrt(3.0));
    EXPECT_EQ(LmrMesh::GetClosestFaceIndex(mesh, onSecond + 0.1 * normal, 0.11), 1);
    EXPECT_EQ(LmrMesh::GetClosestFaceIndex(mesh, onSecond + 0.1 * normal, 0.09), -1);
}
} // namespace
