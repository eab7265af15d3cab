/*
 * Tests SetDocumentUnits, ImportSurface, ImportMeshes and ImportMeshInNewPart directly against an
 * in-process host. The host records each document it creates with its bracket steps, bodies,
 * facets, sketch entities and length unit. Small geometry is built here, a NURBS surface and grids
 * of unit quads, and passed with a units code, an import kind and the further flags; the tests
 * then compare what the host recorded. Faults injected into host operations show which text
 * GetBuildError reports and that a part already started is still finished. Teardown requires every
 * host reference to be released.
 */
#include "PartBuilders.h"

#include "HostBuilders.h"
#include "HostUtilities.h"

#include "InProcessHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The two import kinds the builders act on; other values, such as 2 or 7 below, give an empty
// part.
const int Solid = 0;
const int Sketch = 1;

// The bracket's steps as "Operation value" texts.
std::vector<std::string> Steps(const RecordedDocument& document)
{
    std::vector<std::string> steps;
    for (const RecordedStep& step : document.steps)
        steps.push_back(step.operation + (step.value ? " " + std::to_string(*step.value) : ""));
    return steps;
}

// A bicubic surface over [0, 3] x [0, 2] with 4 x 3 control points, z = x * y.
ON_NurbsSurface Surface()
{
    // Knot counts follow order + control points - 2: 3 + 4 - 2 = 5 in u and 3 + 3 - 2 = 4 in v,
    // which match the two knot arrays.
    ON_NurbsSurface surface(3, false, 3, 3, 4, 3);
    const double uKnots[] = {0, 0, 1, 2, 2};
    const double vKnots[] = {0, 0, 1, 1};
    for (int k = 0; k < 5; ++k)
        surface.SetKnot(0, k, uKnots[k]);
    for (int k = 0; k < 4; ++k)
        surface.SetKnot(1, k, vKnots[k]);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            surface.SetCV(i, j, ON_3dPoint(i, j, i * j));
    return surface;
}

// Quads over a grid of columns x rows unit squares; the first corner raised by `lift`, so that
// the first quad alone is not planar when lift is nonzero.
ON_Mesh QuadMesh(int columns, int rows, double lift)
{
    ON_Mesh mesh;
    // A grid of (columns + 1) x (rows + 1) vertices in row order, all on z = 0.
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= columns; ++x)
            mesh.m_V.Append(ON_3fPoint(float(x), float(y), 0.0f));
    // Vertex 0 is a corner of the first quad only, so only that quad is bent.
    mesh.m_V[0].z = float(lift);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
        {
            // The quad's lower-left vertex. With columns = 2, the quad at x = 1 gives corner 1 and
            // vertices 1, 2, 5, 4.
            const int corner = y * (columns + 1) + x;
            mesh.SetQuad(mesh.FaceCount(), corner, corner + 1, corner + columns + 2,
                         corner + columns + 1);
        }
    return mesh;
}

class PartBuildersTest : public ::testing::Test
{
protected:
    HostApp* App() { return &host.App(); }
    const RecordedDocument& Document(std::size_t index) const { return host.Documents().at(index); }
    // Every reference the builders took must be released, with none left over.
    void TearDown() override { EXPECT_THAT(host.UnreleasedReferences(), IsEmpty()); }

    InProcessHost host;
};

TEST_F(PartBuildersTest, SetDocumentUnitsGivesEachUnitsFactor)
{
    const std::pair<int, double> cases[] = {
        {0, 0.001}, {1, 0.01}, {2, 1.0}, {3, 0.0254}, {4, 0.30479999999999996}};
    for (const auto& [code, factor] : cases)
    {
        HostPart* part = nullptr;
        HostDocument* document = nullptr;
        ASSERT_EQ(App()->NewPart(&part), S_OK);
        ASSERT_EQ(App()->GetActiveDocument(&document), S_OK);
        double metresPerUnit = 0.0;
        EXPECT_EQ(SetDocumentUnits(document, code, metresPerUnit), 1);
        EXPECT_EQ(metresPerUnit, factor) << code;
        // The code is set on the document unchanged, so the units list index is also the host's
        // unit code.
        EXPECT_EQ(host.Documents().back().lengthUnit, code);
        document->Release();
        part->Release();
    }
    EXPECT_EQ(12 * 0.0254, 0.30479999999999996);
    // The feet factor is exactly the double product 12 * 0.0254, which differs from the literal
    // 0.3048.
    EXPECT_NE(0.30479999999999996, 0.3048);
}

