/*
 * Tests ON_Plane and ON_PlaneEquation: building a plane from a normal, from three points and from
 * an origin with two directions, projecting and evaluating points, moving the plane, and the
 * validity rules that tie its frame to its stored equation. Many checks compare exact bit patterns
 * through SameBits and SameBits3, so the sign of a zero in an axis is part of the expected result.
 * The parameter table records, for each normal, the x, y and z axes the constructor produces.
 */
#include "opennurbs_test_support.h"

namespace
{
// One row of the table: the input normal and the expected axes as raw coordinates, signed zeros
// included.
struct NormalCase
{
    ON_3dVector normal;
    double x[3];
    double y[3];
    double z[3];
};

class PlaneFromNormal : public ::testing::TestWithParam<NormalCase>
{
};

TEST_P(PlaneFromNormal, TakesItsXAxisFromThePerpendicularRule)
{
    const NormalCase& c = GetParam();
    // The expected axes agree with yaxis = zaxis × xaxis down to each zero's sign: for z =
    // (0,0,1), x = (1,0,-0) gives y = (-0,1,0).
    const ON_Plane plane(ON_3dPoint(1, 2, 3), c.normal);
    EXPECT_TRUE(SameBits3(plane.xaxis, c.x[0], c.x[1], c.x[2]));
    EXPECT_TRUE(SameBits3(plane.yaxis, c.y[0], c.y[1], c.y[2]));
    EXPECT_TRUE(SameBits3(plane.zaxis, c.z[0], c.z[1], c.z[2]));
    EXPECT_TRUE(plane.IsValid());
    EXPECT_EQ(plane.origin, ON_3dPoint(1, 2, 3));
}

// The last row shows the normal is unitized first: (0,0,5) gives the same axes as (0,0,1).
INSTANTIATE_TEST_SUITE_P(
    Table, PlaneFromNormal,
    ::testing::Values(NormalCase{{0, 0, 1}, {1, 0, -0.0}, {-0.0, 1, 0}, {0, 0, 1}},
                      NormalCase{{0, -1, 0}, {0, -0.0, -1}, {1, 0, 0}, {0, -1, 0}},
                      NormalCase{{1, 0, 0}, {-0.0, 1, 0}, {0, -0.0, 1}, {1, 0, 0}},
                      NormalCase{{-1, 0, 0}, {-0.0, -1, 0}, {0, 0, 1}, {-1, 0, 0}},
                      NormalCase{{0, 0, -1}, {-1, 0, -0.0}, {0, 1, 0}, {0, 0, -1}},
                      NormalCase{{0, 0, 5}, {1, 0, -0.0}, {-0.0, 1, 0}, {0, 0, 1}}));

TEST(Plane, FromNormalFailsForAZeroNormal)
{
    ON_Plane plane;
    // A zero normal cannot be unitized, so creation fails and the plane is left invalid.
    EXPECT_FALSE(plane.CreateFromNormal(ON_origin, ON_3dVector(0, 0, 0)));
    EXPECT_FALSE(plane.IsValid());
}

TEST(Plane, DefaultAndWorldPlanes)
{
    const ON_Plane plane;
    EXPECT_EQ(plane.origin, ON_origin);
    EXPECT_EQ(plane.zaxis, ON_zaxis);
    // The default plane passes through the origin and stores d as +0.
    EXPECT_TRUE(SameBits(plane.plane_equation.d, 0.0));
    EXPECT_TRUE(plane.IsValid());

    EXPECT_TRUE(SameBits3(ON_xy_plane.xaxis, 1, 0, 0));
    EXPECT_TRUE(SameBits3(ON_xy_plane.yaxis, 0, 1, 0));
    EXPECT_TRUE(SameBits3(ON_xy_plane.plane_equation, 0, 0, 1));
    // The world xy plane stores d as -0, which the test pins, while ValueAt still gives z = 5 for
    // (3,4,5).
    EXPECT_TRUE(SameBits(ON_xy_plane.plane_equation.d, -0.0));
    EXPECT_EQ(ON_xy_plane.plane_equation.ValueAt(ON_3dPoint(3, 4, 5)), 5.0);
    EXPECT_EQ(ON_Plane::World_xy.zaxis, ON_zaxis);
    // The yz plane's normal is x and the zx plane's normal is y.
    EXPECT_TRUE(SameBits3(ON_yz_plane.zaxis, 1, 0, 0));
    EXPECT_TRUE(SameBits3(ON_zx_plane.zaxis, 0, 1, 0));
    EXPECT_TRUE(ON_yz_plane.IsValid());
    EXPECT_TRUE(ON_zx_plane.IsValid());
}

TEST(Plane, FromThreePoints)
{
    // xaxis follows B - A = (2,0,0) unitized, zaxis is the right-handed triangle normal, and d =
    // -(n·A) = -1.
    const ON_Plane plane(ON_3dPoint(1, 1, 1), ON_3dPoint(3, 1, 1), ON_3dPoint(1, 4, 1));
    EXPECT_TRUE(plane.IsValid());
    EXPECT_EQ(plane.xaxis, ON_3dVector(1, 0, 0));
    EXPECT_EQ(plane.zaxis, ON_3dVector(0, 0, 1));
    EXPECT_EQ(plane.yaxis, ON_3dVector(0, 1, 0));
    EXPECT_EQ(plane.plane_equation.d, -1.0);
    // DistanceTo is signed: z = -2 lies 3 below the plane z = 1, giving -3.
    EXPECT_EQ(plane.DistanceTo(ON_3dPoint(7, 7, -2)), -3.0);

    // Swapping the last two points flips the normal to -z, while xaxis still follows the first
    // edge, (0,1,0).
    ON_Plane clockwise;
    EXPECT_TRUE(
        clockwise.CreateFromPoints(ON_3dPoint(0, 0, 0), ON_3dPoint(0, 1, 0), ON_3dPoint(1, 0, 0)));
    EXPECT_EQ(clockwise.zaxis, ON_3dVector(0, 0, -1));
    EXPECT_EQ(clockwise.xaxis, ON_3dVector(0, 1, 0));
}

TEST(Plane, FromCollinearPointsHasAZeroNormal)
{
    ON_Plane plane;
    // Collinear points fail, yet the plane keeps xaxis along the first edge and zero y and z axes.
    EXPECT_FALSE(
        plane.CreateFromPoints(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(2, 0, 0)));
    EXPECT_TRUE(plane.zaxis.IsZero());
    EXPECT_TRUE(plane.yaxis.IsZero());
    EXPECT_EQ(plane.xaxis, ON_3dVector(1, 0, 0));
    // With zero y and z axes, DistanceTo gives 0 and ClosestPointTo projects onto the line origin
    // + s·xaxis alone, so (5,6,7) lands at (5,0,0).
    EXPECT_EQ(plane.DistanceTo(ON_3dPoint(5, 6, 7)), 0.0);
    EXPECT_EQ(plane.ClosestPointTo(ON_3dPoint(5, 6, 7)), ON_3dPoint(5, 0, 0));
    EXPECT_FALSE(plane.IsValid());

    // Three equal points give no xaxis either, so every point projects to the origin (2,2,2).
    EXPECT_FALSE(
        plane.CreateFromPoints(ON_3dPoint(2, 2, 2), ON_3dPoint(2, 2, 2), ON_3dPoint(2, 2, 2)));
    EXPECT_EQ(plane.ClosestPointTo(ON_3dPoint(5, 6, 7)), ON_3dPoint(2, 2, 2));
}

TEST(Plane, FromFrameOrthogonalisesTheYDirection)
{
    ON_Plane plane;
    EXPECT_TRUE(
        plane.CreateFromFrame(ON_3dPoint(0, 0, 1), ON_3dVector(2, 0, 0), ON_3dVector(1, 1, 0)));
    EXPECT_EQ(plane.xaxis, ON_3dVector(1, 0, 0));
    EXPECT_EQ(plane.yaxis, ON_3dVector(0, 1, 0));
    EXPECT_EQ(plane.zaxis, ON_3dVector(0, 0, 1));
    // A y direction parallel to x leaves nothing after that step, so creation fails.
    EXPECT_FALSE(plane.CreateFromFrame(ON_origin, ON_xaxis, ON_3dVector(3, 0, 0)));
}

TEST(Plane, ProjectsAndEvaluates)
{
    const ON_Plane plane(ON_3dPoint(1, 2, 3), ON_3dVector(0, 0, 1)); // axes x, y
    double s = 0;
    double t = 0;
    // s and t are the coordinates along xaxis and yaxis relative to the origin: (4,7) - (1,2) =
    // (3,5).
    EXPECT_TRUE(plane.ClosestPointTo(ON_3dPoint(4, 7, -1), &s, &t));
    EXPECT_EQ(s, 3.0);
    EXPECT_EQ(t, 5.0);
    // Null s and t pointers are accepted.
    EXPECT_TRUE(plane.ClosestPointTo(ON_3dPoint(4, 7, -1), nullptr, nullptr));
    EXPECT_EQ(plane.ClosestPointTo(ON_3dPoint(4, 7, -1)), ON_3dPoint(4, 7, 3));
    // PointAt(-1, 2) is origin - xaxis + 2·yaxis = (0,4,3).
    EXPECT_EQ(plane.PointAt(-1, 2), ON_3dPoint(0, 4, 3));
    // z = -1 lies 4 below the plane z = 3.
    EXPECT_EQ(plane.DistanceTo(ON_3dPoint(4, 7, -1)), -4.0);
    EXPECT_EQ(plane.Origin(), ON_3dPoint(1, 2, 3));
    EXPECT_EQ(plane.Normal(), ON_zaxis);
}

TEST(Plane, MovesAndKeepsItsEquation)
{
    ON_Plane plane(ON_3dPoint(0, 0, 0), ON_3dVector(0, 0, 1));
    // Translate moves the equation with the origin, so the new origin evaluates to 0.
    EXPECT_TRUE(plane.Translate(ON_3dVector(0, 0, 2)));
    EXPECT_EQ(plane.plane_equation.ValueAt(ON_3dPoint(0, 0, 2)), 0.0);
    // SetOrigin refreshes d as well: the plane z = -1 has d = 1.
    plane.SetOrigin(ON_3dPoint(0, 0, -1));
    EXPECT_EQ(plane.plane_equation.d, 1.0);

    ON_Xform rotation;
    rotation.Rotation(ON_HALFPI, ON_xaxis, ON_origin);
    EXPECT_TRUE(plane.Transform(rotation));
    // A quarter turn about x maps (0,0,-1) to (0,1,0) and the normal +z to -y, compared here with
    // zero tolerance.
    EXPECT_EQ(plane.origin, ON_3dPoint(0, 1, 0));
    EXPECT_TRUE(Near3(plane.zaxis, 0, -1, 0, 0.0));
    EXPECT_TRUE(plane.IsValid());
    // The normal is -y through (0,1,0), so y = -2 lies 3 units on the normal side.
    EXPECT_EQ(plane.DistanceTo(ON_3dPoint(5, -2, 5)), 3.0);
}

TEST(Plane, ValidityChecksTheFrameAndTheEquation)
{
    ON_Plane plane(ON_3dPoint(1, 2, 3), ON_3dVector(1, 1, 1));
    EXPECT_TRUE(plane.IsValid());
    ON_Plane left_handed = plane;
    // Reversing yaxis makes the frame left-handed, which IsValid rejects.
    left_handed.yaxis.Reverse();
    EXPECT_FALSE(left_handed.IsValid());
    ON_Plane stale = plane;
    stale.origin = ON_3dPoint(5, 5, 5); // equation not updated
    // IsValid checks the origin against the stored equation, so moving the origin alone fails.
    EXPECT_FALSE(stale.IsValid());
    ON_Plane long_axis = plane;
    // An axis 0.1 percent too long is no longer unit length and fails.
    long_axis.xaxis *= 1.001;
    EXPECT_FALSE(long_axis.IsValid());
    // Far from the world origin the equation test becomes relative.
    const ON_Plane far(ON_3dPoint(1e6 + 0.1, 3e6 + 0.7, -2e6 + 0.3), ON_3dVector(1, 2, 3));
    EXPECT_TRUE(far.IsValid());
}

TEST(PlaneEquation, CreateUnitizesTheNormal)
{
    ON_PlaneEquation e;
    // (0,0,4) is unitized to (0,0,1) before d = -n·P = -2, so ValueAt gives signed distance: z = 5
    // gives 3.
    EXPECT_TRUE(e.Create(ON_3dPoint(0, 0, 2), ON_3dVector(0, 0, 4)));
    EXPECT_TRUE(SameBits3(e, 0, 0, 1));
    EXPECT_EQ(e.d, -2.0);
    EXPECT_EQ(e.ValueAt(ON_3dPoint(9, 9, 5)), 3.0);
    EXPECT_TRUE(e.IsValid());

    // A zero normal fails and leaves all four coefficients zero.
    EXPECT_FALSE(e.Create(ON_3dPoint(0, 0, 2), ON_3dVector(0, 0, 0)));
    EXPECT_TRUE(e.IsZero());
    ON_PlaneEquation kept(1, 2, 3, 4);
    // An unset point fails without touching the existing coefficients, so d stays 4.
    EXPECT_FALSE(kept.Create(ON_UNSET_POINT, ON_zaxis));
    EXPECT_EQ(kept.d, 4.0);
}
} // namespace
