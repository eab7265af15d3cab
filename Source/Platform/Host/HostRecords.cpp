/*
 * Reads points from flat arrays of x, y, z triples: point i takes values 3i, 3i+1 and 3i+2, so
 * count points read 3 × count doubles.
 */
#include "HostRecords.h"

// count must not exceed 4, the number of fixed slots.
FacetCorners::FacetCorners(const double* values, std::size_t count) : m_count(count)
{
    for (std::size_t i = 0; i < count; ++i)
        m_points[i] = {values[3 * i], values[3 * i + 1], values[3 * i + 2]};
}

std::vector<RecordedPoint> ReadPoints(const double* values, std::size_t count)
{
    std::vector<RecordedPoint> points(count);
    for (std::size_t i = 0; i < count; ++i)
        points[i] = {values[3 * i], values[3 * i + 1], values[3 * i + 2]};
    return points;
}
