#pragma once

// ON_LineCurve: a line segment as a curve of degree 1, by default parameterized by length.

#include "opennurbs_curve.h"
#include "opennurbs_line.h"

class ON_CLASS ON_LineCurve : public ON_Curve
{
    ON_OBJECT_DECLARE(ON_LineCurve, ON_Curve);

public:
    ON_Line m_line;
    ON_Interval m_t = ON_Interval(0.0, 1.0); // domain
    int m_dim = 3;                           // 2 or 3

    ON_LineCurve(); // (0,0,0)-(0,0,0), domain [0,1]
    // Domain [0, length], or [0, 1] for a length <= ON_ZERO_TOLERANCE.
    explicit ON_LineCurve(const ON_Line& line);
    ON_LineCurve(const ON_3dPoint& from, const ON_3dPoint& to);
    ON_LineCurve(const ON_2dPoint& from, const ON_2dPoint& to); // dimension 2
    ON_LineCurve(const ON_Line& line, double t0, double t1);
    // The line replaced, domain [0, length] (or [0, 1] for length 0), dimension 3.
    ON_LineCurve& operator=(const ON_Line& line);

    int Dimension() const override;
    ON_BOOL32
    IsValid(ON_TextLog* text_log = nullptr) const override; // increasing domain, length > 0
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox = false) const override;
    ON_BOOL32 Transform(const ON_Xform& xform) override;

    ON_Interval Domain() const override;
    ON_BOOL32 SetDomain(double t0, double t1) override;
    int SpanCount() const override;
    ON_BOOL32 GetSpanVector(double* span_vector) const override;
    int Degree() const override;
    ON_BOOL32 IsLinear(double tolerance = ON_ZERO_TOLERANCE) const override; // IsValid()
    int IsPolyline(ON_SimpleArray<ON_3dPoint>* pline_points = nullptr,
                   ON_SimpleArray<double>* pline_t = nullptr) const override;
    ON_BOOL32 IsArc(const ON_Plane* plane = nullptr, ON_Arc* arc = nullptr,
                    double tolerance = ON_ZERO_TOLERANCE) const override; // false
    ON_BOOL32 IsPlanar(ON_Plane* plane = nullptr,
                       double tolerance = ON_ZERO_TOLERANCE) const override;
    ON_BOOL32 IsInPlane(const ON_Plane& plane, double tolerance = ON_ZERO_TOLERANCE) const override;
    ON_BOOL32 IsClosed() const override; // false
    ON_BOOL32 Reverse() override;
    ON_BOOL32 SetStartPoint(ON_3dPoint start_point) override;
    ON_BOOL32 SetEndPoint(ON_3dPoint end_point) override;
    ON_BOOL32 Evaluate(double t, int der_count, int v_stride, double* v, int side = 0,
                       int* hint = nullptr) const override;

    // Parameter of the segment point nearest to P (clamped to the segment, and into sub_domain
    // when given). False, t untouched, for a zero-length line or a point farther than
    // maximum_distance (when > 0).
    ON_BOOL32 GetClosestPoint(const ON_3dPoint& P, double* t, double maximum_distance = 0.0,
                              const ON_Interval* sub_domain = nullptr) const override;
    ON_BOOL32 GetLength(double* length, double fractional_tolerance = 1.0e-8,
                        const ON_Interval* sub_domain = nullptr) const override;
    // t = Domain().ParameterAt(s), for any s.
    ON_BOOL32 GetNormalizedArcLengthPoint(double s, double* t, double fractional_tolerance = 1.0e-8,
                                          const ON_Interval* sub_domain = nullptr) const override;
    // Order 2 with the line's ends (at the sub-domain's ends when given); 1, or 0 for an empty
    // or reversed domain.
    int GetNurbForm(ON_NurbsCurve& nurbs_curve, double tolerance = 0.0,
                    const ON_Interval* subdomain = nullptr) const override;
    int HasNurbForm() const override;
    ON_BOOL32 Trim(const ON_Interval& domain) override;
    // 2 (z set to 0) or 3.
    ON_BOOL32 ChangeDimension(int desired_dimension) override;
    ON_Curve* DuplicateCurve() const override;
};
