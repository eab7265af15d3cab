/*
 * Tests the point and vector types in double and float: length, unitizing, perpendiculars,
 * rotation, arithmetic, conversion, comparison, validity and transforms. Many results are compared
 * bit for bit with SameBits, so rounding steps such as division by a reciprocal, and signed zeros,
 * are part of what is checked. The length table also records how NaN and infinite coordinates pass
 * through Length, and the perpendicular table covers each ordering of coordinate magnitudes.
 */
#include "opennurbs_test_support.h"

#include <limits>
#include <string>

namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Below the smallest normal double; its square underflows to zero, so a plain sum of squares would
// give length 0.
constexpr double kDenormal = 1.0e-310;

struct LengthCase
{
    const char* name;
    ON_3dVector v;
    double length;
};

class VectorLength : public ::testing::TestWithParam<LengthCase>
{
};

TEST_P(VectorLength, IsScaledAndOverflowSafe)
{
    const LengthCase& c = GetParam();
    const double length = c.v.Length();
    // NaN never compares equal, so an expected NaN is checked with isnan instead of
    // EXPECT_DOUBLE_EQ.
    if (std::isnan(c.length))
        EXPECT_TRUE(std::isnan(length)) << c.name;
    else
        EXPECT_DOUBLE_EQ(length, c.length) << c.name;
}

// The huge and tiny rows would overflow or underflow if squared directly, since 3e300 squared
// exceeds the double range. The NaN rows show the result depends on which coordinate holds the
// NaN: in x it gives 0, in y it gives NaN.
INSTANTIATE_TEST_SUITE_P(Cases, VectorLength,
                         ::testing::Values(LengthCase{"3-4-5", {3, 4, 0}, 5.0},
                                           LengthCase{"zero", {0, 0, 0}, 0.0},
                                           LengthCase{"negative", {0, -12, 5}, 13.0},
                                           LengthCase{"huge", {3e300, 4e300, 0}, 5e300},
                                           LengthCase{"tiny", {3e-300, 0, 4e-300}, 5e-300},
                                           LengthCase{"denormal", {kDenormal, 0, 0}, kDenormal},
                                           LengthCase{"NaN x gives 0", {kNaN, 1, 1}, 0.0},
                                           LengthCase{"NaN y gives NaN", {1, kNaN, 0}, kNaN},
                                           LengthCase{"infinite", {kInf, 1, 0}, kInf}));

TEST(VectorLength, ThreeFourFiveIsExact)
{
    // SameBits demands exactly 5.0, not merely a close value.
    EXPECT_TRUE(SameBits(ON_3dVector(3, 4, 0).Length(), 5.0));
    EXPECT_TRUE(SameBits(ON_2dVector(3, 4).Length(), 5.0));
    EXPECT_TRUE(SameBits(ON_2dVector(-4, 3).Length(), 5.0));
    EXPECT_EQ(ON_3dVector(1, 2, 2).LengthSquared(), 9.0);
    EXPECT_EQ(ON_3dPoint(1, 1, 1).DistanceTo(ON_3dPoint(4, 5, 1)), 5.0);
    EXPECT_EQ(ON_2dPoint(1, 1).DistanceTo(ON_2dPoint(4, 5)), 5.0);
}

TEST(VectorUnitize, ScalesToUnitLength)
{
    ON_3dVector v(3, 4, 0);
    EXPECT_TRUE(v.Unitize());
    // Each coordinate is multiplied by the reciprocal of the length, 3·(1/5) rather than 3/5, and
    // the bits must match.
    EXPECT_TRUE(SameBits3(v, 3 * (1.0 / 5), 4 * (1.0 / 5), 0));

    ON_3dVector denormal(kDenormal, 0, -kDenormal);
    EXPECT_TRUE(denormal.Unitize());
    // Two denormal coordinates still unitize to about ±√0.5.
    EXPECT_TRUE(Near3(denormal, std::sqrt(0.5), 0, -std::sqrt(0.5), 1e-15));

    ON_2dVector w(0, -7);
    EXPECT_TRUE(w.Unitize());
    EXPECT_EQ(w, ON_2dVector(0, -1));
}