TEST_F(PartBuildersTest, SetDocumentUnitsKeepsTheHostsUnitForOtherCodes)
{
    HostPart* part = nullptr;
    HostDocument* document = nullptr;
    ASSERT_EQ(App()->NewPart(&part), S_OK);
    ASSERT_EQ(App()->GetActiveDocument(&document), S_OK);
    for (int code : {-1, 5, 100})
    {
        double metresPerUnit = 0.0;
        EXPECT_EQ(SetDocumentUnits(document, code, metresPerUnit), 1);
        // An unknown code still succeeds, with a factor of 1.0, and leaves the document's unit
        // alone.
        EXPECT_EQ(metresPerUnit, 1.0);
    }
    EXPECT_EQ(host.CallCount("HostDocument::SetLengthUnit"), 0);
    document->Release();
    part->Release();
}

TEST_F(PartBuildersTest, SurfaceAsSolidIsOneBoundedBodyInTheUnit)
{
    const ON_NurbsSurface surface = Surface();
    ASSERT_EQ(ImportSurface(App(), surface, 0, Solid, 0.0, 1, 0), 1);
    ASSERT_EQ(host.Documents().size(), 1u);
    const RecordedDocument& document = Document(0);
    EXPECT_EQ(document.lengthUnit, HostMillimeters);
    EXPECT_THAT(Steps(document),
                ElementsAre("PrepareNewPart 1", "FinishPartFirst", "FinishPartSecond"));
    ASSERT_EQ(document.bodies.size(), 1u);
    const RecordedBody& body = document.bodies[0];
    // The single surface is knit once into one body.
    EXPECT_EQ(body.knits, 1);
    ASSERT_EQ(body.surfaces.size(), 1u);
    EXPECT_TRUE(body.surfaces[0].bounds.has_value());
    // Control point (3, 2) at (3, 2, 6) millimetres.
    EXPECT_DOUBLE_EQ(body.surfaces[0].controlPoints.back()[2], 0.006);
}

TEST_F(PartBuildersTest, SurfaceWithAThicknessIsClosedIntoASolid)
{
    // Code 2 gives metres; with a thickness of 5 the open surface is closed into a body of six
    // surfaces.
    ASSERT_EQ(ImportSurface(App(), Surface(), 2, Solid, 5.0, 1, 0), 1);
    const RecordedBody& body = Document(0).bodies.at(0);
    EXPECT_EQ(body.surfaces.size(), 6u);
    EXPECT_EQ(body.knits, 1);
}

TEST_F(PartBuildersTest, SurfaceAsSketchIsBracketedIsoCurves)
{
    ASSERT_EQ(ImportSurface(App(), Surface(), 3, Sketch, 0.0, 1, 0), 1);
    const RecordedDocument& document = Document(0);
    EXPECT_THAT(Steps(document),
                ElementsAre("PrepareNewPart 1", "Toggle3DSketch 0", "PrepareEntityInput 0",
                            "FinishSketchEntities", "Toggle3DSketch 0", "FinishPartFirst",
                            "FinishPartSecond"));
    EXPECT_FALSE(document.sketch.empty());
    EXPECT_THAT(document.bodies, IsEmpty());
}

TEST_F(PartBuildersTest, OtherImportKindsMakeAnEmptyPart)
{
    ASSERT_EQ(ImportSurface(App(), Surface(), 3, 2, 0.0, 1, 0), 1);
    EXPECT_THAT(Steps(Document(0)),
                ElementsAre("PrepareNewPart 1", "FinishPartFirst", "FinishPartSecond"));
    ON_ClassArray<ON_Mesh> meshes;
    meshes.Append(QuadMesh(1, 1, 0.0));
    ASSERT_EQ(ImportMeshes(App(), meshes, 3, 7, 1, 0), 1);
    // The mesh path prepares entity input even when the kind builds nothing.
    EXPECT_THAT(Steps(Document(1)), ElementsAre("PrepareNewPart 1", "PrepareEntityInput 0",
                                                "FinishPartFirst", "FinishPartSecond"));
    EXPECT_THAT(Document(1).bodies, IsEmpty());
}

