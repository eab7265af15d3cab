#pragma once

// Points and vectors: double 2-d, 3-d and homogeneous 4-d points, 2-d and 3-d vectors, and the
// single-precision points and vectors that meshes store.
//
// Coordinates are public. Default construction zeroes them (the original left them
// uninitialised; no caller may rely on either). Division by d multiplies by 1/d. Comparisons are
// exact. Conversions that lose a coordinate are explicit.

#include "opennurbs_defines.h"

#include <cmath>
#include <utility>

class ON_Xform;
class ON_2dPoint;
class ON_3dPoint;
class ON_4dPoint;
class ON_2dVector;
class ON_3dVector;
class ON_2fPoint;
class ON_3fPoint;
class ON_3fVector;

class ON_CLASS ON_2dPoint
{
public:
    double x = 0.0;
    double y = 0.0;

    constexpr ON_2dPoint() = default;
    constexpr ON_2dPoint(double xx, double yy) : x(xx), y(yy) {}
    explicit ON_2dPoint(const double* p) : x(p[0]), y(p[1]) {}
    ON_2dPoint(const ON_2dVector& v);
    explicit ON_2dPoint(const ON_3dPoint& p); // drops z

    double& operator[](int i) { return i <= 0 ? x : y; }
    double operator[](int i) const { return i <= 0 ? x : y; }

    ON_2dPoint& operator*=(double d);
    ON_2dPoint& operator/=(double d);
    ON_2dPoint& operator+=(const ON_2dVector& v);
    ON_2dPoint& operator-=(const ON_2dVector& v);
    ON_2dPoint operator*(double d) const;
    ON_2dPoint operator/(double d) const;
    ON_2dPoint operator+(const ON_2dPoint& p) const;
    ON_2dPoint operator+(const ON_2dVector& v) const;
    ON_2dPoint operator-(const ON_2dVector& v) const;
    ON_2dVector operator-(const ON_2dPoint& p) const;

    bool operator==(const ON_2dPoint& p) const { return x == p.x && y == p.y; }
    bool operator!=(const ON_2dPoint& p) const { return x != p.x || y != p.y; }
    // Lexicographic: x, then y.
    bool operator<(const ON_2dPoint& p) const { return x < p.x || (x == p.x && y < p.y); }
    bool operator>(const ON_2dPoint& p) const { return p < *this; }
    bool operator<=(const ON_2dPoint& p) const { return !(p < *this); }
    bool operator>=(const ON_2dPoint& p) const { return !(*this < p); }

    bool IsValid() const { return ON_IsValid(x) && ON_IsValid(y); }
    void Set(double xx, double yy)
    {
        x = xx;
        y = yy;
    }
    void Zero() { x = y = 0.0; }
    double DistanceTo(const ON_2dPoint& p) const;
    double MaximumCoordinate() const; // largest |coordinate|
};

class ON_CLASS ON_2dVector
{
public:
    double x = 0.0;
    double y = 0.0;

    constexpr ON_2dVector() = default;
    constexpr ON_2dVector(double xx, double yy) : x(xx), y(yy) {}
    explicit ON_2dVector(const double* v) : x(v[0]), y(v[1]) {}
    ON_2dVector(const ON_2dPoint& p) : x(p.x), y(p.y) {}
    explicit ON_2dVector(const ON_3dVector& v); // drops z

    double& operator[](int i) { return i <= 0 ? x : y; }
    double operator[](int i) const { return i <= 0 ? x : y; }

    ON_2dVector operator-() const { return ON_2dVector(-x, -y); }
    ON_2dVector& operator*=(double d);
    ON_2dVector& operator/=(double d);
    ON_2dVector& operator+=(const ON_2dVector& v);
    ON_2dVector& operator-=(const ON_2dVector& v);
    ON_2dVector operator*(double d) const;
    ON_2dVector operator/(double d) const;
    ON_2dVector operator+(const ON_2dVector& v) const;
    ON_2dVector operator-(const ON_2dVector& v) const;
    double operator*(const ON_2dVector& v) const; // dot product

    bool operator==(const ON_2dVector& v) const { return x == v.x && y == v.y; }
    bool operator!=(const ON_2dVector& v) const { return x != v.x || y != v.y; }

