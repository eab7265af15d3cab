/*
 * Stores a tensor-product NURBS surface as two knot vectors and a grid of control points, and
 * answers queries about it. Create sizes and zero-fills the arrays and lays the grid out so that
 * direction 1 runs fastest: CV(i, j) is m_cv + i*m_cv_stride[0] + j*m_cv_stride[1]. Copying goes
 * through Create and then copies point by point, so a source with other strides ends up in this
 * layout. Evaluate finds the span in each direction, starting from the caller's hint or the span
 * shared in m_last_span, and then evaluates only that block of control points. GetBBox and
 * Transform walk the grid one row of direction 1 at a time.
 */
#include "opennurbs_nurbssurface.h"

#include "opennurbs_cv_detail.h"
#include "opennurbs_evaluate_nurbs.h"
#include "opennurbs_nurbscurve.h"

#include <algorithm>
#include <new>
#include <vector>

ON_OBJECT_IMPLEMENT(ON_NurbsSurface, ON_Surface);

namespace
{

// Owned memory from malloc; caller-owned memory (capacity 0) is left to its owner.
double* Reallocate(double* data, int& data_capacity, int capacity)
{
    // Never shrinks: a request that fits the current capacity returns the same block, so asking
    // for 8 with capacity 10 gives data back unchanged.
    if (capacity <= data_capacity)
        return data;
    // Capacity 0 means no block or a caller-owned one, so fresh memory is malloc'ed instead of
    // realloc'ing memory this object does not own. Old contents are not carried over in that case,
    // and Create overwrites every value anyway.
    void* grown = data_capacity > 0
                      ? std::realloc(data, static_cast<size_t>(capacity) * sizeof(double))
                      : std::malloc(static_cast<size_t>(capacity) * sizeof(double));
    // If realloc fails, the old block and data_capacity are left as they were, and bad_alloc
    // leaves Create.
    if (!grown)
        throw std::bad_alloc();
    data_capacity = capacity;
    return static_cast<double*>(grown);
}

// 0 is the first parameter direction and 1 the second. The direction-taking accessors here return
// 0, false, nullptr or an empty interval for any other value.
bool IsDirection(int dir)
{
    return dir == 0 || dir == 1;
}

} // namespace

ON_NurbsSurface::ON_NurbsSurface() = default;

// Create's result is ignored, so invalid arguments leave the empty default surface.
ON_NurbsSurface::ON_NurbsSurface(int dim, bool is_rat, int order0, int order1, int cv_count0,
                                 int cv_count1)
{
    Create(dim, is_rat, order0, order1, cv_count0, cv_count1);
}

// The default member initialisers have already made this empty (null pointers, zero capacities),
// so operator= makes Create allocate fresh memory.
ON_NurbsSurface::ON_NurbsSurface(const ON_NurbsSurface& src) : ON_Surface(src)
{
    *this = src;
}

ON_NurbsSurface& ON_NurbsSurface::operator=(const ON_NurbsSurface& src)
{
    if (this == &src)
        return *this;
    // A source with no control points or knots empties this surface instead of reporting failure.
    // Create reuses this surface's blocks when they are big enough.
    if (!src.m_cv || !src.m_knot[0] || !src.m_knot[1] ||
        !Create(src.m_dim, src.m_is_rat != 0, src.m_order[0], src.m_order[1], src.m_cv_count[0],
                src.m_cv_count[1]))
    {
        Destroy();
        return *this;
    }
    for (int dir = 0; dir < 2; ++dir)
        std::copy(src.m_knot[dir], src.m_knot[dir] + KnotCount(dir), m_knot[dir]);
    // Each control point is copied through CV(), so only cv_size doubles move and the source's
    // strides need not match these.
    const int cv_size = CVSize();
    for (int i = 0; i < m_cv_count[0]; ++i)
        for (int j = 0; j < m_cv_count[1]; ++j)
            std::copy(src.CV(i, j), src.CV(i, j) + cv_size, CV(i, j));
    return *this;
}

ON_NurbsSurface::~ON_NurbsSurface()
{
    Destroy();
}

