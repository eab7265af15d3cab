/*
 * Validates sketch entity data before the host records it. Each check returns an empty string when
 * the data passes, or otherwise a text naming the first problem found. Finiteness is checked
 * before the geometric tests on the same values, so those comparisons see no NaN or infinity.
 */
#include "SketchChecks.h"

#include "HostChecks.h"

#include <algorithm>
#include <cmath>

namespace
{
double Distance(const double* first, const double* second)
{
    return std::hypot(first[0] - second[0], first[1] - second[1], first[2] - second[2]);
}

bool SamePoint(const double* first, const double* second)
{
    // Uses exact coordinate equality with no tolerance, so points a tiny distance apart count as
    // different.
    return std::equal(first, first + 3, second);
}
} // namespace

std::string CheckSketchLine(const double (&values)[6])
{
    std::string problem = CheckFinite(values, 6, "line points");
    if (problem.empty() && SamePoint(values, values + 3))
        problem = "line of zero length";
    return problem;
}

std::string CheckSketchCircle(const double (&values)[4])
{
    std::string problem = CheckFinite(values, 4, "circle values");
    // !(r > 0) refuses both zero and negative radii.
    if (problem.empty() && !(values[3] > 0.0))
        problem = "circle radius not positive";
    return problem;
}

std::string CheckSketchArc(const double (&values)[9], LONG direction)
{
    std::string problem = CheckFinite(values, 9, "arc points");
    if (!problem.empty())
        return problem;
    if (direction != 1 && direction != -1)
        return "arc direction neither +1 nor -1";
    const double startRadius = Distance(values, values + 3);
    const double endRadius = Distance(values, values + 6);
    if (!(startRadius > 0.0) || !(endRadius > 0.0))
        return "arc of zero radius";
    // The tolerance is relative to the larger radius; e.g. radii 10 and 10.0001 differ by 1e-4,
    // above 1e-5, and are refused, while 10 and 10.000005 pass.
    if (std::abs(startRadius - endRadius) > 1e-6 * std::max(startRadius, endRadius))
        return "arc ends at different distances from its centre";
    return {};
}

std::string CheckSketchSplineThroughPoints(LONG pointCount, const double* points)
{
    if (pointCount < 2)
        return "spline through fewer than 2 points";
    if (pointCount > MaximumControlPoints)
        return "spline through too many points";
    std::string problem = CheckFinite(points, 3 * std::size_t(pointCount), "spline points");
    if (!problem.empty())
        return problem;
    // Only consecutive repeats are refused, so a sequence such as A, B, A passes.
    for (std::size_t i = 1; i < std::size_t(pointCount); ++i)
        if (SamePoint(points + 3 * (i - 1), points + 3 * i))
            return "spline through a point twice in a row";
    return {};
}

std::string CheckSketchSplineByParams(const LONG* properties, const double* knots,
                                      const double* controlPoints)
{
    if (properties == nullptr)
        return "no spline properties";
    if (properties[0] != 3)
        return "spline dimension not 3";
    // properties[1], properties[2] and properties[3] go to CheckNurbs as order, control-point
    // count and periodic flag, in the same order that ReadLoop passes them.
    std::string problem = CheckNurbs(properties[1], properties[2], properties[3], knots, "spline");
    if (problem.empty())
        problem =
            CheckFinite(controlPoints, 3 * std::size_t(properties[2]), "spline control points");
    return problem;
}
