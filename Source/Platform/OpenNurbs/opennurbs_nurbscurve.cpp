/*
 * Implements a NURBS curve whose knots and control points live in malloc'd arrays, with each
 * control point stored as dim coordinates followed by a weight when the curve is rational. Edits
 * such as knot insertion, cutting, degree raising, appending and dimension change work on packed
 * std::vector copies of the knots and control points. They then write the result back through
 * Assign, which copies its sources before Create reallocates, so a source may point into the curve
 * itself. Lengths come from ON_GetArcLength driven by a speed object that expands one span at a
 * time and reuses it while calls stay on that span. Shape queries (linear, polyline, arc, planar)
 * judge the curve from its control points.
 */
#include "opennurbs_nurbscurve.h"

#include "opennurbs_arclength.h"
#include "opennurbs_cv_detail.h"
#include "opennurbs_evaluate_nurbs.h"
#include "opennurbs_linecurve.h"

#include <algorithm>
#include <new>
#include <vector>

ON_OBJECT_IMPLEMENT(ON_NurbsCurve, ON_Curve);

namespace
{

// Grows caller-owned (capacity 0) or owned memory to hold `capacity` doubles, keeping the first
// `keep` values. Memory from malloc, so that realloc can grow it.
double* GrowBuffer(double* data, int& data_capacity, int capacity, int keep)
{
    // Enough room already: the pointer comes back unchanged, whether owned or caller-owned.
    if (capacity <= data_capacity)
        return data;
    double* grown = nullptr;
    // A positive capacity marks memory allocated here, so realloc may move it and keeps its
    // contents.
    if (data_capacity > 0)
        grown = static_cast<double*>(
            std::realloc(data, static_cast<size_t>(capacity) * sizeof(double)));
    else
    {
        // Caller-owned memory (capacity 0) is never reallocated or freed; a new block is taken and
        // only the first keep values are copied. Create passes keep 0 and zero-fills afterwards.
        grown = static_cast<double*>(std::malloc(static_cast<size_t>(capacity) * sizeof(double)));
        if (grown && data && keep > 0)
            std::memcpy(grown, data,
                        static_cast<size_t>(std::min(keep, capacity)) * sizeof(double));
    }
    // On failure nothing is assigned: the old block and its capacity stay as they were.
    if (!grown)
        throw std::bad_alloc();
    // The capacity is recorded only after success, so Destroy frees exactly what was allocated
    // here.
    data_capacity = capacity;
    return grown;
}

// The length of a vector of `dim` doubles.
double VectorLength(const double* v, int dim)
{
    // Up to three components are measured with ON_3dVector::Length; longer vectors use a plain sum
    // of squares.
    if (dim <= 3)
    {
        ON_3dVector vector;
        for (int c = 0; c < dim; ++c)
            vector[c] = v[c];
        return vector.Length();
    }
    double sum = 0.0;
    for (int c = 0; c < dim; ++c)
        sum += v[c] * v[c];
    return std::sqrt(sum);
}

// The speed of a NURBS curve on each of its non-empty spans. A span's polynomial (homogeneous
// for rational curves) is expanded about the span's middle once, on the first request, so that
// the many quadrature points cost a Horner evaluation each. The expansion is in the parameter
// scaled to [-1, 1] on the span: its coefficients are of the size of the control points whatever
// the knots' scale, where derivatives in the curve's own parameter under- or overflow (a weight's
// second derivative on spans 1e300 wide is below the smallest double).
class NurbsCurveSpeed : public ON_CurveSpeed
{
public:
    // m_taylor holds one row of cv_size coefficients per power 0..degree; m_value holds the value
    // row and the derivative row; m_scaled_knot holds the 2*order-2 knots that one span's
    // evaluation reads.
    explicit NurbsCurveSpeed(const ON_NurbsCurve& curve)
        : m_curve(curve), m_cv_size(curve.CVSize()),
          m_taylor(static_cast<size_t>(curve.m_order * m_cv_size)),
          m_value(static_cast<size_t>(2 * m_cv_size)),
          m_scaled_knot(static_cast<size_t>(2 * curve.m_order - 2))
    {
        // Span j runs from knot[j+order-2] to knot[j+order-1]; zero-width spans are skipped, so
        // span indices count only non-empty spans, as the span vector does. Example: order 3,
        // knots {0,0,1,2,2} give m_span_cv {0,1}.
        for (int j = 0; j <= curve.m_cv_count - curve.m_order; ++j)
        {
            if (curve.m_knot[j + curve.m_order - 2] < curve.m_knot[j + curve.m_order - 1])
                m_span_cv.push_back(j);
        }
    }

    double SpeedAt(int span_index, double t) const override
    {
        // The expansion is kept between calls on the same span; a failed expansion gives speed 0.
        if (span_index != m_expanded_span && !Expand(span_index))
            return 0.0;
        const int p = m_curve.m_order - 1;
        const int n = m_cv_size;
        // u is -1 at the span's start knot, 0 at its middle and +1 at its end.
        const double u = (t - m_center) * m_per_half_width;
        double* h = m_value.data();
        double* d = h + n;
        // Horner's scheme gives value and derivative together: the derivative accumulates the
        // previous partial value. For coefficients c0,c1,c2 it ends with value c2u²+c1u+c0 and
        // derivative 2c2u+c1.
        for (int e = 0; e < n; ++e)
        {
            double value = m_taylor[static_cast<size_t>(p * n + e)];
            double derivative = 0.0;
            for (int k = p - 1; k >= 0; --k)
            {
                derivative = derivative * u + value;
                value = value * u + m_taylor[static_cast<size_t>(k * n + e)];
            }
            h[e] = value;
            d[e] = derivative;
        }
        const int dim = m_curve.m_dim;
        if (m_curve.m_is_rat)
        {
            // P' = (H'xyz - w' P) / w with P = Hxyz / w.
            const double w = h[dim];
            // A zero weight has no defined point, so speed 0 is reported.
            if (w == 0.0)
                return 0.0;
            const double inv_w = 1.0 / w;
            for (int c = 0; c < dim; ++c)
                d[c] = (d[c] - d[dim] * (h[c] * inv_w)) * inv_w;
        }
        // The derivative is in u; multiplying by du/dt gives the speed in the curve's own
        // parameter.
        return VectorLength(d, dim) * m_per_half_width;
    }

private:
    const ON_NurbsCurve& m_curve;
    const int m_cv_size;
    std::vector<int> m_span_cv; // first control point of each non-empty span
    // -1 means no span has been expanded yet.
    mutable int m_expanded_span = -1;
    mutable double m_center = 0.0;
    mutable double m_per_half_width = 1.0; // d u / d t
    mutable std::vector<double> m_taylor;  // d^kH/du^k (0) / k!, k = 0 .. degree, u scaled
    // Scratch for the homogeneous value and its derivative, reused by every SpeedAt call.
    mutable std::vector<double> m_value;
    mutable std::vector<double> m_scaled_knot; // the expanded span's knots, scaled to [-1, 1]