bool ON_NurbsSurface::Create(int dim, bool is_rat, int order0, int order1, int cv_count0,
                             int cv_count1)
{
    // Each direction needs at least as many control points as its order, as in the curve's Create.
    if (dim < 1 || order0 < 2 || order1 < 2 || cv_count0 < order0 || cv_count1 < order1)
        return false;
    const int cv_size = dim + (is_rat ? 1 : 0);
    const int order[2] = {order0, order1};
    const int count[2] = {cv_count0, cv_count1};
    for (int dir = 0; dir < 2; ++dir)
    {
        const int knot_count = ON_KnotCount(order[dir], count[dir]);
        m_knot[dir] = Reallocate(m_knot[dir], m_knot_capacity[dir], knot_count);
        std::fill(m_knot[dir], m_knot[dir] + knot_count, 0.0);
        m_order[dir] = order[dir];
        m_cv_count[dir] = count[dir];
    }
    // A rational 3D surface with a 4 x 5 grid gets 4*5*4 = 80 doubles.
    m_cv = Reallocate(m_cv, m_cv_capacity, cv_count0 * cv_count1 * cv_size);
    std::fill(m_cv, m_cv + cv_count0 * cv_count1 * cv_size, 0.0);
    m_dim = dim;
    m_is_rat = is_rat ? 1 : 0;
    // Rows of direction 1 are contiguous. With cv_count1 = 5 and cv_size = 4, the strides are 20
    // and 4, so CV(2, 3) starts at 2*20 + 3*4 = 52.
    m_cv_stride[1] = cv_size;
    m_cv_stride[0] = cv_size * cv_count1;
    return true;
}

bool ON_NurbsSurface::MakeClampedUniformKnotVector(int dir, double delta)
{
    return IsDirection(dir) && m_knot[dir] &&
           ON_MakeClampedUniformKnotVector(m_order[dir], m_cv_count[dir], m_knot[dir], delta);
}

void ON_NurbsSurface::Destroy()
{
    for (int dir = 0; dir < 2; ++dir)
    {
        // Only owned memory is freed; caller-owned pointers are just dropped.
        if (m_knot_capacity[dir] > 0)
            std::free(m_knot[dir]);
        m_knot[dir] = nullptr;
        m_knot_capacity[dir] = m_order[dir] = m_cv_count[dir] = m_cv_stride[dir] = 0;
    }
    if (m_cv_capacity > 0)
        std::free(m_cv);
    m_cv = nullptr;
    m_cv_capacity = m_dim = m_is_rat = 0;
}

int ON_NurbsSurface::Dimension() const
{
    return m_dim;
}

int ON_NurbsSurface::Order(int dir) const
{
    return IsDirection(dir) ? m_order[dir] : 0;
}

int ON_NurbsSurface::CVCount(int dir) const
{
    return IsDirection(dir) ? m_cv_count[dir] : 0;
}

int ON_NurbsSurface::CVCount() const
{
    return m_cv_count[0] * m_cv_count[1];
}

int ON_NurbsSurface::KnotCount(int dir) const
{
    return IsDirection(dir) ? ON_KnotCount(m_order[dir], m_cv_count[dir]) : 0;
}

double ON_NurbsSurface::Knot(int dir, int knot_index) const
{
    // knot_index is not range-checked.
    return (IsDirection(dir) && m_knot[dir]) ? m_knot[dir][knot_index] : 0.0;
}

bool ON_NurbsSurface::SetKnot(int dir, int knot_index, double knot_value)
{
    if (!IsDirection(dir) || !m_knot[dir] || knot_index < 0 || knot_index >= KnotCount(dir))
        return false;
    m_knot[dir][knot_index] = knot_value;
    return true;
}

int ON_NurbsSurface::KnotMultiplicity(int dir, int knot_index) const
{
    return IsDirection(dir)
               ? ON_KnotMultiplicity(m_order[dir], m_cv_count[dir], m_knot[dir], knot_index)
               : 0;
}

// No range check; null only when there is no control point array.
double* ON_NurbsSurface::CV(int i, int j) const
{
    return m_cv ? m_cv + i * m_cv_stride[0] + j * m_cv_stride[1] : nullptr;
}

