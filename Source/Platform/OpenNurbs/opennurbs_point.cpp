/*
 * Implements the point and vector arithmetic that the plane and surface code relies on: lengths,
 * unitizing with a rescue for very small vectors, perpendicular vectors, and projective or
 * homogeneous transforms. Unitize is the common failure signal: when no direction can be recovered
 * it zeroes the vector and returns false, and callers such as PerpendicularTo pass that result on.
 * The origin and the axes are defined twice, as class constants and as globals.
 */
#include "opennurbs_point.h"

#include "opennurbs_xform.h"

#include <utility>

const ON_3dPoint ON_3dPoint::Origin(0.0, 0.0, 0.0);
const ON_3dPoint ON_3dPoint::UnsetPoint(ON_UNSET_VALUE, ON_UNSET_VALUE, ON_UNSET_VALUE);
const ON_3dVector ON_3dVector::ZeroVector(0.0, 0.0, 0.0);
const ON_3dVector ON_3dVector::XAxis(1.0, 0.0, 0.0);
const ON_3dVector ON_3dVector::YAxis(0.0, 1.0, 0.0);
const ON_3dVector ON_3dVector::ZAxis(0.0, 0.0, 1.0);

const ON_3dPoint ON_origin(0.0, 0.0, 0.0);
const ON_3dPoint ON_UNSET_POINT(ON_UNSET_VALUE, ON_UNSET_VALUE, ON_UNSET_VALUE);
const ON_3dVector ON_xaxis(1.0, 0.0, 0.0);
const ON_3dVector ON_yaxis(0.0, 1.0, 0.0);
const ON_3dVector ON_zaxis(0.0, 0.0, 1.0);

namespace
{
// 2^1023: brings a denormal vector into the normal range before unitizing it again.
constexpr double kDenormalScale = 0x1p1023;
} // namespace

double ON_2dPoint::DistanceTo(const ON_2dPoint& p) const
{
    return (p - *this).Length();
}

double ON_2dPoint::MaximumCoordinate() const
{
    return std::fmax(std::fabs(x), std::fabs(y));
}

double ON_2dVector::Length() const
{
    double f = std::fabs(x);
    double g = std::fabs(y);
    if (g > f)
        std::swap(f, g);
    // The magnitudes go to ScaledLength with the larger one first.
    return ON_PointDetail::ScaledLength(f, g, 0.0);
}

bool ON_2dVector::Unitize()
{
    double d = Length();
    // A length above ON_DBL_MIN is divided out directly.
    if (d > ON_DBL_MIN)
    {
        *this *= 1.0 / d;
        return true;
    }
    // A positive length that fails the first test is rescued by scaling by 2^1023; for example,
    // (2^-1070, 0) becomes (2^-47, 0) and then (1, 0).
    if (d > 0.0)
    {
        ON_2dVector scaled = *this * kDenormalScale;
        d = scaled.Length();
        if (d > ON_DBL_MIN)
        {
            *this = scaled * (1.0 / d);
            return true;
        }
    }
    // A zero or NaN length, or one still too small after scaling, ends as the zero vector with
    // false.
    Zero();
    return false;
}

double ON_2dVector::MaximumCoordinate() const
{
    return std::fmax(std::fabs(x), std::fabs(y));
}

ON_3dPoint::ON_3dPoint(const ON_4dPoint& p) : x(p.x), y(p.y), z(p.z)
{
    // A w of 0 or 1 leaves x, y, z as stored; any other w divides them, so (2, 4, 6, 2) gives (1,
    // 2, 3).
    if (p.w != 0.0 && p.w != 1.0)
        *this *= 1.0 / p.w;
}

double ON_3dPoint::MaximumCoordinate() const
{
    return std::fmax(std::fmax(std::fabs(x), std::fabs(y)), std::fabs(z));
}

void ON_3dPoint::Transform(const ON_Xform& xform)
{
    const double(*m)[4] = xform.m_xform;
    double w = m[3][0] * x + m[3][1] * y + m[3][2] * z + m[3][3];
    // For a point sent to w = 0 the multiplier stays 0, so finite input comes out as (0, 0, 0).
    if (w != 0.0)
        w = 1.0 / w;
    const double tx = w * (m[0][0] * x + m[0][1] * y + m[0][2] * z + m[0][3]);
    const double ty = w * (m[1][0] * x + m[1][1] * y + m[1][2] * z + m[1][3]);
    const double tz = w * (m[2][0] * x + m[2][1] * y + m[2][2] * z + m[2][3]);
    Set(tx, ty, tz);
}

