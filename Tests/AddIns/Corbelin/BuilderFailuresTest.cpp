/*
 * Drives the surface, solid and mesh builders into one host failure at a time. Each row checks
 * that the builder returns 0, leaves the matching text as the build error, and holds no host
 * reference besides the test's part. A fault is injected on one operation after a given number of
 * passing calls, so steps late in a build can be reached. The knit step, MakeBodyFromSurfaces,
 * must be called exactly when it is the faulted operation. This shows that every other failure
 * stops the build before knitting.
 */
#include "BuilderFixtures.h"

#include "opennurbs_mesh.h"

#include <gmock/gmock.h>

using ::testing::IsEmpty;

namespace
{
// Which builder a row runs, as chosen in RunBuild.
enum class Build
{
    Surface,
    Solid,
    Mesh
};

struct FailureCase
{
    const char* name;
    Build build;
    HostOperation operation;
    // Fail makes the host call fail, and Empty makes it hand out nothing. The two can lead to
    // different texts, for example "Unable to create nurbs surface" against "Unable to create
    // valid nurbs surface".
    HostFault fault;
    // Calls of the operation that pass before the fault.
    int skip;
    const wchar_t* text;
};

// Returns the builder's own result, which must be 0 for every row here. Surface and Solid make the
// same CreateBodyFromSurface call on the unit square, with 0.5 and 1 in place of 0.0 and 0. Mesh
// leaves the switch and builds a single triangle on (0,0,0), (1,0,0) and (0,1,0).
int RunBuild(Build build, HostPart* part)
{
    const ON_NurbsSurface surface = UnitSquare();
    switch (build)
    {
    case Build::Surface:
        return CreateBodyFromSurface(part, surface, 0.0, 0, 0.001);
    case Build::Solid:
        return CreateBodyFromSurface(part, surface, 0.5, 1, 0.001);
    case Build::Mesh:
        break;
    }
    ON_Mesh mesh;
    mesh.SetVertex(0, ON_3dPoint(0, 0, 0));
    mesh.SetVertex(1, ON_3dPoint(1, 0, 0));
    mesh.SetVertex(2, ON_3dPoint(0, 1, 0));
    mesh.SetTriangle(0, 0, 1, 2);
    return CreateSolidFromMesh(part, mesh, 0.001, 0);
}
} // namespace

class BuilderFailures : public BuilderHostFixture, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(BuilderFailures, LeaveTheirTextAndNoHostReference)
{
    const FailureCase& failure = GetParam();
    // Seeds the error text, so a builder that failed without setting its own text still shows "no
    // failure yet" and fails the comparison.
    SetBuildError(L"no failure yet");
    // The call after `skip` passing calls of the operation is the one that faults.
    host.InjectFault(failure.operation, failure.fault, failure.skip, 1);
    EXPECT_EQ(RunBuild(failure.build, part), 0);
    EXPECT_EQ(GetBuildError(), CString(failure.text));
    // True on both sides only for the knit rows; for any other fault the build must end before
    // knitting.
    EXPECT_EQ(host.CallCount("HostBody::MakeBodyFromSurfaces") > 0,
              failure.operation == HostOperation::MakeBodyFromSurfaces);
    // Releases the test's part first, so only references the failed builder left behind are
    // reported.
    EXPECT_THAT(UnreleasedBesidesThePart(), IsEmpty());
}

// Rows with a skip reach later calls of the same operation. WallPlaneFails faults the third plane
// surface, TrimLoopFails the fifth trim loop, and TrimmingFails the second trimmed surface. The
// last argument names each instance after its row.
INSTANTIATE_TEST_SUITE_P(
    Table, BuilderFailures,
    ::testing::Values(
        FailureCase{"SurfaceNewBodyFails", Build::Surface, HostOperation::NewBody, HostFault::Fail,
                    0, L"Unable to create new body"},
        FailureCase{"SurfaceNewBodyEmpty", Build::Surface, HostOperation::NewBody, HostFault::Empty,
                    0, L"Unable to create new body"},
        FailureCase{"NurbsSurfaceFails", Build::Surface, HostOperation::MakeBsplineSurface,
                    HostFault::Fail, 0, L"Unable to create nurbs surface"},
        FailureCase{"NurbsSurfaceEmpty", Build::Surface, HostOperation::MakeBsplineSurface,
                    HostFault::Empty, 0, L"Unable to create valid nurbs surface"},
        FailureCase{"BoundedSurfaceFails", Build::Surface, HostOperation::MakeBoundedSurface,
                    HostFault::Fail, 0, L"Unable to create bounded surface"},
        FailureCase{"SurfaceKnitFails", Build::Surface, HostOperation::MakeBodyFromSurfaces,
                    HostFault::Fail, 0, L"Unable to create body from surface"},
        FailureCase{"WallPlaneFails", Build::Solid, HostOperation::MakePlaneSurface,
                    HostFault::Fail, 2, L"Unable to create plane surface"},
        FailureCase{"WallPlaneEmpty", Build::Solid, HostOperation::MakePlaneSurface,
                    HostFault::Empty, 0, L"Unable to create valid plane surface"},
        FailureCase{"TrimLoopFails", Build::Solid, HostOperation::AddTrimLoop, HostFault::Fail, 4,
                    L"Unable to add trimming loop"},
        FailureCase{"TrimmingFails", Build::Solid, HostOperation::MakeTrimmedSurface,
                    HostFault::Fail, 1, L"Unable to create trimmed surface"},
        FailureCase{"TrimmedFlagZero", Build::Solid, HostOperation::MakeTrimmedSurface,
                    HostFault::Empty, 0, L"Unable to create trimmed surface"},
        FailureCase{"SolidKnitFails", Build::Solid, HostOperation::MakeBodyFromSurfaces,
                    HostFault::Fail, 0, L"Unable to create body from surface"},
        FailureCase{"MeshNewBodyFails", Build::Mesh, HostOperation::NewBody, HostFault::Fail, 0,
                    L"Unable to create new body"},
        FailureCase{"MeshNewBodyEmpty", Build::Mesh, HostOperation::NewBody, HostFault::Empty, 0,
                    L"Unable to create new body"},
        FailureCase{"MeshKnitFails", Build::Mesh, HostOperation::MakeBodyFromSurfaces,
                    HostFault::Fail, 0, L"Unable to create body from surfaces"}),
    [](const auto& suite) { return std::string(suite.param.name); });

TEST_F(BuilderHostFixture, ANonFlatBottomThatCannotBeMadeStopsTheSolid)
{
    // The top surface passes; the lowered copy is the second B-spline surface.
    host.InjectFault(HostOperation::MakeBsplineSurface, HostFault::Empty, 1, 1);
    // With 0.5 and 0, the lowered copy is requested as a B-spline surface and fails as Empty.
    EXPECT_EQ(CreateBodyFromSurface(part, UnitSquare(), 0.5, 0, 1.0), 0);
    EXPECT_EQ(GetBuildError(), CString(L"Unable to create valid nurbs surface"));
    // The four plane surfaces are made before the failing copy, and knitting is never reached.
    EXPECT_EQ(host.CallCount("HostBody::MakePlaneSurface"), 4);
    EXPECT_EQ(host.CallCount("HostBody::MakeBodyFromSurfaces"), 0);
    EXPECT_THAT(UnreleasedBesidesThePart(), IsEmpty());
}
