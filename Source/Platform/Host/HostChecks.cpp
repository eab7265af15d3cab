#include "HostChecks.h"

#include <cmath>

std::string CheckFinite(const double* values, std::size_t count, const char* what)
{
    // A null array is accepted only when no values are expected.
    if (count > 0 && values == nullptr)
        return std::string("no ") + what;
    for (std::size_t i = 0; i < count; ++i)
        if (!std::isfinite(values[i]))
            return std::string(what) + " not finite";
    return {};
}

std::string CheckNurbs(LONG order, LONG controlPointCount, LONG periodic, const double* knots,
                       const char* what)
{
    const std::string name(what);
    if (order < 2)
        return name + ": order below 2";
    if (controlPointCount < order)
        return name + ": fewer control points than the order";
    if (controlPointCount > MaximumControlPoints)
        return name + ": too many control points";
    if (periodic != 0 && periodic != 1)
        return name + ": periodic flag neither 0 nor 1";
    // Both counts are at least 2, and the order is at most the control-point count, which is
    // capped at 2^24. The sum in size_t therefore stays within 2^25 and cannot overflow.
    const std::size_t knotCount = std::size_t(order) + std::size_t(controlPointCount);
    std::string problem = CheckFinite(knots, knotCount, (name + " knots").c_str());
    if (!problem.empty())
        return problem;
    for (std::size_t i = 1; i < knotCount; ++i)
        if (knots[i] < knots[i - 1])
            return name + ": knots decrease";
    // The domain runs from knot order-1 to knot controlPointCount. With order 2 and two control
    // points, knots 0 0 1 1 compare 0 < 1 and pass, while 0 0 0 0 is refused.
    if (!(knots[order - 1] < knots[controlPointCount]))
        return name + ": empty domain";
    return {};
}