bool ON_NurbsSurface::SetCV(int i, int j, const ON_3dPoint& point)
{
    if (!m_cv || i < 0 || j < 0 || i >= m_cv_count[0] || j >= m_cv_count[1])
        return false;
    // The result of Set is not passed on, so this overload returns true for any in-range index.
    ON_CVDetail::Set(CV(i, j), m_dim, m_is_rat, point);
    return true;
}

bool ON_NurbsSurface::SetCV(int i, int j, const ON_4dPoint& point)
{
    if (!m_cv || i < 0 || j < 0 || i >= m_cv_count[0] || j >= m_cv_count[1])
        return false;
    return ON_CVDetail::Set(CV(i, j), m_dim, m_is_rat, point);
}

bool ON_NurbsSurface::GetCV(int i, int j, ON_3dPoint& point) const
{
    if (!m_cv || i < 0 || j < 0 || i >= m_cv_count[0] || j >= m_cv_count[1])
        return false;
    return ON_CVDetail::Get(CV(i, j), m_dim, m_is_rat, point);
}

bool ON_NurbsSurface::GetCV(int i, int j, ON_4dPoint& point) const
{
    if (!m_cv || i < 0 || j < 0 || i >= m_cv_count[0] || j >= m_cv_count[1])
        return false;
    // The result of Get is not passed on; any in-range index gives true.
    ON_CVDetail::Get(CV(i, j), m_dim, m_is_rat, point);
    return true;
}

double ON_NurbsSurface::Weight(int i, int j) const
{
    // No range check on i and j.
    return (m_is_rat && m_cv) ? CV(i, j)[m_dim] : 1.0;
}

bool ON_NurbsSurface::MakeRational()
{
    if (m_is_rat)
        return true;
    if (!m_cv)
        return false;
    // A separate rational copy is filled and then assigned back. The copy's memory is released
    // when it goes out of scope at return.
    ON_NurbsSurface rational;
    if (!rational.Create(m_dim, true, m_order[0], m_order[1], m_cv_count[0], m_cv_count[1]))
        return false;
    for (int dir = 0; dir < 2; ++dir)
        std::copy(m_knot[dir], m_knot[dir] + KnotCount(dir), rational.m_knot[dir]);
    for (int i = 0; i < m_cv_count[0]; ++i)
    {
        for (int j = 0; j < m_cv_count[1]; ++j)
        {
            std::copy(CV(i, j), CV(i, j) + m_dim, rational.CV(i, j));
            // A non-rational point's coordinates, given weight 1, are already its homogeneous
            // form.
            rational.CV(i, j)[m_dim] = 1.0;
        }
    }
    *this = rational;
    return true;
}

bool ON_NurbsSurface::IsClamped(int dir, int end) const
{
    return IsDirection(dir) &&
           ON_IsKnotVectorClamped(m_order[dir], m_cv_count[dir], m_knot[dir], end);
}

ON_BOOL32 ON_NurbsSurface::IsPeriodic(int dir) const
{
    if (!IsDirection(dir) || !m_cv ||
        !ON_IsKnotVectorPeriodic(m_order[dir], m_cv_count[dir], m_knot[dir]))
        return false;
    const int order = m_order[dir];
    const int count = m_cv_count[dir];
    // Every row across dir must have its last order-1 control points equal to its first order-1.
    // With order 4 and count 7, the pairs compared are (6, 2), (5, 1) and (4, 0).
    for (int k = 0; k < m_cv_count[1 - dir]; ++k)
    {
        for (int i = 0; i <= order - 2; ++i)
        {
            const int last = count - 1 - i;
            const int first = order - 2 - i;
            const double* a = dir == 0 ? CV(last, k) : CV(k, last);
            const double* b = dir == 0 ? CV(first, k) : CV(k, first);
            if (ON_ComparePoint(m_dim, m_is_rat != 0, a, b) != 0)
                return false;
        }
    }
    return true;
}

