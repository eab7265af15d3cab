#pragma once

// ON_PolylineCurve: a polyline as a curve of degree 1; point i sits at parameter m_t[i].

#include "opennurbs_curve.h"
#include "opennurbs_polyline.h"

class ON_CLASS ON_PolylineCurve : public ON_Curve
{
    ON_OBJECT_DECLARE(ON_PolylineCurve, ON_Curve);

public:
    ON_Polyline m_pline;        // points
    ON_SimpleArray<double> m_t; // parameter of each point, strictly increasing
    int m_dim = 3;              // 2 or 3

    ON_PolylineCurve(); // empty
    // Point i at parameter i.
    explicit ON_PolylineCurve(const ON_3dPointArray& points);
    ON_PolylineCurve& operator=(const ON_3dPointArray& points);

    int PointCount() const { return m_pline.PointCount(); }

    int Dimension() const override;
    // At least 2 points, one parameter each, strictly increasing, no two consecutive points equal.
    ON_BOOL32 IsValid(ON_TextLog* text_log = nullptr) const override;
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox = false) const override;
    ON_BOOL32 Transform(const ON_Xform& xform) override;

    ON_Interval Domain() const override; // unset unless 2+ points and increasing ends
    ON_BOOL32 SetDomain(double t0, double t1) override;
    int SpanCount() const override;
    ON_BOOL32 GetSpanVector(double* span_vector) const override;
    int Degree() const override;
    ON_BOOL32 IsLinear(double tolerance = ON_ZERO_TOLERANCE) const override;
    int IsPolyline(ON_SimpleArray<ON_3dPoint>* pline_points = nullptr,
                   ON_SimpleArray<double>* pline_t = nullptr) const override;
    ON_BOOL32 IsArc(const ON_Plane* plane = nullptr, ON_Arc* arc = nullptr,
                    double tolerance = ON_ZERO_TOLERANCE) const override; // false
    ON_BOOL32 IsPlanar(ON_Plane* plane = nullptr,
                       double tolerance = ON_ZERO_TOLERANCE) const override;
    ON_BOOL32 IsInPlane(const ON_Plane& plane, double tolerance = ON_ZERO_TOLERANCE) const override;
    ON_BOOL32 IsClosed() const override; // m_pline.IsClosed(0): fuzzy end comparison
    ON_BOOL32 Reverse() override;
    ON_BOOL32 SetStartPoint(ON_3dPoint start_point) override;
    ON_BOOL32 SetEndPoint(ON_3dPoint end_point) override;
    ON_BOOL32 Evaluate(double t, int der_count, int v_stride, double* v, int side = 0,
                       int* hint = nullptr) const override;

    // Parameter of the nearest polyline point (within sub_domain when given); false for fewer
    // than 2 points or a point farther than maximum_distance (when > 0).
    ON_BOOL32 GetClosestPoint(const ON_3dPoint& P, double* t, double maximum_distance = 0.0,
                              const ON_Interval* sub_domain = nullptr) const override;
    // Sum of the segment lengths (of the parts over sub_domain).
    ON_BOOL32 GetLength(double* length, double fractional_tolerance = 1.0e-8,
                        const ON_Interval* sub_domain = nullptr) const override;
    // Walks the segments; s outside [0, 1] fails.
    ON_BOOL32 GetNormalizedArcLengthPoint(double s, double* t, double fractional_tolerance = 1.0e-8,
                                          const ON_Interval* sub_domain = nullptr) const override;
    // Order 2, the points as control points, m_t as knots; 1 when the result is valid.
    int GetNurbForm(ON_NurbsCurve& nurbs_curve, double tolerance = 0.0,
                    const ON_Interval* subdomain = nullptr) const override;
    int HasNurbForm() const override;
    // 2 (z set to 0) or 3.
    ON_BOOL32 ChangeDimension(int desired_dimension) override;
    ON_Curve* DuplicateCurve() const override;

private:
    // The segment that evaluates t, chosen as for a degree-1 NURBS curve.
    int SegmentIndex(double t, int side) const;
};