TEST_F(PartBuildersTest, MissingPartOrDocumentFailsBeforeAnyDocumentCall)
{
    struct Case
    {
        HostOperation operation;
        const wchar_t* text;
        std::function<int(HostApp*)> import;
    };
    ON_ClassArray<ON_Mesh> meshes;
    meshes.Append(QuadMesh(1, 1, 0.0));
    const ON_NurbsSurface surface = Surface();
    const Case cases[] = {
        {HostOperation::NewPart, L"Unable to create part",
         [&](HostApp* app) { return ImportSurface(app, surface, 0, Solid, 0.0, 1, 0); }},
        {HostOperation::NewPart, L"Unable to create new part",
         [&](HostApp* app) { return ImportMeshes(app, meshes, 0, Solid, 0, 0); }},
        {HostOperation::NewPart, L"Unable to create part",
         [&](HostApp* app) { return ImportMeshes(app, meshes, 0, Solid, 1, 0); }},
        {HostOperation::GetActiveDocument, L"Unable to retrieve active model",
         [&](HostApp* app) { return ImportSurface(app, surface, 0, Sketch, 0.0, 1, 0); }},
        {HostOperation::GetActiveDocument, L"Unable to retrieve active model",
         [&](HostApp* app) { return ImportMeshInNewPart(app, meshes[0], 0, Solid, 0); }},
        {HostOperation::GetActiveDocument, L"Unable to retrieve active model",
         [&](HostApp* app) { return ImportMeshes(app, meshes, 0, Sketch, 1, 0); }},
    };
    for (const Case& failure : cases)
    {
        for (HostFault fault : {HostFault::Fail, HostFault::Empty})
        {
            // Each case runs with each fault kind, and the faults are cleared before the next run.
            host.InjectFault(failure.operation, fault);
            // The error is reset first, so text left over from an earlier case cannot satisfy the
            // check.
            SetBuildError(L"");
            EXPECT_EQ(failure.import(App()), 0);
            EXPECT_EQ(GetBuildError(), failure.text);
            host.ClearFaults();
        }
    }
    // Any documents that were created got no steps and no unit, since the failure came before any
    // call on the document.
    for (const RecordedDocument& document : host.Documents())
    {
        EXPECT_THAT(document.steps, IsEmpty());
        EXPECT_FALSE(document.lengthUnit.has_value());
    }
    EXPECT_EQ(host.CallCount("HostDocument::PrepareNewPart"), 0);
}

TEST_F(PartBuildersTest, FailedBuildStillClosesThePart)
{
    host.InjectFault(HostOperation::MakeBodyFromSurfaces, HostFault::Fail);
    EXPECT_EQ(ImportSurface(App(), Surface(), 0, Solid, 0.0, 1, 0), 0);
    EXPECT_EQ(GetBuildError(), L"Unable to create body from surface");
    // The failed body does not skip the closing steps; the part is still finished.
    EXPECT_THAT(Steps(Document(0)),
                ElementsAre("PrepareNewPart 1", "FinishPartFirst", "FinishPartSecond"));
}

TEST_F(PartBuildersTest, MeshesWithoutMultibodyStopAtTheFirstFailure)
{
    ON_ClassArray<ON_Mesh> meshes;
    for (int i = 0; i < 3; ++i)
        meshes.Append(QuadMesh(i + 1, 1, 0.0));
    // The second mesh's body cannot be made.
    host.InjectFault(HostOperation::NewBody, HostFault::Fail, 1, 1);
    EXPECT_EQ(ImportMeshes(App(), meshes, 0, Solid, 0, 0), 0);
    EXPECT_EQ(GetBuildError(), L"Unable to create new body");
    // Without multibody each mesh gets its own part: the first part holds its one-facet body, the
    // second part is left empty, and no part is made for the third mesh.
    ASSERT_EQ(host.Documents().size(), 2u);
    EXPECT_EQ(Document(0).bodies.at(0).facets.size(), 1u);
    EXPECT_THAT(Document(1).bodies, IsEmpty());
    for (const RecordedDocument& document : host.Documents())
        EXPECT_THAT(Steps(document), ElementsAre("PrepareNewPart 1", "PrepareEntityInput 0",
                                                 "FinishPartFirst", "FinishPartSecond"));
}