TEST(VectorUnitize, FailsToZeroForZeroAndNaN)
{
    ON_3dVector zero(0, 0, 0);
    // A failed Unitize sets the vector to zero.
    EXPECT_FALSE(zero.Unitize());
    EXPECT_TRUE(zero.IsZero());

    ON_3dVector nan(kNaN, 1, 2);
    // A NaN coordinate also fails and zeroes the whole vector.
    EXPECT_FALSE(nan.Unitize());
    EXPECT_TRUE(nan.IsZero());

    ON_2dVector zero2(0, 0);
    EXPECT_FALSE(zero2.Unitize());
    EXPECT_TRUE(zero2.IsZero());
}

// Expected perpendicular as raw coordinates, signed zeros included, and the expected return value.
struct PerpendicularCase
{
    ON_3dVector v;
    double x, y, z;
    bool rc;
};

class VectorPerpendicularTo : public ::testing::TestWithParam<PerpendicularCase>
{
};

TEST_P(VectorPerpendicularTo, MovesTwoCoordinatesAndNegatesOne)
{
    const PerpendicularCase& c = GetParam();
    ON_3dVector p;
    EXPECT_EQ(p.PerpendicularTo(c.v), c.rc);
    EXPECT_TRUE(SameBits3(p, c.x, c.y, c.z));
    // Whatever the branch, the dot product with the input is exactly zero.
    EXPECT_EQ(p * c.v, 0.0);
}

// The smallest-magnitude coordinate becomes zero and the other two swap places with one negated;
// which one is negated depends on the branch, as the row comments show. (1,2,3) gives (0,3,-2),
// and a zero input returns false with (-0,0,0).
INSTANTIATE_TEST_SUITE_P(
    Table, VectorPerpendicularTo,
    ::testing::Values(PerpendicularCase{{1, 2, 3}, 0, 3, -2, true},   // |z|>|y|>|x|
                      PerpendicularCase{{1, 3, 2}, 0, -2, 3, true},   // |y|>|x|, |z|>=|x|
                      PerpendicularCase{{2, 3, 1}, 3, -2, 0, true},   // |y|>|x|>|z|
                      PerpendicularCase{{2, 1, 3}, 3, 0, -2, true},   // |z|>|x|>=|y|
                      PerpendicularCase{{3, 1, 2}, -2, 0, 3, true},   // |x|>=|z|>|y|
                      PerpendicularCase{{3, 2, 1}, -2, 3, 0, true},   // x largest
                      PerpendicularCase{{0, 0, 1}, 1, 0, -0.0, true}, // z axis
                      PerpendicularCase{{0, 0, 0}, -0.0, 0, 0, false}));

TEST(VectorPerpendicularTo, TriangleNormalIsRightHanded)
{
    ON_3dVector n;
    // The normal follows the right-hand rule on the vertex order and is unitized: the third
    // triangle gives (1,1,1)/√3.
    EXPECT_TRUE(n.PerpendicularTo(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 0, 0), ON_3dPoint(0, 1, 0)));
    EXPECT_EQ(n, ON_3dVector(0, 0, 1));
    EXPECT_TRUE(n.PerpendicularTo(ON_3dPoint(0, 0, 0), ON_3dPoint(0, 1, 0), ON_3dPoint(1, 0, 0)));
    EXPECT_EQ(n, ON_3dVector(0, 0, -1));
    EXPECT_TRUE(n.PerpendicularTo(ON_3dPoint(1, 0, 0), ON_3dPoint(0, 1, 0), ON_3dPoint(0, 0, 1)));
    EXPECT_TRUE(Near3(n, 1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1e-15));
}

