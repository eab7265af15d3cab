/*
 * Tests ON_Polyline: validity and closure under a tolerance, Clean's removal of repeated points,
 * counts and length, segment directions, evaluation at a vertex-index parameter, and closest-point
 * search over a range of segments. Polyline builds a polyline from a list of points, and Square
 * gives a closed unit square of five points that starts and ends at the origin. Parameter tables
 * set each input beside its expected result so the edge cases can be read side by side.
 */
#include "opennurbs_test_support.h"

#include <vector>

namespace
{
ON_Polyline Polyline(std::initializer_list<ON_3dPoint> points)
{
    ON_Polyline polyline;
    for (const ON_3dPoint& p : points)
        polyline.Append(p);
    return polyline;
}

ON_Polyline Square()
{
    // Five points, the last repeating the first, so the square is closed with four segments.
    return Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}});
}

// One row: the polyline, the tolerance passed to IsValid and IsClosed, and the two expected
// answers.
struct PredicateCase
{
    const char* name;
    ON_Polyline polyline;
    double tolerance;
    bool valid;
    bool closed;
};

class PolylinePredicates : public ::testing::TestWithParam<PredicateCase>
{
};

TEST_P(PolylinePredicates, ValidAndClosed)
{
    const PredicateCase& c = GetParam();
    EXPECT_EQ(c.polyline.IsValid(c.tolerance), c.valid) << c.name;
    EXPECT_EQ(c.polyline.IsClosed(c.tolerance), c.closed) << c.name;
}

// Consecutive points within the tolerance, or fewer than two points, make a polyline invalid.
// Matching ends alone do not make it closed: the there-and-back and collapsed rows both end where
// they start and are reported open. With tolerance 0 the ends are compared by a relative test, so
// an offset of 1e-7 at x = 10 still counts as closed while 1e-6 does not.
INSTANTIATE_TEST_SUITE_P(
    Table, PolylinePredicates,
    ::testing::Values(
        PredicateCase{"closed square", Square(), 0.0, true, true},
        PredicateCase{"open square", Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), 0.0,
                      true, false},
        PredicateCase{"there and back", Polyline({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}), 0.0, false,
                      false},
        PredicateCase{"single point", Polyline({{1, 2, 3}}), 0.0, false, false},
        PredicateCase{"segment", Polyline({{0, 0, 0}, {1, 0, 0}}), 0.0, true, false},
        PredicateCase{"repeated point", Polyline({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}), 0.0,
                      false, false},
        PredicateCase{"nearly closed by ON_ComparePoint",
                      Polyline({{10, 0, 0}, {11, 0, 0}, {11, 1, 0}, {10 + 1e-7, 0, 0}}), 0.0, true,
                      true},
        PredicateCase{"not closed beyond the relative test",
                      Polyline({{10, 0, 0}, {11, 0, 0}, {11, 1, 0}, {10 + 1e-6, 0, 0}}), 0.0, true,
                      false},
        PredicateCase{"closed within a tolerance",
                      Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0.01}}), 0.05, true, true},
        PredicateCase{"consecutive points within the tolerance",
                      Polyline({{0, 0, 0}, {1, 0, 0}, {1, 0.01, 0}, {0, 1, 0}}), 0.05, false,
                      false},
        PredicateCase{"collapsed onto the end points",
                      Polyline({{0, 0, 0}, {0, 0, 1e-13}, {0, 0, 0}, {0, 0, 1e-13}, {0, 0, 0}}),
                      0.0, true, false}));

// One row: the input, the tolerance, how many points Clean should report removed, and the points
// expected to remain.
struct CleanCase
{
    const char* name;
    ON_Polyline polyline;
    double tolerance;
    int removed;
    std::vector<ON_3dPoint> result;
};

class PolylineClean : public ::testing::TestWithParam<CleanCase>
{
};