ON_BOOL32 ON_NurbsSurface::IsValid(ON_TextLog*) const
{
    const int cv_size = CVSize();
    if (m_dim < 1 || !m_cv)
        return false;
    for (int dir = 0; dir < 2; ++dir)
    {
        // The strides only need room for cv_size doubles, so a caller-built grid with a different
        // layout can still pass.
        if (m_order[dir] < 2 || m_cv_count[dir] < m_order[dir] || !m_knot[dir] ||
            m_cv_stride[dir] < cv_size ||
            !ON_IsValidKnotVector(m_order[dir], m_cv_count[dir], m_knot[dir]))
            return false;
    }
    // Either direction may run fastest, but the grid must not overlap itself.
    return m_cv_stride[0] >= m_cv_stride[1] * m_cv_count[1] ||
           m_cv_stride[1] >= m_cv_stride[0] * m_cv_count[0];
}

ON_Interval ON_NurbsSurface::Domain(int dir) const
{
    return IsDirection(dir) ? ON_KnotVectorDomain(m_order[dir], m_cv_count[dir], m_knot[dir])
                            : ON_Interval();
}

ON_BOOL32 ON_NurbsSurface::SetDomain(int dir, double t0, double t1)
{
    if (!IsDirection(dir) || !(t0 < t1) ||
        !ON_IsValidKnotVector(m_order[dir], m_cv_count[dir], m_knot[dir]))
        return false;
    // Knots at or below the old midpoint are measured from old[0] and mapped onto t0, the rest
    // from old[1] onto t1, so the domain ends become exactly t0 and t1. For [0, 4] to [10, 12]: d
    // = 0.5 and km = 2, so knot 1 becomes 10.5, knot 3 becomes 11.5 and knot 4 becomes 12.
    const ON_Interval old = Domain(dir);
    const double d = (t1 - t0) / (old[1] - old[0]);
    const double km = (old[0] + old[1]) / 2.0;
    for (int i = 0; i < KnotCount(dir); ++i)
    {
        const double k = m_knot[dir][i];
        m_knot[dir][i] = k <= km ? (k - old[0]) * d + t0 : (k - old[1]) * d + t1;
    }
    return true;
}

int ON_NurbsSurface::SpanCount(int dir) const
{
    return IsDirection(dir) ? ON_KnotVectorSpanCount(m_order[dir], m_cv_count[dir], m_knot[dir])
                            : 0;
}

ON_BOOL32 ON_NurbsSurface::GetSpanVector(int dir, double* span_vector) const
{
    return IsDirection(dir) &&
           ON_GetKnotVectorSpanVector(m_order[dir], m_cv_count[dir], m_knot[dir], span_vector);
}

int ON_NurbsSurface::Degree(int dir) const
{
    // Degree is order - 1, or 0 for a bad direction or an unset order.
    return (IsDirection(dir) && m_order[dir] >= 2) ? m_order[dir] - 1 : 0;
}

void ON_NurbsSurface::SpanIndices(double s, double t, int quadrant, int* hint, int span[2]) const
{
    // Quadrant 1 gives sides (+1, +1), 2 gives (-1, +1), 3 gives (-1, -1) and 4 gives (+1, -1).
    // Any other value, such as 0, gives +1 in both directions. Each side is passed to that
    // direction's span search.
    const int side[2] = {(quadrant == 2 || quadrant == 3) ? -1 : 1,
                         (quadrant == 3 || quadrant == 4) ? -1 : 1};
    const double at[2] = {s, t};
    for (int dir = 0; dir < 2; ++dir)
    {
        // Without a hint, the search starts at the span last found by any evaluation of this
        // surface. That value is atomic with relaxed ordering, so concurrent evaluators can
        // overwrite each other, which changes only where a search starts.
        const int start = hint ? hint[dir] : m_last_span[dir].load(std::memory_order_relaxed);
        span[dir] = ON_NurbsSpanIndex(m_order[dir], m_cv_count[dir], m_knot[dir], at[dir],
                                      side[dir], start);
        // The shared value is stored only when it changes, so repeated evaluation within one span
        // does no writes.
        if (hint)
            hint[dir] = span[dir];
        else if (span[dir] != start)
            m_last_span[dir].store(span[dir], std::memory_order_relaxed);
    }
}

