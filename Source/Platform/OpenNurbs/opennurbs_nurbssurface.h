#pragma once

// ON_NurbsSurface: a tensor-product NURBS surface. Each direction follows the knot conventions of
// opennurbs_knot.h; rational control points are stored homogeneously. Control point (i, j) (i
// along direction 0, j along direction 1) lives at m_cv + i*m_cv_stride[0] + j*m_cv_stride[1].

#include "opennurbs_knot.h"
#include "opennurbs_point.h"
#include "opennurbs_surface.h"

#include <atomic>

class ON_CLASS ON_NurbsSurface : public ON_Surface
{
    ON_OBJECT_DECLARE(ON_NurbsSurface, ON_Surface);

public:
    int m_dim = 0;    // dimension (>= 1)
    int m_is_rat = 0; // 1 rational, 0 not
    int m_order[2] = {0, 0};
    int m_cv_count[2] = {0, 0};
    int m_knot_capacity[2] = {0, 0}; // 0 when the knots are caller-owned memory
    double* m_knot[2] = {nullptr, nullptr};
    int m_cv_stride[2] = {0, 0};
    int m_cv_capacity = 0; // 0 when m_cv is caller-owned memory
    double* m_cv = nullptr;

    ON_NurbsSurface(); // empty: not valid
    ON_NurbsSurface(int dim, bool is_rat, int order0, int order1, int cv_count0, int cv_count1);
    ON_NurbsSurface(const ON_NurbsSurface& src);
    ON_NurbsSurface& operator=(const ON_NurbsSurface& src);
    ~ON_NurbsSurface() override;

    // Sizes the surface (v index fastest in memory); values left zero. False, surface unchanged,
    // when dim < 1, an order < 2 or a count below its order.
    bool Create(int dim, bool is_rat, int order0, int order1, int cv_count0, int cv_count1);
    // Clamped knots 0, delta, 2 delta, ... in direction dir (0 or 1).
    bool MakeClampedUniformKnotVector(int dir, double delta = 1.0);
    // Frees the memory it owns; the surface becomes empty.
    void Destroy();

    int Dimension() const override;
    bool IsRational() const { return m_is_rat != 0; }
    int CVSize() const { return m_dim + (m_is_rat ? 1 : 0); }
    int Order(int dir) const;
    int CVCount(int dir) const;
    int CVCount() const; // count0 * count1
    int KnotCount(int dir) const;
    double Knot(int dir, int knot_index) const;               // 0.0 without knots; no range check
    bool SetKnot(int dir, int knot_index, double knot_value); // false outside 0 .. KnotCount-1
    int KnotMultiplicity(int dir, int knot_index) const;

    double* CV(int i, int j) const; // no range check
    // Writes P's first dim coordinates; on a rational surface the weight becomes 1.
    bool SetCV(int i, int j, const ON_3dPoint& point);
    // Rational surface: H as given (homogeneous). Otherwise H divided by H.w (0 gives false).
    bool SetCV(int i, int j, const ON_4dPoint& point);
    // Euclidean point; false, P untouched, for a zero weight.
    bool GetCV(int i, int j, ON_3dPoint& point) const;
    bool GetCV(int i, int j, ON_4dPoint& point) const; // homogeneous (w = 1 when not rational)
    double Weight(int i, int j) const;                 // 1.0 for a non-rational surface
    // Adds weight 1 to every control point.
    bool MakeRational();

    bool IsClamped(int dir, int end = 2) const;
    // Knot vector periodic in dir and the wrapped control points coincide.
    ON_BOOL32 IsPeriodic(int dir) const override;
    // Sizes, knots and strides (weights and coordinates are not checked).
    ON_BOOL32 IsValid(ON_TextLog* text_log = nullptr) const override;

    ON_Interval Domain(int dir) const override;
    ON_BOOL32 SetDomain(int dir, double t0, double t1) override;
    int SpanCount(int dir) const override;
    ON_BOOL32 GetSpanVector(int dir, double* span_vector) const override;
    int Degree(int dir) const override;
    ON_BOOL32 Evaluate(double s, double t, int der_count, int v_stride, double* v, int quadrant = 0,
                       int* hint = nullptr) const override;

    // A new ON_NurbsCurve that lies exactly on the surface, with the surface's order, control
    // point count and knots in direction dir (so its domain is the surface's in that direction).
    // Direction 1 needs a valid surface; other directions give null.
    ON_Curve* IsoCurve(int dir, double c) const override;
    ON_Surface* DuplicateSurface() const override;

    // Box of the Euclidean control points; a zero weight is skipped and gives false.
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox = false) const override;
    // Control points transformed homogeneously (made rational first for a perspective map).
    ON_BOOL32 Transform(const ON_Xform& xform) override;

private:
    // The span of each direction that evaluates (s, t) from the quadrant's side, searched from
    // hint, or without one from the spans of the last evaluation.
    void SpanIndices(double s, double t, int quadrant, int* hint, int span[2]) const;

    // Callers evaluate nearby parameters one after another; only a hint, so any value is safe,
    // and atomic so that concurrent evaluations of one surface stay well defined.
    mutable std::atomic<int> m_last_span[2] = {};
};
