/*
 * Tests cover LmrPolyline2d: Offset, which moves polyline vertices sideways in x and y and keeps
 * z; both IntersectSegment overloads, which find where a segment crosses a polyline in the plane;
 * and Make2d. Offset is checked for the moved points, for refusing unknown sides and for closed
 * rings staying closed. Both IntersectSegment tests read one shared table of crossings, and each
 * checks that its output arguments stay untouched when nothing is found.
 */
#include "LmrPolyline2d.h"

#include "PolylineFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// How far a vertex moved by 0.1 at a right-angled corner lies from each of its sides.
const double Inset = 0.1 * std::sqrt(0.5);

// Side 1 moves a counter-clockwise square inwards and side 2 outwards, and a negative distance
// swaps them. An open end moves the full distance perpendicular to its one segment: (2,2), at the
// top of the segment rising from (2,0), moves 0.1 in -x to (1.9,2). A vertex where the polyline
// doubles back stays put. Distance 0 returns 1 even with side 7, which the next test refuses at
// 0.1.
TEST(LmrPolyline2dOffset, MovesEveryVertexAlongItsBisectorNormal)
{
    struct Case
    {
        std::string name;
        ON_Polyline polyline;
        double distance;
        int side;
        std::vector<ON_3dPoint> expected;
    };
    const double k = Inset;
    const std::vector<Case> cases = {
        {"counter-clockwise square inwards",
         UnitSquare(),
         0.1,
         1,
         {{k, k, 0}, {1 - k, k, 0}, {1 - k, 1 - k, 0}, {k, 1 - k, 0}, {k, k, 0}}},
        {"counter-clockwise square outwards",
         UnitSquare(),
         0.1,
         2,
         {{-k, -k, 0}, {1 + k, -k, 0}, {1 + k, 1 + k, 0}, {-k, 1 + k, 0}, {-k, -k, 0}}},
        {"negative distance is the other side",
         UnitSquare(),
         -0.1,
         1,
         {{-k, -k, 0}, {1 + k, -k, 0}, {1 + k, 1 + k, 0}, {-k, 1 + k, 0}, {-k, -k, 0}}},
        {"open ends follow their one segment, z kept",
         MakePolyline({{0, 0, 5}, {2, 0, 6}, {2, 2, 7}}),
         0.1,
         1,
         {{0, 0.1, 5}, {2 - k, k, 6}, {1.9, 2, 7}}},
        {"a vertex where the polyline doubles back stays",
         MakePolyline({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}),
         0.1,
         1,
         {{0, 0.1, 0}, {1, 0, 0}, {0, -0.1, 0}}},
        {"distance 0 with any side", UnitSquare(), 0.0, 7, ToVector(UnitSquare())},
        {"a lone vertex stays", MakePolyline({{1, 2, 3}}), 0.1, 1, {{1, 2, 3}}},
        {"no vertex", ON_Polyline(), 0.1, 2, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ON_Polyline polyline = c.polyline;
        EXPECT_EQ(LmrPolyline2d::Offset(polyline, c.distance, c.side), 1);
        ExpectPointsNear(ToVector(polyline), c.expected, 1e-15);
    }
}

// An unknown side returns 0, and exact equality shows the polyline is left as given.
TEST(LmrPolyline2dOffset, RefusesAnUnknownSideAndChangesNothing)
{
    for (int side : {0, 3, 7, -1})
    {
        SCOPED_TRACE(side);
        ON_Polyline polyline = UnitSquare();
        EXPECT_EQ(LmrPolyline2d::Offset(polyline, 0.1, side), 0);
        ExpectPointsEqual(ToVector(polyline), ToVector(UnitSquare()));
    }
}

TEST(LmrPolyline2dOffset, KeepsAClosedPolylineClosed)
{
    // The moved last vertex must land exactly on the moved first one, not merely near it.
    ON_Polyline polyline = MakePolyline({{0, 0, 0}, {3, 0, 0}, {1, 2, 0}, {0, 0, 0}});
    ASSERT_EQ(LmrPolyline2d::Offset(polyline, 0.25, 1), 1);
    EXPECT_TRUE(polyline.IsClosed(0.0));
    EXPECT_EQ(polyline[0].x, polyline[3].x);
    EXPECT_EQ(polyline[0].y, polyline[3].y);
}

// A polyline rising in z: (0,0,0) - (4,0,4) - (4,4,4).
const ON_Polyline Ramp = MakePolyline({{0, 0, 0}, {4, 0, 4}, {4, 4, 4}});

// One row of the shared crossing table; crossing is read only when expected is 1.
struct CrossingCase
{
    std::string name;
    ON_Polyline polyline;
    ON_Line segment;
    int allowSharedEnds;
    int expected;
    ON_2dPoint crossing;
};

// A function-local static, so both IntersectSegment tests read the same rows. In the allowed
// near-vertex row the segment from (5,-1) ends 1e-5 above vertex (0,0), within the tolerance 1e-4.
// It meets y = 0 at t = 1 / (1 + 1e-5), so x = 5 - 5t = 5e-5 / (1 + 1e-5). A segment passing
// exactly through vertex (4,0) gives no crossing even when shared ends are allowed.
const std::vector<CrossingCase>& CrossingCases()
{
    // The segment from (5,2) to (2,-1) crosses the second polyline segment first along its
    // own length, but the first polyline segment comes first.
    static const std::vector<CrossingCase> cases = {
        {"first polyline segment wins", Ramp, ON_Line({5, 2, 10}, {2, -1, 40}), 0, 1, {3, 0}},
        {"apart", Ramp, ON_Line({10, 10, 0}, {11, 11, 0}), 1, 0, {}},
        {"through a vertex only", Ramp, ON_Line({3, -1, 0}, {5, 1, 0}), 1, 0, {}},
        {"end near a vertex, not allowed",
         MakePolyline({{0, 0, 0}, {10, 0, 0}}),
         ON_Line({5, -1, 0}, {0, 1e-5, 0}),
         0,
         0,
         {}},
        {"end near a vertex, allowed",
         MakePolyline({{0, 0, 0}, {10, 0, 0}}),
         ON_Line({5, -1, 0}, {0, 1e-5, 0}),
         1,
         1,
         {5e-5 / (1 + 1e-5), 0}},
        {"no segment", MakePolyline({{0, 0, 0}}), ON_Line({-1, -1, 0}, {1, 1, 0}), 1, 0, {}},
    };
    return cases;
}

TEST(LmrPolyline2dIntersectSegment, GivesTheFirstCrossingInThePlane)
{
    for (const CrossingCase& c : CrossingCases())
    {
        SCOPED_TRACE(c.name);
        // Preset to (-7,-7) so the test can see that a failed search leaves the point alone.
        ON_2dPoint point(-7, -7);
        EXPECT_EQ(
            LmrPolyline2d::IntersectSegment(c.polyline, c.segment, point, c.allowSharedEnds, 1e-4),
            c.expected);
        const ON_2dPoint expected = c.expected ? c.crossing : ON_2dPoint(-7, -7);
        EXPECT_NEAR(point.x, expected.x, 1e-12);
        EXPECT_NEAR(point.y, expected.y, 1e-12);
    }
}

TEST(LmrPolyline2dIntersectSegment, GivesTheCrossedSegmentAndThePointsAboveTheCrossing)
{
    const ON_Line untouchedLine({-7, -7, -7}, {-8, -8, -8});
    const ON_3dPoint untouchedPoint(-9, -9, -9);
    for (const CrossingCase& c : CrossingCases())
    {
        SCOPED_TRACE(c.name);
        ON_Line crossed = untouchedLine;
        ON_3dPoint onPolyline = untouchedPoint;
        ON_3dPoint onSegment = untouchedPoint;
        EXPECT_EQ(LmrPolyline2d::IntersectSegment(c.polyline, c.segment, crossed, onPolyline,
                                                  onSegment, c.allowSharedEnds, 1e-4),
                  c.expected);
        if (c.expected == 0)
        {
            ExpectPointsEqual(
                {crossed.from, crossed.to, onPolyline, onSegment},
                {untouchedLine.from, untouchedLine.to, untouchedPoint, untouchedPoint});
            continue;
        }
        // Every crossing in the table lies on the polyline's first segment, so the crossed line is
        // vertices 0 and 1.
        ExpectPointsEqual({crossed.from, crossed.to}, {c.polyline[0], c.polyline[1]});
        EXPECT_NEAR(onPolyline.x, c.crossing.x, 1e-12);
        EXPECT_NEAR(onPolyline.y, c.crossing.y, 1e-12);
        EXPECT_NEAR(onSegment.x, c.crossing.x, 1e-12);
        EXPECT_NEAR(onSegment.y, c.crossing.y, 1e-12);
    }

    // Each point carries its own line's z above the crossing (3, 0): 3/4 of the way up the
    // ramp's first segment, 2/3 of the way along the segment.
    ON_Line crossed;
    ON_3dPoint onPolyline;
    ON_3dPoint onSegment;
    ASSERT_EQ(LmrPolyline2d::IntersectSegment(Ramp, ON_Line({5, 2, 10}, {2, -1, 40}), crossed,
                                              onPolyline, onSegment, 0, 1e-4),
              1);
    EXPECT_NEAR(onPolyline.z, 3.0, 1e-12);
    EXPECT_NEAR(onSegment.z, 30.0, 1e-12);
}

TEST(LmrPolyline2dMake2d, FlattensEveryVertex)
{
    ON_Polyline polyline = Ramp;
    // Make2d returns 1 and sets each z to 0 while x and y stay exact.
    EXPECT_EQ(LmrPolyline2d::Make2d(polyline), 1);
    ExpectPointsEqual(ToVector(polyline), {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
}
} // namespace
