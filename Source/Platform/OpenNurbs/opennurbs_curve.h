#pragma once

// ON_Curve: a parametric curve C(t) over an increasing domain, made of smooth spans; and
// ON_CurveArray, a list of owned curves.

#include "opennurbs_arc.h"
#include "opennurbs_array.h"
#include "opennurbs_geometry.h"
#include "opennurbs_interval.h"
#include "opennurbs_line.h"
#include "opennurbs_plane.h"

class ON_NurbsCurve;

class ON_CLASS ON_Curve : public ON_Geometry
{
    ON_OBJECT_DECLARE(ON_Curve, ON_Geometry);

public:
    // The parameter interval.
    virtual ON_Interval Domain() const = 0;
    // The domain's ends; false unless it is increasing.
    bool GetDomain(double* t0, double* t1) const;
    // Reparameterizes over [t0, t1]. This default cannot and returns false.
    virtual ON_BOOL32 SetDomain(double t0, double t1);

    // Number of smooth spans and their SpanCount()+1 increasing break parameters.
    virtual int SpanCount() const = 0;
    virtual ON_BOOL32 GetSpanVector(double* span_vector) const = 0;
    // Polynomial degree (rational curves: of numerator and denominator).
    virtual int Degree() const = 0;

    // Shape tests. The defaults sample each span; tolerance 0 means ON_ZERO_TOLERANCE.
    // Within tolerance of the chord from start to end, running forwards along it.
    virtual ON_BOOL32 IsLinear(double tolerance = ON_ZERO_TOLERANCE) const;
    // Number of polyline points (0: not a polyline); the arrays, when given, receive the points
    // and their parameters. This default returns 0.
    virtual int IsPolyline(ON_SimpleArray<ON_3dPoint>* pline_points = nullptr,
                           ON_SimpleArray<double>* pline_t = nullptr) const;
    // Within tolerance of the arc through its start, middle and end (a full circle when closed).
    // The arc, when given, receives that three-point arc once the planarity test has passed,
    // whatever the answer.
    virtual ON_BOOL32 IsArc(const ON_Plane* plane = nullptr, ON_Arc* arc = nullptr,
                            double tolerance = ON_ZERO_TOLERANCE) const;
    // Lies in a plane within tolerance; the plane, when given, receives it.
    virtual ON_BOOL32 IsPlanar(ON_Plane* plane = nullptr,
                               double tolerance = ON_ZERO_TOLERANCE) const;
    // Lies within tolerance of the given plane.
    virtual ON_BOOL32 IsInPlane(const ON_Plane& plane,
                                double tolerance = ON_ZERO_TOLERANCE) const = 0;
    // Start and end coincide (ON_ComparePoint) and the curve is not collapsed onto them.
    virtual ON_BOOL32 IsClosed() const;
    // This default: false.
    virtual ON_BOOL32 IsPeriodic() const;

    // Same points traversed the other way; the domain becomes [-t1, -t0].
    virtual ON_BOOL32 Reverse() = 0;

    // Moves the start or the end point, the domain kept. This default cannot and returns false.
    virtual ON_BOOL32 SetStartPoint(ON_3dPoint start_point);
    virtual ON_BOOL32 SetEndPoint(ON_3dPoint end_point);
    // Closed, or could be closed by moving its end onto its start: Degree() + SpanCount() >= 4,
    // ends at most tolerance apart, and long enough: one of the points at the fifths of the
    // domain (1/5 .. 5/5) lies farther than min_abs_size from the start, and the chord length
    // from the start through them reaches min_rel_size times the gap between the ends.
    bool IsClosable(double tolerance, double min_abs_size = 0.0, double min_rel_size = 10.0) const;
    // Makes a closed curve start at parameter t. This default cannot and returns false.
    virtual ON_BOOL32 ChangeClosedCurveSeam(double t);

    // Point and derivatives 0 .. der_count at t, Dimension() values each, v_stride apart. side
    // picks the limit at a break: < 0 from below, otherwise from above. hint may remember the
    // span between calls.
    virtual ON_BOOL32 Evaluate(double t, int der_count, int v_stride, double* v, int side = 0,
                               int* hint = nullptr) const = 0;