ON_BOOL32 ON_NurbsSurface::Evaluate(double s, double t, int der_count, int v_stride, double* v,
                                    int quadrant, int* hint) const
{
    // Checks the same sizes as IsValid, but not the knot vectors or the strides.
    if (m_dim < 1 || !m_cv || !m_knot[0] || !m_knot[1] || m_order[0] < 2 || m_order[1] < 2 ||
        m_cv_count[0] < m_order[0] || m_cv_count[1] < m_order[1])
        return false;
    int span[2];
    SpanIndices(s, t, quadrant, hint, span);
    // CV(span[0], span[1]) is the first control point of the order0 x order1 block that the span
    // functions read.
    const double* const knot[2] = {m_knot[0] + span[0], m_knot[1] + span[1]};
    return ON_EvaluateNurbsSurfaceSpan(m_dim, m_is_rat != 0, m_order, knot, m_cv_stride,
                                       CV(span[0], span[1]), s, t, der_count, v_stride, v);
}

ON_Curve* ON_NurbsSurface::IsoCurve(int dir, double c) const
{
    if (!IsDirection(dir) || (dir == 1 && !IsValid()) || !m_cv || !m_knot[0] || !m_knot[1])
        return nullptr;
    // The curve runs along dir; the basis of the other direction is evaluated at c.
    const int across = 1 - dir;
    // cv_size includes the weight, so rows are evaluated homogeneously and the curve is rational
    // exactly when the surface is.
    const int cv_size = CVSize();
    auto* curve = new ON_NurbsCurve(m_dim, m_is_rat != 0, m_order[dir], m_cv_count[dir]);
    std::copy(m_knot[dir], m_knot[dir] + KnotCount(dir), curve->m_knot);
    // The span across is found with side 0 and search start 0, with no hint.
    const int span =
        ON_NurbsSpanIndex(m_order[across], m_cv_count[across], m_knot[across], c, 0, 0);
    for (int k = 0; k < m_cv_count[dir]; ++k)
    {
        // Control point k is the point at c of the homogeneous row through it.
        const double* first = dir == 0 ? CV(k, span) : CV(span, k);
        // Evaluates order[across] consecutive points across, m_cv_stride[across] apart, at c with
        // no derivatives, writing cv_size doubles straight into the curve's control point k.
        ON_EvaluateNurbsSpan(cv_size, m_order[across], m_knot[across] + span, m_cv_stride[across],
                             first, c, 0, cv_size, curve->CV(k));
    }
    // The curve comes from new and is returned, so the caller must delete it.
    return curve;
}

ON_Surface* ON_NurbsSurface::DuplicateSurface() const
{
    return new ON_NurbsSurface(*this);
}

ON_BOOL32 ON_NurbsSurface::GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox) const
{
    if (!m_cv || m_cv_count[0] < 1 || m_cv_count[1] < 1)
        return false;
    bool ok = true;
    bool grow = bGrowBox != 0;
    for (int i = 0; i < m_cv_count[0]; ++i)
    {
        // Each row of direction 1 is boxed separately. The call comes before "&& ok" so every row
        // is still processed after a failure.
        ok = ON_GetPointListBoundingBox(m_dim, m_is_rat != 0, m_cv_count[1], m_cv_stride[1],
                                        CV(i, 0), boxmin, boxmax, grow) &&
             ok;
        // After the first row the box always grows, so later rows extend it instead of resetting
        // it.
        grow = true;
    }
    return ok;
}

ON_BOOL32 ON_NurbsSurface::Transform(const ON_Xform& xform)
{
    if (!m_cv)
        return false;
    // A transform that needs weights first makes the surface rational. If that fails, no control
    // point is changed.
    if (ON_CVDetail::NeedsWeights(xform) && !MakeRational())
        return false;
    bool ok = true;
    // Transformed row by row as in GetBBox; every row is transformed even after one reports
    // failure.
    for (int i = 0; i < m_cv_count[0]; ++i)
        ok = ON_TransformPointList(m_dim, m_is_rat != 0, m_cv_count[1], m_cv_stride[1], CV(i, 0),
                                   xform) &&
             ok;
    return ok;
}
