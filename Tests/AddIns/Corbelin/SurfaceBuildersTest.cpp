/*
 * Checks what the surface and mesh builders hand to a recording host. The builders covered are
 * CreateNurbsSurface, CreateTrimmedSurface, MakeTrimLoopData, CreateBodyFromSurface and
 * CreateSolidFromMesh. Each test builds openNURBS geometry with the local helpers, makes one call
 * through the fixture's body or part, then reads back what was sent: surface properties, knots,
 * control points scaled by Scale, trim-loop curve dimensions, domain bounds, plane origin and
 * normal, facets, knit results, host call counts and desktop progress events. Host faults and the
 * build error text are set up before the call.
 */
#include "BuilderFixtures.h"

#include "DesktopScope.h"
#include "LmrMesh.h"
#include "RecordingDesktop.h"

#include "opennurbs_mesh.h"
#include "opennurbs_planesurface.h"
#include "opennurbs_surfaceproxy.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace
{
// Unit factor given to the builders; every sent position is expected multiplied by it, so (1, 2,
// 3) arrives as (0.001, 0.002, 0.003).
const double Scale = 0.001;

// A closed polyline round the unit square in z = 0 as one curve of order 2.
ON_NurbsCurve SquareCurve()
{
    // Dimension 3, not rational, order 2, five control points; the fifth repeats the first so the
    // polyline closes on itself.
    ON_NurbsCurve curve(3, false, 2, 5);
    const ON_3dPoint corners[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    for (int k = 0; k < 5; ++k)
        curve.SetCV(k, corners[k]);
    // Order 2 with five points gives openNURBS's 5 + 2 - 2 = 5 knots 0, 1, 2, 3, 4; the builder is
    // expected to send seven, with 0 and 4 doubled (see the one-curve loop test).
    curve.MakeClampedUniformKnotVector();
    return curve;
}

// The same square as four lines.
ON_ClassArray<ON_NurbsCurve> SquareLines()
{
    // Each side runs from corner k to corner (k + 1) % 4, so the fourth side closes back at the
    // origin.
    ON_ClassArray<ON_NurbsCurve> loop;
    const ON_3dPoint corners[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (int k = 0; k < 4; ++k)
        loop.Append(LineNurbs(corners[k], corners[(k + 1) % 4]));
    return loop;
}

// Builds the point the builders are expected to send for a model point, each coordinate times
// Scale.
RecordedPoint Scaled(double x, double y, double z)
{
    return {x * Scale, y * Scale, z * Scale};
}
} // namespace

using SurfaceBuilders = BodyBuilderFixture;

// Orders 3 and 3, 4 points in u and 5 in v, with z = i * j. openNURBS stores 3 + 4 - 2 = 5 u knots
// (0, 0, 1, 2, 2), and the host gets 7 with the end knots repeated. It stores 6 v knots and the
// host gets 8. The properties give the v count 5 before the u count 4. Point (i, j) sits at index
// j * 4 + i.
TEST_F(SurfaceBuilders, ANurbsSurfaceGoesWithCountsVFirstFullKnotsAndUFastestPoints)
{
    const ON_NurbsSurface surface = GridSurface(3, 3, 4, 5, [](int i, int j) { return i * j; });
    HostSurface* made = nullptr;
    ASSERT_EQ(CreateNurbsSurface(body, &made, surface, Scale), 1);
    ASSERT_NE(made, nullptr);
    // The caller receives a reference to the made surface and must release it.
    made->Release();

    const RecordedSurface& sent = RecordedBodyOf().surfaces.at(0);
    EXPECT_THAT(sent.properties, ElementsAre(3, 3, 5, 4, 0, 0, 3, 0));
    EXPECT_THAT(sent.uKnots, ElementsAre(0, 0, 0, 1, 2, 2, 2));
    EXPECT_THAT(sent.vKnots, ElementsAre(0, 0, 0, 1, 2, 3, 3, 3));
    ASSERT_EQ(sent.controlPoints.size(), 20u);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(sent.controlPoints[std::size_t(j * 4 + i)], Scaled(i, j, i * j));
}

// The corner CV (1, 1) gets homogeneous (4, 4, 2) with weight 2. Dividing it out gives (2, 2, 1)
// at index 1 * 2 + 1 = 3. Property 7 stays 0 because the points are sent already divided.
TEST_F(SurfaceBuilders, ARationalSurfaceSendsItsPointsWithTheWeightsDividedOut)
{
    ON_NurbsSurface surface = GridSurface(2, 2, 2, 2, [](int, int) { return 1.0; });
    surface.MakeRational();
    surface.SetCV(1, 1, ON_4dPoint(4, 4, 2, 2));
    HostSurface* made = nullptr;
    ASSERT_EQ(CreateNurbsSurface(body, &made, surface, 1.0), 1);
    made->Release();
    const RecordedSurface& sent = RecordedBodyOf().surfaces.at(0);
    EXPECT_EQ(sent.properties[7], 0);
    EXPECT_EQ(sent.controlPoints.at(3), (RecordedPoint{2, 2, 1}));
}

// A loop of one curve still carries the first-curve dimension -3. Its knots gain the doubled ends
// (0, 0, 1, 2, 3, 4, 4). The surface is marked trimmed, and the loop's reserved argument is null.
TEST_F(SurfaceBuilders, ALoopOfOneCurveHasTheDimensionMinusThree)
{
    ON_ClassArray<ON_NurbsCurve> loop;
    loop.Append(SquareCurve());
    const ON_NurbsSurface square = UnitSquare();
    ASSERT_EQ(CreateTrimmedSurface(body, &square, loop, Scale), 1);
    const RecordedSurface& sent = RecordedBodyOf().surfaces.at(0);
    ASSERT_EQ(sent.trimLoops.size(), 1u);
    const RecordedTrimLoop& recorded = sent.trimLoops[0];
    EXPECT_TRUE(recorded.reservedWasNull);
    ASSERT_EQ(recorded.curves.size(), 1u);
    EXPECT_EQ(recorded.curves[0].dimension, -3);
    EXPECT_EQ(recorded.curves[0].order, 2);
    EXPECT_THAT(recorded.curves[0].knots, ElementsAre(0, 0, 1, 2, 3, 4, 4));
    EXPECT_EQ(recorded.curves[0].controlPoints.at(2), Scaled(1, 1, 0));
    EXPECT_TRUE(sent.trimmed);
}

// Four order-2 lines of two points each give four full knots apiece (0, 0, 1, 1), 16 in all. They
// give 8 points of three coordinates, which is 24 values. Only the first curve of the loop is
// marked -3.
TEST_F(SurfaceBuilders, ALoopOfFourCurvesHasOneMinusThreeThenThrees)
{
    const TrimLoopData data = MakeTrimLoopData(SquareLines(), Scale);
    EXPECT_EQ(data.curveCount, 4);
    EXPECT_THAT(data.dimensions, ElementsAre(-3, 3, 3, 3));
    EXPECT_THAT(data.knotCounts, ElementsAre(4, 4, 4, 4));
    EXPECT_EQ(data.knots.size(), 16u);
    EXPECT_EQ(data.controlPoints.size(), 24u);

    const ON_NurbsSurface square = UnitSquare();
    ASSERT_EQ(CreateTrimmedSurface(body, &square, SquareLines(), Scale), 1);
    const RecordedTrimLoop& recorded = RecordedBodyOf().surfaces.at(0).trimLoops.at(0);
    ASSERT_EQ(recorded.curves.size(), 4u);
    std::vector<LONG> dimensions;
    for (const RecordedCurve& curve : recorded.curves)
        dimensions.push_back(curve.dimension);
    EXPECT_THAT(dimensions, ElementsAre(-3, 3, 3, 3));
    EXPECT_THAT(recorded.curves[1].knots, ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(recorded.curves[1].controlPoints, ElementsAre(Scaled(1, 0, 0), Scaled(1, 1, 0)));
}

// Runs the bounded-rectangle check once per scale value.
class BoundedRectangle : public BodyBuilderFixture, public ::testing::WithParamInterface<double>
{
};

// Bounds are the parameter domain, so the scale must not reach them: domains [0, 2] and [0, 3]
// come back unchanged for every scale.
TEST_P(BoundedRectangle, IsTheDomainWhateverTheScale)
{
    ON_NurbsSurface surface = UnitSquare();
    surface.SetDomain(0, 0.0, 2.0);
    surface.SetDomain(1, 0.0, 3.0);
    // An empty loop list still makes the bounded surface.
    ASSERT_EQ(CreateTrimmedSurface(body, &surface, ON_ClassArray<ON_NurbsCurve>(), GetParam()), 1);
    const auto& bounds = RecordedBodyOf().surfaces.at(0).bounds;
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->uFlag, 1);
    EXPECT_EQ(bounds->vFlag, 1);
    EXPECT_THAT((std::vector<double>{bounds->uMin, bounds->uMax, bounds->vMin, bounds->vMax}),
                ElementsAre(0, 2, 0, 3));
}

// The scales cover none, millimetres to metres and a non-power-of-ten factor.
INSTANTIATE_TEST_SUITE_P(Scales, BoundedRectangle, ::testing::Values(1.0, 0.001, 0.3048));

// Any attempt at the B-spline call would fail here, so success proves a plane takes its own path.
// Its origin is scaled and its unit normal is not.
TEST_F(SurfaceBuilders, APlaneSurfaceNeverTriesTheNurbsPath)
{
    host.InjectFault(HostOperation::MakeBsplineSurface, HostFault::Fail);
    const ON_PlaneSurface plane(ON_Plane(ON_3dPoint(1, 2, 3), ON_3dVector(0, 0, 1)));
    ASSERT_EQ(CreateTrimmedSurface(body, &plane, SquareLines(), Scale), 1);
    EXPECT_EQ(host.CallCount("HostBody::MakeBsplineSurface"), 0);
    const RecordedSurface& sent = RecordedBodyOf().surfaces.at(0);
    EXPECT_EQ(sent.kind, "plane");
    EXPECT_EQ(sent.origin, Scaled(1, 2, 3));
    EXPECT_EQ(sent.normal, (RecordedPoint{0, 0, 1}));
}

// A proxy surface is neither an ON_PlaneSurface nor an ON_NurbsSurface, so the builder returns 0
// and sets the message before asking the host for a bounded surface.
TEST_F(SurfaceBuilders, ASurfaceOfAnotherKindMakesNoHostSurface)
{
    const ON_NurbsSurface square = UnitSquare();
    const ON_SurfaceProxy proxy(&square);
    EXPECT_EQ(CreateTrimmedSurface(body, &proxy, ON_ClassArray<ON_NurbsCurve>(), Scale), 0);
    EXPECT_EQ(GetBuildError(),
              CString(L"Unable to create a surface that is neither a plane nor a NURBS surface"));
    EXPECT_EQ(host.CallCount("HostBody::MakeBoundedSurface"), 0);
}

// A successful build leaves the earlier error text in place; callers cannot read success from the
// text.
TEST_F(SurfaceBuilders, TheBuildErrorTextOutlivesALaterSuccess)
{
    SetBuildError(L"Unable to create new body");
    ASSERT_EQ(CreateBodyFromSurface(part, UnitSquare(), 0.0, 0, Scale), 1);
    EXPECT_EQ(GetBuildError(), CString(L"Unable to create new body"));
}

class NoThickness : public BuilderHostFixture, public ::testing::WithParamInterface<double>
{
};

// For zero, negative zero and negative thickness, the body is the bare surface. It is knit once
// and left open, with the square's four sides free. No plane surface is made for walls or a
// bottom, and nothing but the part is left unreleased.
TEST_P(NoThickness, BuildsTheSurfaceBodyWithoutWallsOrBottom)
{
    ASSERT_EQ(CreateBodyFromSurface(part, UnitSquare(), GetParam(), 1, Scale), 1);
    const RecordedBody& made = RecordedBodyOf();
    ASSERT_EQ(made.surfaces.size(), 1u);
    EXPECT_TRUE(made.surfaces[0].bounds);
    EXPECT_EQ(made.knits, 1);
    EXPECT_FALSE(made.closed);
    EXPECT_EQ(made.freeEdges, 4);
    EXPECT_EQ(host.CallCount("HostBody::MakePlaneSurface"), 0);
    EXPECT_THAT(UnreleasedBesidesThePart(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ZeroOrBelow, NoThickness, ::testing::Values(0.0, -0.0, -2.5));

namespace
{
// Corners and faces of a mesh; a face of three indices is a triangle.
ON_Mesh MeshOf(const std::vector<ON_3dPoint>& vertices, const std::vector<std::vector<int>>& faces)
{
    // Vertex k and face k are set at index k. A face of three indices becomes a triangle, and any
    // other face is taken as a quad of its first four.
    ON_Mesh mesh;
    for (std::size_t k = 0; k < vertices.size(); ++k)
        mesh.SetVertex(int(k), vertices[k]);
    for (std::size_t k = 0; k < faces.size(); ++k)
    {
        const std::vector<int>& f = faces[k];
        if (f.size() == 3)
            mesh.SetTriangle(int(k), f[0], f[1], f[2]);
        else
            mesh.SetQuad(int(k), f[0], f[1], f[2], f[3]);
    }
    return mesh;
}
} // namespace

using SolidFromMesh = BuilderHostFixture;

// The quad's first corners give the normal (0, 0, 1). For the triangle, (2, 0, 0) × (0, 0, 2) =
// (0, -4, 0), which normalises to (0, -1, 0). Normals are sent unit length and unscaled, while
// corners are scaled.
TEST_F(SolidFromMesh, TrianglesSendThreeCornersQuadsFourWithTheirUnitNormals)
{
    const ON_Mesh mesh =
        MeshOf({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2}}, {{0, 1, 2, 3}, {0, 1, 4}});
    ASSERT_EQ(CreateSolidFromMesh(part, mesh, Scale, 0), 1);
    const std::vector<RecordedFacet>& facets = RecordedBodyOf().facets;
    ASSERT_EQ(facets.size(), 2u);
    EXPECT_THAT(facets[0].corners,
                ElementsAre(Scaled(0, 0, 0), Scaled(2, 0, 0), Scaled(2, 2, 0), Scaled(0, 2, 0)));
    EXPECT_EQ(facets[0].normal, (RecordedPoint{0, 0, 1}));
    EXPECT_THAT(facets[1].corners, ElementsAre(Scaled(0, 0, 0), Scaled(2, 0, 0), Scaled(0, 0, 2)));
    EXPECT_EQ(facets[1].normal, (RecordedPoint{0, -1, 0}));
    EXPECT_EQ(RecordedBodyOf().knits, 1);
    EXPECT_THAT(UnreleasedBesidesThePart(), IsEmpty());
}

// The first three corners lie on the x axis, so their cross product is zero and the zero vector is
// sent instead of a normalised normal.
TEST_F(SolidFromMesh, CollinearFirstCornersSendTheZeroNormal)
{
    const ON_Mesh mesh = MeshOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, {{0, 1, 2, 3}});
    ASSERT_EQ(CreateSolidFromMesh(part, mesh, 1.0, 0), 1);
    ASSERT_EQ(RecordedBodyOf().facets.size(), 1u);
    EXPECT_EQ(RecordedBodyOf().facets[0].normal, (RecordedPoint{0, 0, 0}));
}

// The host is asked for all three facets but keeps two. The build still returns 1 and knits what
// was accepted.
TEST_F(SolidFromMesh, ARefusedFacetDoesNotStopTheBuild)
{
    const ON_Mesh mesh = MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}},
                                {{0, 1, 2}, {0, 1, 2, 4}, {0, 2, 3}});
    ASSERT_EQ(CreateSolidFromMesh(part, mesh, 1.0, 0), 1);
    EXPECT_EQ(RecordedBodyOf().facets.size(), 2u);
    EXPECT_EQ(host.CallCount("HostBody::AddPlanarFacet"), 3);
}