    ON_3dPoint PointAt(double t) const; // ON_UNSET_POINT when evaluation fails
    ON_3dPoint PointAtStart() const;    // at Domain().Min()
    ON_3dPoint PointAtEnd() const;      // at Domain().Max()
    ON_3dVector DerivativeAt(double t) const;
    // Unit tangent; where the first derivative vanishes, the direction of the second, signed as
    // the curve moves; zero when both vanish or evaluation fails.
    ON_3dVector TangentAt(double t) const;
    // Curvature vector: towards the centre of curvature, length 1/radius; zero where the first
    // derivative vanishes or evaluation fails.
    ON_3dVector CurvatureAt(double t) const;

    // The evaluators behind the above; outputs are zeroed first.
    bool EvPoint(double t, ON_3dPoint& point, int side = 0, int* hint = nullptr) const;
    bool Ev1Der(double t, ON_3dPoint& point, ON_3dVector& first_derivative, int side = 0,
                int* hint = nullptr) const;
    bool Ev2Der(double t, ON_3dPoint& point, ON_3dVector& first_derivative,
                ON_3dVector& second_derivative, int side = 0, int* hint = nullptr) const;
    bool EvTangent(double t, ON_3dPoint& point, ON_3dVector& tangent, int side = 0,
                   int* hint = nullptr) const;
    // False (K zero) where the first derivative vanishes.
    bool EvCurvature(double t, ON_3dPoint& point, ON_3dVector& tangent, ON_3dVector& kappa,
                     int side = 0, int* hint = nullptr) const;

    // Parameter of the curve point nearest to P (within maximum_distance when > 0, within
    // sub_domain when given). This default has no solver and returns false.
    virtual ON_BOOL32 GetClosestPoint(const ON_3dPoint& P, double* t, double maximum_distance = 0.0,
                                      const ON_Interval* sub_domain = nullptr) const;

    // Length (of the part over sub_domain) to fractional_tolerance relative to it. This default
    // measures the NURBS form.
    virtual ON_BOOL32 GetLength(double* length, double fractional_tolerance = 1.0e-8,
                                const ON_Interval* sub_domain = nullptr) const;
    // Parameter at the fraction s of the length from the start (of sub_domain); s outside
    // [0, 1] fails. This default asks the NURBS form when it shares the parameterization.
    virtual ON_BOOL32 GetNormalizedArcLengthPoint(double s, double* t,
                                                  double fractional_tolerance = 1.0e-8,
                                                  const ON_Interval* sub_domain = nullptr) const;

    // NURBS form (of the part over subdomain): 0 failed, 1 same parameterization, 2 same locus
    // only. This default returns 0.
    virtual int GetNurbForm(ON_NurbsCurve& nurbs_curve, double tolerance = 0.0,
                            const ON_Interval* subdomain = nullptr) const;
    // What GetNurbForm would return, without building it. This default returns 0.
    virtual int HasNurbForm() const;
    // The NURBS form in pNurbsCurve (or a new curve the caller deletes); null on failure, when a
    // curve allocated here is deleted and a caller's keeps what the conversion left in it.
    ON_NurbsCurve* NurbsCurve(ON_NurbsCurve* pNurbsCurve = nullptr, double tolerance = 0.0,
                              const ON_Interval* subdomain = nullptr) const;

    // Gives the curve desired_dimension coordinates (new ones zero, dropped ones lost). This
    // default only accepts the current dimension.
    virtual ON_BOOL32 ChangeDimension(int desired_dimension);
    // Keeps the part over the increasing interval. This default cannot and returns false.
    virtual ON_BOOL32 Trim(const ON_Interval& domain);
    // An independent copy the caller deletes.
    virtual ON_Curve* DuplicateCurve() const = 0;
};

// Owned curve pointers (entries may be null): deleted with the array, duplicated with it.
class ON_CLASS ON_CurveArray : public ON_OwnedPointerArray<ON_Curve, &ON_Curve::DuplicateCurve>
{
public:
    ON_CurveArray() = default;
    explicit ON_CurveArray(int initial_capacity) : ON_OwnedPointerArray(initial_capacity) {}
};