TEST(VectorPerpendicularTo, DegenerateTriangleFailsWithZero)
{
    const ON_3dPoint P(1, 2, 3);
    ON_3dVector n(5, 5, 5);
    // Coincident or collinear points fail and zero the vector, overwriting its earlier value.
    EXPECT_FALSE(n.PerpendicularTo(P, P, P));
    EXPECT_TRUE(n.IsZero());
    n.Set(5, 5, 5);
    EXPECT_FALSE(n.PerpendicularTo(ON_3dPoint(0, 0, 0), ON_3dPoint(1, 1, 1), ON_3dPoint(2, 2, 2)));
    EXPECT_TRUE(n.IsZero());
}

TEST(VectorRotate, QuarterTurnsAreExact)
{
    ON_3dVector v(2, 5, 0);
    // Quarter and half turns come out exact: (2,5) turned 90° about z is (-5,2).
    v.Rotate(ON_PI / 2, ON_zaxis);
    EXPECT_EQ(v, ON_3dVector(-5, 2, 0));
    v.Rotate(ON_PI, ON_zaxis);
    EXPECT_EQ(v, ON_3dVector(5, -2, 0));
    v.Rotate(-ON_PI / 2, ON_3dVector(0, 0, 3)); // the axis need not be unit length
    EXPECT_EQ(v, ON_3dVector(-2, -5, 0));
}

TEST(VectorRotate, GeneralAngleMatchesClosedForm)
{
    ON_3dVector v(0, 1, 0);
    // Turning (0,1,0) by 60° about x gives (0, cos 60°, sin 60°).
    v.Rotate(ON_PI / 3, ON_xaxis);
    EXPECT_TRUE(Near3(v, 0, 0.5, std::sqrt(3.0) / 2, 1e-15));
    ON_3dVector w(1, 0, 0);
    w.Rotate(2 * ON_PI / 3, ON_3dVector(1, 1, 1)); // cycles the axes
    EXPECT_TRUE(Near3(w, 0, 1, 0, 1e-15));
}

TEST(PointArithmetic, DivisionMultipliesByTheReciprocal)
{
    const ON_3dPoint p(7, 5, 10);
    // Division multiplies by 1/3, which differs in the last bit from 7/3, as the next check
    // confirms.
    EXPECT_TRUE(SameBits3(p / 3.0, 7 * (1.0 / 3), 5 * (1.0 / 3), 10 * (1.0 / 3)));
    EXPECT_NE((p / 3.0).x, 7.0 / 3.0);
    ON_3dVector v(7, 5, 10);
    v /= 3.0;
    EXPECT_TRUE(SameBits3(v, 7 * (1.0 / 3), 5 * (1.0 / 3), 10 * (1.0 / 3)));
    EXPECT_TRUE(SameBits(ON_2dPoint(7, 5).operator/(3.0).x, 7 * (1.0 / 3)));
}

TEST(PointArithmetic, OperatorsCombinePointsAndVectors)
{
    const ON_3dPoint p(1, 2, 3);
    const ON_3dPoint q(4, 6, 8);
    const ON_3dVector v(1, -1, 2);
    EXPECT_EQ(q - p, ON_3dVector(3, 4, 5));
    EXPECT_EQ(p + v, ON_3dPoint(2, 1, 5));
    EXPECT_EQ(p - v, ON_3dPoint(0, 3, 1));
    EXPECT_EQ(p + q, ON_3dPoint(5, 8, 11));
    EXPECT_EQ(2.0 * p, ON_3dPoint(2, 4, 6));
    EXPECT_EQ(v * 3.0, ON_3dVector(3, -3, 6));
    EXPECT_EQ(-v, ON_3dVector(-1, 1, -2));
    // A point times a vector is their dot product: 1 - 2 + 6 = 5.
    EXPECT_EQ(p * v, 1 - 2 + 6.0);
    EXPECT_EQ(v * v, 6.0);
    EXPECT_EQ(ON_DotProduct(v, ON_3dVector(2, 2, 1)), 2.0);
    EXPECT_EQ(ON_CrossProduct(ON_xaxis, ON_yaxis), ON_zaxis);
    EXPECT_EQ(ON_CrossProduct(ON_3dVector(1, 2, 3), ON_3dVector(4, 5, 6)), ON_3dVector(-3, 6, -3));
    // The 2-d cross product is the 3-d one with z = 0, so only z, 1·4 - 2·3 = -2, is nonzero.
    EXPECT_EQ(ON_CrossProduct(ON_2dVector(1, 2), ON_2dVector(3, 4)), ON_3dVector(0, 0, -2));
    EXPECT_EQ(ON_2dPoint(3, 4) - ON_2dPoint(1, 1), ON_2dVector(2, 3));

    ON_3dPoint r = p;
    r += v;
    r -= ON_3dVector(1, 1, 1);
    r *= 2.0;
    // (1,2,3) + (1,-1,2) = (2,1,5), minus (1,1,1) = (1,0,4), doubled = (2,0,8).
    EXPECT_EQ(r, ON_3dPoint(2, 0, 8));
}