// Face 1 names vertex 7 of a three-vertex mesh, so it is dropped before the host is asked; only
// face 0 reaches AddPlanarFacet.
TEST_F(SolidFromMesh, AFaceNamingAMissingVertexIsLeftOut)
{
    ON_Mesh mesh = MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {{0, 1, 2}});
    mesh.SetTriangle(1, 0, 1, 7);
    ASSERT_EQ(CreateSolidFromMesh(part, mesh, 1.0, 0), 1);
    EXPECT_EQ(host.CallCount("HostBody::AddPlanarFacet"), 1);
}

// Progress is on. With no faces, the bar's maximum is the face count 0, and the knit is still
// requested once.
TEST_F(SolidFromMesh, AMeshWithoutFacesStillAsksForTheKnit)
{
    RecordingDesktop desktop;
    const DesktopScope scope(desktop);
    EXPECT_EQ(CreateSolidFromMesh(part, ON_Mesh(), Scale, 1), 1);
    EXPECT_EQ(host.CallCount("HostBody::AddPlanarFacet"), 0);
    EXPECT_EQ(host.CallCount("HostBody::MakeBodyFromSurfaces"), 1);
    const auto starts = desktop.EventsOf(DesktopEvent::Kind::ProgressStart);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].caption, CString(L"Creating solid"));
    EXPECT_EQ(starts[0].maximum, 0.0);
}

