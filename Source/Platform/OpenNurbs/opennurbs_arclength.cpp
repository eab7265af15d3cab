#include "opennurbs_arclength.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

ON_CurveSpeed::~ON_CurveSpeed() = default;

namespace
{

// Kronrod 15-point nodes on [-1, 1] (positive half, descending; the odd entries and 0 are the
// Gauss 7-point nodes), their Kronrod weights, and the Gauss weights of nodes 1, 3, 5 and 7.
constexpr double kNode[8] = {0.9914553711208126392068547, 0.9491079123427585245261897,
                             0.8648644233597690727897128, 0.7415311855993944398638648,
                             0.5860872354676911302941448, 0.4058451513773971669066064,
                             0.2077849550078984676006894, 0.0};
constexpr double kKronrodWeight[8] = {0.02293532201052922496373201, 0.06309209262997855329070066,
                                      0.1047900103222501838398763,  0.1406532597155259187451896,
                                      0.1690047266392679028265834,  0.1903505780647854099132564,
                                      0.204432940075298892414162,   0.2094821410847278280129992};
constexpr double kGaussWeight[4] = {0.1294849661688696932706114, 0.2797053914892766679014678,
                                    0.3818300505051189449503698, 0.417959183673469387755102};

// Bisections a measurement may make: a fixed number, and a few more for each span. Smooth
// curves need a few dozen in all; where the error estimates cannot fall to the tolerance (a
// speed that is rounding noise, or a tolerance below what the speed's rounding allows) the
// length is unknown rather than sought for ever.
constexpr int kBisections = 2000;
constexpr int kBisectionsPerSpan = 8;

struct Estimate
{
    double value;
    double error;
};

Estimate KronrodRule(const ON_CurveSpeed& speed, int span, double a, double b)
{
    const double center = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    const double f0 = speed.SpeedAt(span, center);
    double kronrod = kKronrodWeight[7] * f0;
    double gauss = kGaussWeight[3] * f0;
    for (int i = 0; i < 7; ++i)
    {
        const double x = half * kNode[i];
        const double f = speed.SpeedAt(span, center - x) + speed.SpeedAt(span, center + x);
        kronrod += kKronrodWeight[i] * f;
        if (i % 2 == 1)
            gauss += kGaussWeight[i / 2] * f;
    }
    return {kronrod * half, std::fabs(kronrod - gauss) * half};
}

// A piece of the domain on one span, with its length and that length's error estimate.
struct Piece
{
    int span;
    double t0;
    double t1;
    Estimate length;
};

// The domain cut into pieces whose error estimates add up to within the tolerance of the
// length, in domain order. Not measured: a speed that is not a finite number somewhere, or the
// bisections spent before the tolerance is met.
struct Measured
{
    bool measured = false;
    std::vector<Piece> pieces;
    double length = 0.0;
};

bool IsUsableDomain(int span_count, const double* span_vector, const ON_Interval& domain)
{
    if (span_count < 1 || !span_vector || !domain.IsValid() || domain[0] > domain[1])
        return false;
    return span_vector[0] <= domain[0] && domain[1] <= span_vector[span_count];
}

bool IsFinite(const Estimate& estimate)
{
    return std::isfinite(estimate.value) && std::isfinite(estimate.error);
}

// Whether the piece is too narrow for the rule's nodes to be told apart in double precision,
// where the rule's error estimate means nothing (all nodes at one or two values agree). Only a
// speed that grows without bound (a rational curve through a zero weight) drives pieces there.
bool IsTooNarrow(const Piece& piece)
{
    const double scale = std::fmax(std::fabs(piece.t0), std::fabs(piece.t1));
    return !(piece.t1 - piece.t0 > 1024.0 * DBL_EPSILON * scale);
}

// Globally adaptive: the piece with the largest error is bisected until the errors add up to a
// quarter of the tolerance times the length.
Measured Measure(const ON_CurveSpeed& speed, int span_count, const double* span_vector,
                 const ON_Interval& domain, double fractional_tolerance)
{
    Measured m;
    for (int k = 0; k < span_count; ++k)
    {
        const double t0 = std::fmax(span_vector[k], domain[0]);
        const double t1 = std::fmin(span_vector[k + 1], domain[1]);
        if (t0 < t1)
            m.pieces.push_back({k, t0, t1, KronrodRule(speed, k, t0, t1)});
    }
    const double tolerance = 0.25 * std::fmax(fractional_tolerance, ON_ARC_LENGTH_MIN_TOLERANCE);
    const auto larger_error = [&m](size_t a, size_t b)
    { return m.pieces[a].length.error < m.pieces[b].length.error; };
    std::vector<size_t> heap; // every piece, largest error first
    for (size_t i = 0; i < m.pieces.size(); ++i)
    {
        if (!IsFinite(m.pieces[i].length))
            return {};
        heap.push_back(i);
    }
    std::make_heap(heap.begin(), heap.end(), larger_error);
    // Running sums, added up afresh now and then so that their rounding cannot pile up.
    double length = 0.0;
    double error = 0.0;
    const auto add_up = [&m, &length, &error]()
    {
        length = 0.0;
        error = 0.0;
        for (const Piece& piece : m.pieces)
        {
            length += piece.length.value;
            error += piece.length.error;
        }
    };
    add_up();
    const size_t most_bisections = kBisections + kBisectionsPerSpan * m.pieces.size();
    for (size_t bisections = 0; error > tolerance * length; ++bisections)
    {
        std::pop_heap(heap.begin(), heap.end(), larger_error);
        const size_t i = heap.back();
        heap.pop_back();
        Piece& piece = m.pieces[i];
        if (bisections == most_bisections || IsTooNarrow(piece))
            return {};
        const double mid = 0.5 * (piece.t0 + piece.t1);
        const Estimate left = KronrodRule(speed, piece.span, piece.t0, mid);
        const Estimate right = KronrodRule(speed, piece.span, mid, piece.t1);
        if (!IsFinite(left) || !IsFinite(right))
            return {};
        length += left.value + right.value - piece.length.value;
        error += left.error + right.error - piece.length.error;
        const Piece second = {piece.span, mid, piece.t1, right};
        piece.t1 = mid;
        piece.length = left;
        m.pieces.push_back(second);
        for (size_t half : {i, m.pieces.size() - 1})
        {
            heap.push_back(half);
            std::push_heap(heap.begin(), heap.end(), larger_error);
        }
        if (bisections % 64 == 63)
            add_up();
    }
    // The total again, in domain order, so that it does not depend on the order of bisection.
    std::sort(m.pieces.begin(), m.pieces.end(),
              [](const Piece& a, const Piece& b) { return a.t0 < b.t0; });
    m.length = 0.0;
    for (const Piece& piece : m.pieces)
        m.length += piece.length.value;
    m.measured = std::isfinite(m.length);
    return m;
}

// Solves length(piece.t0, t) = target in the piece, whose own rule met the tolerance: Newton on
// the speed, kept in a shrinking bracket and replaced by bisection where it would leave it.
double SolveInPiece(const ON_CurveSpeed& speed, const Piece& piece, double target,
                    double length_tolerance)
{
    double lo = piece.t0;
    double hi = piece.t1;
    double t = piece.t0 + (target / piece.length.value) * (piece.t1 - piece.t0);
    if (!(lo < t && t < hi))
        t = 0.5 * (lo + hi);
    for (int iteration = 0; iteration < 200; ++iteration)
    {
        const double f = KronrodRule(speed, piece.span, piece.t0, t).value - target;
        if (!(std::fabs(f) > length_tolerance))
            break;
        if (f < 0.0)
            lo = t;
        else
            hi = t;
        const double v = speed.SpeedAt(piece.span, t);
        double next = v > 0.0 ? t - f / v : lo - 1.0;
        if (!(lo < next && next < hi))
            next = 0.5 * (lo + hi);
        if (next == t || !(lo < next && next < hi))
            break;
        t = next;
    }
    return t;
}

} // namespace

