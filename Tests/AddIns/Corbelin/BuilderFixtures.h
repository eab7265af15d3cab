#pragma once

// The in-process host with a new part (and a body of it) for calling the builders directly, and
// the openNURBS geometry the builders are given.

#include "HostBuilders.h"
#include "InProcessHost.h"

#include "opennurbs_linecurve.h"
#include "opennurbs_nurbssurface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class BuilderHostFixture : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(host.App().NewPart(&part), S_OK); }
    void TearDown() override { ReleasePart(); }

    void ReleasePart()
    {
        if (part != nullptr)
            part->Release();
        part = nullptr;
    }
    // What is left unreleased once the test's own part reference is released.
    std::vector<std::string> UnreleasedBesidesThePart()
    {
        ReleasePart();
        return host.UnreleasedReferences();
    }
    const RecordedDocument& Recorded() const { return host.Documents().at(0); }
    const RecordedBody& RecordedBodyOf(std::size_t index = 0) const
    {
        return Recorded().bodies.at(index);
    }

    InProcessHost host;
    HostPart* part = nullptr;
};

// ... with one body of the part, for the builders that add faces to a body.
class BodyBuilderFixture : public BuilderHostFixture
{
protected:
    void SetUp() override
    {
        BuilderHostFixture::SetUp();
        ASSERT_EQ(part->NewBody(&body), S_OK);
    }
    void TearDown() override
    {
        ReleaseBody();
        BuilderHostFixture::TearDown();
    }
    void ReleaseBody()
    {
        if (body != nullptr)
            body->Release();
        body = nullptr;
    }

    HostBody* body = nullptr;
};

// A non-rational surface of the orders and counts with clamped uniform knots 0, 1, 2, ... and
// control point (i, j) at (i, j, height(i, j)).
inline ON_NurbsSurface GridSurface(int orderU, int orderV, int countU, int countV,
                                   const std::function<double(int, int)>& height)
{
    ON_NurbsSurface surface(3, false, orderU, orderV, countU, countV);
    surface.MakeClampedUniformKnotVector(0);
    surface.MakeClampedUniformKnotVector(1);
    for (int i = 0; i < countU; ++i)
        for (int j = 0; j < countV; ++j)
            surface.SetCV(i, j, ON_3dPoint(i, j, height(i, j)));
    return surface;
}

// The unit square [0, 1] x [0, 1] in z = 0, u along +x and v along +y.
inline ON_NurbsSurface UnitSquare()
{
    return GridSurface(2, 2, 2, 2, [](int, int) { return 0.0; });
}

inline ON_NurbsCurve LineNurbs(const ON_3dPoint& from, const ON_3dPoint& to)
{
    ON_NurbsCurve nurbs;
    ON_LineCurve(from, to).GetNurbForm(nurbs);
    return nurbs;
}