    bool Expand(int span_index) const
    {
        const int j = m_span_cv[static_cast<size_t>(span_index)];
        const int order = m_curve.m_order;
        // a and b are the span's start and end knots.
        const double a = m_curve.m_knot[j + order - 2];
        const double b = m_curve.m_knot[j + order - 1];
        m_center = 0.5 * (a + b);
        // Halved first: b - a may overflow where the half width does not.
        m_per_half_width = 1.0 / (0.5 * b - 0.5 * a);
        // The span's knots are mapped so that a becomes -1 and b becomes +1.
        for (size_t k = 0; k < m_scaled_knot.size(); ++k)
            m_scaled_knot[k] =
                (m_curve.m_knot[static_cast<size_t>(j) + k] - m_center) * m_per_half_width;
        // Evaluated at u = 0 with order-1 derivatives, each written as a row of m_cv_size values
        // into m_taylor.
        if (!ON_EvaluateNurbsSpan(m_cv_size, order, m_scaled_knot.data(), m_curve.m_cv_stride,
                                  m_curve.CV(j), 0.0, order - 1, m_cv_size, m_taylor.data()))
            return false;
        // Dividing row k by k! turns derivatives into Taylor coefficients; rows 0 and 1 divide by
        // 1, so the loop starts at 2.
        double factorial = 1.0;
        for (int k = 2; k < order; ++k)
        {
            factorial *= k;
            for (int e = 0; e < m_cv_size; ++e)
                m_taylor[static_cast<size_t>(k * m_cv_size + e)] /= factorial;
        }
        // Recorded only after success, so a failed span is expanded again on the next call.
        m_expanded_span = span_index;
        return true;
    }
};

// The part of the domain a length is asked for: the sub-domain within the domain. False for a
// decreasing sub-domain or one that misses the domain.
bool LengthDomain(const ON_Interval& domain, const ON_Interval* sub_domain, ON_Interval& part)
{
    // Without a sub-domain the whole domain is measured.
    part = domain;
    if (!sub_domain)
        return true;
    if (!sub_domain->IsValid() || sub_domain->IsDecreasing())
        return false;
    // The intersection of the two intervals; example: domain [0,4] and sub-domain [3,6] give
    // [3,4], while [5,6] gives a decreasing interval and false.
    part.Set(std::max(domain[0], (*sub_domain)[0]), std::min(domain[1], (*sub_domain)[1]));
    return part[0] <= part[1];
}

// Inserts knot value u once into the packed homogeneous data (Boehm's algorithm), blending the
// control points of span j. When u lies past that span, the span's polynomial is continued up to
// u and the knots beyond u are left out of order: the caller keeps only the part up to u (or from
// u).
void InsertOnce(int cv_size, int order, int j, std::vector<double>& knot, std::vector<double>& cv,
                double u)
{
    // The control point count follows from the packed size.
    const int cv_count = static_cast<int>(cv.size()) / cv_size;
    const int p = order - 1;
    // One control point more than before.
    std::vector<double> inserted(static_cast<size_t>((cv_count + 1) * cv_size));
    for (int i = 0; i <= cv_count; ++i)
    {
        double* q = inserted.data() + i * cv_size;
        // Points up to j are kept, points past j+p move up by one, and the p points between are
        // blended.
        if (i <= j)
            std::copy(cv.begin() + i * cv_size, cv.begin() + (i + 1) * cv_size, q);
        else if (i > j + p)
            std::copy(cv.begin() + (i - 1) * cv_size, cv.begin() + i * cv_size, q);
        else
        {
            const double a = knot[static_cast<size_t>(i - 1)];
            // alpha = (u - knot[i-1]) / (knot[i+order-2] - knot[i-1]), the fraction of point i's
            // support interval that lies before u.
            const double alpha = (u - a) / (knot[static_cast<size_t>(i + order - 2)] - a);
            const double* prev = cv.data() + (i - 1) * cv_size;
            const double* cur = cv.data() + i * cv_size;
            for (int c = 0; c < cv_size; ++c)
                q[c] = (1.0 - alpha) * prev[c] + alpha * cur[c];
        }
    }
    // u goes right after the span's start knot knot[j+order-2].
    knot.insert(knot.begin() + (j + order - 1), u);
    cv.swap(inserted);
}

// Counts exact floating-point equals in the whole vector, not a run near u.
int ExactMultiplicity(const std::vector<double>& knot, double u)
{
    return static_cast<int>(std::count(knot.begin(), knot.end(), u));
}

// Raises a Bezier segment of degree p (p+1 packed points) by r.
void ElevateBezier(int cv_size, int p, int r, const double* P, double* Q)
{
    // Q[i] = sum of C(p,j) C(r,i-j) / C(p+r,i) P[j]; the three loops build the two binomials and
    // divide by the third. Example p = 1, r = 1: Q = P0, (P0+P1)/2, P1.
    for (int i = 0; i <= p + r; ++i)
    {
        double* q = Q + i * cv_size;
        std::fill(q, q + cv_size, 0.0);
        for (int j = std::max(0, i - r); j <= std::min(p, i); ++j)
        {
            double c = 1.0;
            for (int k = 1; k <= j; ++k)
                c = c * (p - j + k) / k;
            for (int k = 1; k <= i - j; ++k)
                c = c * (r - (i - j) + k) / k;
            for (int k = 1; k <= i; ++k)
                c = c * k / (p + r - i + k);
            for (int e = 0; e < cv_size; ++e)
                q[e] += c * P[j * cv_size + e];
        }
    }
}

// The blossom of a Bezier segment of degree q over [a, b] at the q arguments (de Casteljau with
// one argument per level); the result replaces the first point of Q.
void BlossomBezier(int cv_size, int q, double a, double b, const double* args, double* Q)
{
    // Each level blends adjacent points with its own argument and leaves one point fewer; after q
    // levels the first point holds the blossom. Q is overwritten, so callers pass a scratch copy.
    for (int level = 0; level < q; ++level)
    {
        const double lambda = (args[level] - a) / (b - a);
        for (int i = 0; i < q - level; ++i)
        {
            double* left = Q + i * cv_size;
            const double* right = left + cv_size;
            for (int c = 0; c < cv_size; ++c)
                left[c] = (1.0 - lambda) * left[c] + lambda * right[c];
        }
    }
}

} // namespace

ON_NurbsCurve::ON_NurbsCurve() = default;

// If Create rejects the sizes the curve stays as default-constructed.
ON_NurbsCurve::ON_NurbsCurve(int dim, bool is_rat, int order, int cv_count)
{
    Create(dim, is_rat, order, cv_count);
}

