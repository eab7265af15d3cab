/*
 * Turns recorded curves and surfaces into openNURBS objects and measures sets of points. Recorded
 * knot vectors carry one more value at each end than openNURBS keeps, so both NurbsOf forms copy
 * the knots less the first and last. The box helpers give a size scale from the diagonal of the
 * axis-aligned box around the points.
 */
#include "RecordedGeometry.h"

#include <algorithm>
#include <cmath>

ON_NurbsCurve NurbsOf(const RecordedCurve& curve)
{
    // The curve is 3-dimensional and not rational. openNURBS holds order + count - 2 knots; e.g.
    // order 4 with 6 points has 10 recorded knots, of which the middle 8 are copied.
    ON_NurbsCurve nurbs(3, false, curve.order, int(curve.controlPoints.size()));
    std::copy(curve.knots.begin() + 1, curve.knots.end() - 1, nurbs.m_knot);
    for (std::size_t k = 0; k < curve.controlPoints.size(); ++k)
        nurbs.SetCV(int(k), ON_3dPoint(curve.controlPoints[k].data()));
    return nurbs;
}

ON_NurbsSurface NurbsOf(const RecordedSurface& surface)
{
    // properties[3] is the u count and properties[2] the v count, while properties[0] and
    // properties[1] are passed as the u and v orders.
    const int countU = surface.properties[3];
    const int countV = surface.properties[2];
    ON_NurbsSurface nurbs(3, false, surface.properties[0], surface.properties[1], countU, countV);
    std::copy(surface.uKnots.begin() + 1, surface.uKnots.end() - 1, nurbs.m_knot[0]);
    std::copy(surface.vKnots.begin() + 1, surface.vKnots.end() - 1, nurbs.m_knot[1]);
    // Control points are stored u fastest, so point (i, j) is at j * countU + i; e.g. with countU
    // 5, point (2, 1) is index 7.
    for (int j = 0; j < countV; ++j)
        for (int i = 0; i < countU; ++i)
            nurbs.SetCV(i, j,
                        ON_3dPoint(surface.controlPoints[std::size_t(j * countU + i)].data()));
    return nurbs;
}

RecordedPoint Recorded(const ON_3dPoint& point)
{
    return {point.x, point.y, point.z};
}

double Distance(const RecordedPoint& first, const RecordedPoint& second)
{
    return std::hypot(first[0] - second[0], first[1] - second[1], first[2] - second[2]);
}

void PointBox::Add(const RecordedPoint& point)
{
    // The first point sets both corners, so the zero-initialised corners never take part in the
    // min and max.
    if (m_empty)
    {
        m_low = m_high = point;
        m_empty = false;
    }
    for (int axis = 0; axis < 3; ++axis)
    {
        m_low[axis] = std::min(m_low[axis], point[axis]);
        m_high[axis] = std::max(m_high[axis], point[axis]);
    }
}

double PointBox::Diagonal() const
{
    return m_empty ? 0.0 : Distance(m_low, m_high);
}

double BoxDiagonal(const std::vector<RecordedPoint>& points)
{
    PointBox box;
    for (const RecordedPoint& point : points)
        box.Add(point);
    return box.Diagonal();
}