// Progress goes start (maximum 2 for two faces), one position per face, then the knit status text,
// then end, in that order.
TEST_F(SolidFromMesh, ProgressStepsPerFaceAndShowsTheKnitStatusUntilTheEnd)
{
    RecordingDesktop desktop;
    const DesktopScope scope(desktop);
    const ON_Mesh mesh =
        MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
    ASSERT_EQ(CreateSolidFromMesh(part, mesh, 1.0, 1), 1);
    std::vector<DesktopEvent::Kind> kinds;
    for (const DesktopEvent& event : desktop.Events())
        kinds.push_back(event.kind);
    using Kind = DesktopEvent::Kind;
    EXPECT_THAT(kinds,
                ElementsAre(Kind::ProgressStart, Kind::ProgressPosition, Kind::ProgressPosition,
                            Kind::ProgressStatus, Kind::ProgressEnd));
    EXPECT_EQ(desktop.Events()[0].maximum, 2.0);
    EXPECT_EQ(desktop.Events()[3].text,
              CString(L"Creating body from surfaces. This may take several minutes..."));
}

// With the progress flag 0, the desktop receives no events at all.
TEST_F(SolidFromMesh, WithoutProgressNothingIsShown)
{
    RecordingDesktop desktop;
    const DesktopScope scope(desktop);
    const ON_Mesh mesh = MeshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {{0, 1, 2}});
    ASSERT_EQ(CreateSolidFromMesh(part, mesh, 1.0, 0), 1);
    EXPECT_THAT(desktop.Events(), IsEmpty());
}