    bool IsValid() const { return ON_IsValid(x) && ON_IsValid(y); }
    void Set(double xx, double yy)
    {
        x = xx;
        y = yy;
    }
    void Zero() { x = y = 0.0; }
    bool IsZero() const { return x == 0.0 && y == 0.0; }
    void Reverse()
    {
        x = -x;
        y = -y;
    }
    // Overflow-safe Euclidean length; 0 for a zero or non-finite largest coordinate.
    double Length() const;
    double LengthSquared() const { return x * x + y * y; }
    // Scales to unit length. A vector too short to scale becomes (0,0) and gives false.
    bool Unitize();
    double MaximumCoordinate() const;
};

class ON_CLASS ON_3dPoint
{
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr ON_3dPoint() = default;
    constexpr ON_3dPoint(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
    explicit ON_3dPoint(const double* p) : x(p[0]), y(p[1]), z(p[2]) {}
    ON_3dPoint(const ON_2dPoint& p) : x(p.x), y(p.y), z(0.0) {}
    explicit ON_3dPoint(const ON_2dVector& v) : x(v.x), y(v.y), z(0.0) {}
    ON_3dPoint(const ON_3dVector& v);
    ON_3dPoint(const ON_3fPoint& p);
    // Euclidean point of a homogeneous one: (x,y,z)/w, unless w is exactly 0 or 1.
    ON_3dPoint(const ON_4dPoint& p);

    double& operator[](int i) { return i <= 0 ? x : (i == 1 ? y : z); }
    double operator[](int i) const { return i <= 0 ? x : (i == 1 ? y : z); }

    ON_3dPoint& operator*=(double d);
    ON_3dPoint& operator/=(double d);
    ON_3dPoint& operator+=(const ON_3dPoint& p);
    ON_3dPoint& operator+=(const ON_3dVector& v);
    ON_3dPoint& operator-=(const ON_3dPoint& p);
    ON_3dPoint& operator-=(const ON_3dVector& v);
    ON_3dPoint operator*(double d) const;
    ON_3dPoint operator/(double d) const;
    ON_3dPoint operator+(const ON_3dPoint& p) const; // for averaging
    ON_3dPoint operator+(const ON_3dVector& v) const;
    ON_3dPoint operator-(const ON_3dVector& v) const;
    ON_3dVector operator-(const ON_3dPoint& p) const;
    double operator*(const ON_3dVector& v) const; // dot product

    bool operator==(const ON_3dPoint& p) const { return x == p.x && y == p.y && z == p.z; }
    bool operator!=(const ON_3dPoint& p) const { return x != p.x || y != p.y || z != p.z; }
    // Lexicographic: x, then y, then z.
    bool operator<(const ON_3dPoint& p) const
    {
        return x < p.x || (x == p.x && (y < p.y || (y == p.y && z < p.z)));
    }
    bool operator>(const ON_3dPoint& p) const { return p < *this; }
    bool operator<=(const ON_3dPoint& p) const { return !(p < *this); }
    bool operator>=(const ON_3dPoint& p) const { return !(*this < p); }

    bool IsValid() const { return ON_IsValid(x) && ON_IsValid(y) && ON_IsValid(z); }
    void Set(double xx, double yy, double zz)
    {
        x = xx;
        y = yy;
        z = zz;
    }
    void Zero() { x = y = z = 0.0; }
    double DistanceTo(const ON_3dPoint& p) const; // (p - *this).Length()
    double MaximumCoordinate() const;             // largest |coordinate|
    // Homogeneous transform with division by the transformed w (a w of 0 gives (0,0,0)).
    void Transform(const ON_Xform& xform);

    static const ON_3dPoint Origin;     // (0,0,0)
    static const ON_3dPoint UnsetPoint; // every coordinate ON_UNSET_VALUE
};

class ON_CLASS ON_3dVector
{
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr ON_3dVector() = default;
    constexpr ON_3dVector(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
    explicit ON_3dVector(const double* v) : x(v[0]), y(v[1]), z(v[2]) {}
    ON_3dVector(const ON_2dVector& v) : x(v.x), y(v.y), z(0.0) {}
    ON_3dVector(const ON_3dPoint& p) : x(p.x), y(p.y), z(p.z) {}
    ON_3dVector(const ON_3fVector& v);

    double& operator[](int i) { return i <= 0 ? x : (i == 1 ? y : z); }
    double operator[](int i) const { return i <= 0 ? x : (i == 1 ? y : z); }

    ON_3dVector operator-() const { return ON_3dVector(-x, -y, -z); }
    ON_3dVector& operator*=(double d);
    ON_3dVector& operator/=(double d);
    ON_3dVector& operator+=(const ON_3dVector& v);
    ON_3dVector& operator-=(const ON_3dVector& v);
    ON_3dVector operator*(double d) const;
    ON_3dVector operator/(double d) const;
    ON_3dVector operator+(const ON_3dVector& v) const;
    ON_3dVector operator-(const ON_3dVector& v) const;
    ON_3dPoint operator+(const ON_3dPoint& p) const;
    double operator*(const ON_3dVector& v) const; // dot product

    bool operator==(const ON_3dVector& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const ON_3dVector& v) const { return x != v.x || y != v.y || z != v.z; }

    bool IsValid() const { return ON_IsValid(x) && ON_IsValid(y) && ON_IsValid(z); }
    void Set(double xx, double yy, double zz)
    {
        x = xx;
        y = yy;
        z = zz;
    }
    void Zero() { x = y = z = 0.0; }
    bool IsZero() const { return x == 0.0 && y == 0.0 && z == 0.0; } // exact
    void Reverse()
    {
        x = -x;
        y = -y;
        z = -z;
    }
    // Overflow-safe Euclidean length; 0 for a zero or non-finite largest coordinate.
    double Length() const;
    double LengthSquared() const { return x * x + y * y + z * z; }
    // Scales to unit length. A vector too short to scale becomes (0,0,0) and gives false.
    bool Unitize();
    double MaximumCoordinate() const;

    // Sets *this to a (not unit) vector perpendicular to v made from two of v's coordinates.
    // False, with a zero result, when v is zero.
    bool PerpendicularTo(const ON_3dVector& v);
    // Sets *this to the unit normal of the triangle P0, P1, P2 (counter-clockwise seen from its
    // tip). False, with *this zero, when a cross product of the edges cannot be unitized.
    bool PerpendicularTo(const ON_3dPoint& P0, const ON_3dPoint& P1, const ON_3dPoint& P2);

    // Rotation about axis through the origin, as ON_Xform::Rotation builds it.
    void Rotate(double angle_radians, const ON_3dVector& axis);
    void Rotate(double sin_angle, double cos_angle, const ON_3dVector& axis);
    // Applies the upper-left 3x3 block; translation and perspective are ignored.
    void Transform(const ON_Xform& xform);

    static const ON_3dVector ZeroVector;
    static const ON_3dVector XAxis;
    static const ON_3dVector YAxis;
    static const ON_3dVector ZAxis;
};

// Homogeneous point (x, y, z, w).
class ON_CLASS ON_4dPoint
{
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 0.0;

