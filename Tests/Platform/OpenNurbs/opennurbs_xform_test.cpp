/*
 * Checks the 4x4 transform type: its constructors and diagonal setters, how scale, translation and
 * rotation map points and vectors, determinant and inversion, transposition, and the in-place
 * transform of packed point arrays. The two local helpers compare whole matrices, one requiring an
 * exact diagonal with zeros elsewhere, the other allowing a per-entry tolerance. Many expectations
 * use exact equality or a zero tolerance, so they pin down the exact bits of each result and not
 * just a close value.
 */
#include "opennurbs_test_support.h"

namespace
{
::testing::AssertionResult IsDiagonal(const ON_Xform& x, double a, double b, double c, double d)
{
    // Entries are compared with !=, so -0.0 counts as a zero off the diagonal; the first entry
    // that differs is reported with its row and column.
    const double diagonal[4] = {a, b, c, d};
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            if (x.m_xform[i][j] != (i == j ? diagonal[i] : 0.0))
                return ::testing::AssertionFailure()
                       << "entry " << i << "," << j << " is " << x.m_xform[i][j];
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult NearXform(const ON_Xform& a, const ON_Xform& b, double tolerance)
{
    // The negated <= makes a NaN entry fail, which a plain > test would let pass.
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            if (!(std::fabs(a.m_xform[i][j] - b.m_xform[i][j]) <= tolerance))
                return ::testing::AssertionFailure()
                       << "entry " << i << "," << j << ": " << a.m_xform[i][j] << " vs "
                       << b.m_xform[i][j];
    return ::testing::AssertionSuccess();
}

TEST(Xform, ConstructorsAndDiagonals)
{
    EXPECT_TRUE(IsDiagonal(ON_Xform(), 0, 0, 0, 1)); // not the identity
    EXPECT_TRUE(IsDiagonal(ON_Xform(2.5), 2.5, 2.5, 2.5, 1));
    EXPECT_TRUE(IsDiagonal(ON_Xform(3), 3, 3, 3, 1));
    ON_Xform x;
    x.Identity();
    EXPECT_TRUE(IsDiagonal(x, 1, 1, 1, 1));
    EXPECT_TRUE(x.IsIdentity());
    x.Zero();
    EXPECT_TRUE(IsDiagonal(x, 0, 0, 0, 0));
    // Scale overwrites the whole matrix, so the last diagonal entry, zeroed just before, comes
    // back as 1.
    x.Scale(ON_3dVector(2, 3, 4));
    EXPECT_TRUE(IsDiagonal(x, 2, 3, 4, 1));
    EXPECT_FALSE(ON_Xform().IsIdentity());
}

TEST(Xform, ScaleAndTranslationMapPoints)
{
    ON_Xform s;
    s.Scale(ON_3dVector(2, 3, 4));
    EXPECT_EQ(s * ON_3dPoint(1, 1, 1), ON_3dPoint(2, 3, 4));
    EXPECT_EQ(s * ON_3dVector(1, 1, 1), ON_3dVector(2, 3, 4));

    ON_Xform t;
    t.Translation(ON_3dVector(1, -2, 3));
    EXPECT_EQ(t * ON_3dPoint(1, 1, 1), ON_3dPoint(2, -1, 4));
    EXPECT_EQ(t * ON_3dVector(1, 1, 1), ON_3dVector(1, 1, 1));
    EXPECT_EQ(t.m_xform[3][3], 1.0);
    // The argument is a tolerance: the entry furthest from the identity here is the translation's
    // 3, so 3.0 accepts the matrix and 2.5 does not.
    EXPECT_TRUE(t.IsIdentity(3.0));
    EXPECT_FALSE(t.IsIdentity(2.5));

    // Product: scale after translation.
    EXPECT_EQ((s * t) * ON_3dPoint(0, 0, 0), ON_3dPoint(2, -6, 12));
    EXPECT_EQ((t * s) * ON_3dPoint(0, 0, 0), ON_3dPoint(1, -2, 3));
}

TEST(Xform, RotationMatchesTheAxisAngleFormula)
{
    // 90 degrees about z through (1, 1, 0): (2, 1, 5) goes to (1, 2, 5), exactly.
    ON_Xform r;
    r.Rotation(ON_HALFPI, ON_zaxis, ON_3dPoint(1, 1, 0));
    // Relative to the center, (2, 1, 5) is (1, 0, 5); a quarter turn makes that (0, 1, 5), and
    // adding the center back gives (1, 2, 5). SameBits3 also fails on a stray -0 or a last-bit
    // rounding.
    EXPECT_TRUE(SameBits3(r * ON_3dPoint(2, 1, 5), 1, 2, 5));
    EXPECT_EQ(r * ON_3dPoint(1, 1, 7), ON_3dPoint(1, 1, 7));

    // 30 degrees about x.
    const double c = std::cos(ON_PI / 6);
    const double s = std::sin(ON_PI / 6);
    // The axis has length 2, yet the expected matrix is the rotation about the unit x axis, so the
    // axis length must not matter.
    r.Rotation(ON_PI / 6, ON_3dVector(2, 0, 0), ON_origin);
    const double expected[4][4] = {{1, 0, 0, 0}, {0, c, -s, 0}, {0, s, c, 0}, {0, 0, 0, 1}};
    EXPECT_TRUE(NearXform(r, ON_Xform(expected), 1e-16));
}

TEST(Xform, RotationCleansItsSinCosPair)
{
    ON_Xform identity;
    identity.Identity();
    ON_Xform r;
    r.Rotation(1e-9, 1.0 - 1e-10, ON_zaxis, ON_3dPoint(5, 5, 5)); // snapped to no rotation
    EXPECT_TRUE(NearXform(r, identity, 0.0));

    // cos beyond 1 with sin 0 is snapped to no rotation as well.
    r.Rotation(0.0, 2.0, ON_zaxis, ON_origin);
    EXPECT_TRUE(NearXform(r, identity, 0.0));

    // An inconsistent pair (0.6, 0.6) becomes 45 degrees.
    r.Rotation(0.6, 0.6, ON_zaxis, ON_origin);
    // Scaled to unit length, (0.6, 0.6) becomes (sqrt(0.5), sqrt(0.5)), the sine and cosine of 45
    // degrees, so (1, 0, 0) lands on the diagonal of the xy plane.
    EXPECT_TRUE(Near3(r * ON_3dPoint(1, 0, 0), std::sqrt(0.5), std::sqrt(0.5), 0, 1e-15));

    // Half turn: sin(pi) is snapped to 0.
    r.Rotation(ON_PI, ON_yaxis, ON_origin);
    // Exact equality holds only if the sine is exactly 0, so x and z flip sign with no residue.
    EXPECT_EQ(r * ON_3dPoint(1, 2, 3), ON_3dPoint(-1, 2, -3));
}

TEST(Xform, DeterminantAndInverse)
{
    ON_Xform s;
    s.Scale(2, 3, 4);
    EXPECT_EQ(s.Determinant(), 24.0);

    ON_Xform r;
    r.Rotation(0.7, ON_3dVector(1, 2, 3), ON_3dPoint(-1, 4, 2));
    ON_Xform t;
    t.Translation(3, -1, 7);
    const ON_Xform m = t * r * s;
    EXPECT_NEAR(m.Determinant(), 24.0, 1e-13);

    double pivot = 0.0;
    const ON_Xform inverse = m.Inverse(&pivot);
    EXPECT_GT(pivot, 0.0);
    ON_Xform identity;
    identity.Identity();
    EXPECT_TRUE(NearXform(inverse * m, identity, 1e-14));
    EXPECT_TRUE(NearXform(m * inverse, identity, 1e-14));

    ON_Xform singular;
    singular.Scale(1, 0, 1);
    EXPECT_EQ(singular.Determinant(), 0.0);
    ON_Xform unchanged = singular;
    // A failing Invert leaves the matrix as it was, while Inverse on the same singular matrix
    // returns all zeros.
    EXPECT_FALSE(unchanged.Invert());
    EXPECT_TRUE(NearXform(unchanged, singular, 0.0));
    ON_Xform zero;
    zero.Zero();
    EXPECT_TRUE(NearXform(singular.Inverse(), zero, 0.0));
}

TEST(Xform, InverseNeedsColumnPivoting)
{
    // Only the anti-diagonal is nonzero: every pivot must come from another column.
    const double m[4][4] = {{0, 0, 0, 2}, {0, 0, 4, 0}, {0, 8, 0, 0}, {1, 0, 0, 0}};
    const double inv[4][4] = {{0, 0, 0, 1}, {0, 0, 0.125, 0}, {0, 0.25, 0, 0}, {0.5, 0, 0, 0}};
    // The inverse swaps anti-diagonal positions and takes reciprocals, e.g. entry 0,3 of 2 becomes
    // entry 3,0 of 0.5; a zero tolerance demands these exact values.
    EXPECT_TRUE(NearXform(ON_Xform(m).Inverse(), ON_Xform(inv), 0.0));
    // The product 2 * 4 * 8 * 1 is 64, and reversing four rows is two swaps, so the sign stays
    // positive.
    EXPECT_EQ(ON_Xform(m).Determinant(), 64.0);
}

TEST(Xform, Transpose)
{
    const double m[4][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    ON_Xform x(m);
    x.Transpose();
    // Entry i,j now holds the former j,i: row 3 column 0 held 13, row 0 column 3 held 4.
    EXPECT_EQ(x[0][3], 13.0);
    EXPECT_EQ(x[3][0], 4.0);
    EXPECT_EQ(x[1][2], 10.0);
}

TEST(TransformPointList, TransformsHomogeneousAndEuclideanPoints)
{
    ON_Xform x;
    x.Translation(1, 2, 3);
    double rational[] = {2, 2, 2, 2, 0, 0, 0, 1};
    // Each rational point takes four doubles, the last its weight. The first, (2, 2, 2) with
    // weight 2, is the point (1, 1, 1); translated to (2, 3, 4) and multiplied back by the weight
    // it is stored as (4, 6, 8, 2).
    EXPECT_TRUE(ON_TransformPointList(3, true, 2, 4, rational, x));
    const double expected_rational[] = {4, 6, 8, 2, 1, 2, 3, 1}; // weights kept
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(rational[i], expected_rational[i]) << i;

    double planar[] = {1, 1, 5, 5}; // two 2-d points, z taken as 0
    // Only x and y are written back: (1, 1) becomes (2, 3) and (5, 5) becomes (6, 7).
    EXPECT_TRUE(ON_TransformPointList(2, false, 2, 2, planar, x));
    EXPECT_EQ(planar[0], 2.0);
    EXPECT_EQ(planar[1], 3.0);
    EXPECT_EQ(planar[2], 6.0);
    EXPECT_EQ(planar[3], 7.0);

    EXPECT_FALSE(ON_TransformPointList(3, true, 1, 3, rational, x)); // stride too small
    // A dimension of 4 without weights is refused as well, even with a stride of 4.
    EXPECT_FALSE(ON_TransformPointList(4, false, 1, 4, rational, x));
}
} // namespace
