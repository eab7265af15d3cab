#include "opennurbs_evaluate_nurbs.h"

#include "opennurbs_scratch.h"

#include <algorithm>
#include <cstring>

namespace
{

// A count known at compile time (N > 0) unrolls the loops over it; N = 0 takes it at run time.
// Used for point sizes and degrees. Plain loops rather than std::copy: a call to memmove per
// point would cost more than the arithmetic.
template <int N> struct Count
{
    explicit Count(int) {}
    static constexpr int value = N;
};
template <> struct Count<0>
{
    explicit Count(int n) : value(n) {}
    const int value;
};

// Two coordinates in one SSE2 register (on both widths): each lane rounds as it would alone, so
// paired arithmetic gives the bits of the plain loop in about half the instructions.
typedef double Pair __attribute__((vector_size(16)));

Pair LoadPair(const double* p)
{
    Pair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void StorePair(double* p, Pair v)
{
    std::memcpy(p, &v, sizeof v);
}

template <int N> void CopyPoint(Count<N> size, const double* from, double* to)
{
    int k = 0;
    for (; k + 2 <= size.value; k += 2)
        StorePair(to + k, LoadPair(from + k));
    for (; k < size.value; ++k)
        to[k] = from[k];
}

// The weight of point i at step r of de Boor's algorithm on a degree-`degree` polygon with knots
// w (2*degree values).
double DeBoorWeight(int degree, const double* w, int r, int i, double t)
{
    const double a = w[i - 1];
    return (t - a) / (w[i + degree - r] - a);
}

// Point i of polygon q (contiguous points) becomes the blend of points i-1 and i.
template <int N> void Blend(Count<N> size, double* q, int i, double alpha)
{
    const int n = size.value;
    const double beta = 1.0 - alpha;
    double* qi = q + i * n;
    const double* qm = qi - n;
    int k = 0;
    for (; k + 2 <= n; k += 2)
        StorePair(qi + k, beta * LoadPair(qm + k) + alpha * LoadPair(qi + k));
    for (; k < n; ++k)
        qi[k] = beta * qm[k] + alpha * qi[k];
}

// Runs `levels` steps of de Boor's algorithm in place on the degree-`degree` polygon q (contiguous
// points) with knots w (2*degree values). Afterwards q[levels .. degree] form the polygon of the
// remaining degree-levels blossom, whose knots are w + levels.
template <int N>
void DeBoorSteps(Count<N> size, int degree, const double* w, double* q, int levels, double t)
{
    for (int r = 1; r <= levels; ++r)
        for (int i = degree; i >= r; --i)
            Blend(size, q, i, DeBoorWeight(degree, w, r, i, t));
}

// The weights of all `degree` steps at t, in the order the steps use them: the same for every
// polygon over these knots, so a surface computes them once for all its rows.
template <int D> void AllDeBoorWeights(Count<D> degree, const double* w, double t, double* weights)
{
    const int p = degree.value;
    for (int r = 1; r <= p; ++r)
        for (int i = p; i >= r; --i)
            *weights++ = DeBoorWeight(p, w, r, i, t);
}

// The point of the degree-`degree` polygon q (contiguous points, overwritten) for the weights of
// AllDeBoorWeights, left in q[degree]: exactly what DeBoorSteps computes.
template <int N, int D>
void ApplyAllDeBoorSteps(Count<N> size, Count<D> degree, const double* weights, double* q)
{
    const int p = degree.value;
    for (int r = 1; r <= p; ++r)
        for (int i = p; i >= r; --i)
            Blend(size, q, i, *weights++);
}

template <int N>
void EvaluateSpan(Count<N> size, int order, const double* knot, int cv_stride, const double* cv,
                  double t, int der_count, int v_stride, double* v)
{
    const int n = size.value;
    const int p = order - 1;
    const int q = std::min(der_count, p);
    ON_ScratchDoubles work(static_cast<size_t>(order + q + 1) * static_cast<size_t>(n));
    double* polygon = work.Data();
    for (int i = 0; i < order; ++i)
        CopyPoint(size, cv + i * cv_stride, polygon + i * n);

    // After p-q steps the last q+1 points describe the degree-q blossom with knots knot + p-q.
    DeBoorSteps(size, p, knot, polygon, p - q, t);
    double* reduced = polygon + (p - q) * n;
    const double* w = knot + (p - q);
    double* scratch = polygon + order * n;

    for (int d = 0; d <= q; ++d)
    {
        const int degree = q - d; // the d-th derivative polygon has knots w + d
        for (int i = 0; i <= degree; ++i)
            CopyPoint(size, reduced + i * n, scratch + i * n);
        DeBoorSteps(size, degree, w + d, scratch, degree, t);
        CopyPoint(size, scratch + degree * n, v + d * v_stride);
        // Differencing with the full degree's factor p-d gives the curve's own derivatives.
        for (int m = 0; m < degree; ++m)
        {
            const double scale = (p - d) / (w[d + m + degree] - w[d + m]);
            double* rm = reduced + m * n;
            for (int k = 0; k < n; ++k)
                rm[k] = scale * (rm[k + n] - rm[k]);
        }
    }
    for (int d = q + 1; d <= der_count; ++d)
        for (int k = 0; k < n; ++k)
            v[d * v_stride + k] = 0.0;
}

double Binomial(int n, int k)
{
    double c = 1.0;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

// Index of the partial derivative d^(a+b) / ds^a dt^b in the surface output order.
int PartialIndex(int a, int b)
{
    const int n = a + b;
    return n * (n + 1) / 2 + b;
}

// The count a * b, known at compile time when both are.
template <int A, int B> Count<A * B> Product(Count<A> a, Count<B> b)
{
    return Count<A * B>(a.value * b.value);
}

// The order of a degree, known at compile time when the degree is.
template <int D> auto OrderOf(Count<D> degree)
{
    constexpr int order = D == 0 ? 0 : D + 1;
    return Count<order>(degree.value + 1);
}

// The homogeneous point at (s, t) of one span of a surface of degrees p0, p1, into h. The rows of
// control points (fixed first index) stand side by side as the points of one polygon in t, so
// each de Boor step in t blends all the rows at once with the weight they share; what remains is
// the column of the rows' points, reduced in s. Every coordinate sees the arithmetic of
// evaluating each row and then the column as curves.
template <int N, int D0, int D1>
void EvaluateSurfacePoint(Count<N> size, Count<D0> p0, Count<D1> p1, const double* const knot[2],
                          const int cv_stride[2], const double* cv, double s, double t, double* h)
{
    const int n = size.value;
    const int order0 = p0.value + 1;
    const int order1 = p1.value + 1;
    const auto rows_size = Product(size, OrderOf(p0));
    const int rows = rows_size.value;
    ON_ScratchDoubles work(
        static_cast<size_t>(p1.value * order1 / 2 + p0.value * order0 / 2 + order1 * rows));
    double* weights_t = work.Data();
    double* weights_s = weights_t + p1.value * order1 / 2;
    double* polygon = weights_s + p0.value * order0 / 2;
    for (int j = 0; j < order1; ++j)
        for (int i = 0; i < order0; ++i)
            CopyPoint(size, cv + i * cv_stride[0] + j * cv_stride[1], polygon + j * rows + i * n);
    AllDeBoorWeights(p1, knot[1], t, weights_t);
    ApplyAllDeBoorSteps(rows_size, p1, weights_t, polygon);
    double* column = polygon + p1.value * rows;
    AllDeBoorWeights(p0, knot[0], s, weights_s);
    ApplyAllDeBoorSteps(size, p0, weights_s, column);
    CopyPoint(size, column + p0.value * n, h);
}

// The Euclidean point at (s, t) of one span into v; false where evaluating the rows and then the
// column as curves would refuse, or where the weight is zero.
template <int N>
bool EvaluateSurfacePoint(Count<N> size, int dim, const int order[2], const double* const knot[2],
                          const int cv_stride[2], const double* cv, double s, double t, double* v)
{
    if (order[0] < 2 || order[1] < 2 || !knot[0] || !knot[1] || cv_stride[1] < size.value)
        return false;
    ON_ScratchDoubles point(static_cast<size_t>(size.value));
    double* h = point.Data();
    // Bicubic surfaces, the common case, get their loops unrolled.
    if (order[0] == 4 && order[1] == 4)
        EvaluateSurfacePoint(size, Count<3>(3), Count<3>(3), knot, cv_stride, cv, s, t, h);
    else
        EvaluateSurfacePoint(size, Count<0>(order[0] - 1), Count<0>(order[1] - 1), knot, cv_stride,
                             cv, s, t, h);
    if (size.value == dim)
    {
        CopyPoint(size, h, v);
        return true;
    }
    if (h[dim] == 0.0)
        return false;
    // Scaled by the weight's inverse as the derivatives are, for the same bits.
    const double inv_w = 1.0 / h[dim];
    for (int c = 0; c < dim; ++c)
        v[c] = h[c] * inv_w;
    return true;
}

} // namespace

bool ON_EvaluateNurbsSpan(int cv_size, int order, const double* knot, int cv_stride,
                          const double* cv, double t, int der_count, int v_stride, double* v)
{
    if (cv_size < 1 || order < 2 || der_count < 0 || !knot || !cv || !v || v_stride < cv_size ||
        cv_stride < cv_size)
        return false;
    switch (cv_size)
    {
    case 2:
        EvaluateSpan(Count<2>(2), order, knot, cv_stride, cv, t, der_count, v_stride, v);
        break;
    case 3:
        EvaluateSpan(Count<3>(3), order, knot, cv_stride, cv, t, der_count, v_stride, v);
        break;
    case 4:
        EvaluateSpan(Count<4>(4), order, knot, cv_stride, cv, t, der_count, v_stride, v);
        break;
    default:
        EvaluateSpan(Count<0>(cv_size), order, knot, cv_stride, cv, t, der_count, v_stride, v);
        break;
    }
    return true;
}

bool ON_EvaluateNurbsCurveSpan(int dim, bool is_rat, int order, const double* knot, int cv_stride,
                               const double* cv, double t, int der_count, int v_stride, double* v)
{
    if (dim < 1 || der_count < 0 || v_stride < dim)
        return false;
    if (!is_rat)
        return ON_EvaluateNurbsSpan(dim, order, knot, cv_stride, cv, t, der_count, v_stride, v);

    const int cv_size = dim + 1;
    ON_ScratchDoubles work(static_cast<size_t>(der_count + 1) * static_cast<size_t>(cv_size));
    double* h = work.Data();
    if (!ON_EvaluateNurbsSpan(cv_size, order, knot, cv_stride, cv, t, der_count, cv_size, h))
        return false;
    const double w = h[dim];
    if (w == 0.0)
        return false;
    const double inv_w = 1.0 / w;
    // Quotient rule: P(k) = (H(k) - sum_{i=1..k} C(k,i) w(i) P(k-i)) / w, in place over H.
    for (int k = 0; k <= der_count; ++k)
    {
        double* pk = h + k * cv_size;
        for (int i = 1; i <= k; ++i)
        {
            const double f = Binomial(k, i) * h[i * cv_size + dim];
            const double* pki = h + (k - i) * cv_size;
            for (int c = 0; c < dim; ++c)
                pk[c] -= f * pki[c];
        }
        for (int c = 0; c < dim; ++c)
            pk[c] *= inv_w;
    }
    for (int k = 0; k <= der_count; ++k)
        std::copy(h + k * cv_size, h + k * cv_size + dim, v + k * v_stride);
    return true;
}

bool ON_EvaluateNurbsSurfaceSpan(int dim, bool is_rat, const int order[2],
                                 const double* const knot[2], const int cv_stride[2],
                                 const double* cv, double s, double t, int der_count, int v_stride,
                                 double* v)
{
    if (dim < 1 || der_count < 0 || v_stride < dim || !cv || !v)
        return false;
    const int cv_size = dim + (is_rat ? 1 : 0);
    if (der_count == 0)
    {
        switch (cv_size)
        {
        case 3:
            return EvaluateSurfacePoint(Count<3>(3), dim, order, knot, cv_stride, cv, s, t, v);
        case 4:
            return EvaluateSurfacePoint(Count<4>(4), dim, order, knot, cv_stride, cv, s, t, v);
        default:
            return EvaluateSurfacePoint(Count<0>(cv_size), dim, order, knot, cv_stride, cv, s, t,
                                        v);
        }
    }
    const int per_row = (der_count + 1) * cv_size;
    const int partial_count = (der_count + 1) * (der_count + 2) / 2;
    ON_ScratchDoubles work(static_cast<size_t>(order[0] * per_row + partial_count * cv_size +
                                               (der_count + 1) * cv_size));
    double* rows = work.Data();
    double* h = rows + order[0] * per_row;
    double* column = h + partial_count * cv_size;

    // Each row of control points (fixed first index) gives t-derivatives 0 .. der_count at t;
    // the rows' b-th t-derivatives are then a control polygon in s.
    for (int i = 0; i < order[0]; ++i)
    {
        if (!ON_EvaluateNurbsSpan(cv_size, order[1], knot[1], cv_stride[1], cv + i * cv_stride[0],
                                  t, der_count, cv_size, rows + i * per_row))
            return false;
    }
    for (int b = 0; b <= der_count; ++b)
    {
        if (!ON_EvaluateNurbsSpan(cv_size, order[0], knot[0], per_row, rows + b * cv_size, s,
                                  der_count - b, cv_size, column))
            return false;
        for (int a = 0; a + b <= der_count; ++a)
            std::copy(column + a * cv_size, column + (a + 1) * cv_size,
                      h + PartialIndex(a, b) * cv_size);
    }

    if (is_rat)
    {
        const double w = h[dim];
        if (w == 0.0)
            return false;
        const double inv_w = 1.0 / w;
        for (int n = 0; n <= der_count; ++n)
        {
            for (int b = 0; b <= n; ++b)
            {
                const int a = n - b;
                double* p = h + PartialIndex(a, b) * cv_size;
                for (int i = 0; i <= a; ++i)
                {
                    for (int j = 0; j <= b; ++j)
                    {
                        if (i == 0 && j == 0)
                            continue;
                        const double f =
                            Binomial(a, i) * Binomial(b, j) * h[PartialIndex(i, j) * cv_size + dim];
                        const double* lower = h + PartialIndex(a - i, b - j) * cv_size;
                        for (int c = 0; c < dim; ++c)
                            p[c] -= f * lower[c];
                    }
                }
                for (int c = 0; c < dim; ++c)
                    p[c] *= inv_w;
            }
        }
    }
    for (int k = 0; k < partial_count; ++k)
        std::copy(h + k * cv_size, h + k * cv_size + dim, v + k * v_stride);
    return true;
}