bool ON_GetArcLength(const ON_CurveSpeed& speed, int span_count, const double* span_vector,
                     ON_Interval domain, double fractional_tolerance, double* length)
{
    if (!length || !IsUsableDomain(span_count, span_vector, domain))
        return false;
    const Measured m = Measure(speed, span_count, span_vector, domain, fractional_tolerance);
    if (!m.measured)
        return false;
    *length = m.length;
    return true;
}

bool ON_GetArcLengthParameter(const ON_CurveSpeed& speed, int span_count, const double* span_vector,
                              ON_Interval domain, double s, double fractional_tolerance, double* t)
{
    if (!t || !(s >= 0.0 && s <= 1.0) || !IsUsableDomain(span_count, span_vector, domain))
        return false;
    if (s == 0.0)
    {
        *t = domain[0];
        return true;
    }
    if (s == 1.0)
    {
        *t = domain[1];
        return true;
    }
    const Measured m = Measure(speed, span_count, span_vector, domain, fractional_tolerance);
    if (!m.measured || m.pieces.empty())
        return false;
    if (!(m.length > 0.0))
    {
        *t = domain.ParameterAt(s);
        return true;
    }
    const double target = s * m.length;
    double before = 0.0;
    size_t i = 0;
    while (i + 1 < m.pieces.size() && before + m.pieces[i].length.value < target)
        before += m.pieces[i++].length.value;
    const Piece& piece = m.pieces[i];
    const double remainder = std::fmin(std::fmax(target - before, 0.0), piece.length.value);
    if (remainder <= 0.0)
        *t = piece.t0;
    else if (remainder >= piece.length.value)
        *t = piece.t1;
    else
    {
        const double tolerance = std::fmax(fractional_tolerance, ON_ARC_LENGTH_MIN_TOLERANCE);
        *t = SolveInPiece(speed, piece, remainder, 0.5 * tolerance * m.length);
    }
    return true;
}