TEST(PointConversion, KeepsOrDropsCoordinatesAsDocumented)
{
    EXPECT_EQ(ON_3dPoint(ON_2dPoint(1, 2)), ON_3dPoint(1, 2, 0));
    EXPECT_EQ(ON_2dPoint(ON_3dPoint(1, 2, 3)), ON_2dPoint(1, 2));
    // A 4-d point is divided by w: (2,4,6)/2 = (1,2,3).
    EXPECT_EQ(ON_3dPoint(ON_4dPoint(2, 4, 6, 2)), ON_3dPoint(1, 2, 3));
    EXPECT_EQ(ON_3dPoint(ON_4dPoint(2, 4, 6, 0)), ON_3dPoint(2, 4, 6)); // w = 0 kept as is
    EXPECT_EQ(ON_4dPoint(ON_3dPoint(1, 2, 3)), ON_4dPoint(1, 2, 3, 1));
    // A point gets w = 1 and a vector w = 0.
    EXPECT_EQ(ON_4dPoint(ON_3dVector(1, 2, 3)), ON_4dPoint(1, 2, 3, 0));
    const double xyz[3] = {7, 8, 9};
    EXPECT_EQ(ON_3dPoint(xyz), ON_3dPoint(7, 8, 9));
}

TEST(PointComparison, IsExactAndLexicographic)
{
    // Equality is exact per coordinate, so -0 equals 0 and NaN never equals itself.
    EXPECT_EQ(ON_3dPoint(-0.0, 0, 0), ON_3dPoint(0, 0, 0));
    EXPECT_NE(ON_3dPoint(kNaN, 0, 0), ON_3dPoint(kNaN, 0, 0));
    EXPECT_NE(ON_3dPoint(1, 2, 3), ON_3dPoint(1, 2, std::nextafter(3.0, 4.0)));
    // Ordering compares x first, then y, then z.
    EXPECT_LT(ON_3dPoint(0, 9, 9), ON_3dPoint(1, 0, 0));
    EXPECT_LT(ON_3dPoint(1, 0, 9), ON_3dPoint(1, 1, 0));
    EXPECT_LT(ON_3dPoint(1, 1, 0), ON_3dPoint(1, 1, 1));
    EXPECT_FALSE(ON_3dPoint(1, 1, 1) < ON_3dPoint(1, 1, 1));
    EXPECT_LE(ON_3dPoint(1, 1, 1), ON_3dPoint(1, 1, 1));
    EXPECT_GT(ON_3dPoint(2, 0, 0), ON_3dPoint(1, 5, 5));
    EXPECT_GE(ON_3dPoint(2, 0, 0), ON_3dPoint(2, 0, 0));
}