TEST_F(PartBuildersTest, MeshesWithMultibodyMakeOnePartOfOneBodyEach)
{
    ON_ClassArray<ON_Mesh> meshes;
    for (int i = 0; i < 3; ++i)
        meshes.Append(QuadMesh(i + 1, 1, 0.0));
    EXPECT_EQ(ImportMeshes(App(), meshes, 1, Solid, 1, 0), 1);
    ASSERT_EQ(host.Documents().size(), 1u);
    const RecordedDocument& document = Document(0);
    // Code 1 gives centimetres, and the three meshes become three bodies in one part.
    EXPECT_EQ(document.lengthUnit, HostCentimeters);
    ASSERT_EQ(document.bodies.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(document.bodies[std::size_t(i)].facets.size(), std::size_t(i + 1));
        EXPECT_EQ(document.bodies[std::size_t(i)].knits, 1);
    }
    // The third facet of the three-quad mesh has vertices 2, 3, 7, 6; its third corner, vertex 7,
    // lies at x = 3, which is 0.03 metres in centimetre units.
    EXPECT_DOUBLE_EQ(document.bodies[2].facets[2].corners[2][0], 0.03);
}

TEST_F(PartBuildersTest, EmptyMeshArray)
{
    const ON_ClassArray<ON_Mesh> none;
    // Without multibody an empty array creates no part and still reports success.
    EXPECT_EQ(ImportMeshes(App(), none, 0, Solid, 0, 0), 1);
    EXPECT_THAT(host.Documents(), IsEmpty());
    EXPECT_EQ(ImportMeshes(App(), none, 0, Solid, 1, 0), 1);
    ASSERT_EQ(host.Documents().size(), 1u);
    // With multibody the part is made before any mesh is looked at, so it exists even with no
    // meshes.
    EXPECT_THAT(Steps(Document(0)), ElementsAre("PrepareNewPart 1", "PrepareEntityInput 0",
                                                "FinishPartFirst", "FinishPartSecond"));
}

TEST_F(PartBuildersTest, MeshesAsSketchAreTheirEdgesInOneBracket)
{
    ON_ClassArray<ON_Mesh> meshes;
    meshes.Append(QuadMesh(1, 1, 0.0)); // 4 edges
    meshes.Append(QuadMesh(2, 1, 0.0)); // 7 edges
    EXPECT_EQ(ImportMeshes(App(), meshes, 3, Sketch, 1, 0), 1);
    ASSERT_EQ(host.Documents().size(), 1u);
    EXPECT_THAT(Steps(Document(0)),
                ElementsAre("PrepareNewPart 1", "PrepareEntityInput 0", "Toggle3DSketch 0",
                            "FinishSketchEntities", "Toggle3DSketch 0", "FinishPartFirst",
                            "FinishPartSecond"));
    // All edges go into one sketch: 4 + 7 = 11 lines.
    EXPECT_EQ(Document(0).sketch.size(), 11u);

    EXPECT_EQ(ImportMeshes(App(), meshes, 3, Sketch, 0, 0), 1);
    ASSERT_EQ(host.Documents().size(), 3u);
    // Without multibody each mesh gets its own part and sketch.
    EXPECT_EQ(Document(1).sketch.size(), 4u);
    EXPECT_EQ(Document(2).sketch.size(), 7u);
    EXPECT_THAT(Steps(Document(2)),
                ElementsAre("PrepareNewPart 1", "PrepareEntityInput 0", "Toggle3DSketch 0",
                            "FinishSketchEntities", "Toggle3DSketch 0", "FinishPartFirst",
                            "FinishPartSecond"));
}

TEST_F(PartBuildersTest, OnlyNonPlanarQuadsAreSplitAndTheCallersMeshStaysWhole)
{
    // Three quads, the first not planar.
    const ON_Mesh mesh = QuadMesh(3, 1, 0.5);
    EXPECT_EQ(ImportMeshInNewPart(App(), mesh, 2, Solid, 0), 1);
    std::multiset<std::size_t> cornerCounts;
    for (const RecordedFacet& facet : Document(0).bodies.at(0).facets)
        cornerCounts.insert(facet.corners.size());
    // The bent quad is split into two triangles and the two flat quads stay whole: 3, 3, 4, 4
    // corners.
    EXPECT_THAT(cornerCounts, ElementsAre(3u, 3u, 4u, 4u));
    EXPECT_EQ(mesh.FaceCount(), 3);
    // The mesh passed in still has its three quads, so the splitting did not change it.
    EXPECT_EQ(mesh.QuadCount(), 3);
}
} // namespace
