#pragma once

// ON_CurveProxy: part of another curve (the "real" curve, not owned), possibly reversed, seen
// as a curve of its own over its own domain.

#include "opennurbs_curve.h"

class ON_CLASS ON_CurveProxy : public ON_Curve
{
    ON_OBJECT_DECLARE(ON_CurveProxy, ON_Curve);

public:
    ON_CurveProxy();
    explicit ON_CurveProxy(const ON_Curve* real_curve);
    ON_CurveProxy(const ON_Curve* real_curve, ON_Interval real_curve_subdomain);

    // The whole real curve (null: none); this domain becomes the used interval.
    void SetProxyCurve(const ON_Curve* real_curve);
    void SetProxyCurve(const ON_Curve* real_curve, ON_Interval real_curve_subdomain);
    const ON_Curve* ProxyCurve() const { return m_real_curve; }
    // The used part of the real curve's domain.
    ON_Interval ProxyCurveDomain() const { return m_real_curve_domain; }
    bool ProxyCurveIsReversed() const { return m_bReversed; }
    // Real curve parameter of this curve's t, and the other way.
    double RealCurveParameter(double t) const;
    double ThisCurveParameter(double real_curve_parameter) const;

    int Dimension() const override;
    ON_BOOL32 IsValid(ON_TextLog* text_log = nullptr) const override;
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox = false) const override;
    // A proxy does not own its points: it cannot be transformed (false).
    ON_BOOL32 Transform(const ON_Xform& xform) override;

    ON_Interval Domain() const override;
    ON_BOOL32 SetDomain(double t0, double t1) override;
    int SpanCount() const override;
    ON_BOOL32 GetSpanVector(double* span_vector) const override;
    int Degree() const override;
    ON_BOOL32 IsLinear(double tolerance = ON_ZERO_TOLERANCE) const override;
    int IsPolyline(ON_SimpleArray<ON_3dPoint>* pline_points = nullptr,
                   ON_SimpleArray<double>* pline_t = nullptr) const override;
    ON_BOOL32 IsArc(const ON_Plane* plane = nullptr, ON_Arc* arc = nullptr,
                    double tolerance = ON_ZERO_TOLERANCE) const override;
    ON_BOOL32 IsPlanar(ON_Plane* plane = nullptr,
                       double tolerance = ON_ZERO_TOLERANCE) const override;
    ON_BOOL32 IsInPlane(const ON_Plane& plane, double tolerance = ON_ZERO_TOLERANCE) const override;
    ON_BOOL32 IsClosed() const override;
    // Flips the direction flag; the domain becomes [-t1, -t0].
    ON_BOOL32 Reverse() override;
    ON_BOOL32 Evaluate(double t, int der_count, int v_stride, double* v, int side = 0,
                       int* hint = nullptr) const override;

    ON_BOOL32 GetClosestPoint(const ON_3dPoint& P, double* t, double maximum_distance = 0.0,
                              const ON_Interval* sub_domain = nullptr) const override;
    ON_BOOL32 GetLength(double* length, double fractional_tolerance = 1.0e-8,
                        const ON_Interval* sub_domain = nullptr) const override;
    ON_BOOL32 GetNormalizedArcLengthPoint(double s, double* t, double fractional_tolerance = 1.0e-8,
                                          const ON_Interval* sub_domain = nullptr) const override;
    // The used part of the real curve's NURBS form, in this direction over this domain, its ends
    // exactly this curve's ends; the real curve's result.
    int GetNurbForm(ON_NurbsCurve& nurbs_curve, double tolerance = 0.0,
                    const ON_Interval* subdomain = nullptr) const override;
    int HasNurbForm() const override;
    // An independent curve: the NURBS form (the proxy itself refers to a curve it does not own).
    ON_Curve* DuplicateCurve() const override;

private:
    const ON_Curve* m_real_curve = nullptr;
    ON_Interval m_real_curve_domain; // used part of the real curve's domain
    ON_Interval m_this_domain;       // this curve's domain
    bool m_bReversed = false;

    // True when the whole real curve is used in its own direction and parameterization.
    bool IsWholeRealCurve() const;
    // The real curve's interval under this curve's domain, cut to sub_domain when given; false
    // (real_part untouched) when sub_domain misses the domain.
    bool RealCurvePart(const ON_Interval* sub_domain, ON_Interval& real_part) const;
};