// The copy is made through operator=, which repacks the control points.
ON_NurbsCurve::ON_NurbsCurve(const ON_NurbsCurve& src) : ON_Curve(src)
{
    *this = src;
}

ON_NurbsCurve& ON_NurbsCurve::operator=(const ON_NurbsCurve& src)
{
    if (this == &src)
        return *this;
    // A source without order, enough control points or arrays keeps only its sizes, with no
    // control points.
    if (src.m_order < 2 || src.m_cv_count < src.m_order || !src.m_cv || !src.m_knot)
    {
        // Copies what there is of an incomplete curve: its sizes.
        Destroy();
        m_dim = src.m_dim;
        m_is_rat = src.m_is_rat;
        m_order = src.m_order;
        m_cv_count = 0;
        return *this;
    }
    // Packing removes the source's stride; the copy's stride becomes CVSize.
    std::vector<double> cv(static_cast<size_t>(src.m_cv_count * src.CVSize()));
    src.GetPackedCVs(cv.data());
    Assign(src.m_dim, src.m_is_rat != 0, src.m_order, src.m_cv_count, src.m_knot, cv.data());
    return *this;
}

ON_NurbsCurve::~ON_NurbsCurve()
{
    Destroy();
}

bool ON_NurbsCurve::Create(int dim, bool is_rat, int order, int cv_count)
{
    // Rejected before any memory is touched, so a failure leaves the curve unchanged.
    if (dim < 1 || order < 2 || cv_count < order)
        return false;
    const int cv_size = dim + (is_rat ? 1 : 0);
    const int knot_count = ON_KnotCount(order, cv_count);
    // keep is 0: old contents are not needed because both arrays are zero-filled below.
    m_knot = GrowBuffer(m_knot, m_knot_capacity, knot_count, 0);
    m_cv = GrowBuffer(m_cv, m_cv_capacity, cv_count * cv_size, 0);
    m_dim = dim;
    m_is_rat = is_rat ? 1 : 0;
    m_order = order;
    m_cv_count = cv_count;
    // The control points are stored packed.
    m_cv_stride = cv_size;
    std::fill(m_knot, m_knot + knot_count, 0.0);
    std::fill(m_cv, m_cv + cv_count * cv_size, 0.0);
    return true;
}

bool ON_NurbsCurve::CreateClampedUniformNurbs(int dimension, int order, int point_count,
                                              const ON_3dPoint* point, double knot_delta)
{
    // Points come from ON_3dPoint's consecutive x, y, z, so at most 3 coordinates; !(knot_delta >
    // 0.0) also refuses NaN.
    if (dimension < 1 || dimension > 3 || !point || !(knot_delta > 0.0) ||
        !Create(dimension, false, order, point_count))
        return false;
    for (int i = 0; i < point_count; ++i)
        std::copy(&point[i].x, &point[i].x + dimension, CV(i));
    return MakeClampedUniformKnotVector(knot_delta);
}

bool ON_NurbsCurve::MakeClampedUniformKnotVector(double delta)
{
    if (!m_knot)
        return false;
    return ON_MakeClampedUniformKnotVector(m_order, m_cv_count, m_knot, delta);
}

void ON_NurbsCurve::Destroy()
{
    // Only memory allocated here (positive capacity) is freed; caller-owned arrays are just
    // dropped.
    if (m_knot_capacity > 0)
        std::free(m_knot);
    if (m_cv_capacity > 0)
        std::free(m_cv);
    m_dim = m_is_rat = m_order = m_cv_count = 0;
    m_knot_capacity = m_cv_stride = m_cv_capacity = 0;
    m_knot = m_cv = nullptr;
}

void ON_NurbsCurve::Assign(int dim, bool is_rat, int order, int cv_count, const double* knot,
                           const double* cv)
{
    // The sources may live in this curve's memory: copy them first.
    const int cv_size = dim + (is_rat ? 1 : 0);
    // Copies taken before Create may reallocate the arrays they point into.
    const std::vector<double> knots(knot, knot + ON_KnotCount(order, cv_count));
    const std::vector<double> cvs(cv, cv + cv_count * cv_size);
    Create(dim, is_rat, order, cv_count);
    std::copy(knots.begin(), knots.end(), m_knot);
    std::copy(cvs.begin(), cvs.end(), m_cv);
}

void ON_NurbsCurve::GetPackedCVs(double* cv) const
{
    // The destination must hold m_cv_count * CVSize doubles; the stride is dropped.
    const int cv_size = CVSize();
    for (int i = 0; i < m_cv_count; ++i)
        std::copy(CV(i), CV(i) + cv_size, cv + i * cv_size);
}

int ON_NurbsCurve::Dimension() const
{
    return m_dim;
}

double ON_NurbsCurve::Knot(int knot_index) const
{
    return m_knot ? m_knot[knot_index] : 0.0;
}

bool ON_NurbsCurve::SetKnot(int knot_index, double knot_value)
{
    // Index is checked against ON_KnotCount(order, cv_count).
    if (!m_knot || knot_index < 0 || knot_index >= KnotCount())
        return false;
    m_knot[knot_index] = knot_value;
    return true;
}

int ON_NurbsCurve::KnotMultiplicity(int knot_index) const
{
    return ON_KnotMultiplicity(m_order, m_cv_count, m_knot, knot_index);
}

double* ON_NurbsCurve::CV(int cv_index) const
{
    // The stride may exceed CVSize, so points are located by stride.
    return m_cv ? m_cv + cv_index * m_cv_stride : nullptr;
}

bool ON_NurbsCurve::SetCV(int cv_index, const ON_3dPoint& point)
{
    if (!m_cv || cv_index < 0 || cv_index >= m_cv_count)
        return false;
    ON_CVDetail::Set(CV(cv_index), m_dim, m_is_rat, point);
    return true;
}

bool ON_NurbsCurve::SetCV(int cv_index, const ON_4dPoint& point)
{
    if (!m_cv || cv_index < 0 || cv_index >= m_cv_count)
        return false;
    return ON_CVDetail::Set(CV(cv_index), m_dim, m_is_rat, point);
}

bool ON_NurbsCurve::SetCV(int cv_index, ON::point_style style, const double* point)
{
    if (!m_cv || !point || cv_index < 0 || cv_index >= m_cv_count)
        return false;
    double* cv = CV(cv_index);
    switch (style)
    {
    // A Euclidean point; a rational curve gets weight 1.
    case ON::not_rational:
        std::copy(point, point + m_dim, cv);
        if (m_is_rat)
            cv[m_dim] = 1.0;
        return true;
    case ON::homogeneous_rational:
    {
        // A homogeneous point on a non-rational curve is divided by its weight; a zero weight
        // copies it unscaled and reports false.
        const double w = point[m_dim];
        if (m_is_rat)
        {
            std::copy(point, point + m_dim + 1, cv);
            return true;
        }
        const double scale = w != 0.0 ? 1.0 / w : 1.0;
        for (int c = 0; c < m_dim; ++c)
            cv[c] = point[c] * scale;
        return w != 0.0;
    }
    // A rational curve stores w times the point and w; a non-rational curve ignores w.
    case ON::euclidean_rational:
    {
        const double w = point[m_dim];
        for (int c = 0; c < m_dim; ++c)
            cv[c] = m_is_rat ? point[c] * w : point[c];
        if (m_is_rat)
            cv[m_dim] = w;
        return true;
    }
    // Raw copy of CVSize values in the curve's own layout.
    case ON::intrinsic_point_style:
        std::copy(point, point + CVSize(), cv);
        return true;
    default:
        return false;
    }
}

