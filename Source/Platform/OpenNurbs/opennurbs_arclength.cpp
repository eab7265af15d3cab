#include "opennurbs_arclength.h"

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

// Bisection depth beyond which a piece is accepted as it is (only reached at kinks, where the
// speed passes through zero, long after the tolerance is met in practice).
constexpr int kMaxDepth = 50;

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

// Integrates over [a, b] until each piece's error estimate is within error_per_unit of its width.
double Refine(const ON_CurveSpeed& speed, int span, double a, double b, const Estimate& estimate,
              double error_per_unit, int depth)
{
    const double mid = 0.5 * (a + b);
    if (estimate.error <= error_per_unit * (b - a) || depth >= kMaxDepth || !(a < mid && mid < b))
        return estimate.value;
    return Refine(speed, span, a, mid, KronrodRule(speed, span, a, mid), error_per_unit,
                  depth + 1) +
           Refine(speed, span, mid, b, KronrodRule(speed, span, mid, b), error_per_unit, depth + 1);
}

double Integrate(const ON_CurveSpeed& speed, int span, double a, double b, double error_per_unit)
{
    if (!(a < b))
        return 0.0;
    return Refine(speed, span, a, b, KronrodRule(speed, span, a, b), error_per_unit, 0);
}

// The domain cut into its pieces on the spans, each with its length.
struct Piece
{
    int span;
    double t0;
    double t1;
    double length;
};

struct Measured
{
    std::vector<Piece> pieces;
    double length = 0.0;
    double error_per_unit = 0.0; // quadrature accuracy used, per unit of parameter
};

bool IsUsableDomain(int span_count, const double* span_vector, const ON_Interval& domain)
{
    if (span_count < 1 || !span_vector || !domain.IsValid() || domain[0] > domain[1])
        return false;
    return span_vector[0] <= domain[0] && domain[1] <= span_vector[span_count];
}

Measured Measure(const ON_CurveSpeed& speed, int span_count, const double* span_vector,
                 const ON_Interval& domain, double fractional_tolerance)
{
    Measured m;
    std::vector<Estimate> estimates;
    double rough_length = 0.0;
    for (int k = 0; k < span_count; ++k)
    {
        const double t0 = std::fmax(span_vector[k], domain[0]);
        const double t1 = std::fmin(span_vector[k + 1], domain[1]);
        if (!(t0 < t1))
            continue;
        m.pieces.push_back({k, t0, t1, 0.0});
        estimates.push_back(KronrodRule(speed, k, t0, t1));
        rough_length += estimates.back().value;
    }
    const double tolerance = std::fmax(fractional_tolerance, ON_ARC_LENGTH_MIN_TOLERANCE);
    // A quarter of the budget for the total, spread over the parameter range; the rough length
    // is within a few per cent of the true one.
    const double width = domain[1] - domain[0];
    m.error_per_unit = width > 0.0 ? 0.25 * tolerance * rough_length / width : 0.0;
    for (size_t i = 0; i < m.pieces.size(); ++i)
    {
        Piece& piece = m.pieces[i];
        piece.length =
            Refine(speed, piece.span, piece.t0, piece.t1, estimates[i], m.error_per_unit, 0);
        m.length += piece.length;
    }
    return m;
}

// Solves length(piece.t0, t) = target in the piece: Newton on the speed, kept in a shrinking
// bracket and replaced by bisection where it would leave it.
double SolveInPiece(const ON_CurveSpeed& speed, const Piece& piece, double target,
                    double error_per_unit, double length_tolerance)
{
    double lo = piece.t0;
    double hi = piece.t1;
    double t = piece.t0 + (target / piece.length) * (piece.t1 - piece.t0);
    if (!(lo < t && t < hi))
        t = 0.5 * (lo + hi);
    for (int iteration = 0; iteration < 200; ++iteration)
    {
        const double f = Integrate(speed, piece.span, piece.t0, t, error_per_unit) - target;
        if (std::fabs(f) <= length_tolerance)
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
    const double measured =
        Measure(speed, span_count, span_vector, domain, fractional_tolerance).length;
    if (!std::isfinite(measured))
        return false;
    *length = measured;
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
    if (!std::isfinite(m.length) || m.pieces.empty())
        return false;
    if (!(m.length > 0.0))
    {
        *t = domain.ParameterAt(s);
        return true;
    }
    const double target = s * m.length;
    double before = 0.0;
    size_t i = 0;
    while (i + 1 < m.pieces.size() && before + m.pieces[i].length < target)
        before += m.pieces[i++].length;
    const Piece& piece = m.pieces[i];
    const double remainder = std::fmin(std::fmax(target - before, 0.0), piece.length);
    if (remainder <= 0.0)
        *t = piece.t0;
    else if (remainder >= piece.length)
        *t = piece.t1;
    else
    {
        const double tolerance = std::fmax(fractional_tolerance, ON_ARC_LENGTH_MIN_TOLERANCE);
        *t = SolveInPiece(speed, piece, remainder, m.error_per_unit, 0.5 * tolerance * m.length);
    }
    return true;
}
