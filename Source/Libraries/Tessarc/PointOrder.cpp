#include "PointOrder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace
{

int SignBits(const ON_3dPoint& p)
{
    return std::signbit(p.x) * 4 + std::signbit(p.y) * 2 + int{std::signbit(p.z)};
}

// A type of this file, so that the sort instantiated with it stays inside the library.
struct SortsBefore
{
    bool operator()(const ON_3dPoint& a, const ON_3dPoint& b) const
    {
        const int order = ComparePoints(a, b);
        return order != 0 ? order < 0 : SignBits(a) > SignBits(b);
    }
};

// An unsigned integer that orders as ComparePointCoordinates orders the doubles: the sign bit
// set for positive numbers, every bit flipped for negative ones; both zeros alike, NaN last.
std::uint64_t CoordinateKey(double value)
{
    if (std::isnan(value))
    {
        return UINT64_MAX;
    }
    const double unsignedZero = value == 0.0 ? 0.0 : value;
    std::uint64_t bits;
    std::memcpy(&bits, &unsignedZero, sizeof bits);
    const std::uint64_t sign = std::uint64_t{1} << 63;
    return (bits & sign) ? ~bits : bits | sign;
}

struct KeyedIndex
{
    std::uint64_t key;
    std::int32_t index;
};

constexpr int DigitBits = 11;
constexpr int DigitCount = (64 + DigitBits - 1) / DigitBits;
constexpr int BucketCount = 1 << DigitBits;

int Digit(std::uint64_t key, int digit)
{
    return static_cast<int>((key >> (digit * DigitBits)) & (BucketCount - 1));
}

// The points' indices in ascending order of x: a stable least-significant-digit radix sort of
// small records, which costs a few linear passes where a comparison sort mispredicts at every
// step. Digits that all points share are skipped.
std::vector<KeyedIndex> IndicesByX(const ON_3dPoint* points, int count)
{
    std::vector<KeyedIndex> sorted(count);
    std::vector<KeyedIndex> buffer(count);
    std::vector<int> histograms(DigitCount * BucketCount, 0);
    for (int i = 0; i < count; ++i)
    {
        sorted[i] = {CoordinateKey(points[i].x), i};
        for (int digit = 0; digit < DigitCount; ++digit)
        {
            ++histograms[digit * BucketCount + Digit(sorted[i].key, digit)];
        }
    }
    for (int digit = 0; digit < DigitCount; ++digit)
    {
        int* offsets = &histograms[digit * BucketCount];
        if (offsets[Digit(sorted[0].key, digit)] == count)
        {
            continue;
        }
        int offset = 0;
        for (int bucket = 0; bucket < BucketCount; ++bucket)
        {
            offset += std::exchange(offsets[bucket], offset);
        }
        for (const KeyedIndex& record : sorted)
        {
            buffer[offsets[Digit(record.key, digit)]++] = record;
        }
        sorted.swap(buffer);
    }
    return sorted;
}

} // namespace

void SortPoints(ON_3dPoint* points, int count)
{
    if (count < 2)
    {
        return;
    }
    {
        const std::vector<KeyedIndex> order = IndicesByX(points, count);
        std::vector<ON_3dPoint> sorted(count);
        for (int i = 0; i < count; ++i)
        {
            sorted[i] = points[order[i].index];
        }
        std::copy(sorted.begin(), sorted.end(), points);
    }
    // Points with one x (up to the sign of zero) are now together: order each such run fully.
    for (int first = 0; first < count;)
    {
        int end = first + 1;
        while (end < count && ComparePointCoordinates(points[first].x, points[end].x) == 0)
        {
            ++end;
        }
        if (end - first > 1)
        {
            std::sort(points + first, points + end, SortsBefore());
        }
        first = end;
    }
}