bool ON_NurbsCurve::GetCV(int cv_index, ON_3dPoint& point) const
{
    if (!m_cv || cv_index < 0 || cv_index >= m_cv_count)
        return false;
    return ON_CVDetail::Get(CV(cv_index), m_dim, m_is_rat, point);
}

bool ON_NurbsCurve::GetCV(int cv_index, ON_4dPoint& point) const
{
    if (!m_cv || cv_index < 0 || cv_index >= m_cv_count)
        return false;
    // The 4d form reports success whatever the conversion returns.
    ON_CVDetail::Get(CV(cv_index), m_dim, m_is_rat, point);
    return true;
}

double ON_NurbsCurve::Weight(int cv_index) const
{
    // Non-rational curves report weight 1 for every index.
    return (m_is_rat && m_cv) ? CV(cv_index)[m_dim] : 1.0;
}

bool ON_NurbsCurve::SetWeight(int cv_index, double weight)
{
    if (!m_cv || cv_index < 0 || cv_index >= m_cv_count)
        return false;
    // A non-rational curve accepts only weight 1, reporting success without changing anything.
    if (!m_is_rat)
        return weight == 1.0;
    CV(cv_index)[m_dim] = weight;
    return true;
}

bool ON_NurbsCurve::MakeRational()
{
    if (m_is_rat)
        return true;
    if (!m_cv || m_cv_count < 1)
        return false;
    // Each point gets weight 1, which leaves the curve's shape unchanged.
    std::vector<double> cv(static_cast<size_t>(m_cv_count * (m_dim + 1)));
    for (int i = 0; i < m_cv_count; ++i)
    {
        std::copy(CV(i), CV(i) + m_dim, cv.begin() + i * (m_dim + 1));
        cv[static_cast<size_t>(i * (m_dim + 1) + m_dim)] = 1.0;
    }
    Assign(m_dim, true, m_order, m_cv_count, m_knot, cv.data());
    return true;
}

ON_BOOL32 ON_NurbsCurve::ChangeDimension(int desired_dimension)
{
    if (desired_dimension < 1 || !m_cv)
        return false;
    if (desired_dimension == m_dim)
        return true;
    // New coordinates start at 0, extra ones are dropped, and the weight moves to the new last
    // slot: dimension 2 rational (x,y,w) becomes (x,y,0,w).
    const int cv_size = desired_dimension + (m_is_rat ? 1 : 0);
    std::vector<double> cv(static_cast<size_t>(m_cv_count * cv_size), 0.0);
    for (int i = 0; i < m_cv_count; ++i)
    {
        double* q = cv.data() + i * cv_size;
        std::copy(CV(i), CV(i) + std::min(m_dim, desired_dimension), q);
        if (m_is_rat)
            q[desired_dimension] = CV(i)[m_dim];
    }
    Assign(desired_dimension, m_is_rat != 0, m_order, m_cv_count, m_knot, cv.data());
    return true;
}

bool ON_NurbsCurve::InsertKnot(double knot_value, int knot_multiplicity)
{
    const ON_Interval domain = Domain();
    // Multiplicity must be 1 to the degree and the value inside the domain.
    if (!IsValid() || knot_multiplicity < 1 || knot_multiplicity > m_order - 1 ||
        !(domain[0] <= knot_value && knot_value <= domain[1]))
        return false;
    const int cv_size = CVSize();
    std::vector<double> knot(m_knot, m_knot + KnotCount());
    std::vector<double> cv(static_cast<size_t>(m_cv_count * cv_size));
    GetPackedCVs(cv.data());
    // Only the missing copies are inserted: asking for 2 where one exact copy exists inserts 1;
    // enough copies already present return true unchanged.
    const int inserts = knot_multiplicity - ExactMultiplicity(knot, knot_value);
    if (inserts <= 0)
        return true;
    // The span is looked up once in the original knots and used for every insertion.
    const int span = ON_NurbsSpanIndex(m_order, m_cv_count, m_knot, knot_value, 0, 0);
    for (int i = 0; i < inserts; ++i)
        InsertOnce(cv_size, m_order, span, knot, cv, knot_value);
    Assign(m_dim, m_is_rat != 0, m_order, static_cast<int>(cv.size()) / cv_size, knot.data(),
           cv.data());
    return true;
}