TEST(PointValidity, RejectsUnsetCoordinates)
{
    EXPECT_TRUE(ON_3dPoint(1, 2, 3).IsValid());
    EXPECT_FALSE(ON_UNSET_POINT.IsValid());
    // One unset coordinate makes the point invalid, as do NaN and infinity.
    EXPECT_FALSE(ON_3dPoint(0, ON_UNSET_VALUE, 0).IsValid());
    EXPECT_FALSE(ON_3dVector(0, 0, kNaN).IsValid());
    EXPECT_FALSE(ON_2dPoint(kInf, 0).IsValid());
    EXPECT_EQ(ON_3dPoint::UnsetPoint.x, ON_UNSET_VALUE);
    EXPECT_EQ(ON_3dPoint::Origin, ON_origin);
    EXPECT_EQ(ON_3dVector::ZAxis, ON_zaxis);
    // MaximumCoordinate returns the largest absolute value.
    EXPECT_EQ(ON_3dPoint(-7, 2, 5).MaximumCoordinate(), 7.0);
}

TEST(PointTransform, DividesByTheTransformedWeight)
{
    ON_Xform perspective;
    perspective.Identity();
    // With row 3, column 2 set to 1, (2,4,1) gets weight 2, so the result is (2,4,1)/2 =
    // (1,2,0.5).
    perspective[3][2] = 1.0; // w' = z + 1
    ON_3dPoint p(2, 4, 1);
    p.Transform(perspective);
    EXPECT_EQ(p, ON_3dPoint(1, 2, 0.5));

    ON_3dPoint q(2, 4, -1); // w' = 0: the result collapses to the origin
    q.Transform(perspective);
    EXPECT_TRUE(q == ON_3dPoint(0, 0, 0));

    ON_Xform translation;
    translation.Translation(1, 2, 3);
    ON_3dVector v(1, 1, 1);
    v.Transform(translation); // vectors ignore translation
    EXPECT_EQ(v, ON_3dVector(1, 1, 1));

    // A 4-d point is transformed as homogeneous: translation adds w times the offset, (1,2,3) +
    // 2·(1,2,3) = (3,6,9), and w stays 2.
    ON_4dPoint h(1, 2, 3, 2);
    h.Transform(translation);
    EXPECT_EQ(h, ON_4dPoint(3, 6, 9, 2));
}

TEST(FloatPoint, NarrowsAndWidensAsCConversions)
{
    // ON_UNSET_VALUE lies outside the float range and narrows to negative infinity; 0.1 rounds to
    // the nearest float.
    const ON_3fPoint f(ON_3dPoint(0.1, -2.5, ON_UNSET_VALUE));
    EXPECT_EQ(f.x, 0.1f);
    EXPECT_EQ(f.y, -2.5f);
    EXPECT_EQ(f.z, -std::numeric_limits<float>::infinity());
    const ON_3dPoint d = f;
    // Widening back keeps the float's value, which is not the double 0.1.
    EXPECT_EQ(d.x, static_cast<double>(0.1f));

    const double xyz[3] = {1.0 / 3, 2, 3};
    EXPECT_EQ(ON_3fPoint(xyz), ON_3fPoint(1.0f / 3, 2, 3));
    EXPECT_LT(ON_3fPoint(1, 2, 3), ON_3fPoint(1, 2, 4));
    EXPECT_FALSE(ON_3fPoint(1, 2, 3) < ON_3fPoint(1, 2, 3));
}

TEST(FloatPoint, DistanceIsTheFloatDifferenceMeasuredInDouble)
{
    const ON_3fPoint a(0, 0, 0);
    const ON_3fPoint b(3, 4, 0);
    // The 3-4-5 distance is exactly 5 in double.
    EXPECT_EQ(a.DistanceTo(b), 5.0);
    // The difference 1.1f - 0.1f is rounded to float before measuring.
    const ON_3fPoint c(0.1f, 0, 0);
    const ON_3fPoint e(1.1f, 0, 0);
    EXPECT_EQ(c.DistanceTo(e), static_cast<double>(1.1f - 0.1f));

    ON_3fVector n(1, -2, 3);
    // Reverse negates every coordinate.
    n.Reverse();
    EXPECT_EQ(n, ON_3fVector(-1, 2, -3));
}
} // namespace
