#pragma once

// openNURBS forms of what the host recorded, for its checks and its knitting.

#include "HostRecords.h"

#include "opennurbs_nurbscurve.h"
#include "opennurbs_nurbssurface.h"

// The curve with the record's full knot vector less its first and last values.
ON_NurbsCurve NurbsOf(const RecordedCurve& curve);
// The same for a B-spline surface record (control points u fastest).
ON_NurbsSurface NurbsOf(const RecordedSurface& surface);

RecordedPoint Recorded(const ON_3dPoint& point);
double Distance(const RecordedPoint& first, const RecordedPoint& second);

// The box around points added one by one.
class PointBox
{
public:
    void Add(const RecordedPoint& point);
    // Its diagonal; 0 for no point.
    double Diagonal() const;

private:
    bool m_empty = true;
    RecordedPoint m_low{};
    RecordedPoint m_high{};
};

// Diagonal of the box around the points; 0 for none.
double BoxDiagonal(const std::vector<RecordedPoint>& points);
