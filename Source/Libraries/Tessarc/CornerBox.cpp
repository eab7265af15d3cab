#include "CornerBox.h"

#include <algorithm>
#include <cmath>

// Why the margin is safe. The inside test passes only within 1e-4 of a corner, or when the angles
// that the corners subtend at the point add up to 360 degrees within 1e-4 degrees. Let the point
// lie outside the box by D in the coordinate where it lies farthest outside. Seen from the point,
// the corner directions then lie in a cap of angular radius acos(D / R) around that axis, R the
// largest corner distance, and a spherical triangle inside such a cap has a perimeter of at most
// 2 pi sqrt(1 - D^2 / R^2): the angles fall short of a full turn by at least pi D^2 / R^2.
// Rounding in the three arc cosines adds at most about 1.5e-7 radians, so the test needs
// pi D^2 / R^2 <= 1.9e-6, that is D <= 7.8e-4 R. With R <= sqrt(3) (D + E), E the largest extent
// of the box, that means D <= 1.4e-3 E. A point outside by more than 2e-4 + E / 256 fails both.
namespace
{
constexpr double kCornerTolerance = 1e-4;
// Coordinates up to this size keep every line-plane hit finite: the parameter of such a hit is
// at most 2^53 in magnitude, since it is the quotient of a plane value by a nonzero difference of
// two plane values.
constexpr double kBoundedCoordinate = 1e290;

bool IsFinite(const ON_3dPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

double SquaredLength(const ON_3dVector& v)
{
    return v * v;
}
} // namespace

CornerBox::CornerBox(const ON_3dPoint& a, const ON_3dPoint& b) : CornerBox(a, b, b) {}

CornerBox::CornerBox(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c)
    : m_corner{a, b, c}
{
    m_finite = IsFinite(a) && IsFinite(b) && IsFinite(c);
    double extent = 0.0;
    for (int k = 0; k < 3; ++k)
    {
        m_min[k] = std::min({a[k], b[k], c[k]});
        m_max[k] = std::max({a[k], b[k], c[k]});
        extent = std::max(extent, m_max[k] - m_min[k]);
    }
    m_margin = 2.0 * kCornerTolerance + extent / 256.0;
}

// The plane that openNURBS builds from the corners is accurate to far better than the slack of
// LowerBound when no angle's sine is below 1e-3: every cross product it may pick is then large
// against the rounding of its two sides.
bool CornerBox::IsWellShaped() const
{
    const ON_3dPoint& a = m_corner[0];
    const ON_3dPoint& b = m_corner[1];
    const ON_3dPoint& c = m_corner[2];
    const double ab = SquaredLength(b - a);
    const double bc = SquaredLength(c - b);
    const double ca = SquaredLength(a - c);
    const double longestPair = std::max({ab * bc, bc * ca, ca * ab});
    return m_finite && SquaredLength(ON_CrossProduct(b - a, c - a)) > 1e-6 * longestPair;
}

bool CornerBox::IsBounded(const ON_3dPoint& point)
{
    return std::fabs(point.x) <= kBoundedCoordinate && std::fabs(point.y) <= kBoundedCoordinate &&
           std::fabs(point.z) <= kBoundedCoordinate;
}

bool CornerBox::InsideTestMayPass(const ON_3dPoint& point) const
{
    const bool known[3] = {true, true, true};
    return !IsFinite(point) || InsideTestMayPass(known, point);
}

bool CornerBox::InsideTestMayPass(const bool known[3], const ON_3dPoint& point) const
{
    if (!m_finite)
        return true;
    for (int k = 0; k < 3; ++k)
        if (known[k] && (point[k] < m_min[k] - m_margin || point[k] > m_max[k] + m_margin))
            return false;
    return true;
}

double CornerBox::DistanceTo(const ON_3dPoint& point) const
{
    double squared = 0.0;
    for (int k = 0; k < 3; ++k)
    {
        const double outside = std::max({m_min[k] - point[k], point[k] - m_max[k], 0.0});
        squared += outside * outside;
    }
    return std::sqrt(squared);
}

// The distance from the point to the box, less twice the reach (how far from the box the
// measured point may lie) and a rounding slack far above what the measurements can lose.
double CornerBox::LowerBound(const ON_3dPoint& point, double reach) const
{
    if (!m_finite || !IsBounded(point))
        return 0.0;
    const double distance = DistanceTo(point);
    double size = 1.0;
    for (int k = 0; k < 3; ++k)
        size += m_max[k] - m_min[k];
    const double slack = 1e-9 * (distance + size);
    return std::max(0.0, distance - 2.0 * reach - slack);
}

double CornerBox::SegmentDistanceBound(const ON_3dPoint& point) const
{
    return LowerBound(point, kCornerTolerance);
}

double CornerBox::FacetDistanceBound(const ON_3dPoint& point) const
{
    // The foot that passes the inside test lies within the margin of the box in each
    // coordinate, so within sqrt(3) margins of it; an edge point lies within 1e-4.
    return IsWellShaped() ? LowerBound(point, m_margin) : 0.0;
}