bool ON_NurbsCurve::Cut(double t0, double t1, bool clamp_start, bool clamp_end)
{
    // Needs a valid curve and a non-empty, increasing interval.
    if (!IsValid() || !(t0 < t1))
        return false;
    const int p = m_order - 1;
    // The start's span is found from above and the end's from below.
    int span0 = ON_NurbsSpanIndex(m_order, m_cv_count, m_knot, t0, 1, 0);
    int span1 = ON_NurbsSpanIndex(m_order, m_cv_count, m_knot, t1, -1, 0);
    // Each cut blends the control points of the span that holds it (the start's from above, the
    // end's from below), except that a cut a rounding error past a knot inside the piece, far
    // from its span's other knot, continues the span before that knot: the piece then has no
    // sliver span and ends where the curve does, to rounding. (The window is a few units in the
    // last place, not 4.0's 4 sqrt(epsilon), which with the cut kept where it was asked would
    // move the piece's end off the curve by up to that much times the corner there.)
    const double* k = m_knot + p - 1; // span j runs from k[j] to k[j + 1]
    // A tolerance of 4 ε times the span's knot magnitudes; for knots 1 and 2 it is 12 ε.
    const double tol0 = (std::fabs(k[span0]) + std::fabs(k[span0 + 1])) * 4.0 * ON_EPSILON;
    const double tol1 = (std::fabs(k[span1]) + std::fabs(k[span1 + 1])) * 4.0 * ON_EPSILON;
    // Used only when t0 is within tol0 below the span's end knot, that knot lies before t1, and t0
    // is more than 16 tol0 past the span's start knot.
    const int past0 = k[span0 + 1] < t1 && k[span0 + 1] - t0 <= tol0 && t0 - k[span0] > 16.0 * tol0
                          ? ON_NurbsSpanIndex(m_order, m_cv_count, m_knot, k[span0 + 1], 1, 0)
                          : span0;
    const int past1 = k[span1] > t0 && t1 - k[span1] <= tol1 && k[span1 + 1] - t1 > 16.0 * tol1
                          ? ON_NurbsSpanIndex(m_order, m_cv_count, m_knot, k[span1], -1, 0)
                          : span1;
    // The shifted spans are adopted only when they stay in order.
    if (past0 <= past1)
    {
        span0 = past0;
        span1 = past1;
    }
    // The end goes first, which leaves everything before it in place; copies of t1 already there
    // begin at its span's right knot, copies of t0 end at its span's left knot.
    const int cv_size = CVSize();
    std::vector<double> knot(m_knot, m_knot + KnotCount());
    std::vector<double> cv(static_cast<size_t>(m_cv_count * cv_size));
    GetPackedCVs(cv.data());
    int last_cv = -1;
    if (clamp_end)
    {
        // Copies of t1 already present start at knot index span1+p; only up to p are counted.
        const size_t run = static_cast<size_t>(span1 + p);
        int present = 0;
        while (present < p && run + present < knot.size() && knot[run + present] == t1)
            ++present;
        // The rest are inserted so that t1 ends with multiplicity p.
        for (int i = present; i < p; ++i)
            InsertOnce(cv_size, m_order, span1, knot, cv, t1);
        // With t1 of multiplicity p, the control point at span1+p is the last one the piece needs.
        last_cv = span1 + p;
    }
    int first_cv = 0;
    if (clamp_start)
    {
        // Copies of t0 already present end at knot index span0+p-1.
        const int run_end = span0 + p - 1;
        int present = 0;
        while (present < p && run_end - present >= 0 &&
               knot[static_cast<size_t>(run_end - present)] == t0)
            ++present;
        for (int i = present; i < p; ++i)
            InsertOnce(cv_size, m_order, span0, knot, cv, t0);
        first_cv = span0 + p - present;
        if (clamp_end)
            last_cv += p - present;
    }
    if (!clamp_end)
        last_cv = static_cast<int>(cv.size()) / cv_size - 1;
    const int cv_count = last_cv - first_cv + 1;
    // A piece needs at least order control points.
    if (cv_count < m_order)
        return false;
    // Assign reads ON_KnotCount(order, cv_count) knots starting at first_cv.
    Assign(m_dim, m_is_rat != 0, m_order, cv_count, knot.data() + first_cv,
           cv.data() + first_cv * cv_size);
    return true;
}

bool ON_NurbsCurve::ClampEnd(int end)
{
    // 0 clamps the start, 1 the end, 2 both.
    if (end < 0 || end > 2)
        return false;
    if (IsClamped(end))
        return true;
    const ON_Interval domain = Domain();
    // A cut at the whole domain: end 0 or 2 clamps the start, 1 or 2 the end.
    return Cut(domain[0], domain[1], end != 1, end != 0);
}

bool ON_NurbsCurve::IncreaseDegree(int desired_degree)
{
    const int p = Degree();
    if (!IsValid() || desired_degree < p)
        return false;
    if (desired_degree == p)
        return true;
    // Worked on a copy, so that a failure leaves this curve as it was.
    ON_NurbsCurve clamped(*this);
    // Both ends clamped so the first and last Bezier segments start and end at the curve's ends.
    if (!clamped.ClampEnd(2))
        return false;
    // Each span as a Bezier segment, raised.
    const int spans = clamped.SpanCount();
    std::vector<double> breaks(static_cast<size_t>(spans + 1));
    clamped.GetSpanVector(breaks.data());
    ON_NurbsCurve bezier(clamped);
    // Raising every interior break to multiplicity p turns each span into a Bezier segment;
    // segment k's p+1 points start at control point k*p, sharing their ends with neighbours.
    for (int i = 1; i < spans; ++i)
    {
        if (!bezier.InsertKnot(breaks[static_cast<size_t>(i)], p))
            return false;
    }
    const int q = desired_degree;
    const int cv_size = CVSize();
    std::vector<double> segment_cv(static_cast<size_t>(bezier.m_cv_count * cv_size));
    bezier.GetPackedCVs(segment_cv.data());
    std::vector<double> raised(static_cast<size_t>(spans * (q + 1) * cv_size));
    // Each segment is raised by q-p into q+1 points.
    for (int k = 0; k < spans; ++k)
        ElevateBezier(cv_size, p, q - p, segment_cv.data() + k * p * cv_size,
                      raised.data() + k * (q + 1) * cv_size);
    // Every distinct knot gains the increase in multiplicity; each control point is the blossom of
    // a span its basis function covers, the one holding the middle of its knots.
    std::vector<double> knot;
    for (int i = 0; i < clamped.KnotCount(); ++i)
    {
        knot.push_back(clamped.m_knot[i]);
        // A knot gains q-p copies after its last occurrence. Example p = 2, q = 3: {0,0,1,2,2}
        // becomes {0,0,0,1,1,2,2,2}.
        if (i + 1 == clamped.KnotCount() || clamped.m_knot[i + 1] != clamped.m_knot[i])
            knot.insert(knot.end(), static_cast<size_t>(q - p), clamped.m_knot[i]);
    }
    // With order q+1, the knot count is q+1+cv_count-2, so cv_count = knots - q + 1; the example
    // gives 6.
    const int cv_count = static_cast<int>(knot.size()) - q + 1;
    std::vector<double> cv(static_cast<size_t>(cv_count * cv_size));
    std::vector<double> blossom(static_cast<size_t>((q + 1) * cv_size));
    for (int i = 0; i < cv_count; ++i)
    {
        const double* args = knot.data() + i;
        // Control point i is the blossom at knots i..i+q-1; the span holding their middle is found
        // in the breaks and clamped, so with breaks {0,1,2} the args {2,2,2} use span 1.
        const double middle = 0.5 * (args[0] + args[q - 1]);
        const int k =
            std::clamp(static_cast<int>(std::upper_bound(breaks.begin(), breaks.end(), middle) -
                                        breaks.begin()) -
                           1,
                       0, spans - 1);
        const double* bezier_cv = raised.data() + k * (q + 1) * cv_size;
        // Copied because BlossomBezier overwrites its points.
        std::copy(bezier_cv, bezier_cv + (q + 1) * cv_size, blossom.begin());
        BlossomBezier(cv_size, q, breaks[static_cast<size_t>(k)],
                      breaks[static_cast<size_t>(k + 1)], args, blossom.data());
        std::copy(blossom.begin(), blossom.begin() + cv_size, cv.begin() + i * cv_size);
    }
    // The order becomes q+1.
    Assign(m_dim, m_is_rat != 0, q + 1, cv_count, knot.data(), cv.data());
    return true;
}

ON_Interval ON_NurbsCurve::Domain() const
{
    return ON_KnotVectorDomain(m_order, m_cv_count, m_knot);
}

