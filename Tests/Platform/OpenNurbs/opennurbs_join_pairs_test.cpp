// Ends paired exactly: when FindExactPartners vouches for the ends, JoinEnds builds from the
// pairs the very chains that the search and heap sort of candidates build.

#include "opennurbs_join_chains.h"
#include "opennurbs_test_support.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
using ON_JoinDetail::Chain;
using ON_JoinDetail::Chains;

constexpr double kTolerance = 1e-4;
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The ends of lines given as (from, to) pairs, numbered as the joiner numbers them.
ON_BlockVector<ON_3dPoint> Ends(const std::vector<ON_Line>& lines)
{
    ON_BlockVector<ON_3dPoint> ends;
    for (const ON_Line& line : lines)
    {
        ends.push_back(line.from);
        ends.push_back(line.to);
    }
    return ends;
}

::testing::AssertionResult SameChains(const Chains& actual, const Chains& expected, int curve_count)
{
    if (actual.SlotCount() != expected.SlotCount())
        return ::testing::AssertionFailure()
               << actual.SlotCount() << " slots instead of " << expected.SlotCount();
    Chain a;
    Chain e;
    for (int slot = 1; slot <= expected.SlotCount(); ++slot)
    {
        actual.Walk(slot, a);
        expected.Walk(slot, e);
        if (a != e)
            return ::testing::AssertionFailure() << "slot " << slot << " differs";
    }
    for (int k = 0; k < curve_count; ++k)
        if (actual.IsFree(k) != expected.IsFree(k))
            return ::testing::AssertionFailure() << "curve " << k << " free differs";
    return ::testing::AssertionSuccess();
}

// Loops and open chains through distinct points of a coarse lattice, each point on one chain
// only, so that every end shares its point with exactly one other end; lines in random
// directions and order. Then, sometimes, one of the odd cases that the exact pairing must
// refuse or tell apart.
std::vector<ON_Line> PairedLines(std::mt19937& random, double spacing, double origin)
{
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    std::vector<ON_3dPoint> unused;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y)
            for (int z = 0; z < 2; ++z)
                unused.emplace_back(origin + x * spacing, origin + y * spacing, z * spacing);
    std::shuffle(unused.begin(), unused.end(), random);

    std::vector<ON_Line> lines;
    const int chains = 1 + pick(4);
    for (int c = 0; c < chains && unused.size() >= 8; ++c)
    {
        const bool loop = pick(4) != 0;
        const int count = 2 + pick(6);
        std::vector<ON_3dPoint> points(unused.end() - count, unused.end());
        unused.resize(unused.size() - size_t(count));
        if (loop)
            points.push_back(points.front());
        for (size_t i = 0; i + 1 < points.size(); ++i)
            lines.emplace_back(points[i], points[i + 1]);
    }
    for (ON_Line& line : lines)
        if (pick(2) == 0)
            line.Reverse();

    const ON_3dPoint any = lines[size_t(pick(int(lines.size())))].to;
    switch (pick(10))
    {
    case 0: // a near pair: an end within the tolerance of another
        lines.emplace_back(any + ON_3dVector(0.5 * kTolerance, 0, 0), unused.front());
        break;
    case 1: // three ends at a point: loops touching there
        lines.emplace_back(any, unused.front());
        break;
    case 2: // an end just beyond the tolerance, across a cell face or not
        lines.emplace_back(any + ON_3dVector(0, 0, 1.01 * kTolerance), unused.front());
        break;
    case 3: // a line of length zero
        lines.emplace_back(unused.front(), unused.front());
        break;
    case 4: // not finite
        lines.emplace_back(unused.front(), ON_3dPoint(pick(2) ? kNaN : kInf, 0, 0));
        break;
    case 5: // signed zeros meet
        lines.emplace_back(ON_3dPoint(-0.0, -0.0, -0.0), unused.front());
        lines.emplace_back(ON_3dPoint(0.0, 0.0, 0.0), unused.back());
        break;
    default:
        break;
    }
    std::shuffle(lines.begin(), lines.end(), random);
    return lines;
}
} // namespace