TEST_P(PolylineClean, RemovesInteriorDuplicatesKeepingTheEnds)
{
    const CleanCase& c = GetParam();
    ON_Polyline polyline = c.polyline;
    // Clean returns how many points it removed.
    EXPECT_EQ(polyline.Clean(c.tolerance), c.removed) << c.name;
    EXPECT_EQ(std::vector<ON_3dPoint>(polyline.Array(), polyline.Array() + polyline.Count()),
              c.result)
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PolylineClean,
    ::testing::Values(
        CleanCase{"one duplicate",
                  Polyline({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}),
                  0.0,
                  1,
                  {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        CleanCase{"duplicate of the last point",
                  Polyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}}),
                  0.0,
                  1,
                  {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        CleanCase{"duplicate of the first point",
                  Polyline({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}),
                  0.0,
                  1,
                  {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        CleanCase{"last point at the origin",
                  Polyline({{5, 0, 0}, {0, 0, 0}, {0, 0, 0}}),
                  0.0,
                  1,
                  {{5, 0, 0}, {0, 0, 0}}},
        CleanCase{"all equal",
                  Polyline({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}),
                  0.0,
                  2,
                  {{1, 1, 1}, {1, 1, 1}}},
        CleanCase{"run of duplicates",
                  Polyline({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {3, 0, 0}}),
                  0.0,
                  3,
                  {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}},
        CleanCase{"closed square unchanged",
                  Square(),
                  0.0,
                  0,
                  {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}},
        CleanCase{"near points with a tolerance",
                  Polyline({{0, 0, 0}, {1, 0, 0}, {1.001, 0, 0}, {2, 0, 0}}),
                  0.01,
                  1,
                  {{0, 0, 0}, {1.001, 0, 0}, {2, 0, 0}}}));

TEST(Polyline, CountsAndLength)
{
    const ON_Polyline square = Square();
    EXPECT_EQ(square.PointCount(), 5);
    EXPECT_EQ(square.SegmentCount(), 4);
    // Length sums segment lengths; the 3-4-12 path is 5 + 12 = 17.
    EXPECT_EQ(square.Length(), 4.0);
    // An empty polyline has no segments and length 0.
    EXPECT_EQ(ON_Polyline().SegmentCount(), 0);
    EXPECT_EQ(ON_Polyline().Length(), 0.0);
    EXPECT_EQ(Polyline({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}).Length(), 17.0);
}

TEST(Polyline, SegmentDirectionsAndTangents)
{
    const ON_Polyline p = Polyline({{0, 0, 0}, {3, 4, 0}, {3, 4, 0}});
    // SegmentDirection(i) is point i+1 minus point i; SegmentTangent unitizes it by the
    // reciprocal, as the bit-exact 3·(1/5) shows, and is zero for the zero-length segment 1.
    EXPECT_EQ(p.SegmentDirection(0), ON_3dVector(3, 4, 0));
    EXPECT_TRUE(SameBits3(p.SegmentTangent(0), 3 * (1.0 / 5), 4 * (1.0 / 5), 0));
    EXPECT_TRUE(p.SegmentTangent(1).IsZero());
    // Indices outside 0..SegmentCount()-1 give a zero vector.
    EXPECT_TRUE(p.SegmentDirection(2).IsZero());
    EXPECT_TRUE(p.SegmentDirection(-1).IsZero());
}

TEST(Polyline, PointAtUsesTheVertexIndexAsParameter)
{
    const ON_Polyline square = Square();
    EXPECT_EQ(square.PointAt(0.0), ON_3dPoint(0, 0, 0));
    // The integer part picks the segment and the fraction interpolates: 1.5 is halfway from
    // (1,0,0) to (1,1,0).
    EXPECT_EQ(square.PointAt(1.5), ON_3dPoint(1, 0.5, 0));
    EXPECT_EQ(square.PointAt(2.0), ON_3dPoint(1, 1, 0));
    // 3.25 is a quarter of the way from (0,1,0) to (0,0,0).
    EXPECT_EQ(square.PointAt(3.25), ON_3dPoint(0, 0.75, 0));
    // Past the end the result is the last point; the last segment is not extended.
    EXPECT_EQ(square.PointAt(9.0), ON_3dPoint(0, 0, 0));
    // Before the start the first segment goes on.
    EXPECT_EQ(square.PointAt(-1.0), ON_3dPoint(-1, 0, 0));
    EXPECT_EQ(Polyline({{0, 0, 0}, {1, 0, 0}}).PointAt(-0.5), ON_3dPoint(-0.5, 0, 0));
    // A single point is returned for any parameter, and an empty polyline gives an invalid point.
    EXPECT_EQ(Polyline({{1, 2, 3}}).PointAt(0.5), ON_3dPoint(1, 2, 3));
    EXPECT_FALSE(ON_Polyline().PointAt(0.0).IsValid());
}

// One row: the test point, the segment range searched and the expected parameter.
struct ClosestCase
{
    ON_3dPoint P;
    int segment_index0;
    int segment_index1;
    double t;
};

class PolylineClosestPoint : public ::testing::TestWithParam<ClosestCase>
{
};

TEST_P(PolylineClosestPoint, ClampsToSegmentsAndPrefersTheFirst)
{
    const ClosestCase& c = GetParam();
    double t = -1;
    // t is the vertex-index parameter of the closest point, the same kind PointAt takes.
    EXPECT_TRUE(Square().ClosestPointTo(c.P, &t, c.segment_index0, c.segment_index1));
    EXPECT_DOUBLE_EQ(t, c.t);
}

INSTANTIATE_TEST_SUITE_P(Table, PolylineClosestPoint,
                         ::testing::Values(ClosestCase{{0.25, -1, 0}, 0, 4, 0.25},
                                           ClosestCase{{2, 0.5, 0}, 0, 4, 1.5},
                                           ClosestCase{{0.5, 0.5, 0}, 0, 4, 0.5}, // all tie
                                           ClosestCase{{2, 2, 0}, 0, 4, 2.0},     // corner: first
                                           ClosestCase{{-1, -1, 0}, 0, 4, 0.0},
                                           ClosestCase{{0.5, 0.5, 0}, 2, 4, 2.5},
                                           ClosestCase{{2, 0.5, 0}, 2, 99, 2.0},
                                           ClosestCase{{0.25, -1, 0}, -5, 1, 0.25}));

TEST(Polyline, ClosestPointEdgeCases)
{
    double t = 7;
    // A single point has no segment and an empty range such as 2..2 fails; failure leaves t as it
    // was, and a null t also fails.
    EXPECT_FALSE(Polyline({{1, 1, 1}}).ClosestPointTo(ON_origin, &t));
    EXPECT_FALSE(Square().ClosestPointTo(ON_origin, &t, 2, 2));
    EXPECT_EQ(t, 7.0);
    EXPECT_FALSE(Square().ClosestPointTo(ON_origin, nullptr));

    // A zero-length segment is measured to its start.
    const ON_Polyline p = Polyline({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}});
    EXPECT_TRUE(p.ClosestPointTo(ON_3dPoint(-1, 0, 0), &t));
    EXPECT_EQ(t, 0.0);
    // (3,5,0) projects to x = 3 on segment 1, from (0,0,0) to (4,0,0), a fraction 0.75 along, so t
    // = 1.75.
    EXPECT_TRUE(p.ClosestPointTo(ON_3dPoint(3, 5, 0), &t));
    EXPECT_EQ(t, 1.75);
    EXPECT_EQ(p.ClosestPointTo(ON_3dPoint(3, 5, 0)), ON_3dPoint(3, 0, 0));
}

TEST(Polyline, AssignsFromPointArrays)
{
    ON_3dPointArray points;
    points.Append(1, 0, 0);
    points.Append(2, 0, 0);
    ON_Polyline polyline(points);
    EXPECT_EQ(polyline.PointCount(), 2);
    polyline = Square();
    EXPECT_EQ(polyline.PointCount(), 5);
    // Assigning an ON_3dPointArray replaces the points.
    polyline = points;
    EXPECT_EQ(polyline.PointCount(), 2);
    // Polylines are held in an ON_ClassArray too; the second element is the square, of length 4.
    ON_ClassArray<ON_Polyline> polylines;
    polylines.Append(polyline);
    polylines.Append(Square());
    EXPECT_EQ(polylines[1].Length(), 4.0);
}
} // namespace