ON_BOOL32 ON_NurbsCurve::SetDomain(double t0, double t1)
{
    if (!(t0 < t1) || !ON_IsValidKnotVector(m_order, m_cv_count, m_knot))
        return false;
    const ON_Interval old = Domain();
    if (old[0] == t0 && old[1] == t1)
        return true;
    const double k0 = old[0];
    const double k1 = old[1];
    // d is the scale factor between old and new domain lengths.
    const double d = (t1 - t0) / (k1 - k0);
    const double km = (k0 + k1) / 2.0;
    for (int i = 0; i < KnotCount(); ++i)
    {
        const double k = m_knot[i];
        // Knots in the lower half are mapped from k0 to t0, the rest from k1 to t1, so the ends
        // land exactly on t0 and t1: old [0,10] to [0,1] maps 10 to exactly 1.
        m_knot[i] = k <= km ? (k - k0) * d + t0 : (k - k1) * d + t1;
    }
    return true;
}

int ON_NurbsCurve::Degree() const
{
    // Order below 2 reports degree 0.
    return m_order >= 2 ? m_order - 1 : 0;
}

int ON_NurbsCurve::SpanCount() const
{
    return ON_KnotVectorSpanCount(m_order, m_cv_count, m_knot);
}

ON_BOOL32 ON_NurbsCurve::GetSpanVector(double* span_vector) const
{
    return ON_GetKnotVectorSpanVector(m_order, m_cv_count, m_knot, span_vector);
}

ON_BOOL32 ON_NurbsCurve::Evaluate(double t, int der_count, int v_stride, double* v, int side,
                                  int* hint) const
{
    if (m_order < 2 || m_cv_count < m_order || m_dim < 1 || !m_knot || !m_cv)
        return false;
    // The hint seeds the span search and receives the span found, which speeds later calls nearby.
    const int j = ON_NurbsSpanIndex(m_order, m_cv_count, m_knot, t, side, hint ? *hint : 0);
    if (hint)
        *hint = j;
    // The span's knots and control points both start at index j.
    return ON_EvaluateNurbsCurveSpan(m_dim, m_is_rat != 0, m_order, m_knot + j, m_cv_stride, CV(j),
                                     t, der_count, v_stride, v);
}

ON_BOOL32 ON_NurbsCurve::Reverse()
{
    if (!m_cv || !m_knot || m_cv_count < 1)
        return false;
    // Control points swapped end for end.
    for (int i = 0, j = m_cv_count - 1; i < j; ++i, --j)
        std::swap_ranges(CV(i), CV(i) + CVSize(), CV(j));
    const int knot_count = KnotCount();
    // Reversed and negated knots turn domain [a,b] into [-b,-a]; {0,0,1,3,3} becomes
    // {-3,-3,-1,0,0}.
    std::reverse(m_knot, m_knot + knot_count);
    for (int i = 0; i < knot_count; ++i)
        m_knot[i] = -m_knot[i];
    return true;
}

ON_BOOL32 ON_NurbsCurve::IsValid(ON_TextLog*) const
{
    if (m_dim < 1 || m_order < 2 || m_cv_count < m_order || m_cv_stride < CVSize() || !m_cv ||
        !m_knot)
        return false;
    if (!ON_IsValidKnotVector(m_order, m_cv_count, m_knot))
        return false;
    if (m_is_rat)
    {
        // A run of order consecutive zero weights is refused.
        int zero_run = 0;
        for (int i = 0; i < m_cv_count; ++i)
        {
            zero_run = Weight(i) == 0.0 ? zero_run + 1 : 0;
            if (zero_run >= m_order)
                return false;
        }
        // Control points at full-multiplicity knots are on the curve: weights nonzero, one sign.
        double sign = 0.0;
        for (int i = 0; i < m_cv_count; ++i)
        {
            // Equal knots at i and i+order-2 give a knot of multiplicity at least the degree,
            // where control point i lies on the curve.
            if (m_knot[i] != m_knot[i + m_order - 2])
                continue;
            const double w = Weight(i);
            if (w == 0.0 || (sign != 0.0 && (w > 0.0) != (sign > 0.0)))
                return false;
            sign = w;
        }
    }
    // A two-point line whose ends coincide is refused.
    if (m_order == 2 && m_cv_count == 2 && PointAtStart() == PointAtEnd())
        return false;
    return true;
}

bool ON_NurbsCurve::IsClamped(int end) const
{
    return ON_IsKnotVectorClamped(m_order, m_cv_count, m_knot, end);
}

ON_BOOL32 ON_NurbsCurve::IsPeriodic() const
{
    if (!m_cv || !ON_IsKnotVectorPeriodic(m_order, m_cv_count, m_knot))
        return false;
    // The last degree control points must repeat the first degree ones: CV(cv_count-1) matches
    // CV(order-2), down to CV(cv_count-order+1) matching CV(0).
    for (int i = 0; i <= m_order - 2; ++i)
    {
        if (ON_ComparePoint(m_dim, m_is_rat != 0, CV(m_cv_count - 1 - i), CV(m_order - 2 - i)) != 0)
            return false;
    }
    return true;
}

ON_BOOL32 ON_NurbsCurve::IsClosed() const
{
    // Fewer than 4 control points are never closed.
    if (m_dim < 1 || m_cv_count < 4)
        return false;
    return IsPeriodic() || ON_Curve::IsClosed();
}

ON_BOOL32 ON_NurbsCurve::IsLinear(double tolerance) const
{
    // Clamped ends make the first and last control points the curve's ends.
    if (!IsClamped(2))
        return false;
    ON_3dPoint A;
    ON_3dPoint B;
    if (!GetCV(0, A) || !GetCV(m_cv_count - 1, B))
        return false;
    ON_3dVector D = B - A;
    const double L2 = D * D;
    // A zero or non-finite chord is refused.
    if (!ON_IsValid(L2) || L2 <= 0.0)
        return false;
    if (m_cv_count == 2)
        return true;
    const double tol = tolerance > 0.0 ? tolerance : ON_ZERO_TOLERANCE;
    const double tol2 = tol * tol;
    // D scaled by 1/L2, so a dot product with it gives the fraction of the chord.
    D = D * (1.0 / L2);
    const ON_Line chord(A, B);
    double t_prev = 0.0;
    for (int i = 1; i <= m_cv_count - 2; ++i)
    {
        ON_3dPoint P;
        if (!GetCV(i, P))
            return false;
        const ON_3dVector V0 = P - A;
        const ON_3dVector V1 = P - B;
        // Kept on purpose from the 4.0 release: an interior control point may lie up to 1% of
        // the chord past either end (later releases refuse any point past the ends).
        double t;
        // The projection is taken from the nearer end, to keep rounding small.
        if (V0 * V0 <= V1 * V1)
        {
            t = V0 * D;
            if (t < -0.01)
                return false;
        }
        else
        {
            t = 1.0 + V1 * D;
            if (t > 1.01)
                return false;
        }
        ON_3dPoint Q;
        for (int c = 0; c < 3; ++c)
            Q[c] = (1.0 - t) * A[c] + t * B[c];
        // r starts at tol² and loses each squared component deviation, stopping early once it goes
        // negative.
        double r = tol2;
        for (int c = 0; c < 3; ++c)
        {
            r -= (P[c] - Q[c]) * (P[c] - Q[c]);
            if (r < 0.0)
                return false;
        }
        // A step back along the chord is allowed only within tol of the previous point.
        if (t < t_prev && Q.DistanceTo(chord.PointAt(t_prev)) > tol)
            return false;
        t_prev = t;
    }
    return true;
}