TEST(JoinPairs, ExactPairsBuildTheChainsThatSortedCandidatesBuild)
{
    std::mt19937 random(29);
    int exact = 0;
    int general = 0;
    // Round and unround spacings, near and far from the origin, cells cut by lattice points,
    // and coordinates where the cells no longer apply.
    const double spacings[] = {1.0, 0.37, 3.0 / 1024.0, 1e-3, 7.5, 1e6};
    const double origins[] = {0.0, -1000.25, 1.0 / 1024.0 + 1e-5, 1e12, 1e200};
    for (const double spacing : spacings)
        for (const double origin : origins)
            for (int n = 0; n < 40; ++n)
            {
                const ON_BlockVector<ON_3dPoint> ends = Ends(PairedLines(random, spacing, origin));
                const int curves = int(ends.size() / 2);
                ON_BlockVector<int> partner;
                (ON_JoinDetail::FindExactPartners(ends, kTolerance, partner) ? exact : general)++;
                for (const bool preserve : {false, true})
                    ASSERT_TRUE(SameChains(
                        ON_JoinDetail::JoinEnds(ends, kTolerance, preserve),
                        ON_JoinDetail::JoinNearestEnds(ends, kTolerance, preserve), curves))
                        << "spacing " << spacing << ", origin " << origin << ", case " << n
                        << (preserve ? ", directions kept" : "");
            }
    EXPECT_GT(exact, 0);
    EXPECT_GT(general, 0);
}

struct PairingCase
{
    std::string name;
    std::vector<ON_Line> lines;
    double tolerance;
    bool exact;
};

class ExactPairing : public ::testing::TestWithParam<PairingCase>
{
};

TEST_P(ExactPairing, IsFoundOnlyWhereEveryNearEndIsItsOnePartner)
{
    const PairingCase& c = GetParam();
    const ON_BlockVector<ON_3dPoint> ends = Ends(c.lines);
    ON_BlockVector<int> partner;
    EXPECT_EQ(ON_JoinDetail::FindExactPartners(ends, c.tolerance, partner), c.exact);
    if (c.exact)
        for (size_t e = 0; e < ends.size(); ++e)
            if (partner[e] >= 0)
            {
                EXPECT_EQ(partner[size_t(partner[e])], int(e));
                EXPECT_EQ(ends[e], ends[size_t(partner[e])]);
            }
}

namespace
{
ON_Line L(double x0, double y0, double x1, double y1)
{
    return ON_Line(ON_3dPoint(x0, y0, 0), ON_3dPoint(x1, y1, 0));
}

// A point 1/2048 from a face of the cells of side 2^-9 that the tolerance 1e-4 makes.
constexpr double kFace = 0.5 / 512.0;
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, ExactPairing,
    ::testing::Values(
        PairingCase{"Triangle", {L(0, 0, 1, 0), L(1, 0, 0, 1), L(0, 1, 0, 0)}, kTolerance, true},
        PairingCase{"OpenChainWithFreeEnds", {L(0, 0, 1, 0), L(1, 0, 2, 0)}, kTolerance, true},
        PairingCase{"NoLines", {}, kTolerance, true},
        PairingCase{"NearPair", {L(0, 0, 1, 0), L(1 + 5e-5, 0, 2, 0)}, kTolerance, false},
        PairingCase{"NearPairAcrossACellFace",
                    {L(0, 0, kFace - 4e-5, 0), L(kFace + 4e-5, 0, 2, 0)},
                    kTolerance,
                    false},
        PairingCase{"NearPairAcrossACellCorner",
                    {L(0, 0, kFace - 3e-5, kFace - 3e-5), L(kFace + 3e-5, kFace + 3e-5, 2, 0)},
                    kTolerance,
                    false},
        PairingCase{"PairApartAcrossACellFace",
                    {L(0, 0, kFace - 6e-5, 0), L(kFace + 6e-5, 0, 2, 0)},
                    kTolerance,
                    true},
        PairingCase{
            "ThreeEndsAtAPoint", {L(0, 0, 1, 0), L(1, 0, 2, 0), L(1, 0, 1, 1)}, kTolerance, false},
        PairingCase{"LineOfLengthZero", {L(3, 3, 3, 3)}, kTolerance, false},
        PairingCase{"ShortLine", {L(3, 3, 3 + 1e-5, 3)}, kTolerance, false},
        PairingCase{"NaN", {L(0, 0, kNaN, 0)}, kTolerance, false},
        PairingCase{"Infinity", {L(0, 0, kInf, 0)}, kTolerance, false},
        PairingCase{"HugeCoordinates", {L(0, 0, 1e200, 0)}, kTolerance, false},
        PairingCase{"ToleranceZero", {L(0, 0, 1, 0)}, 0.0, false},
        PairingCase{"ToleranceNaN", {L(0, 0, 1, 0)}, kNaN, false},
        PairingCase{"ToleranceInfinite", {L(0, 0, 1, 0)}, kInf, false},
        PairingCase{"LargeTolerance", {L(0, 0, 1e6, 0), L(1e6, 0, 0, 0)}, 1e5, true}),
    [](const ::testing::TestParamInfo<PairingCase>& test) { return test.param.name; });
