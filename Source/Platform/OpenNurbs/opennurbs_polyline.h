#pragma once

// ON_Polyline: a chain of points; vertex i has parameter i.

#include "opennurbs_point_array.h"

class ON_CLASS ON_Polyline : public ON_3dPointArray
{
public:
    ON_Polyline() = default;
    ON_Polyline(const ON_3dPointArray& points) : ON_3dPointArray(points) {}
    ON_Polyline& operator=(const ON_3dPointArray& points)
    {
        ON_3dPointArray::operator=(points);
        return *this;
    }

    // At least 2 points, consecutive points apart, and, below 4 points, first and last apart.
    // "Apart" is distance > tolerance, or exact inequality for tolerance <= 0. Coordinates are
    // not checked.
    bool IsValid(double tolerance = 0.0) const;
    // At least 4 points, first and last equal, and some point between them different from both.
    // "Equal" is distance <= tolerance, or for tolerance <= 0 the fuzzy ON_ComparePoint test.
    bool IsClosed(double tolerance = 0.0) const;
    // Removes interior points within tolerance of their neighbour, keeping the first and last
    // point and at least 2 points. Returns the number removed.
    int Clean(double tolerance = 0.0);

    int PointCount() const { return m_count; }
    int SegmentCount() const { return m_count > 1 ? m_count - 1 : 0; }
    double Length() const; // sum of the segment lengths

    ON_3dVector SegmentDirection(int segment_index) const; // P[i+1]-P[i]; zero out of range
    ON_3dVector SegmentTangent(int segment_index) const;   // unitized direction

    // Point at parameter t: segment floor(t) at local t - floor(t); t before the start extends
    // the first segment, t past the end gives the last point. ON_UNSET_POINT without points.
    ON_3dPoint PointAt(double t) const;

    // Parameter of the point nearest P, over all segments or those with index
    // segment_index0 <= i < segment_index1. Ties go to the first segment. False without a
    // segment or with a null t.
    bool ClosestPointTo(const ON_3dPoint& P, double* t) const;
    bool ClosestPointTo(const ON_3dPoint& P, double* t, int segment_index0,
                        int segment_index1) const;
    ON_3dPoint ClosestPointTo(const ON_3dPoint& P) const;
};
