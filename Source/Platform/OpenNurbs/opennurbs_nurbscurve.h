#pragma once

// ON_NurbsCurve: a non-uniform rational B-spline curve. Knots follow opennurbs_knot.h; a
// rational control point is stored homogeneously (w*x, w*y, w*z, w).

#include "opennurbs_curve.h"
#include "opennurbs_knot.h"
#include "opennurbs_point.h"

class ON_CLASS ON_NurbsCurve : public ON_Curve
{
    ON_OBJECT_DECLARE(ON_NurbsCurve, ON_Curve);

public:
    int m_dim = 0;           // dimension (>= 1)
    int m_is_rat = 0;        // 1 rational, 0 not
    int m_order = 0;         // degree + 1 (>= 2)
    int m_cv_count = 0;      // number of control points (>= m_order)
    int m_knot_capacity = 0; // 0 when m_knot is caller-owned memory
    double* m_knot = nullptr;
    int m_cv_stride = 0;   // doubles between consecutive control points (>= CVSize())
    int m_cv_capacity = 0; // 0 when m_cv is caller-owned memory
    double* m_cv = nullptr;

    ON_NurbsCurve(); // empty: not valid
    ON_NurbsCurve(int dim, bool is_rat, int order, int cv_count);
    ON_NurbsCurve(const ON_NurbsCurve& src);
    ON_NurbsCurve& operator=(const ON_NurbsCurve& src);
    ~ON_NurbsCurve() override;

    // Sizes the curve; knot and control point values are left uninitialised (zero here). False,
    // curve unchanged, when dim < 1, order < 2 or cv_count < order.
    bool Create(int dim, bool is_rat, int order, int cv_count);
    // Non-rational, control point i = the first dim coordinates of point[i], clamped uniform
    // knots delta apart. Needs 1 <= dim <= 3, point_count >= order, delta > 0.
    bool CreateClampedUniformNurbs(int dimension, int order, int point_count,
                                   const ON_3dPoint* point, double knot_delta = 1.0);
    // Clamped knots 0, delta, 2 delta, ... over the domain (see ON_MakeClampedUniformKnotVector).
    bool MakeClampedUniformKnotVector(double delta = 1.0);
    // Frees the memory it owns; the curve becomes empty.
    void Destroy();

    int Dimension() const override;
    bool IsRational() const { return m_is_rat != 0; }
    int CVSize() const { return m_dim + (m_is_rat ? 1 : 0); }
    int Order() const { return m_order; }
    int CVCount() const { return m_cv_count; }
    int KnotCount() const { return ON_KnotCount(m_order, m_cv_count); }

    double Knot(int knot_index) const; // 0.0 when there are no knots; no range check
    const double* Knot() const { return m_knot; }
    bool SetKnot(int knot_index, double knot_value); // false outside 0 .. KnotCount()-1
    int KnotMultiplicity(int knot_index) const;

    double* CV(int cv_index) const; // no range check
    // Writes P's first dim coordinates; on a rational curve the weight becomes 1.
    bool SetCV(int cv_index, const ON_3dPoint& point);
    // Rational curve: stores H as given (homogeneous). Otherwise H divided by H.w (0 counts as 1
    // and gives false).
    bool SetCV(int cv_index, const ON_4dPoint& point);
    // Range-checked; P given in the named style.
    bool SetCV(int cv_index, ON::point_style style, const double* point);
    // Euclidean point (missing coordinates 0); false, P untouched, for a zero weight.
    bool GetCV(int cv_index, ON_3dPoint& point) const;
    // The stored homogeneous values (w = 1 for a non-rational curve).
    bool GetCV(int cv_index, ON_4dPoint& point) const;
    double Weight(int cv_index) const; // 1.0 for a non-rational curve
    bool SetWeight(int cv_index, double weight);

    // Adds weight 1 to every control point.
    bool MakeRational();
    // Same curve with desired_degree: both ends clamped, every span raised exactly, each distinct
    // knot's multiplicity grown by the increase. A lower degree fails and changes nothing.
    bool IncreaseDegree(int desired_degree);
    // Adds zero coordinates, or drops coordinates.
    ON_BOOL32 ChangeDimension(int desired_dimension) override;
    // Inserts knot_value (inside the domain) until its multiplicity is knot_multiplicity
    // (at most the degree); the curve is unchanged.
    bool InsertKnot(double knot_value, int knot_multiplicity);
    // Clamps the start (0), end (1) or both (2) by knot insertion; the curve is unchanged.
    bool ClampEnd(int end);