    constexpr ON_4dPoint() = default;
    constexpr ON_4dPoint(double xx, double yy, double zz, double ww) : x(xx), y(yy), z(zz), w(ww) {}
    explicit ON_4dPoint(const double* p) : x(p[0]), y(p[1]), z(p[2]), w(p[3]) {}
    ON_4dPoint(const ON_3dPoint& p) : x(p.x), y(p.y), z(p.z), w(1.0) {}
    ON_4dPoint(const ON_3dVector& v) : x(v.x), y(v.y), z(v.z), w(0.0) {}

    double& operator[](int i) { return i <= 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    double operator[](int i) const { return i <= 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    bool operator==(const ON_4dPoint& p) const
    {
        return x == p.x && y == p.y && z == p.z && w == p.w;
    }
    bool operator!=(const ON_4dPoint& p) const { return !(*this == p); }

    bool IsValid() const
    {
        return ON_IsValid(x) && ON_IsValid(y) && ON_IsValid(z) && ON_IsValid(w);
    }
    void Set(double xx, double yy, double zz, double ww)
    {
        x = xx;
        y = yy;
        z = zz;
        w = ww;
    }
    void Zero() { x = y = z = w = 0.0; }
    // Full 4x4 product: every coordinate, w included.
    void Transform(const ON_Xform& xform);
};

// Single-precision points and vectors. Narrowing from double is the C++ conversion (round to
// nearest; beyond the float range +-infinity), widening is exact.
class ON_CLASS ON_2fPoint
{
public:
    float x = 0.0f;
    float y = 0.0f;

    constexpr ON_2fPoint() = default;
    constexpr ON_2fPoint(float xx, float yy) : x(xx), y(yy) {}
    explicit ON_2fPoint(const float* p) : x(p[0]), y(p[1]) {}
    ON_2fPoint(const ON_2dPoint& p) : x(static_cast<float>(p.x)), y(static_cast<float>(p.y)) {}

    bool operator==(const ON_2fPoint& p) const { return x == p.x && y == p.y; }
    bool operator!=(const ON_2fPoint& p) const { return x != p.x || y != p.y; }
    void Set(float xx, float yy)
    {
        x = xx;
        y = yy;
    }
};

class ON_CLASS ON_3fVector
{
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr ON_3fVector() = default;
    constexpr ON_3fVector(float xx, float yy, float zz) : x(xx), y(yy), z(zz) {}
    explicit ON_3fVector(const float* v) : x(v[0]), y(v[1]), z(v[2]) {}
    ON_3fVector(const ON_3dVector& v)
        : x(static_cast<float>(v.x)), y(static_cast<float>(v.y)), z(static_cast<float>(v.z))
    {
    }

    float& operator[](int i) { return i <= 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i <= 0 ? x : (i == 1 ? y : z); }

    bool operator==(const ON_3fVector& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const ON_3fVector& v) const { return x != v.x || y != v.y || z != v.z; }
    void Set(float xx, float yy, float zz)
    {
        x = xx;
        y = yy;
        z = zz;
    }
    void Reverse()
    {
        x = -x;
        y = -y;
        z = -z;
    }
    double Length() const; // computed in double
};

class ON_CLASS ON_3fPoint
{
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr ON_3fPoint() = default;
    constexpr ON_3fPoint(float xx, float yy, float zz) : x(xx), y(yy), z(zz) {}
    explicit ON_3fPoint(const float* p) : x(p[0]), y(p[1]), z(p[2]) {}
    explicit ON_3fPoint(const double* p)
        : x(static_cast<float>(p[0])), y(static_cast<float>(p[1])), z(static_cast<float>(p[2]))
    {
    }
    ON_3fPoint(const ON_3dPoint& p)
        : x(static_cast<float>(p.x)), y(static_cast<float>(p.y)), z(static_cast<float>(p.z))
    {
    }

    float& operator[](int i) { return i <= 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i <= 0 ? x : (i == 1 ? y : z); }

    // Difference formed in float.
    ON_3fVector operator-(const ON_3fPoint& p) const
    {
        return ON_3fVector(x - p.x, y - p.y, z - p.z);
    }

    bool operator==(const ON_3fPoint& p) const { return x == p.x && y == p.y && z == p.z; }
    bool operator!=(const ON_3fPoint& p) const { return x != p.x || y != p.y || z != p.z; }
    // Lexicographic: x, then y, then z.
    bool operator<(const ON_3fPoint& p) const
    {
        return x < p.x || (x == p.x && (y < p.y || (y == p.y && z < p.z)));
    }
    bool operator>(const ON_3fPoint& p) const { return p < *this; }
    bool operator<=(const ON_3fPoint& p) const { return !(p < *this); }
    bool operator>=(const ON_3fPoint& p) const { return !(*this < p); }

    void Set(float xx, float yy, float zz)
    {
        x = xx;
        y = yy;
        z = zz;
    }
    // Length in double of the difference formed in float, so equal float differences tie exactly.
    double DistanceTo(const ON_3fPoint& p) const { return (p - *this).Length(); }
};

// Conversions that need both classes complete.
inline ON_2dPoint::ON_2dPoint(const ON_2dVector& v) : x(v.x), y(v.y) {}
inline ON_2dPoint::ON_2dPoint(const ON_3dPoint& p) : x(p.x), y(p.y) {}
inline ON_2dVector::ON_2dVector(const ON_3dVector& v) : x(v.x), y(v.y) {}
inline ON_3dPoint::ON_3dPoint(const ON_3dVector& v) : x(v.x), y(v.y), z(v.z) {}
inline ON_3dPoint::ON_3dPoint(const ON_3fPoint& p) : x(p.x), y(p.y), z(p.z) {}
inline ON_3dVector::ON_3dVector(const ON_3fVector& v) : x(v.x), y(v.y), z(v.z) {}

namespace ON_PointDetail
{
// Length of (f, g, h) where |f| is the largest: f*sqrt(1 + (g/f)^2 + (h/f)^2), scaled through
// the reciprocal of f so that neither huge nor tiny coordinates overflow or underflow.
inline double ScaledLength(double f, double g, double h)
{
    if (f > ON_DBL_MIN)
    {
        const double r = 1.0 / f;
        g *= r;
        h *= r;
        return f * std::sqrt(1.0 + g * g + h * h);
    }
    // Denormal lengths are the largest coordinate itself; zero, NaN and infinity give 0.
    if (f > 0.0 && std::isfinite(f))
        return f;
    return 0.0;
}
} // namespace ON_PointDetail

// Inline: lengths are measured in the inner loops of mesh and curve algorithms.
inline double ON_3dVector::Length() const
{
    // The largest coordinate takes x's place in the formula and x takes its slot, so ties
    // prefer y over x, then z over x.
    double f = std::fabs(x);
    double g = std::fabs(y);
    double h = std::fabs(z);
    if (g >= f && g >= h)
        std::swap(f, g);
    else if (h >= f && h >= g)
        std::swap(f, h);
    return ON_PointDetail::ScaledLength(f, g, h);
}

// Arithmetic, inline: these are the innermost operations of every algorithm.
inline ON_2dPoint& ON_2dPoint::operator*=(double d)
{
    x *= d;
    y *= d;
    return *this;
}
inline ON_2dPoint& ON_2dPoint::operator/=(double d)
{
    return *this *= 1.0 / d;
}
inline ON_2dPoint& ON_2dPoint::operator+=(const ON_2dVector& v)
{
    x += v.x;
    y += v.y;
    return *this;
}
inline ON_2dPoint& ON_2dPoint::operator-=(const ON_2dVector& v)
{
    x -= v.x;
    y -= v.y;
    return *this;
}
inline ON_2dPoint ON_2dPoint::operator*(double d) const
{
    return ON_2dPoint(x * d, y * d);
}
inline ON_2dPoint ON_2dPoint::operator/(double d) const
{
    return *this * (1.0 / d);
}
inline ON_2dPoint ON_2dPoint::operator+(const ON_2dPoint& p) const
{
    return ON_2dPoint(x + p.x, y + p.y);
}
inline ON_2dPoint ON_2dPoint::operator+(const ON_2dVector& v) const
{
    return ON_2dPoint(x + v.x, y + v.y);
}
inline ON_2dPoint ON_2dPoint::operator-(const ON_2dVector& v) const
{
    return ON_2dPoint(x - v.x, y - v.y);
}
inline ON_2dVector ON_2dPoint::operator-(const ON_2dPoint& p) const
{
    return ON_2dVector(x - p.x, y - p.y);
}
inline ON_2dPoint operator*(double d, const ON_2dPoint& p)
{
    return p * d;
}

inline ON_2dVector& ON_2dVector::operator*=(double d)
{
    x *= d;
    y *= d;
    return *this;
}
inline ON_2dVector& ON_2dVector::operator/=(double d)
{
    return *this *= 1.0 / d;
}
inline ON_2dVector& ON_2dVector::operator+=(const ON_2dVector& v)
{
    x += v.x;
    y += v.y;
    return *this;
}
inline ON_2dVector& ON_2dVector::operator-=(const ON_2dVector& v)
{
    x -= v.x;
    y -= v.y;
    return *this;
}
inline ON_2dVector ON_2dVector::operator*(double d) const
{
    return ON_2dVector(x * d, y * d);
}
inline ON_2dVector ON_2dVector::operator/(double d) const
{
    return *this * (1.0 / d);
}
inline ON_2dVector ON_2dVector::operator+(const ON_2dVector& v) const
{
    return ON_2dVector(x + v.x, y + v.y);
}
inline ON_2dVector ON_2dVector::operator-(const ON_2dVector& v) const
{
    return ON_2dVector(x - v.x, y - v.y);
}
inline double ON_2dVector::operator*(const ON_2dVector& v) const
{
    return x * v.x + y * v.y;
}
inline ON_2dVector operator*(double d, const ON_2dVector& v)
{
    return v * d;
}

inline ON_3dPoint& ON_3dPoint::operator*=(double d)
{
    x *= d;
    y *= d;
    z *= d;
    return *this;
}
inline ON_3dPoint& ON_3dPoint::operator/=(double d)
{
    return *this *= 1.0 / d;
}
inline ON_3dPoint& ON_3dPoint::operator+=(const ON_3dPoint& p)
{
    x += p.x;
    y += p.y;
    z += p.z;
    return *this;
}
inline ON_3dPoint& ON_3dPoint::operator+=(const ON_3dVector& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}
inline ON_3dPoint& ON_3dPoint::operator-=(const ON_3dPoint& p)
{
    x -= p.x;
    y -= p.y;
    z -= p.z;
    return *this;
}
inline ON_3dPoint& ON_3dPoint::operator-=(const ON_3dVector& v)
{
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}
inline ON_3dPoint ON_3dPoint::operator*(double d) const
{
    return ON_3dPoint(x * d, y * d, z * d);
}
inline ON_3dPoint ON_3dPoint::operator/(double d) const
{
    return *this * (1.0 / d);
}
inline ON_3dPoint ON_3dPoint::operator+(const ON_3dPoint& p) const
{
    return ON_3dPoint(x + p.x, y + p.y, z + p.z);
}
inline ON_3dPoint ON_3dPoint::operator+(const ON_3dVector& v) const
{
    return ON_3dPoint(x + v.x, y + v.y, z + v.z);
}
inline ON_3dPoint ON_3dPoint::operator-(const ON_3dVector& v) const
{
    return ON_3dPoint(x - v.x, y - v.y, z - v.z);
}
inline ON_3dVector ON_3dPoint::operator-(const ON_3dPoint& p) const
{
    return ON_3dVector(x - p.x, y - p.y, z - p.z);
}
inline double ON_3dPoint::DistanceTo(const ON_3dPoint& p) const
{
    return (p - *this).Length();
}
inline double ON_3dPoint::operator*(const ON_3dVector& v) const
{
    return x * v.x + y * v.y + z * v.z;
}
inline ON_3dPoint operator*(double d, const ON_3dPoint& p)
{
    return p * d;
}

inline ON_3dVector& ON_3dVector::operator*=(double d)
{
    x *= d;
    y *= d;
    z *= d;
    return *this;
}
inline ON_3dVector& ON_3dVector::operator/=(double d)
{
    return *this *= 1.0 / d;
}
inline ON_3dVector& ON_3dVector::operator+=(const ON_3dVector& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}
inline ON_3dVector& ON_3dVector::operator-=(const ON_3dVector& v)
{
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}
inline ON_3dVector ON_3dVector::operator*(double d) const
{
    return ON_3dVector(x * d, y * d, z * d);
}
inline ON_3dVector ON_3dVector::operator/(double d) const
{
    return *this * (1.0 / d);
}
inline ON_3dVector ON_3dVector::operator+(const ON_3dVector& v) const
{
    return ON_3dVector(x + v.x, y + v.y, z + v.z);
}
inline ON_3dVector ON_3dVector::operator-(const ON_3dVector& v) const
{
    return ON_3dVector(x - v.x, y - v.y, z - v.z);
}
inline ON_3dPoint ON_3dVector::operator+(const ON_3dPoint& p) const
{
    return ON_3dPoint(x + p.x, y + p.y, z + p.z);
}
inline double ON_3dVector::operator*(const ON_3dVector& v) const
{
    return x * v.x + y * v.y + z * v.z;
}
inline ON_3dVector operator*(double d, const ON_3dVector& v)
{
    return v * d;
}

inline double ON_DotProduct(const ON_2dVector& a, const ON_2dVector& b)
{
    return a * b;
}
inline double ON_DotProduct(const ON_3dVector& a, const ON_3dVector& b)
{
    return a * b;
}
// z-vector (0, 0, a.x*b.y - b.x*a.y).
inline ON_3dVector ON_CrossProduct(const ON_2dVector& a, const ON_2dVector& b)
{
    return ON_3dVector(0.0, 0.0, a.x * b.y - b.x * a.y);
}
inline ON_3dVector ON_CrossProduct(const ON_3dVector& a, const ON_3dVector& b)
{
    return ON_3dVector(a.y * b.z - b.y * a.z, a.z * b.x - b.z * a.x, a.x * b.y - b.x * a.y);
}

extern ON_EXTERN_DECL const ON_3dPoint ON_origin;      // (0,0,0)
extern ON_EXTERN_DECL const ON_3dPoint ON_UNSET_POINT; // every coordinate ON_UNSET_VALUE
extern ON_EXTERN_DECL const ON_3dVector ON_xaxis;      // (1,0,0)
extern ON_EXTERN_DECL const ON_3dVector ON_yaxis;      // (0,1,0)
extern ON_EXTERN_DECL const ON_3dVector ON_zaxis;      // (0,0,1)
