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
