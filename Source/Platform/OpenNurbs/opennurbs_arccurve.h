#pragma once

// ON_ArcCurve: an arc or circle as a curve, by default parameterized by length.

#include "opennurbs_arc.h"
#include "opennurbs_curve.h"

class ON_CLASS ON_ArcCurve : public ON_Curve
{
    ON_OBJECT_DECLARE(ON_ArcCurve, ON_Curve);

public:
    ON_Arc m_arc;
    ON_Interval m_t; // domain
    int m_dim = 3;   // 2 or 3

    ON_ArcCurve(); // unit circle in world XY, domain [0, 2pi]
    // Domain [0, arc length] ([0, 1] when the length is not positive).
    explicit ON_ArcCurve(const ON_Arc& arc);
    ON_ArcCurve(const ON_Arc& arc, double t0, double t1);
    explicit ON_ArcCurve(const ON_Circle& circle); // full circle, domain [0, 2 pi r]
    ON_ArcCurve(const ON_Circle& circle, double t0, double t1);
    ON_ArcCurve& operator=(const ON_Arc& arc);
    ON_ArcCurve& operator=(const ON_Circle& circle);

    bool IsCircle() const { return m_arc.IsCircle(); }

    int Dimension() const override;
    ON_BOOL32
    IsValid(ON_TextLog* text_log = nullptr) const override; // domain increasing, arc valid
    // Box of the NURBS form's control points.
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox = false) const override;
    ON_BOOL32 Transform(const ON_Xform& xform) override;

    ON_Interval Domain() const override;
    ON_BOOL32 SetDomain(double t0, double t1) override;
    int SpanCount() const override;
    ON_BOOL32 GetSpanVector(double* span_vector) const override;
    int Degree() const override;
    ON_BOOL32 IsLinear(double tolerance = ON_ZERO_TOLERANCE) const override; // false
    // Copies m_arc into arc whenever it is given; true when valid (and in the plane, if given).
    ON_BOOL32 IsArc(const ON_Plane* plane = nullptr, ON_Arc* arc = nullptr,
                    double tolerance = ON_ZERO_TOLERANCE) const override;
    ON_BOOL32 IsPlanar(ON_Plane* plane = nullptr,
                       double tolerance = ON_ZERO_TOLERANCE) const override;
    ON_BOOL32 IsInPlane(const ON_Plane& plane, double tolerance = ON_ZERO_TOLERANCE) const override;
    ON_BOOL32 IsClosed() const override;   // a full circle
    ON_BOOL32 IsPeriodic() const override; // a full circle
    ON_BOOL32 Reverse() override;
    ON_BOOL32 Evaluate(double t, int der_count, int v_stride, double* v, int side = 0,
                       int* hint = nullptr) const override;

    ON_BOOL32 GetClosestPoint(const ON_3dPoint& P, double* t, double maximum_distance = 0.0,
                              const ON_Interval* sub_domain = nullptr) const override;
    // |angle * r| (of the part over sub_domain); the tolerance is not needed.
    ON_BOOL32 GetLength(double* length, double fractional_tolerance = 1.0e-8,
                        const ON_Interval* sub_domain = nullptr) const override;
    // Constant speed: t = Domain().ParameterAt(s).
    ON_BOOL32 GetNormalizedArcLengthPoint(double s, double* t, double fractional_tolerance = 1.0e-8,
                                          const ON_Interval* sub_domain = nullptr) const override;
    // The rational quadratic of ON_Arc::GetNurbForm over this domain; 2, or 0 when invalid.
    int GetNurbForm(ON_NurbsCurve& nurbs_curve, double tolerance = 0.0,
                    const ON_Interval* subdomain = nullptr) const override;
    int HasNurbForm() const override;
    ON_BOOL32 Trim(const ON_Interval& domain) override;
    // 2 (for an arc in world XY) or 3.
    ON_BOOL32 ChangeDimension(int desired_dimension) override;
    ON_Curve* DuplicateCurve() const override;

private:
    // Arc angle at curve parameter t.
    double AngleAt(double t) const;
};