int ON_NurbsCurve::IsPolyline(ON_SimpleArray<ON_3dPoint>* pline_points,
                              ON_SimpleArray<double>* pline_t) const
{
    // Outputs are emptied first, so a 0 result leaves them empty.
    if (pline_points)
        pline_points->Empty();
    if (pline_t)
        pline_t->Empty();
    if (!IsValid())
        return 0;
    ON_SimpleArray<ON_3dPoint> points;
    ON_SimpleArray<double> parameters;
    // For degree 1, control point i is a vertex at parameter knot[i].
    if (m_order == 2)
    {
        for (int i = 0; i < m_cv_count; ++i)
        {
            ON_3dPoint P;
            GetCV(i, P);
            points.Append(P);
            parameters.Append(m_knot[i]);
        }
    }
    else if (m_dim == 2 || m_dim == 3)
    {
        ON_3dPoint end;
        GetCV(0, end);
        points.Append(end);
        // The start is at the domain's first knot, knot[order-2].
        parameters.Append(m_knot[m_order - 2]);
        for (int i = 0; i <= m_cv_count - m_order; ++i)
        {
            const double* k = m_knot + i;
            // Zero-width spans are skipped.
            if (!(k[m_order - 2] < k[m_order - 1]))
                continue;
            // Both span ends need knots of full degree multiplicity.
            if (k[0] != k[m_order - 2] || k[m_order - 1] != k[2 * m_order - 3])
                return 0; // not a Bezier span
            ON_3dPoint span_end;
            GetCV(i + m_order - 1, span_end);
            const ON_Line L(end, span_end);
            for (int j = 1; j <= m_order - 2; ++j)
            {
                ON_3dPoint P;
                GetCV(i + j, P);
                double t = 0.0;
                if (!L.ClosestPointTo(P, &t))
                    return 0;
                // Interior point j must sit at fraction j/degree along the segment, within 0.01,
                // so the span is a straight, evenly parametrized segment.
                if (std::fabs(t * (m_order - 1) - j) > 0.01)
                    return 0; // not evenly spaced along the segment
                const ON_3dPoint Q = L.PointAt(t);
                for (int c = 0; c < 3; ++c)
                {
                    // Tolerance relative to the coordinates' size, plus ON_ZERO_TOLERANCE.
                    if (std::fabs(P[c] - Q[c]) >
                        1.0e-5 * (std::fabs(P[c]) + std::fabs(Q[c])) + ON_ZERO_TOLERANCE)
                        return 0;
                }
            }
            end = span_end;
            points.Append(end);
            parameters.Append(k[m_order - 1]);
        }
        if (points.Count() < 2)
            return 0;
    }
    else
        return 0;

    const int count = points.Count();
    // A closed result of 4 or more points gets a last point exactly equal to its first.
    if (IsClosed() && count >= 4)
        points[count - 1] = points[0];
    if (pline_points)
        *pline_points = points;
    if (pline_t)
        *pline_t = parameters;
    // Returns the point count, 0 when not a polyline.
    return count;
}

ON_BOOL32 ON_NurbsCurve::IsArc(const ON_Plane* plane, ON_Arc* arc, double tolerance) const
{
    if (tolerance <= ON_ZERO_TOLERANCE)
    {
        // Strict: a chain of rational Bezier spans only.
        const int degree = Degree();
        if ((m_dim != 2 && m_dim != 3) || m_cv_count < m_order || degree < 2 || !m_cv || !m_knot ||
            !m_is_rat)
            return false;
        // The count must be a multiple of the degree and each group of degree knots equal, so
        // every span is a rational Bezier segment.
        if (KnotCount() % degree != 0)
            return false;
        for (int i = 0; i < m_cv_count; i += degree)
        {
            if (m_knot[i] != m_knot[i + degree - 1])
                return false;
        }
    }
    // Kept on purpose from the 4.0 release: a linear curve is not refused here (later releases
    // answer false for it).
    return ON_Curve::IsArc(plane, arc, tolerance);
}

ON_BOOL32 ON_NurbsCurve::IsPlanar(ON_Plane* plane, double tolerance) const
{
    // A 2D curve is always in the xy plane.
    if (m_dim == 2)
    {
        if (plane)
            *plane = ON_xy_plane;
        return true;
    }
    ON_3dPoint P;
    ON_3dVector X;
    EvTangent(Domain()[0], P, X);
    // A linear curve: the plane holds the line, with any y axis perpendicular to the tangent.
    if (IsLinear(tolerance))
    {
        if (plane)
        {
            ON_3dVector Y;
            Y.PerpendicularTo(X);
            *plane = ON_Plane(P, X, Y);
        }
        return true;
    }
    if (m_cv_count < 3)
        return false;
    // The two control points that span the largest triangle with the start point.
    ON_3dPoint Q = P;
    ON_3dPoint R = P;
    double largest = 0.0;
    // Samples every step-th control point to bound the pair search; 640 points give step 10.
    const int step = std::max(1, m_cv_count / 64);
    for (int i = 1; i < m_cv_count; i += step)
    {
        ON_3dPoint A;
        if (!GetCV(i, A))
            continue;
        for (int j = i + step; j < m_cv_count; j += step)
        {
            ON_3dPoint B;
            if (!GetCV(j, B))
                continue;
            // The cross product's length is twice the triangle's area.
            const double area = ON_CrossProduct(A - P, B - P).Length();
            if (area > largest)
            {
                largest = area;
                Q = A;
                R = B;
            }
        }
    }
    ON_Plane test_plane;
    // Fails when the three points are collinear.
    if (!test_plane.CreateFromPoints(P, Q, R))
        return false;
    // Turn the x axis towards the start tangent.
    ON_3dVector x = X - (X * test_plane.zaxis) * test_plane.zaxis;
    if (x.Unitize())
    {
        test_plane.xaxis = x;
        test_plane.yaxis = ON_CrossProduct(test_plane.zaxis, x);
        test_plane.yaxis.Unitize();
    }
    // Every control point must lie within tolerance of the plane.
    if (!IsInPlane(test_plane, tolerance))
        return false;
    if (plane)
        *plane = test_plane;
    return true;
}

