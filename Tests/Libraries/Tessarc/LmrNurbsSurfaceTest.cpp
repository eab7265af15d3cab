/*
 * Exercises LmrNurbsSurface on openNURBS surfaces: bilinear patches from three or four corners,
 * surfaces built from a flat array of control points with clamped uniform knots, evaluation of
 * such a surface, iso-curves spaced evenly across a direction, and meshes sampled on a parameter
 * grid. Most tests start from GridSurface, whose control point (i, j) sits at (i, j, i * j), so
 * expected points follow from B-spline sums by hand. Successful calls are checked to leave the
 * error text at Untouched, and failing ones to set their message and leave the output object as it
 * was. Points are compared exactly, with no tolerance.
 */
#include "TessarcTestSupport.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace
{

using TessarcTest::operator<<;

// Stored into a control point to make GetMesh fail.
const double NaN = std::numeric_limits<double>::quiet_NaN();

class LmrNurbsSurfaceTest : public ErrorTextTest
{
protected:
    // The surface of order 3 x 3 through the 4 x 5 grid: u over [0, 3] along the rows, v over
    // [0, 2] down the columns, control point (i, j) = (i, j, i * j).
    static ON_NurbsSurface GridSurface()
    {
        ON_NurbsSurface surface;
        // 5 control points along u and 4 along v from the 20 grid points; the sixth argument 1
        // makes the surface rational with all weights 1, and both orders are 3.
        EXPECT_EQ(LmrNurbsSurface::Create(surface, 5, 4, GridPoints(4, 5), 3, 1, 3, 3), 1);
        return surface;
    }
};

// Exact knot comparison; a wrong count stops only this helper, not the calling test.
void ExpectKnots(const ON_NurbsSurface& surface, int dir, const std::vector<double>& knots)
{
    ASSERT_EQ(surface.KnotCount(dir), static_cast<int>(knots.size())) << "direction " << dir;
    for (int i = 0; i < surface.KnotCount(dir); ++i)
    {
        EXPECT_EQ(surface.Knot(dir, i), knots[static_cast<std::size_t>(i)])
            << "direction " << dir << ", knot " << i;
    }
}

// Compares coordinates with ==, so even a last-place rounding difference fails.
void ExpectPoint(const ON_3dPoint& actual, const ON_3dPoint& expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

// GetCV into an ON_3dPoint gives the Euclidean point.
ON_3dPoint ControlPoint(const ON_NurbsSurface& surface, int i, int j)
{
    ON_3dPoint point;
    EXPECT_TRUE(surface.GetCV(i, j, point));
    return point;
}

// Bilinear patches

TEST_F(LmrNurbsSurfaceTest, CreateQuadMakesTheBilinearPatchThroughTheCornersInOrder)
{
    const ON_3dPoint p0(0, 0, 0), p1(2, 0, 0), p2(2, 2, 2), p3(0, 2, 0);
    // Starts as the rational grid so the checks show every property was replaced.
    ON_NurbsSurface surface = GridSurface(); // replaced whole
    ASSERT_EQ(LmrNurbsSurface::CreateQuad(surface, p0, p1, p2, p3), 1);

    EXPECT_TRUE(surface.IsValid());
    EXPECT_EQ(surface.Dimension(), 3);
    EXPECT_FALSE(surface.IsRational());
    for (int dir = 0; dir < 2; ++dir)
    {
        EXPECT_EQ(surface.Order(dir), 2);
        EXPECT_EQ(surface.CVCount(dir), 2);
        // Order 2 with two control points needs 2 + 2 - 2 = 2 knots, so each direction spans [0,
        // 1].
        ExpectKnots(surface, dir, {0.0, 1.0});
    }
    // p0 to p3 go to (0, 0), (1, 0), (1, 1), (0, 1), round the patch.
    ExpectPoint(ControlPoint(surface, 0, 0), p0);
    ExpectPoint(ControlPoint(surface, 1, 0), p1);
    ExpectPoint(ControlPoint(surface, 1, 1), p2);
    ExpectPoint(ControlPoint(surface, 0, 1), p3);
    // (1-u)(1-v) p0 + u(1-v) p1 + uv p2 + (1-u)v p3
    ExpectPoint(surface.PointAt(0.5, 0.5), ON_3dPoint(1, 1, 0.5));
    // Weights 3/8, 1/8, 1/8, 3/8 for p0 to p3: x = (2 + 2) / 8 = 0.5, y = (2 + 6) / 8 = 1, z = 2 /
    // 8 = 0.25.
    ExpectPoint(surface.PointAt(0.25, 0.5), ON_3dPoint(0.5, 1, 0.25));
    EXPECT_EQ(LmrNurbsSurface::GetError(), Untouched);
}

TEST_F(LmrNurbsSurfaceTest, CreateQuadOfTheUnitSquareRunsUAlongXAndVAlongY)
{
    ON_NurbsSurface surface;
    ASSERT_EQ(LmrNurbsSurface::CreateQuad(surface, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}), 1);
    // The point at u = 1, v = 0 is p1, one unit along x.
    ExpectPoint(surface.PointAt(1, 0), ON_3dPoint(1, 0, 0));
    ExpectPoint(surface.PointAt(0, 1), ON_3dPoint(0, 1, 0));
    ExpectPoint(surface.PointAt(1, 1), ON_3dPoint(1, 1, 0));
}

TEST_F(LmrNurbsSurfaceTest, CreateTriangleCollapsesTheLastSideOntoTheFirstCorner)
{
    const ON_3dPoint p0(1, 1, 1), p1(3, 1, 1), p2(3, 5, 1);
    ON_NurbsSurface surface;
    ASSERT_EQ(LmrNurbsSurface::CreateTriangle(surface, p0, p1, p2), 1);
    EXPECT_TRUE(surface.IsValid());
    // The fourth corner is p0 again, so the edge at u = 0 is a single point.
    ExpectPoint(ControlPoint(surface, 0, 1), p0);
    ExpectPoint(ControlPoint(surface, 1, 1), p2);
    // Every v on that edge gives p0.
    ExpectPoint(surface.PointAt(0, 0.5), p0);
    // Weights 1/4 each on p0, p1, p2 and p0 again: (2 + 3 + 3, 2 + 1 + 5, 4) / 4 = (2, 2, 1).
    ExpectPoint(surface.PointAt(0.5, 0.5), ON_3dPoint(2, 2, 1));
}

// Surfaces from control points

TEST_F(LmrNurbsSurfaceTest, CreateClampsUniformKnotsOneApartAndMapsPointsUFastest)
{
    const ON_NurbsSurface surface = GridSurface();
    // The weights are all 1, yet the surface is stored as rational.
    EXPECT_TRUE(surface.IsRational());
    EXPECT_EQ(surface.Order(0), 3);
    EXPECT_EQ(surface.Order(1), 3);
    EXPECT_EQ(surface.CVCount(0), 5);
    EXPECT_EQ(surface.CVCount(1), 4);
    // 5 control points of order 3 need 6 knots over [0, 3]; 4 need 5 knots over [0, 2].
    ExpectKnots(surface, 0, {0, 0, 1, 2, 3, 3});
    ExpectKnots(surface, 1, {0, 0, 1, 2, 2});
    for (int i = 0; i < 5; ++i)
    {
        for (int j = 0; j < 4; ++j)
        {
            // Each control point keeps its given position, with u the index that varies fastest
            // through the array.
            ExpectPoint(ControlPoint(surface, i, j), ON_3dPoint(i, j, i * j));
            EXPECT_EQ(surface.Weight(i, j), 1.0);
        }
    }
    EXPECT_EQ(LmrNurbsSurface::GetError(), Untouched);
}

TEST_F(LmrNurbsSurfaceTest, CreateMakesTheSizesAsked)
{
    ON_NurbsSurface surface;
    const ON_3dPointArray points = GridPoints(3, 4);
    // 4 along u, 3 along v, dimension 2, sixth argument 0 for a non-rational surface, orders 2 and
    // 3.
    ASSERT_EQ(LmrNurbsSurface::Create(surface, 4, 3, points, 2, 0, 2, 3), 1);
    EXPECT_EQ(surface.Dimension(), 2);
    EXPECT_FALSE(surface.IsRational());
    EXPECT_EQ(surface.Order(0), 2);
    // Order 2 needs no repeated end knots: four control points give 0, 1, 2, 3.
    ExpectKnots(surface, 0, {0, 1, 2, 3});
    // 3 control points of order 3 take 4 knots, clamped over [0, 1].
    ExpectKnots(surface, 1, {0, 0, 1, 1});
    ExpectPoint(ControlPoint(surface, 3, 2), ON_3dPoint(3, 2, 0)); // z dropped
}

struct CreateFailure
{
    const char* name;
    // Passed to Create in this order, with pointCount points in one row.
    int countU, countV, pointCount, dimension, orderU, orderV;
    // The error text Create must set.
    const wchar_t* message;
};

class LmrNurbsSurfaceCreateFailure : public LmrNurbsSurfaceTest,
                                     public ::testing::WithParamInterface<CreateFailure>
{
};

TEST_P(LmrNurbsSurfaceCreateFailure, LeavesTheSurfaceUntouched)
{
    const CreateFailure& c = GetParam();
    // Starts from a valid surface so the checks show the failure changes nothing.
    ON_NurbsSurface surface = GridSurface();
    ON_3dPointArray points = GridPoints(1, c.pointCount);
    EXPECT_EQ(LmrNurbsSurface::Create(surface, c.countU, c.countV, points, c.dimension, 1, c.orderU,
                                      c.orderV),
              0);
    EXPECT_EQ(LmrNurbsSurface::GetError(), c.message);
    EXPECT_EQ(surface.CVCount(0), 5);
    EXPECT_EQ(surface.CVCount(1), 4);
    ExpectKnots(surface, 0, {0, 0, 1, 2, 3, 3});
    ExpectPoint(ControlPoint(surface, 4, 3), ON_3dPoint(4, 3, 12));
}

// A 5 x 4 surface needs exactly 20 points. 65536 x 65536 = 2^32 would wrap to 0 in a 32-bit int
// and match the empty array. Counts of -4 and -5 multiply to 20, pass the point count, and fail
// later as an invalid surface.
INSTANTIATE_TEST_SUITE_P(
    Cases, LmrNurbsSurfaceCreateFailure,
    ::testing::Values(
        CreateFailure{"OnePointShort", 5, 4, 19, 3, 3, 3, L"Incorrect number of control points"},
        CreateFailure{"OnePointOver", 5, 4, 21, 3, 3, 3, L"Incorrect number of control points"},
        // The product is taken in full: it does not wrap round to the point count.
        CreateFailure{"OverflowingCounts", 65536, 65536, 0, 3, 3, 3,
                      L"Incorrect number of control points"},
        CreateFailure{"CountBelowOrder", 2, 10, 20, 3, 3, 3, L"Invalid Nurbs Surface"},
        CreateFailure{"OrderOne", 4, 5, 20, 3, 1, 3, L"Invalid Nurbs Surface"},
        CreateFailure{"DimensionZero", 4, 5, 20, 0, 3, 3, L"Invalid Nurbs Surface"},
        CreateFailure{"NegativeCounts", -4, -5, 20, 3, 3, 3, L"Invalid Nurbs Surface"}),
    CaseName());

// Evaluation: with z = x * y at every control point, and x and y the B-spline sums of the
// control point indices, each point follows from the quadratic basis by hand.

struct SurfacePoint
{
    const char* name;
    // Parameters to evaluate at.
    double u, v;
    // Expected x and y; z is their product.
    double x, y;
};

class LmrNurbsSurfaceEvaluation : public LmrNurbsSurfaceTest,
                                  public ::testing::WithParamInterface<SurfacePoint>
{
};

TEST_P(LmrNurbsSurfaceEvaluation, GivesTheHandComputedPoint)
{
    const SurfacePoint& c = GetParam();
    // With each z equal to i * j, the surface z factors into (sum of the u basis times i) times
    // (sum of the v basis times j) = x * y, so one pair of sums gives all three coordinates; at u
    // = 0.5, x = 5/8 + 2/8 = 0.875.
    ExpectPoint(GridSurface().PointAt(c.u, c.v), ON_3dPoint(c.x, c.y, c.x * c.y));
}

// Basis at u = 0.5: 1/4, 5/8, 1/8; at 1.5: 1/8, 3/4, 1/8; at 2.5: 1/8, 5/8, 1/4 (control points
// 2 to 4); at a knot: 1/2, 1/2. At v = 1.5: 1/8, 5/8, 1/4 (control points 1 to 3).
INSTANTIATE_TEST_SUITE_P(Cases, LmrNurbsSurfaceEvaluation,
                         ::testing::Values(SurfacePoint{"StartCorner", 0, 0, 0, 0},
                                           SurfacePoint{"EndCorner", 3, 2, 4, 3},
                                           SurfacePoint{"FirstSpans", 0.5, 0.5, 0.875, 0.875},
                                           SurfacePoint{"InnerAndLastSpan", 1.5, 1.5, 2, 2.125},
                                           SurfacePoint{"LastSpans", 2.5, 1.5, 3.125, 2.125},
                                           SurfacePoint{"InteriorKnots", 1, 1, 1.5, 1.5},
                                           SurfacePoint{"Edge", 2, 0, 2.5, 0}),
                         CaseName());

// Iso-curves

TEST_F(LmrNurbsSurfaceTest, IsoCurvesAlongUAreEvenlySpacedAcrossV)
{
    const ON_NurbsSurface surface = GridSurface();
    ON_ClassArray<ON_NurbsCurve> curves;
    // Direction 0: three curves along u, at v = 0, 1 and 2.
    ASSERT_EQ(LmrNurbsSurface::GetIsoCurves(surface, 0, 3, curves), 1);
    ASSERT_EQ(curves.Count(), 3);
    // At v = 0 and 2 the curves are the first and last rows of control points; at the knot v = 1
    // each control point is the mean of rows 1 and 2.
    const double y[3] = {0, 1.5, 3};
    for (int n = 0; n < 3; ++n)
    {
        const ON_NurbsCurve& curve = curves[n];
        EXPECT_EQ(curve.Order(), 3);
        EXPECT_EQ(curve.CVCount(), 5);
        ASSERT_EQ(curve.KnotCount(), 6);
        // The curves keep the surface's u knots.
        const double knots[6] = {0, 0, 1, 2, 3, 3};
        for (int k = 0; k < 6; ++k)
        {
            EXPECT_EQ(curve.Knot(k), knots[k]);
        }
        for (int i = 0; i < 5; ++i)
        {
            ON_3dPoint point;
            ASSERT_TRUE(curve.GetCV(i, point));
            ExpectPoint(point, ON_3dPoint(i, y[n], i * y[n]));
        }
        // 0.875 is x at u = 0.5 from the first-span basis.
        ExpectPoint(curve.PointAt(0.5), ON_3dPoint(0.875, y[n], 0.875 * y[n]));
    }
}

TEST_F(LmrNurbsSurfaceTest, IsoCurvesAlongVAreEvenlySpacedAcrossU)
{
    ON_ClassArray<ON_NurbsCurve> curves;
    // Direction 1: four curves along v, at u = 0, 1, 2 and 3.
    ASSERT_EQ(LmrNurbsSurface::GetIsoCurves(GridSurface(), 1, 4, curves), 1);
    ASSERT_EQ(curves.Count(), 4);
    const double x[4] = {0, 1.5, 2.5, 4}; // at u = 0, 1, 2, 3
    for (int n = 0; n < 4; ++n)
    {
        EXPECT_EQ(curves[n].CVCount(), 4);
        EXPECT_EQ(curves[n].Domain(), ON_Interval(0, 2));
        // At v = 1.5 the basis 1/8, 5/8, 1/4 on rows 1 to 3 gives y = 1/8 + 10/8 + 6/8 = 2.125.
        ExpectPoint(curves[n].PointAt(1.5), ON_3dPoint(x[n], 2.125, x[n] * 2.125));
    }
}

TEST_F(LmrNurbsSurfaceTest, IsoCurveParametersAreReachedByRepeatedAddition)
{
    // Across v = [0, 2] in six steps of 1/3: the sum falls one unit in the last place short of 2.
    const double expected[7] = {0.0,
                                0.3333333333333333,
                                0.6666666666666666,
                                1.0,
                                1.3333333333333333,
                                1.6666666666666665,
                                1.9999999999999998};
    const ON_NurbsSurface surface = GridSurface();
    ON_ClassArray<ON_NurbsCurve> curves;
    // Seven curves across [0, 2] take six steps of 2 / 6.
    ASSERT_EQ(LmrNurbsSurface::GetIsoCurves(surface, 0, 7, curves), 1);
    ASSERT_EQ(curves.Count(), 7);
    for (int n = 0; n < 7; ++n)
    {
        // The reference is cut at the summed parameter, so bit-exact agreement ties each curve to
        // the parameter reached by adding the step.
        const std::unique_ptr<ON_Curve> iso(surface.IsoCurve(0, expected[n]));
        const ON_NurbsCurve* reference = ON_NurbsCurve::Cast(iso.get());
        ASSERT_NE(reference, nullptr);
        for (int i = 0; i < 5; ++i)
        {
            ON_4dPoint got, want;
            curves[n].GetCV(i, got);
            reference->GetCV(i, want);
            // Compares homogeneous coordinates, weights included.
            EXPECT_TRUE(got.x == want.x && got.y == want.y && got.z == want.z && got.w == want.w)
                << "curve " << n << ", control point " << i;
        }
    }
}

TEST_F(LmrNurbsSurfaceTest, IsoCurvesEmptyTheOutputAndKeepItsMemory)
{
    const ON_NurbsSurface surface = GridSurface();
    ON_ClassArray<ON_NurbsCurve> curves;
    ASSERT_EQ(LmrNurbsSurface::GetIsoCurves(surface, 0, 5, curves), 1);
    const int capacity = curves.Capacity();

    // Asking for no curves empties the array without freeing its storage.
    EXPECT_EQ(LmrNurbsSurface::GetIsoCurves(surface, 0, 0, curves), 1);
    EXPECT_EQ(curves.Count(), 0);
    EXPECT_EQ(curves.Capacity(), capacity);

    // A single curve across u is taken at u = 0, the lower end of [0, 3].
    EXPECT_EQ(LmrNurbsSurface::GetIsoCurves(surface, 1, 1, curves), 1);
    ASSERT_EQ(curves.Count(), 1);
    // Along v at u = 0 the end at v = 2 is control point (0, 3): (0, 3, 0).
    ExpectPoint(curves[0].PointAtEnd(), ON_3dPoint(0, 3, 0)); // at u = 0, the lower end

    // No iso-curve in a direction other than 0 and 1.
    EXPECT_EQ(LmrNurbsSurface::GetIsoCurves(surface, 2, 3, curves), 1);
    EXPECT_EQ(curves.Count(), 0);
    EXPECT_EQ(LmrNurbsSurface::GetError(), Untouched);
}

// Meshes

TEST_F(LmrNurbsSurfaceTest, GetMeshSamplesVFastestAndTurnsFacesFromUToV)
{
    ON_NurbsSurface square;
    ASSERT_EQ(LmrNurbsSurface::CreateQuad(square, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}), 1);
    ON_Mesh mesh;
    // 3 samples along u at 0, 0.5, 1 and 2 along v at 0, 1; vertex i * 2 + j is the point at (u_i,
    // v_j).
    ASSERT_EQ(LmrNurbsSurface::GetMesh(square, 3, 2, mesh), 1);

    ASSERT_EQ(mesh.VertexCount(), 6);
    const ON_3fPoint vertices[6] = {{0, 0, 0},    {0, 1, 0}, {0.5f, 0, 0},
                                    {0.5f, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    for (int k = 0; k < 6; ++k)
    {
        EXPECT_TRUE(mesh.m_V[k] == vertices[k]) << "vertex " << k;
    }
    // Face (0, 2, 3, 1) has corners (u0, v0), (u1, v0), (u1, v1), (u0, v1); the second face
    // repeats it one u step on.
    EXPECT_EQ(MeshFaces(mesh), (std::vector<std::vector<int>>{{0, 2, 3, 1}, {2, 4, 5, 3}}));
    // Corners (u_i, v_j), (u_i+1, v_j), (u_i+1, v_j+1), (u_i, v_j+1): the faces point along the
    // surface's u x v.
    ASSERT_TRUE(mesh.ComputeFaceNormals());
    // u runs along x and v along y, so u x v points along +z.
    EXPECT_EQ(mesh.m_FN[0].z, 1.0f);
    // Only positions and faces are made.
    EXPECT_FALSE(mesh.HasVertexNormals());
    EXPECT_FALSE(mesh.HasTextureCoordinates());
    EXPECT_EQ(LmrNurbsSurface::GetError(), Untouched);
}

TEST_F(LmrNurbsSurfaceTest, GetMeshVerticesAreTheSurfacePointsAtTheSamples)
{
    ON_Mesh mesh;
    // 4 samples hit u = 0, 1, 2, 3 and 3 hit v = 0, 1, 2, the knots and ends of the domains.
    ASSERT_EQ(LmrNurbsSurface::GetMesh(GridSurface(), 4, 3, mesh), 1);
    ASSERT_EQ(mesh.VertexCount(), 12);
    // (4 - 1) x (3 - 1) = 6 faces.
    EXPECT_EQ(mesh.FaceCount(), 6);
    const double x[4] = {0, 1.5, 2.5, 4}; // u = 0, 1, 2, 3
    const double y[3] = {0, 1.5, 3};      // v = 0, 1, 2
    for (int i = 0; i < 4; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            // Expected values are rounded to floats, as the mesh stores them.
            const ON_3fPoint expected(static_cast<float>(x[i]), static_cast<float>(y[j]),
                                      static_cast<float>(x[i] * y[j]));
            EXPECT_TRUE(mesh.m_V[i * 3 + j] == expected) << "vertex " << i * 3 + j;
        }
    }
    // The last face starts at i = 2, j = 1: index 2 * 3 + 1 = 7, then 7 + 3, 7 + 3 + 1 and 7 + 1.
    EXPECT_EQ(MeshFaces(mesh)[5], (std::vector<int>{7, 10, 11, 8}));
}

TEST_F(LmrNurbsSurfaceTest, GetMeshVerticesAreThePointsAtTheSteppedParameters)
{
    // An uneven surface sampled across many spans in both directions.
    ON_3dPointArray points = GridPoints(9, 11);
    for (int k = 0; k < points.Count(); ++k)
    {
        // z varies irregularly with the array index.
        points[k].z = std::sin(k * 0.7) * 3.0;
    }
    ON_NurbsSurface surface;
    // 11 control points of order 3 along u give the domain [0, 9]; 9 along v give [0, 7].
    ASSERT_EQ(LmrNurbsSurface::Create(surface, 11, 9, points, 3, 1, 3, 3), 1);
    const int nu = 23, nv = 19;
    ON_Mesh mesh;
    ASSERT_EQ(LmrNurbsSurface::GetMesh(surface, nu, nv, mesh), 1);
    ASSERT_EQ(mesh.VertexCount(), nu * nv);
    int differing = 0;
    double u = 0.0;
    // Steps are added one at a time, as with the iso-curve parameters, so even last-place drift
    // must match.
    for (int i = 0; i < nu; ++i, u += 9.0 / (nu - 1))
    {
        double v = 0.0;
        for (int j = 0; j < nv; ++j, v += 7.0 / (nv - 1))
        {
            // Each surface point is rounded to float before the comparison.
            differing += !(mesh.m_V[i * nv + j] == ON_3fPoint(surface.PointAt(u, v)));
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(LmrNurbsSurfaceTest, GetMeshReplacesTheWholeMesh)
{
    ON_Mesh mesh;
    ASSERT_EQ(LmrNurbsSurface::GetMesh(GridSurface(), 5, 5, mesh), 1);
    // Normals are computed so the test can see them go.
    mesh.ComputeVertexNormals();
    ASSERT_TRUE(mesh.HasVertexNormals());
    // A 2 x 2 sampling gives one face on four vertices.
    ASSERT_EQ(LmrNurbsSurface::GetMesh(GridSurface(), 2, 2, mesh), 1);
    EXPECT_EQ(mesh.VertexCount(), 4);
    EXPECT_EQ(mesh.FaceCount(), 1);
    // The earlier normals are discarded along with the old vertices.
    EXPECT_FALSE(mesh.HasVertexNormals());
}

struct MeshFailure
{
    const char* name;
    // Sample counts along u and v.
    int nu, nv;
    double z; // of control point (2, 1)
};

class LmrNurbsSurfaceMeshFailure : public LmrNurbsSurfaceTest,
                                   public ::testing::WithParamInterface<MeshFailure>
{
};

TEST_P(LmrNurbsSurfaceMeshFailure, LeavesTheMeshUntouched)
{
    const MeshFailure& c = GetParam();
    ON_NurbsSurface surface = GridSurface();
    // Only this copy is altered; the mesh that must survive comes from an unaltered grid.
    surface.SetCV(2, 1, ON_3dPoint(2, 1, c.z));
    ON_Mesh mesh;
    // 3 x 3 samples give 9 vertices and 4 faces, which the failing call must leave.
    ASSERT_EQ(LmrNurbsSurface::GetMesh(GridSurface(), 3, 3, mesh), 1);

    EXPECT_EQ(LmrNurbsSurface::GetMesh(surface, c.nu, c.nv, mesh), 0);
    // Every case sets the same message.
    EXPECT_EQ(LmrNurbsSurface::GetError(), L"Invalid mesh");
    EXPECT_EQ(mesh.VertexCount(), 9);
    EXPECT_EQ(mesh.FaceCount(), 4);
}

// A face needs at least two samples in each direction. 65536 x 65536 = 2^32 vertices exceed a
// 32-bit count. 1e300 fits in a double but lies beyond the float maximum of about 3.4e38 that mesh
// vertices hold.
INSTANTIATE_TEST_SUITE_P(Cases, LmrNurbsSurfaceMeshFailure,
                         ::testing::Values(MeshFailure{"OneSampleInU", 1, 5, 2},
                                           MeshFailure{"OneSampleInV", 5, 1, 2},
                                           MeshFailure{"NoSamples", 0, 0, 2},
                                           MeshFailure{"NegativeSamples", -3, 4, 2},
                                           MeshFailure{"TooManySamples", 65536, 65536, 2},
                                           MeshFailure{"PointNotANumber", 4, 4, NaN},
                                           // Finite in double, beyond single precision.
                                           MeshFailure{"PointBeyondFloat", 4, 4, 1e300}),
                         CaseName());

} // namespace