    ON_Interval Domain() const override;
    // Knots mapped linearly so that the domain ends become exactly t0 and t1.
    ON_BOOL32 SetDomain(double t0, double t1) override;
    int Degree() const override;
    int SpanCount() const override;
    ON_BOOL32 GetSpanVector(double* span_vector) const override;
    ON_BOOL32 Evaluate(double t, int der_count, int v_stride, double* v, int side = 0,
                       int* hint = nullptr) const override;
    // Control points in reverse order; knots reversed and negated.
    ON_BOOL32 Reverse() override;

    // Sizes, knot vector, rational weights at clamped knots, distinct ends of a line.
    ON_BOOL32 IsValid(ON_TextLog* text_log = nullptr) const override;
    bool IsClamped(int end = 2) const;
    ON_BOOL32 IsPeriodic() const override;
    ON_BOOL32 IsClosed() const override;
    // Decided on the control points: within tolerance of the chord, in order along it.
    ON_BOOL32 IsLinear(double tolerance = ON_ZERO_TOLERANCE) const override;
    int IsPolyline(ON_SimpleArray<ON_3dPoint>* pline_points = nullptr,
                   ON_SimpleArray<double>* pline_t = nullptr) const override;
    // With tolerance <= ON_ZERO_TOLERANCE only rational chains of Bezier spans can pass.
    ON_BOOL32 IsArc(const ON_Plane* plane = nullptr, ON_Arc* arc = nullptr,
                    double tolerance = ON_ZERO_TOLERANCE) const override;
    ON_BOOL32 IsPlanar(ON_Plane* plane = nullptr,
                       double tolerance = ON_ZERO_TOLERANCE) const override;
    // Valid and every control point within tolerance of the plane.
    ON_BOOL32 IsInPlane(const ON_Plane& plane, double tolerance = ON_ZERO_TOLERANCE) const override;

    // Only for a non-rational curve of two control points (a line); false otherwise.
    ON_BOOL32 GetClosestPoint(const ON_3dPoint& P, double* t, double maximum_distance = 0.0,
                              const ON_Interval* sub_domain = nullptr) const override;
    // Measured by quadrature span by span; false for an invalid curve or a decreasing
    // sub-domain.
    ON_BOOL32 GetLength(double* length, double fractional_tolerance = 1.0e-8,
                        const ON_Interval* sub_domain = nullptr) const override;
    ON_BOOL32 GetNormalizedArcLengthPoint(double s, double* t, double fractional_tolerance = 1.0e-8,
                                          const ON_Interval* sub_domain = nullptr) const override;

    // A copy (trimmed to subdomain when given); 1.
    int GetNurbForm(ON_NurbsCurve& nurbs_curve, double tolerance = 0.0,
                    const ON_Interval* subdomain = nullptr) const override;
    int HasNurbForm() const override;
    // Cuts at the interval's ends by knot insertion; both ends clamped, end knots exactly the
    // interval's.
    ON_BOOL32 Trim(const ON_Interval& domain) override;
    // Joins curve after this one (its first control point is dropped: it must start where this
    // ends); a C0 joint. Degree, rationality and dimension go to the higher of the two.
    bool Append(const ON_NurbsCurve& curve);
    ON_Curve* DuplicateCurve() const override;

    // Box of the Euclidean control points; a zero weight is skipped and gives false.
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox = false) const override;
    // Control points transformed homogeneously (made rational first for a perspective map).
    ON_BOOL32 Transform(const ON_Xform& xform) override;

private:
    // Replaces the whole curve by compact copies of the given knots and control points.
    void Assign(int dim, bool is_rat, int order, int cv_count, const double* knot,
                const double* cv);
    // Control points packed with stride CVSize().
    void GetPackedCVs(double* cv) const;
    // Keeps the part over [t0, t1] (t0 < t1 within the domain), clamping the ends asked for.
    bool Cut(double t0, double t1, bool clamp_start, bool clamp_end);
};