ON_BOOL32 ON_NurbsCurve::IsInPlane(const ON_Plane& plane, double tolerance) const
{
    if (!IsValid())
        return false;
    for (int i = 0; i < m_cv_count; ++i)
    {
        ON_3dPoint P;
        // Control points are tested, not points sampled on the curve.
        if (!GetCV(i, P) || std::fabs(plane.DistanceTo(P)) > tolerance)
            return false;
    }
    return true;
}

ON_BOOL32 ON_NurbsCurve::GetClosestPoint(const ON_3dPoint& P, double* t, double maximum_distance,
                                         const ON_Interval* sub_domain) const
{
    // Only non-rational two-point lines are handled, through a line curve over knot[0]..knot[1];
    // other curves return false.
    if (m_cv_count != 2 || m_is_rat || (m_dim != 2 && m_dim != 3) || !m_cv || !m_knot)
        return false;
    ON_3dPoint A;
    ON_3dPoint B;
    GetCV(0, A);
    GetCV(1, B);
    const ON_LineCurve line(ON_Line(A, B), m_knot[0], m_knot[1]);
    return line.GetClosestPoint(P, t, maximum_distance, sub_domain);
}

ON_BOOL32 ON_NurbsCurve::GetLength(double* length, double fractional_tolerance,
                                   const ON_Interval* sub_domain) const
{
    ON_Interval part;
    if (!length || !IsValid() || !LengthDomain(Domain(), sub_domain, part))
        return false;
    // SpanCount+1 breaks bound the spans.
    std::vector<double> span_vector(static_cast<size_t>(SpanCount() + 1));
    GetSpanVector(span_vector.data());
    // The temporary speed object lives for the whole call.
    return ON_GetArcLength(NurbsCurveSpeed(*this), SpanCount(), span_vector.data(), part,
                           fractional_tolerance, length);
}

ON_BOOL32 ON_NurbsCurve::GetNormalizedArcLengthPoint(double s, double* t,
                                                     double fractional_tolerance,
                                                     const ON_Interval* sub_domain) const
{
    ON_Interval part;
    if (!t || !IsValid() || !LengthDomain(Domain(), sub_domain, part))
        return false;
    std::vector<double> span_vector(static_cast<size_t>(SpanCount() + 1));
    GetSpanVector(span_vector.data());
    return ON_GetArcLengthParameter(NurbsCurveSpeed(*this), SpanCount(), span_vector.data(), part,
                                    s, fractional_tolerance, t);
}

int ON_NurbsCurve::GetNurbForm(ON_NurbsCurve& nurbs_curve, double,
                               const ON_Interval* subdomain) const
{
    // A copy unless asked to convert into itself.
    if (&nurbs_curve != this)
        nurbs_curve = *this;
    if (subdomain && !nurbs_curve.Trim(*subdomain))
        return 0;
    return 1;
}

int ON_NurbsCurve::HasNurbForm() const
{
    // Always 1: the curve is its own NURBS form.
    return 1;
}

ON_BOOL32 ON_NurbsCurve::Trim(const ON_Interval& domain)
{
    if (!domain.IsIncreasing() || !IsValid())
        return false;
    const ON_Interval current = Domain();
    // An equal domain needs no cut.
    if (domain == current)
        return true;
    // The requested interval is intersected with the domain.
    const double cut[2] = {std::max(domain[0], current[0]), std::min(domain[1], current[1])};
    if (!(cut[0] < cut[1]))
        return false;
    // The cuts are at the interval's ends; a knot never moves them (see Cut).
    return Cut(cut[0], cut[1], true, true);
}

bool ON_NurbsCurve::Append(const ON_NurbsCurve& curve)
{
    if (!curve.IsValid())
        return false;
    // An empty curve becomes a copy of the appended one.
    if (m_cv_count == 0 || !m_cv)
    {
        *this = curve;
        return true;
    }
    if (!IsValid())
        return false;
    // Adjusted on a copy, so the argument is untouched.
    ON_NurbsCurve next(curve);
    const int dim = std::max(m_dim, next.m_dim);
    const int degree = std::max(Degree(), next.Degree());
    const bool rational = m_is_rat || next.m_is_rat;
    if (rational && (!MakeRational() || !next.MakeRational()))
        return false;
    // This curve's end and next's start are clamped, so the joint's control points are the curves'
    // end points.
    if (!ChangeDimension(dim) || !next.ChangeDimension(dim) || !IncreaseDegree(degree) ||
        !next.IncreaseDegree(degree) || !ClampEnd(1) || !next.ClampEnd(0))
        return false;

    const int cv_size = CVSize();
    // The joint point is shared: next's first control point is dropped.
    const int cv_count = m_cv_count + next.m_cv_count - 1;
    std::vector<double> cv(static_cast<size_t>(cv_count * cv_size));
    GetPackedCVs(cv.data());
    double* appended = cv.data() + m_cv_count * cv_size;
    // Scaling homogeneous points keeps next's shape and matches its first weight to this curve's
    // last: weights 2 and 0.5 give scale 4.
    const double scale = rational ? Weight(m_cv_count - 1) / next.Weight(0) : 1.0;
    for (int i = 1; i < next.m_cv_count; ++i, appended += cv_size)
    {
        std::copy(next.CV(i), next.CV(i) + cv_size, appended);
        if (scale != 1.0)
            for (int c = 0; c < cv_size; ++c)
                appended[c] *= scale;
    }
    std::vector<double> knot(m_knot, m_knot + KnotCount());
    // Next's knots are shifted so its first knot lands on this curve's last knot.
    const double shift = m_knot[KnotCount() - 1] - next.m_knot[0];
    // Next's first order-1 knots are skipped, so the total is order + cv_count - 2.
    for (int i = m_order - 1; i < next.KnotCount(); ++i)
        knot.push_back(next.m_knot[i] + shift);
    Assign(dim, rational, m_order, cv_count, knot.data(), cv.data());
    return true;
}

ON_Curve* ON_NurbsCurve::DuplicateCurve() const
{
    // A new copy; the caller owns it.
    return new ON_NurbsCurve(*this);
}

ON_BOOL32 ON_NurbsCurve::GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox) const
{
    if (!m_cv || m_cv_count < 1)
        return false;
    return ON_GetPointListBoundingBox(m_dim, m_is_rat != 0, m_cv_count, m_cv_stride, m_cv, boxmin,
                                      boxmax, bGrowBox != 0);
}

ON_BOOL32 ON_NurbsCurve::Transform(const ON_Xform& xform)
{
    if (!m_cv)
        return false;
    // Transforms that need weights make the curve rational first.
    if (ON_CVDetail::NeedsWeights(xform) && !MakeRational())
        return false;
    return ON_TransformPointList(m_dim, m_is_rat != 0, m_cv_count, m_cv_stride, m_cv, xform);
}
