#pragma once

#include "Tessarc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

inline ON_3dPointArray MakePoints(std::initializer_list<ON_3dPoint> points)
{
    ON_3dPointArray array;
    for (const ON_3dPoint& point : points)
    {
        array.Append(point);
    }
    return array;
}

inline std::vector<ON_3dPoint> ToVector(const ON_3dPointArray& points)
{
    return std::vector<ON_3dPoint>(points.Array(), points.Array() + points.Count());
}

// Bit-for-bit identity, so that -0 and +0 differ and a not-a-number equals itself.
inline bool Identical(const ON_3dPoint& a, const ON_3dPoint& b)
{
    const double first[3] = {a.x, a.y, a.z};
    const double second[3] = {b.x, b.y, b.z};
    return std::memcmp(first, second, sizeof first) == 0;
}

inline ::testing::AssertionResult IdenticalPoints(const ON_3dPointArray& actual,
                                                  std::initializer_list<ON_3dPoint> expected)
{
    if (actual.Count() != static_cast<int>(expected.size()))
    {
        return ::testing::AssertionFailure()
               << actual.Count() << " points, expected " << expected.size();
    }
    int i = 0;
    for (const ON_3dPoint& point : expected)
    {
        const ON_3dPoint& got = actual[i];
        if (!Identical(got, point))
        {
            return ::testing::AssertionFailure()
                   << "point " << i << " is (" << got.x << ", " << got.y << ", " << got.z
                   << "), expected (" << point.x << ", " << point.y << ", " << point.z << ")";
        }
        ++i;
    }
    return ::testing::AssertionSuccess();
}

// A point grid of nr rows of nc points stored row after row: point k at (column, row,
// column * row). The surface of order 3 through it has z = x * y everywhere.
inline ON_3dPointArray GridPoints(int nr, int nc)
{
    ON_3dPointArray points(nr * nc);
    for (int r = 0; r < nr; ++r)
    {
        for (int c = 0; c < nc; ++c)
        {
            points.Append(ON_3dPoint(c, r, c * r));
        }
    }
    return points;
}

// The corner indices of each face of a mesh, in order.
inline std::vector<std::vector<int>> MeshFaces(const ON_Mesh& mesh)
{
    std::vector<std::vector<int>> faces;
    for (int f = 0; f < mesh.FaceCount(); ++f)
    {
        const int* vi = mesh.m_F[f].vi;
        faces.push_back({vi[0], vi[1], vi[2], vi[3]});
    }
    return faces;
}

// Marks the last-error texts of the classes a test reads before it runs, so that it sees which
// ones a call wrote, and empties every one of them after.
class ErrorTextTest : public ::testing::Test
{
protected:
    static constexpr const wchar_t* Untouched = L"untouched";

    void SetUp() override { SetAll(Untouched); }
    void TearDown() override { SetAll(L""); }

private:
    static void SetAll(const wchar_t* text)
    {
        LmrBrep::SetError(text);
        LmrNurbsCurve::SetError(text);
        LmrNurbsSurface::SetError(text);
        LmrPoint::SetError(text);
    }
};

namespace TessarcTest
{
// Prints a case of a table that has a `name` as that name, in test names and failures; a test
// file brings it in with `using TessarcTest::operator<<;` beside its cases.
template <class Case>
auto operator<<(std::ostream& out, const Case& tested) -> decltype(tested.name, out)
{
    return out << tested.name;
}
} // namespace TessarcTest

// Names each case of a table after its `name` field.
struct CaseName
{
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& tested) const
    {
        return tested.param.name;
    }
};

// The texts of the message boxes shown on a recording desktop, in order, each checked to be a
// plain OK box.
inline std::vector<std::wstring> MessageBoxTexts(const RecordingDesktop& desktop)
{
    std::vector<std::wstring> texts;
    for (const DesktopEvent& event : desktop.EventsOf(DesktopEvent::Kind::MessageBox))
    {
        EXPECT_EQ(event.type, MB_OK);
        texts.emplace_back(event.text.GetString());
    }
    return texts;
}