namespace
{
// The unit cube of six outward quads.
ON_Mesh CubeOfQuads()
{
    // The faces are wound so that each normal points out of the cube; the bottom face (0, 3, 2,
    // 1), for example, turns clockwise seen from above.
    return MeshOf(
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
        {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}});
}
} // namespace

// Splitting every quad gives 6 * 2 = 12 triangles whose shared edges all pair up, so the knit
// closes with no free edges.
TEST_F(SolidFromMesh, AClosedMeshBrokenIntoTrianglesKnitsIntoAClosedBody)
{
    ON_Mesh cube = CubeOfQuads();
    ASSERT_EQ(LmrMesh::BreakQuads(cube, LmrMesh::BreakAllQuads, nullptr), 1);
    ASSERT_EQ(CreateSolidFromMesh(part, cube, Scale, 0), 1);
    const RecordedBody& made = RecordedBodyOf();
    EXPECT_EQ(made.facets.size(), 12u);
    EXPECT_TRUE(made.closed);
    EXPECT_EQ(made.freeEdges, 0);
}

// Lifting vertex 4 to z = 0.5 makes both quads non-planar, so both split, giving 4 facets. The 2 x
// 1 grid's rim is 2 + 1 + 2 + 1 = 6 free edges.
TEST_F(SolidFromMesh, AnOpenGridKnitsIntoAnOpenBody)
{
    ON_Mesh grid = MeshOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0.5}, {2, 1, 0}},
                          {{0, 1, 4, 3}, {1, 2, 5, 4}});
    LmrMesh::BreakQuads(grid, LmrMesh::BreakNonPlanarQuads, nullptr);
    ASSERT_EQ(CreateSolidFromMesh(part, grid, Scale, 0), 1);
    EXPECT_EQ(RecordedBodyOf().facets.size(), 4u);
    EXPECT_FALSE(RecordedBodyOf().closed);
    EXPECT_EQ(RecordedBodyOf().freeEdges, 6);
}

TEST_F(SolidFromMesh, QuadsThatBreakingKeepsWholeAreAccepted)
{
    // The top quad is lifted at one corner by less than the planarity test notices.
    ON_Mesh cube = CubeOfQuads();
    // Lifting vertex 6 by 5e-13 makes the top quad non-planar only below the planarity test's
    // reach.
    cube.SetVertex(6, ON_3dPoint(1, 1, 1 + 5e-13));
    // Starts at -1 so the assertion shows BreakQuads wrote the count.
    int broken = -1;
    LmrMesh::BreakQuads(cube, LmrMesh::BreakNonPlanarQuads, &broken);
    ASSERT_EQ(broken, 0);
    ASSERT_EQ(CreateSolidFromMesh(part, cube, Scale, 0), 1);
    EXPECT_EQ(RecordedBodyOf().facets.size(), 6u);
    EXPECT_TRUE(RecordedBodyOf().closed);
}
