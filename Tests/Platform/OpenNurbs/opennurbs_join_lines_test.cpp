// ON_JoinLines gives exactly the points of the poly curves that ON_JoinCurves makes of the same
// lines: which chains, their order, direction, seam and every coordinate to the last bit.

#include "opennurbs_test_support.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace
{
using Points = std::vector<ON_3dPoint>;

std::vector<Points> ByJoinCurves(const std::vector<ON_Line>& lines, double tolerance)
{
    std::vector<std::unique_ptr<ON_LineCurve>> curves;
    ON_SimpleArray<const ON_Curve*> in;
    for (const ON_Line& line : lines)
    {
        curves.push_back(std::make_unique<ON_LineCurve>(line));
        in.Append(curves.back().get());
    }
    ON_CurveArray out;
    ON_JoinCurves(in, out, tolerance);
    std::vector<Points> joined;
    for (int i = 0; i < out.Count(); ++i)
    {
        const ON_PolyCurve* poly = ON_PolyCurve::Cast(out[i]);
        if (!poly || poly->Count() == 0)
            continue;
        Points points;
        for (int s = 0; s < poly->Count(); ++s)
            points.push_back(poly->SegmentCurve(s)->PointAtStart());
        points.push_back(poly->LastSegmentCurve()->PointAtEnd());
        joined.push_back(points);
    }
    return joined;
}

std::vector<Points> ByJoinLines(const std::vector<ON_Line>& lines, double tolerance)
{
    ON_SimpleArray<ON_Line> in;
    for (const ON_Line& line : lines)
        in.Append(line);
    ON_ClassArray<ON_Polyline> out;
    ON_JoinLines(in, tolerance, out);
    std::vector<Points> joined;
    for (int i = 0; i < out.Count(); ++i)
        joined.emplace_back(out[i].Array(), out[i].Array() + out[i].Count());
    return joined;
}

::testing::AssertionResult SameJoins(const std::vector<ON_Line>& lines, double tolerance)
{
    const std::vector<Points> expected = ByJoinCurves(lines, tolerance);
    const std::vector<Points> actual = ByJoinLines(lines, tolerance);
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.size() << " polylines instead of " << expected.size();
    for (size_t i = 0; i < expected.size(); ++i)
    {
        if (actual[i].size() != expected[i].size())
            return ::testing::AssertionFailure() << "polyline " << i << " has " << actual[i].size()
                                                 << " points instead of " << expected[i].size();
        for (size_t k = 0; k < expected[i].size(); ++k)
        {
            const ON_3dPoint& e = expected[i][k];
            const ::testing::AssertionResult same = SameBits3(actual[i][k], e.x, e.y, e.z);
            if (!same)
                return ::testing::AssertionFailure()
                       << "polyline " << i << ", point " << k << ": " << same.message();
        }
    }
    return ::testing::AssertionSuccess();
}

// Lines along loops and open chains over a small lattice, so that loops touch at vertices and
// candidates tie, in random directions and order; some ends moved by less than, exactly, or
// just more than the tolerance, by a fraction too small for the fuzzy point comparison, to -0,
// to a tiny distance (a line of domain [0, 1]) or off to infinity or NaN. With distinct, no
// lattice point is used twice, few ends move and most ends meet just one other, exactly.
std::vector<ON_Line> RandomLines(std::mt19937& random, double scale, bool distinct = false)
{
    const double tolerance = 1e-4;
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    std::vector<ON_3dPoint> unused;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y)
            for (int z = 0; z < 2; ++z)
                unused.emplace_back(x, y, z);
    std::shuffle(unused.begin(), unused.end(), random);
    auto lattice = [&]
    {
        ON_3dPoint p(pick(4), pick(4), pick(5) == 0 ? 1 : 0);
        if (distinct)
        {
            p = unused.back();
            unused.pop_back();
        }
        for (int i = 0; i < 3; ++i)
            p[i] = p[i] == 0.0 && pick(3) == 0 ? -0.0 : p[i] * scale;
        return p;
    };
    const double moves[] = {0.5 * tolerance,
                            tolerance,
                            std::nextafter(tolerance, 1.0),
                            -tolerance,
                            1e-13 * scale,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    auto moved = [&](ON_3dPoint p)
    {
        if (pick(distinct ? 80 : 6) == 0)
            p[pick(3)] += moves[pick(int(std::size(moves)))];
        return p;
    };

    std::vector<ON_Line> lines;
    const int chains = 1 + pick(4);
    for (int c = 0; c < chains; ++c)
    {
        const bool loop = pick(4) != 0;
        const int count = 2 + pick(6);
        std::vector<ON_3dPoint> points;
        for (int i = 0; i < count; ++i)
            points.push_back(lattice());
        if (loop)
            points.push_back(points.front());
        for (size_t i = 0; i + 1 < points.size(); ++i)
        {
            ON_3dPoint from = moved(points[i]);
            ON_3dPoint to = moved(points[i + 1]);
            if (pick(2) == 0)
                std::swap(from, to);
            lines.emplace_back(from, to);
            if (pick(12) == 0) // a tiny line where two lines meet
                lines.emplace_back(to, to + ON_3dVector(1e-13, 0, 0));
        }
    }
    std::shuffle(lines.begin(), lines.end(), random);
    return lines;
}
} // namespace

TEST(JoinLines, GivesThePointsOfThePolyCurvesThatJoiningLineCurvesGives)
{
    std::mt19937 random(17);
    for (const double scale : {1.0, -0.001, 1e3, 1e200})
        for (int n = 0; n < 600; ++n)
        {
            const std::vector<ON_Line> lines = RandomLines(random, scale);
            ASSERT_TRUE(SameJoins(lines, 1e-4)) << "scale " << scale << ", case " << n;
        }
}

TEST(JoinLines, GivesThePointsOfJoinedLineCurvesWhereEndsMeetInExactPairs)
{
    std::mt19937 random(23);
    for (const double scale : {1.0, -0.37, 1.0 / 3.0, 1e6})
        for (int n = 0; n < 300; ++n)
        {
            const std::vector<ON_Line> lines = RandomLines(random, scale, true);
            ASSERT_TRUE(SameJoins(lines, 1e-4)) << "scale " << scale << ", case " << n;
        }
}

TEST(JoinLines, GivesNothingForNoLinesAndForLinesJoinedToNothing)
{
    EXPECT_TRUE(ByJoinLines({}, 1e-4).empty());
    EXPECT_TRUE(ByJoinLines({ON_Line(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0)),
                             ON_Line(ON_3dPoint(0, 1, 0), ON_3dPoint(1, 1, 0))},
                            1e-4)
                    .empty());
}
