// Knot vector queries: the span search.

#include "opennurbs.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Whatever the hint, the span is the one a search without it finds, for parameters on every
// knot (single, double, triple), between knots and beyond both ends, from either side.
TEST(NurbsSpanIndex, HintsNeverChangeTheSpan)
{
    const int order = 4;
    const std::vector<double> knot = {0, 0, 0, 1, 2, 2, 3, 4, 4, 4, 5, 6, 7, 8, 9, 9, 9};
    const int cv_count = static_cast<int>(knot.size()) - order + 2;
    const int last = cv_count - order;
    std::vector<double> at = {-1.0, 9.5, 100.0};
    for (size_t i = 0; i < knot.size(); ++i)
        at.insert(at.end(), {knot[i], knot[i] + 0.25, knot[i] - 1e-12});
    for (double t : at)
        for (int side : {-1, 0, 1})
        {
            const int expected = ON_NurbsSpanIndex(order, cv_count, knot.data(), t, side, 0);
            for (int hint = -2; hint <= last + 2; ++hint)
                EXPECT_EQ(ON_NurbsSpanIndex(order, cv_count, knot.data(), t, side, hint), expected)
                    << "t " << t << " side " << side << " hint " << hint;
        }
}

} // namespace