bool ON_3dVector::Unitize()
{
    double d = Length();
    if (d > ON_DBL_MIN)
    {
        *this *= 1.0 / d;
        return true;
    }
    if (d > 0.0)
    {
        ON_3dVector scaled = *this * kDenormalScale;
        d = scaled.Length();
        if (d > ON_DBL_MIN)
        {
            *this = scaled * (1.0 / d);
            return true;
        }
    }
    Zero();
    return false;
}

double ON_3dVector::MaximumCoordinate() const
{
    return std::fmax(std::fmax(std::fabs(x), std::fabs(y)), std::fabs(z));
}

// Zeroes the smallest-magnitude coordinate and swaps the other two with one sign flipped, so the
// dot product with v cancels; for example, v = (1, 2, 3) gives (0, 3, -2). Each branch tests v's
// largest-magnitude coordinate, so the result is false only for a zero v.
bool ON_3dVector::PerpendicularTo(const ON_3dVector& v)
{
    const double vx = v.x;
    const double vy = v.y;
    const double vz = v.z;
    const double ax = std::fabs(vx);
    const double ay = std::fabs(vy);
    const double az = std::fabs(vz);
    if (ay > ax)
    {
        if (az > ay)
        {
            Set(0.0, vz, -vy);
            return vz != 0.0;
        }
        if (az >= ax)
        {
            Set(0.0, -vz, vy);
            return vy != 0.0;
        }
        Set(vy, -vx, 0.0);
        return vy != 0.0;
    }
    if (az > ax)
    {
        Set(vz, 0.0, -vx);
        return vz != 0.0;
    }
    if (az > ay)
    {
        Set(-vz, 0.0, vx);
        return vx != 0.0;
    }
    Set(-vy, vx, 0.0);
    return vx != 0.0;
}

bool ON_3dVector::PerpendicularTo(const ON_3dPoint& P0, const ON_3dPoint& P1, const ON_3dPoint& P2)
{
    // Starting at zero means every early return leaves a zero vector.
    Zero();
    const ON_3dVector V0 = P2 - P1;
    const ON_3dVector V1 = P0 - P2;
    const ON_3dVector V2 = P1 - P0;

    // The three cross products are equal in exact arithmetic; keep the one that is most
    // nearly perpendicular to all three edges.
    ON_3dVector N0 = ON_CrossProduct(V1, V2);
    if (!N0.Unitize())
        return false;
    ON_3dVector N1 = ON_CrossProduct(V2, V0);
    if (!N1.Unitize())
        return false;
    ON_3dVector N2 = ON_CrossProduct(V0, V1);
    if (!N2.Unitize())
        return false;

    // Dividing each dot product by its edge length compares angles rather than edge sizes, so a
    // long edge does not dominate the error.
    const double s0 = 1.0 / V0.Length();
    const double s1 = 1.0 / V1.Length();
    const double s2 = 1.0 / V2.Length();
    const auto error = [&](const ON_3dVector& N)
    { return s0 * std::fabs(N * V0) + s1 * std::fabs(N * V1) + s2 * std::fabs(N * V2); };
    const double e0 = error(N0);
    const double e1 = error(N1);
    const double e2 = error(N2);

    // Ties prefer N0, then N1. For P0 = (0,0,0), P1 = (1,0,0) and P2 = (0,1,0), N0 = (P0 - P2) x
    // (P1 - P0) = (0, 0, 1), counter-clockwise as seen from +z.
    if (e0 <= e1)
        *this = e0 <= e2 ? N0 : N2;
    else
        *this = e1 <= e2 ? N1 : N2;
    return true;
}

void ON_3dVector::Rotate(double angle_radians, const ON_3dVector& axis)
{
    Rotate(std::sin(angle_radians), std::cos(angle_radians), axis);
}

void ON_3dVector::Rotate(double sin_angle, double cos_angle, const ON_3dVector& axis)
{
    ON_Xform rotation;
    // The rotation is about an axis through the world origin.
    rotation.Rotation(sin_angle, cos_angle, axis, ON_origin);
    Transform(rotation);
}

void ON_3dVector::Transform(const ON_Xform& xform)
{
    *this = xform * *this;
}

void ON_4dPoint::Transform(const ON_Xform& xform)
{
    // This is the full homogeneous product with no division by w, unlike ON_3dPoint::Transform.
    const double(*m)[4] = xform.m_xform;
    const double tx = m[0][0] * x + m[0][1] * y + m[0][2] * z + m[0][3] * w;
    const double ty = m[1][0] * x + m[1][1] * y + m[1][2] * z + m[1][3] * w;
    const double tz = m[2][0] * x + m[2][1] * y + m[2][2] * z + m[2][3] * w;
    const double tw = m[3][0] * x + m[3][1] * y + m[3][2] * z + m[3][3] * w;
    Set(tx, ty, tz, tw);
}

double ON_3fVector::Length() const
{
    // The length is computed in double precision through ON_3dVector.
    return ON_3dVector(*this).Length();
}
