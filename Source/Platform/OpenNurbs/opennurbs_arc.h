#pragma once

// ON_Arc: the part of a circle over an increasing interval of angles (radians).

#include "opennurbs_circle.h"
#include "opennurbs_interval.h"

class ON_CLASS ON_Arc : public ON_Circle
{
public:
    ON_Interval m_angle = ON_Interval(0.0, 2.0 * ON_PI); // never decreasing

    ON_Arc(); // unit circle in world XY, m_angle [0, 2pi]
    ON_Arc(const ON_Circle& circle, double angle_radians);
    ON_Arc(const ON_Circle& circle, ON_Interval angle_interval_radians);
    ON_Arc(const ON_Plane& plane, double radius, double angle_radians);
    ON_Arc(const ON_3dPoint& center, double radius, double angle_radians);
    ON_Arc(const ON_Plane& plane, const ON_3dPoint& center, double radius, double angle_radians);
    ON_Arc(const ON_3dPoint& P, const ON_3dPoint& Q, const ON_3dPoint& R); // start, interior, end
    ON_Arc(const ON_2dPoint& P, const ON_2dPoint& Q, const ON_2dPoint& R);

    // m_angle [0, angle].
    bool Create(const ON_Circle& circle, double angle_radians);
    // A decreasing interval is swapped and the arc reversed; one longer than 2pi is cut to 2pi;
    // both give false. Otherwise IsValid().
    bool Create(const ON_Circle& circle, ON_Interval angle_interval_radians);
    bool Create(const ON_Plane& plane, double radius, double angle_radians);
    // Plane normal to the world z axis through center.
    bool Create(const ON_3dPoint& center, double radius, double angle_radians);
    bool Create(const ON_Plane& plane, const ON_3dPoint& center, double radius,
                double angle_radians);
    // Starts at P, passes Q, ends at R; not valid for collinear or coincident points.
    bool Create(const ON_3dPoint& P, const ON_3dPoint& Q, const ON_3dPoint& R);
    bool Create(const ON_2dPoint& P, const ON_2dPoint& Q, const ON_2dPoint& R);
    // Starts at P leaving along Pdir and ends at Q. False when Pdir is parallel to Q - P or the
    // angle is within ON_ZERO_TOLERANCE of 0 or 2pi.
    bool Create(const ON_3dPoint& P, const ON_3dVector& Pdir, const ON_3dPoint& Q);

    ON_Arc& operator=(const ON_Circle& circle); // full circle, m_angle [0, 2pi]

    // Circle valid, angle interval valid, ON_ZERO_TOLERANCE < angle <= 2pi + ON_ZERO_TOLERANCE.
    bool IsValid() const;
    // | |angle| - 2pi | <= ON_ZERO_TOLERANCE.
    bool IsCircle() const;

    double AngleRadians() const { return m_angle[1] - m_angle[0]; }
    double AngleDegrees() const { return AngleRadians() * ON_RADIANS_TO_DEGREES; }
    ON_Interval Domain() const { return m_angle; }
    ON_Interval DomainRadians() const { return m_angle; }

    ON_3dPoint StartPoint() const { return PointAt(m_angle[0]); }
    ON_3dPoint MidPoint() const { return PointAt(m_angle.Mid()); }
    ON_3dPoint EndPoint() const { return PointAt(m_angle[1]); }
    double Length() const; // |angle * radius|

    // a >= 0: m_angle[1] = m_angle[0] + a.
    bool SetAngleRadians(double a);
    // An increasing interval no longer than 2pi becomes m_angle.
    bool SetAngleIntervalRadians(ON_Interval angle_interval);

    // Angle of the arc point nearest to P, clamped to the arc (the nearer end when P projects
    // outside it). Always true.
    bool ClosestPointTo(const ON_3dPoint& P, double* t) const;
    ON_3dPoint ClosestPointTo(const ON_3dPoint& P) const;

    // A rational quadratic (1, 2 or 4 spans) whose domain is m_angle; 2, or 0 for an invalid arc.
    int GetNurbForm(ON_NurbsCurve& nurbs_curve) const;

    // m_angle becomes (-t1, -t0) and the circle runs the other way: same points, reversed order.
    bool Reverse();
    // m_angle becomes the given increasing interval; false (unchanged) otherwise.
    bool Trim(ON_Interval angle_interval);
};
