#pragma once

// ON_PolyCurve: a chain of owned segment curves; segment i runs over [m_t[i], m_t[i+1]] of the
// poly curve's parameter.

#include "opennurbs_curve.h"

class ON_CLASS ON_PolyCurve : public ON_Curve
{
    ON_OBJECT_DECLARE(ON_PolyCurve, ON_Curve);

public:
    ON_PolyCurve();
    explicit ON_PolyCurve(int capacity);
    ON_PolyCurve(const ON_PolyCurve& src);            // duplicates the segments
    ON_PolyCurve& operator=(const ON_PolyCurve& src); // duplicates the segments

    int Count() const;                      // number of segments
    ON_Curve* SegmentCurve(int i) const;    // null when out of range
    ON_Curve* operator[](int i) const;      // same
    ON_Curve* FirstSegmentCurve() const;    // null when empty
    ON_Curve* LastSegmentCurve() const;     // null when empty
    ON_Interval SegmentDomain(int i) const; // [m_t[i], m_t[i+1]]; unset when out of range
    // Takes ownership of c (non-null, not this, increasing domain) as the last segment, over the
    // next stretch of parameter as long as its own domain.
    bool Append(ON_Curve* c);
    // The same at the front, the parameters before the first segment's.
    bool Prepend(ON_Curve* c);
    // The same before segment i (i = Count() appends); later segments move along.
    bool Insert(int i, ON_Curve* c);
    // Deletes segment i; later segments move back by its parameter length.
    bool Remove(int i);
    // 0 when every segment ends where the next starts (ON_ComparePoint), else the index of the
    // first segment after a gap.
    int HasGap() const;

    int Dimension() const override; // the largest segment dimension
    // Segments present and valid, parameters increasing.
    ON_BOOL32 IsValid(ON_TextLog* text_log = nullptr) const override;
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox = false) const override;
    ON_BOOL32 Transform(const ON_Xform& xform) override;

    ON_Interval Domain() const override;
    ON_BOOL32 SetDomain(double t0, double t1) override;
    int SpanCount() const override;
    ON_BOOL32 GetSpanVector(double* span_vector) const override;
    int Degree() const override; // the largest segment degree; 0 when a segment is missing
    ON_BOOL32 IsLinear(double tolerance = ON_ZERO_TOLERANCE) const override;
    int IsPolyline(ON_SimpleArray<ON_3dPoint>* pline_points = nullptr,
                   ON_SimpleArray<double>* pline_t = nullptr) const override;
    // One segment: its answer; several: false.
    ON_BOOL32 IsArc(const ON_Plane* plane = nullptr, ON_Arc* arc = nullptr,
                    double tolerance = ON_ZERO_TOLERANCE) const override;
    ON_BOOL32 IsInPlane(const ON_Plane& plane, double tolerance = ON_ZERO_TOLERANCE) const override;
    ON_BOOL32 IsClosed() const override;
    ON_BOOL32 Reverse() override;
    // Move the first segment's start, the last segment's end.
    ON_BOOL32 SetStartPoint(ON_3dPoint start_point) override;
    ON_BOOL32 SetEndPoint(ON_3dPoint end_point) override;
    // On a closed poly curve, t where a segment starts: the segments are rotated, order and
    // directions otherwise kept, so that this one comes first, and the domain becomes
    // [t, t + length]. False, nothing changed, for an open curve or a t inside a segment.
    ON_BOOL32 ChangeClosedCurveSeam(double t) override;
    ON_BOOL32 Evaluate(double t, int der_count, int v_stride, double* v, int side = 0,
                       int* hint = nullptr) const override;

    // Sum of the segments' lengths; fails when one fails.
    ON_BOOL32 GetLength(double* length, double fractional_tolerance = 1.0e-8,
                        const ON_Interval* sub_domain = nullptr) const override;
    ON_BOOL32 GetNormalizedArcLengthPoint(double s, double* t, double fractional_tolerance = 1.0e-8,
                                          const ON_Interval* sub_domain = nullptr) const override;
    // The segments' NURBS forms joined (C0 joints); the largest segment result, 0 if one fails.
    int GetNurbForm(ON_NurbsCurve& nurbs_curve, double tolerance = 0.0,
                    const ON_Interval* subdomain = nullptr) const override;
    int HasNurbForm() const override;
    // Every segment changed.
    ON_BOOL32 ChangeDimension(int desired_dimension) override;
    ON_Curve* DuplicateCurve() const override;

private:
    ON_CurveArray m_segment;    // owned
    ON_SimpleArray<double> m_t; // Count()+1 parameters

    // The segment that evaluates t, chosen as on a degree-1 knot vector.
    int SegmentIndex(double t, int side) const;
    // Segment parameter of poly curve parameter t on segment i.
    double SegmentParameter(int i, double t) const;
    // Poly curve parameter of segment parameter s on segment i.
    double PolyParameter(int i, double s) const;
};
