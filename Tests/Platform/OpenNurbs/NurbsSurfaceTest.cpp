// ON_NurbsSurface: knots, evaluation against the textbook basis, iso-curves; ON_PlaneSurface.

#include "opennurbs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

namespace
{

void ExpectNear(const ON_3dPoint& a, const ON_3dPoint& b, double tol)
{
    // One absolute tolerance per coordinate; 0.0 demands exactly equal values.
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Cox-de Boor recursion on the full textbook knot vector U (with the two end knots openNURBS
// leaves out), the half-open convention, the last span closed.
double Basis(const std::vector<double>& U, int i, int p, double u)
{
    // Degree 0: 1 on [U[i], U[i+1]); the last nonempty span also takes u = U.back(), so clamped
    // surfaces evaluate at their far end.
    if (p == 0)
    {
        const bool last = u == U.back() && U[static_cast<size_t>(i + 1)] == U.back() &&
                          U[static_cast<size_t>(i)] < U[static_cast<size_t>(i + 1)];
        return (U[static_cast<size_t>(i)] <= u && u < U[static_cast<size_t>(i + 1)]) || last ? 1.0
                                                                                             : 0.0;
    }
    double value = 0.0;
    const double a = U[static_cast<size_t>(i + p)] - U[static_cast<size_t>(i)];
    const double b = U[static_cast<size_t>(i + p + 1)] - U[static_cast<size_t>(i + 1)];
    // A zero-length denominator means a repeated knot, and that term is dropped rather than
    // dividing 0 by 0.
    if (a > 0.0)
        value += (u - U[static_cast<size_t>(i)]) / a * Basis(U, i, p - 1, u);
    if (b > 0.0)
        value += (U[static_cast<size_t>(i + p + 1)] - u) / b * Basis(U, i + 1, p - 1, u);
    return value;
}

std::vector<double> TextbookKnots(const ON_NurbsSurface& s, int dir)
{
    // openNURBS stores two fewer knots than the textbook vector; repeating the first and last
    // gives, e.g., 0,0,1,2,3,3 -> 0,0,0,1,2,3,3,3.
    std::vector<double> U(1, s.Knot(dir, 0));
    for (int i = 0; i < s.KnotCount(dir); ++i)
        U.push_back(s.Knot(dir, i));
    U.push_back(s.Knot(dir, s.KnotCount(dir) - 1));
    return U;
}

// The grid surface of 5 x 4 points with heights, order 3 x 3, clamped uniform, as the library's
// scan import makes it (rational, weights 1).
ON_NurbsSurface GridSurface(bool rational)
{
    ON_NurbsSurface s;
    // Dimension 3, orders 3 x 3, 5 x 4 control points; each k visits one CV with i along u (0..4)
    // and j along v (0..3).
    EXPECT_TRUE(s.Create(3, rational, 3, 3, 5, 4));
    for (int k = 0; k < 20; ++k)
    {
        const int i = k % 5;
        const int j = k / 5;
        s.SetCV(i, j, ON_3dPoint(i, j, 0.1 * i * i - 0.3 * j + 0.05 * i * j));
    }
    // Spacing 1.0 gives u knots 0,0,1,2,3,3 (domain [0,3]) and v knots 0,0,1,2,2 (domain [0,2]).
    s.MakeClampedUniformKnotVector(0, 1.0);
    s.MakeClampedUniformKnotVector(1, 1.0);
    return s;
}

ON_3dPoint TextbookPoint(const ON_NurbsSurface& s, double u, double v)
{
    // GetCV returns Euclidean points and the basis is unweighted, which matches the grid because
    // all its weights are 1.
    const std::vector<double> U = TextbookKnots(s, 0);
    const std::vector<double> V = TextbookKnots(s, 1);
    ON_3dPoint sum(0, 0, 0);
    for (int i = 0; i < s.CVCount(0); ++i)
    {
        for (int j = 0; j < s.CVCount(1); ++j)
        {
            ON_3dPoint P;
            s.GetCV(i, j, P);
            sum += Basis(U, i, s.Degree(0), u) * Basis(V, j, s.Degree(1), v) * P;
        }
    }
    return sum;
}

std::vector<double> Knots(const ON_NurbsCurve& c)
{
    return std::vector<double>(c.m_knot, c.m_knot + c.KnotCount());
}

TEST(NurbsSurface, ClampedUniformGridKnotsAndDomains)
{
    const ON_NurbsSurface s = GridSurface(true);
    ASSERT_TRUE(s.IsValid());
    EXPECT_EQ(s.KnotCount(0), 6);
    EXPECT_EQ(s.KnotCount(1), 5);
    const double u_knots[6] = {0, 0, 1, 2, 3, 3};
    const double v_knots[5] = {0, 0, 1, 2, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(s.Knot(0, i), u_knots[i]);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s.Knot(1, i), v_knots[i]);
    EXPECT_EQ(s.Domain(0), ON_Interval(0, 3));
    EXPECT_EQ(s.Domain(1), ON_Interval(0, 2));
    EXPECT_EQ(s.CVCount(), 20);
    EXPECT_EQ(s.Weight(2, 1), 1.0);
    EXPECT_FALSE(s.IsPeriodic(0));
    EXPECT_TRUE(s.IsClamped(1));
    ON_3dPoint P;
    ASSERT_TRUE(s.GetCV(2, 1, P)); // point 7 of the grid
    // Point 7 is i = 2, j = 1: height 0.1*4 - 0.3 + 0.05*2 = 0.2.
    EXPECT_EQ(P, ON_3dPoint(2, 1, 0.4 - 0.3 + 0.1));
}

TEST(NurbsSurface, PointsMatchTheTextbookBasis)
{
    for (bool rational : {false, true})
    {
        const ON_NurbsSurface s = GridSurface(rational);
        for (double u : {0.0, 0.4, 1.0, 1.7, 3.0})
            for (double v : {0.0, 0.25, 1.0, 1.5, 2.0})
                ExpectNear(s.PointAt(u, v), TextbookPoint(s, u, v), 1e-14);
        ON_3dPoint corner;
        s.GetCV(4, 3, corner);
        // With clamped knots the far corner (3,2) is exactly the last control point (4,3).
        EXPECT_EQ(s.PointAt(3.0, 2.0), corner); // clamped corners are exact
    }
}

// A point alone is computed with the weights of the parameters shared across the rows; it must
// be exactly the point that evaluating derivatives as well gives.
TEST(NurbsSurface, PointsAreExactlyThoseOfTheDerivativeEvaluation)
{
    // Orders 4 x 4 take the unrolled bicubic path, 4 x 3 the general one.
    for (const int vOrder : {3, 4})
        for (bool rational : {false, true})
        {
            ON_NurbsSurface s;
            // Order 4 x vOrder with 7 x 6 control points; rational weights cycle through 0.7 to
            // 1.1.
            ASSERT_TRUE(s.Create(3, rational, 4, vOrder, 7, 6));
            for (int i = 0; i < 7; ++i)
                for (int j = 0; j < 6; ++j)
                {
                    const double w = rational ? 0.7 + 0.1 * ((i * 3 + j) % 5) : 1.0;
                    s.SetCV(i, j,
                            ON_4dPoint(w * (i + 0.3 * j), w * (j - 0.1 * i * i),
                                       w * std::sin(1.3 * i + 0.7 * j), w));
                }
            s.MakeClampedUniformKnotVector(0, 0.37);
            s.MakeClampedUniformKnotVector(1, 1.9);
            // u has 7 - 4 + 1 = 4 spans of 0.37, v has 6 - vOrder + 1 = 7 - vOrder spans of 1.9,
            // so the sample grid below spans both domains exactly.
            const double vEnd = (7 - vOrder) * 1.9;
            for (int a = 0; a <= 23; ++a)
                for (int b = 0; b <= 19; ++b)
                {
                    const double u = 4 * 0.37 * a / 23.0;
                    const double v = vEnd * b / 19.0;
                    ON_3dPoint point;
                    ON_3dVector du, dv;
                    ASSERT_TRUE(s.Ev1Der(u, v, point, du, dv));
                    const ON_3dPoint alone = s.PointAt(u, v);
                    // memcmp asks for the same bits, stricter than ==, which would also pass +0
                    // against -0.
                    EXPECT_EQ(std::memcmp(&alone, &point, sizeof point), 0) << u << ", " << v;
                }
        }
}

TEST(NurbsSurface, BilinearPatchPointsAndDerivatives)
{
    const ON_3dPoint p0(0, 0, 0), p1(2, 0, 0), p2(2, 1, 1), p3(0, 1, 0);
    // Order 2 x 2 with 2 x 2 control points and knots 0,1 each way: a bilinear patch with CV(i,
    // j), i along u.
    ON_NurbsSurface s(3, false, 2, 2, 2, 2);
    s.SetKnot(0, 0, 0.0);
    s.SetKnot(0, 1, 1.0);
    s.SetKnot(1, 0, 0.0);
    s.SetKnot(1, 1, 1.0);
    s.SetCV(0, 0, p0);
    s.SetCV(1, 0, p1);
    s.SetCV(1, 1, p2);
    s.SetCV(0, 1, p3);
    ASSERT_TRUE(s.IsValid());
    const double u = 0.25;
    const double v = 0.6;
    ExpectNear(s.PointAt(u, v),
               (1 - u) * (1 - v) * p0 + u * (1 - v) * p1 + u * v * p2 + (1 - u) * v * p3, 1e-15);
    ON_3dPoint P;
    ON_3dVector ds;
    ON_3dVector dt;
    ASSERT_TRUE(s.Ev1Der(u, v, P, ds, dt));
    ExpectNear(ON_3dPoint(ds), ON_3dPoint((1 - v) * (p1 - p0) + v * (p2 - p3)), 1e-15);
    ExpectNear(ON_3dPoint(dt), ON_3dPoint((1 - u) * (p3 - p0) + u * (p2 - p1)), 1e-15);
    // At (0,0) the partials are (2,0,0) and (0,1,0), whose cross product points along +z.
    EXPECT_NEAR(s.NormalAt(0.0, 0.0).z, 1.0, 1e-15);

    // Second derivatives: only the twist Dst is nonzero.
    double d[6 * 3];
    // Two derivative orders give six 3-vectors: P, Ds, Dt, Dss, Dst, Dtt, so d + 9, d + 12 and d +
    // 15 are Dss, Dst and Dtt.
    ASSERT_TRUE(s.Evaluate(u, v, 2, 3, d));
    ExpectNear(ON_3dPoint(d + 9), ON_origin, 0.0);
    ExpectNear(ON_3dPoint(d + 12), ON_3dPoint(p2 - p3 - p1 + ON_3dVector(p0)), 1e-15);
    ExpectNear(ON_3dPoint(d + 15), ON_origin, 0.0);
}

TEST(NurbsSurface, RationalDerivativesMatchDifferences)
{
    ON_NurbsSurface s = GridSurface(true);
    // Homogeneous (4,2,0.5,2) is the Euclidean point (2,1,0.25) with weight 2, making this CV the
    // only weight not equal to 1.
    ASSERT_TRUE(s.SetCV(2, 1, ON_4dPoint(4, 2, 0.5, 2))); // one weight 2
    const double u = 1.3;
    const double v = 0.7;
    ON_3dPoint P;
    ON_3dVector ds;
    ON_3dVector dt;
    ASSERT_TRUE(s.Ev1Der(u, v, P, ds, dt));
    // With h = 1e-6 the central difference is accurate to roughly 1e-10 from truncation plus 1e-10
    // from rounding, inside 1e-8.
    const double h = 1e-6;
    const ON_3dVector ds_numeric = (s.PointAt(u + h, v) - s.PointAt(u - h, v)) * (0.5 / h);
    const ON_3dVector dt_numeric = (s.PointAt(u, v + h) - s.PointAt(u, v - h)) * (0.5 / h);
    ExpectNear(ON_3dPoint(ds), ON_3dPoint(ds_numeric), 1e-8);
    ExpectNear(ON_3dPoint(dt), ON_3dPoint(dt_numeric), 1e-8);
}

TEST(NurbsSurface, NormalOnACollapsedSideIsItsLimitFromInside)
{
    // A bilinear patch whose side u = 0 is one point: a triangle.
    ON_NurbsSurface triangle(3, false, 2, 2, 2, 2);
    for (int dir = 0; dir < 2; ++dir)
    {
        triangle.SetKnot(dir, 0, 0.0);
        triangle.SetKnot(dir, 1, 1.0);
    }
    // CVs (0,0) and (0,1) coincide, so along u = 0 the v-partial is zero and the normal has to
    // come from the limit.
    triangle.SetCV(0, 0, ON_3dPoint(0, 0, 0));
    triangle.SetCV(0, 1, ON_3dPoint(0, 0, 0));
    triangle.SetCV(1, 0, ON_3dPoint(1, 0, 0));
    triangle.SetCV(1, 1, ON_3dPoint(1, 1, 0));
    for (const ON_2dPoint& uv :
         {ON_2dPoint(0, 0), ON_2dPoint(0, 0.5), ON_2dPoint(0, 1), ON_2dPoint(0.5, 0.5)})
        ExpectNear(ON_3dPoint(triangle.NormalAt(uv.x, uv.y)), ON_3dPoint(0, 0, 1), 1e-15);

    // A rational patch whose side u = 1 is one point with different weights: there the partials
    // are rounding noise, and the normal is still the one just inside.
    ON_NurbsSurface cap(3, true, 3, 3, 3, 3);
    for (int dir = 0; dir < 2; ++dir)
        for (int k = 0; k < 4; ++k)
            cap.SetKnot(dir, k, k < 2 ? 0.0 : 1.0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            const ON_3dPoint P =
                i == 2 ? ON_3dPoint(2.3, 1.1, 0.7) : ON_3dPoint(i, j, 0.3 * i * j + 0.1 * j * j);
            const double w = 1.0 + 0.3 * i + 0.2 * j;
            cap.SetCV(i, j, ON_4dPoint(w * P.x, w * P.y, w * P.z, w));
        }
    ASSERT_TRUE(cap.IsValid());
    for (double v : {0.0, 0.3, 0.8, 1.0})
    {
        const ON_3dVector N = cap.NormalAt(1.0, v);
        EXPECT_NEAR(N.Length(), 1.0, 1e-15) << v;
        // The normal at u = 1 must match the one 1e-7 inside to 1e-5.
        ExpectNear(ON_3dPoint(N), ON_3dPoint(cap.NormalAt(1.0 - 1e-7, v)), 1e-5);
    }
}

TEST(NurbsSurface, IsoCurvesLieOnTheSurface)
{
    const ON_NurbsSurface s = GridSurface(true);
    // Direction 0 at 1.0 gives the curve along u at v = 1, so it carries the u knots, five CVs and
    // the surface's weights.
    std::unique_ptr<ON_Curve> along_u(s.IsoCurve(0, 1.0));
    const ON_NurbsCurve* u_curve = ON_NurbsCurve::Cast(along_u.get());
    ASSERT_NE(u_curve, nullptr);
    EXPECT_EQ(u_curve->Order(), 3);
    EXPECT_EQ(u_curve->CVCount(), 5);
    EXPECT_EQ(Knots(*u_curve), (std::vector<double>{0, 0, 1, 2, 3, 3}));
    EXPECT_EQ(u_curve->Domain(), ON_Interval(0, 3));
    EXPECT_TRUE(u_curve->IsRational());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(u_curve->Weight(i), 1.0);
    for (double t : {0.0, 0.5, 1.2, 2.9})
        ExpectNear(u_curve->PointAt(t), s.PointAt(t, 1.0), 1e-15);

    std::unique_ptr<ON_Curve> along_v(s.IsoCurve(1, 0.0));
    const ON_NurbsCurve* v_curve = ON_NurbsCurve::Cast(along_v.get());
    ASSERT_NE(v_curve, nullptr);
    EXPECT_EQ(v_curve->CVCount(), 4);
    EXPECT_EQ(v_curve->Order(), 3);
    for (int j = 0; j < 4; ++j)
    {
        ON_3dPoint expected;
        ON_3dPoint actual;
        s.GetCV(0, j, expected);
        v_curve->GetCV(j, actual);
        // At u = 0 the clamped knots give the v-curve exactly the first column of control points.
        EXPECT_EQ(actual, expected); // the column u = 0 exactly
    }
    std::unique_ptr<ON_Curve> inside(s.IsoCurve(1, 2.2));
    ASSERT_NE(inside, nullptr);
    for (double t : {0.3, 1.0, 1.8})
        ExpectNear(inside->PointAt(t), s.PointAt(2.2, t), 1e-14);
    // Direction 2 does not exist and the call returns null.
    EXPECT_EQ(s.IsoCurve(2, 0.0), nullptr);
}

TEST(NurbsSurface, CreateRefusesBadSizesAndIsValidChecksKnots)
{
    ON_NurbsSurface s;
    // Order 3 needs at least 3 control points in each direction; dimension 0 is also refused.
    EXPECT_FALSE(s.Create(3, true, 3, 3, 5, 2)); // two rows cannot carry order 3
    EXPECT_FALSE(s.Create(0, false, 2, 2, 2, 2));
    EXPECT_FALSE(s.IsValid());
    ON_NurbsSurface grid = GridSurface(false);
    // Knot 3 becomes 0.5, below knot 2 = 1, so the knots decrease; index 6 is past the six u
    // knots.
    grid.SetKnot(0, 3, 0.5); // decreasing
    EXPECT_FALSE(grid.IsValid());
    EXPECT_FALSE(grid.SetKnot(0, 6, 1.0));
}

TEST(NurbsSurface, BoxTransformAndCopies)
{
    ON_NurbsSurface s = GridSurface(true);
    // The box covers the control points, not the surface itself.
    const ON_BoundingBox box = s.BoundingBox();
    // The extreme control points: heights -0.9 at (0, 3) and 1.6 at (4, 0).
    EXPECT_EQ(box.m_min.x, 0.0);
    EXPECT_NEAR(box.m_min.z, -0.9, 1e-15);
    EXPECT_EQ(box.m_max.x, 4.0);
    EXPECT_EQ(box.m_max.y, 3.0);
    EXPECT_NEAR(box.m_max.z, 1.6, 1e-15);
    const ON_NurbsSurface copy(s);
    ASSERT_TRUE(s.Translate(ON_3dVector(0, 0, 10)));
    // Translation moves the surface by 10 in z while the copy stays put, so the two differ by
    // exactly the offset.
    EXPECT_NEAR(s.PointAt(1.5, 1.5).z - copy.PointAt(1.5, 1.5).z, 10.0, 1e-14);
    std::unique_ptr<ON_Surface> duplicate(copy.DuplicateSurface());
    EXPECT_NE(ON_NurbsSurface::Cast(duplicate.get()), nullptr);
}

TEST(PlaneSurface, UnitSquareOfThePlaneAxes)
{
    // The plane at (1,2,3) with normal +z gets the unit square as its default extents, with axes
    // along x and y as the expected points show.
    const ON_PlaneSurface plane(ON_Plane(ON_3dPoint(1, 2, 3), ON_3dVector(0, 0, 1)));
    EXPECT_TRUE(plane.IsValid());
    EXPECT_EQ(plane.Domain(0), ON_Interval(0, 1));
    EXPECT_EQ(plane.Domain(1), ON_Interval(0, 1));
    EXPECT_EQ(ON_NurbsSurface::Cast(&plane), nullptr);
    EXPECT_NE(ON_Surface::Cast(&plane), nullptr);
    ExpectNear(plane.PointAt(0.5, 0.25), ON_3dPoint(1.5, 2.25, 3), 1e-15);
    ExpectNear(ON_3dPoint(plane.NormalAt(0.3, 0.3)), ON_3dPoint(0, 0, 1), 1e-15);

    // Direction 1 at 0.5 fixes the first parameter at 0.5, so the iso-curve is a line whose end is
    // at the top of the square, (1.5,3,3).
    std::unique_ptr<ON_Curve> iso(plane.IsoCurve(1, 0.5));
    ASSERT_NE(ON_LineCurve::Cast(iso.get()), nullptr);
    ExpectNear(iso->PointAtEnd(), ON_3dPoint(1.5, 3, 3), 1e-15);

    ON_PlaneSurface wide(ON_xy_plane);
    // The first direction's extents become [-2,2], so the surface starts at x = -2 and the box
    // grows to match.
    ASSERT_TRUE(wide.SetExtents(0, ON_Interval(-2, 2), true));
    ExpectNear(wide.PointAt(-2.0, 1.0), ON_3dPoint(-2, 1, 0), 0.0);
    const ON_BoundingBox box = wide.BoundingBox();
    EXPECT_EQ(box.m_min, ON_3dPoint(-2, 0, 0));
    EXPECT_EQ(box.m_max, ON_3dPoint(2, 1, 0));
}

} // namespace

// Span j of direction dir for t by its definition: the last j with k'[j] <= t, 0 below.
int DefinedSpan(const ON_NurbsSurface& s, int dir, double t)
{
    // k points at the first knot of the domain, offset by order - 2; then span j starts at k[j].
    // For u knots 0,0,1,2,3,3 and order 3, k is 0,1,2,3,3 and t = 1.7 gives span 1.
    const double* k = s.m_knot[dir] + (s.Order(dir) - 2);
    int j = 0;
    // Only spans 1 to CVCount - Order are tested, so a t above the domain falls in the last span
    // and one below stays in span 0.
    for (int i = 1; i <= s.CVCount(dir) - s.Order(dir); ++i)
        if (k[i] <= t)
            j = i;
    return j;
}

// The point as curve evaluations give it: each row of the span at v, then that column at u, both
// by the general de Boor evaluation of one span, then scaled by the weight's inverse; the origin
// where the weight is zero.
ON_3dPoint ReferencePoint(const ON_NurbsSurface& s, double u, double v)
{
    // Each of the Order(0) rows from span[0] is a curve in v with its CVs m_cv_stride[1] apart;
    // its evaluation is packed into column at stride size.
    const int span[2] = {DefinedSpan(s, 0, u), DefinedSpan(s, 1, v)};
    const int size = s.CVSize();
    std::vector<double> column(static_cast<size_t>(s.Order(0) * size));
    for (int i = 0; i < s.Order(0); ++i)
        EXPECT_TRUE(ON_EvaluateNurbsSpan(size, s.Order(1), s.m_knot[1] + span[1], s.m_cv_stride[1],
                                         s.CV(span[0] + i, span[1]), v, 0, size,
                                         &column[static_cast<size_t>(i * size)]));
    // Four doubles hold a rational point of dimension 3 plus its weight, the largest CVSize here.
    double h[4];
    // The packed column is then evaluated as a curve in u on the knots of span[0].
    EXPECT_TRUE(ON_EvaluateNurbsSpan(size, s.Order(0), s.m_knot[0] + span[0], size, column.data(),
                                     u, 0, size, h));
    if (!s.m_is_rat)
        return ON_3dPoint(h[0], h[1], h[2]);
    if (h[3] == 0.0)
        return ON_origin;
    const double scale = 1.0 / h[3];
    return ON_3dPoint(h[0] * scale, h[1] * scale, h[2] * scale);
}

// Every knot, the domain's ends, points between knots and beyond the ends.
std::vector<double> Parameters(const ON_NurbsSurface& s, int dir)
{
    // For each knot: the knot itself and the point 30% of the way to the next.
    std::vector<double> at;
    const int count = s.KnotCount(dir);
    for (int i = 0; i < count; ++i)
    {
        at.push_back(s.Knot(dir, i));
        if (i + 1 < count)
            at.push_back(0.7 * s.Knot(dir, i) + 0.3 * s.Knot(dir, i + 1));
    }
    at.push_back(s.Domain(dir)[0]);
    at.push_back(s.Domain(dir)[1]);
    // 0.4 beyond the first and last knot, outside the domain, where evaluation extrapolates.
    at.push_back(s.Knot(dir, 0) - 0.4);
    at.push_back(s.Knot(dir, count - 1) + 0.4);
    return at;
}

// Orders 2 to 6 each way, rational or not, clamped uniform knots or unclamped ones with a double
// interior knot.
ON_NurbsSurface VariedSurface(int order0, int order1, bool rational, bool clamped)
{
    // Order0 + 3 CVs along u and order1 + 4 along v, so every surface has several spans each way;
    // rational weights cycle through 0.6 to 1.2.
    const int count[2] = {order0 + 3, order1 + 4};
    ON_NurbsSurface s;
    EXPECT_TRUE(s.Create(3, rational, order0, order1, count[0], count[1]));
    for (int i = 0; i < count[0]; ++i)
        for (int j = 0; j < count[1]; ++j)
        {
            const double w = rational ? 0.6 + 0.15 * ((3 * i + j) % 5) : 1.0;
            s.SetCV(i, j,
                    ON_4dPoint(w * (i + 0.2 * j), w * (j - 0.05 * i * i),
                               w * std::sin(1.1 * i + 0.6 * j), w));
        }
    for (int dir = 0; dir < 2; ++dir)
    {
        if (clamped)
        {
            s.MakeClampedUniformKnotVector(dir, 0.7);
            continue;
        }
        const int knots = s.KnotCount(dir);
        // Unclamped knots 0, 0.6, 1, 1.6, 2, ... strictly increase by alternating steps.
        for (int k = 0; k < knots; ++k)
            s.SetKnot(dir, k, 0.5 * k + 0.1 * (k % 2));
        // For orders above 2 the middle knot is set to the one before it, which gives a double
        // interior knot.
        if (s.Order(dir) > 2)
            s.SetKnot(dir, knots / 2, s.Knot(dir, knots / 2 - 1));
    }
    EXPECT_TRUE(s.IsValid());
    return s;
}

// Points come from the span the parameter's definition names, whatever the parameter evaluated
// before, and equal to the last bit the rows-then-column evaluation by curves.
TEST(NurbsSurface, PointsAreExactlyThoseOfTheCurveEvaluations)
{
    // Every order each way, alone (the bicubic one has its own unrolled path) and against another.
    for (int order0 = 2; order0 <= 6; ++order0)
        for (int order1 : {order0, order0 % 5 + 2})
            for (bool rational : {false, true})
                for (bool clamped : {true, false})
                {
                    const ON_NurbsSurface s = VariedSurface(order0, order1, rational, clamped);
                    const std::vector<double> us = Parameters(s, 0);
                    const std::vector<double> vs = Parameters(s, 1);
                    // Expected points are all computed first, so the loops below evaluate the
                    // surface alone in the order they choose.
                    const size_t n = us.size() * vs.size();
                    std::vector<ON_3dPoint> expected;
                    for (size_t m = 0; m < n; ++m)
                        expected.push_back(ReferencePoint(s, us[m / vs.size()], vs[m % vs.size()]));
                    // In grid order, then by strides that jump across the surface.
                    for (size_t step : {size_t(1), size_t(7)})
                    {
                        // Stepping by 7 modulo n visits all n grid points only when 7 and n are
                        // coprime; other sizes are skipped for that stride.
                        if (std::gcd(step, n) != 1)
                            continue;
                        for (size_t k = 0, m = 0; k < n; ++k, m = (m + step) % n)
                        {
                            const double u = us[m / vs.size()];
                            const double v = vs[m % vs.size()];
                            const ON_3dPoint point = s.PointAt(u, v);
                            ASSERT_EQ(std::memcmp(&point, &expected[m], sizeof point), 0)
                                << order0 << "x" << order1 << (rational ? " rational" : "")
                                << (clamped ? " clamped" : "") << " at " << u << ", " << v;
                        }
                    }
                }
}
