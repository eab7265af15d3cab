/*
 * Builds and manipulates 4x4 matrices applied to column vectors. The constructors and setters fill
 * fixed patterns (zero, diagonal, scale, translation, rotation), Determinant and Invert run
 * elimination on a local copy, and the product operators compose matrices or apply them to points
 * and vectors. Each setter starts from Zero or Identity, so no entry of an earlier matrix
 * survives. ON_TransformPointList applies a matrix in place to a strided array of raw coordinates.
 */
#include "opennurbs_xform.h"

#include <utility>

ON_Xform::ON_Xform()
{
    // Diagonal(0) gives (0,0,0,1), so a default-built matrix sends every homogeneous point
    // (x,y,z,1) to (0,0,0,1).
    Diagonal(0.0);
}

ON_Xform::ON_Xform(double d)
{
    Diagonal(d);
}

ON_Xform::ON_Xform(int d)
{
    Diagonal(static_cast<double>(d));
}

ON_Xform::ON_Xform(const double m[4][4])
{
    std::memcpy(m_xform, m, sizeof(m_xform));
}

void ON_Xform::Zero()
{
    std::memset(m_xform, 0, sizeof(m_xform));
}

void ON_Xform::Identity()
{
    Diagonal(1.0);
}

void ON_Xform::Diagonal(double d)
{
    Scale(d, d, d);
}

void ON_Xform::Scale(double sx, double sy, double sz)
{
    Zero();
    m_xform[0][0] = sx;
    m_xform[1][1] = sy;
    m_xform[2][2] = sz;
    m_xform[3][3] = 1.0;
}

void ON_Xform::Scale(const ON_3dVector& s)
{
    Scale(s.x, s.y, s.z);
}

void ON_Xform::Translation(const ON_3dVector& d)
{
    Translation(d.x, d.y, d.z);
}

void ON_Xform::Translation(double dx, double dy, double dz)
{
    // Starting from the identity means no scale or rotation from an earlier setting remains.
    Identity();
    m_xform[0][3] = dx;
    m_xform[1][3] = dy;
    m_xform[2][3] = dz;
}

void ON_Xform::Rotation(double angle_radians, ON_3dVector axis, ON_3dPoint center)
{
    Rotation(std::sin(angle_radians), std::cos(angle_radians), axis, center);
}

void ON_Xform::Rotation(double sin_angle, double cos_angle, ON_3dVector axis, ON_3dPoint center)
{
    // Identity first: the early return for a null rotation below leaves exactly this, and the
    // fourth row stays (0,0,0,1).
    Identity();

    // sin and cos of multiples of a quarter turn come out of the library a rounding error away
    // from 0 and 1; snap them so that such rotations map coordinates exactly.
    double s = sin_angle;
    double c = cos_angle;
    if (std::fabs(s) >= 1.0 - ON_SQRT_EPSILON && std::fabs(c) <= ON_SQRT_EPSILON)
    {
        c = 0.0;
        s = s < 0.0 ? -1.0 : 1.0;
    }
    else if (std::fabs(c) >= 1.0 - ON_SQRT_EPSILON && std::fabs(s) <= ON_SQRT_EPSILON)
    {
        s = 0.0;
        c = c < 0.0 ? -1.0 : 1.0;
    }
    else if (std::fabs(c * c + s * s - 1.0) > ON_SQRT_EPSILON)
    {
        ON_2dVector cs(c, s);
        cs.Unitize();
        c = cs.x;
        s = cs.y;
    }
    else
    {
        // Already on the circle within ON_SQRT_EPSILON: only clamp into [-1, 1] so rounding cannot
        // leave a value past a true sine or cosine.
        c = std::fmin(std::fmax(c, -1.0), 1.0);
        s = std::fmin(std::fmax(s, -1.0), 1.0);
    }
    // A zero rotation keeps the identity without looking at the axis, so even a zero axis is
    // accepted here.
    if (s == 0.0 && c == 1.0)
        return;

    // axis*axis is the squared length; an axis within ON_EPSILON of unit length is used unchanged.
    if (std::fabs(axis * axis - 1.0) > ON_EPSILON)
        axis.Unitize();
    // Entries of R = c I + s [axis]x + (1 - c) axis axis^T. Example: a quarter turn about z (s =
    // 1, c = 0, axis (0,0,1)) gives m00 = 0, m01 = -1, m10 = 1, m11 = 0, m22 = 1, sending (1,0,0)
    // to (0,1,0).
    const double t = 1.0 - c;
    const double a = axis.x;
    const double b = axis.y;
    const double d = axis.z;
    double(*m)[4] = m_xform;
    m[0][0] = a * a * t + c;
    m[0][1] = a * b * t - d * s;
    m[0][2] = a * d * t + b * s;
    m[1][0] = b * a * t + d * s;
    m[1][1] = b * b * t + c;
    m[1][2] = b * d * t - a * s;
    m[2][0] = d * a * t - b * s;
    m[2][1] = d * b * t + a * s;
    m[2][2] = d * d * t + c;

    // A center at the origin keeps column 3 at zero from Identity. Example: the quarter turn above
    // about center (1,0,0) gives column 3 = (1, -1, 0), and (1,0,0) maps to (0 + 1, 1 - 1, 0),
    // itself.
    if (center.x != 0.0 || center.y != 0.0 || center.z != 0.0)
    {
        // Column 3 = -(R - I) center, so that the center stays fixed.
        m[0][3] = -((m[0][0] - 1.0) * center.x + m[0][1] * center.y + m[0][2] * center.z);
        m[1][3] = -(m[1][0] * center.x + (m[1][1] - 1.0) * center.y + m[1][2] * center.z);
        m[2][3] = -(m[2][0] * center.x + m[2][1] * center.y + (m[2][2] - 1.0) * center.z);
    }
}

bool ON_Xform::IsIdentity(double zero_tolerance) const
{
    // The negated comparison also rejects NaN entries, since NaN fails every <=.
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            if (!(std::fabs(m_xform[i][j] - (i == j ? 1.0 : 0.0)) <= zero_tolerance))
                return false;
    return true;
}

double ON_Xform::Determinant(double* pivot) const
{
    double a[4][4];
    std::memcpy(a, m_xform, sizeof(a));
    double determinant = 1.0;
    double smallest_pivot = ON_DBL_MAX;
    // Example: diagonal (2,3,4,1) takes no swaps and gives 2*3*4*1 = 24 with smallest pivot 1.
    for (int k = 0; k < 4; k++)
    {
        int row = k;
        for (int i = k + 1; i < 4; i++)
            if (std::fabs(a[i][k]) > std::fabs(a[row][k]))
                row = i;
        smallest_pivot = std::fmin(smallest_pivot, std::fabs(a[row][k]));
        // An exact zero pivot means column k is zero from row k down, so the matrix is singular;
        // the result is 0 and the reported smallest pivot is 0.
        if (a[row][k] == 0.0)
        {
            determinant = 0.0;
            break;
        }
        // Each row swap flips the sign of the determinant.
        if (row != k)
        {
            std::swap(a[row], a[k]);
            determinant = -determinant;
        }
        determinant *= a[k][k];
        const double s = 1.0 / a[k][k];
        // Only columns right of k are updated; column k below the pivot is never read again, so it
        // is not zeroed.
        for (int i = k + 1; i < 4; i++)
        {
            const double f = a[i][k] * s;
            for (int j = k + 1; j < 4; j++)
                a[i][j] -= f * a[k][j];
        }
    }
    if (pivot != nullptr)
        *pivot = smallest_pivot;
    return determinant;
}

bool ON_Xform::Invert(double* pivot)
{
    double a[4][4];
    std::memcpy(a, m_xform, sizeof(a));
    ON_Xform inverse;
    inverse.Identity();
    // b starts as the identity and receives every row operation applied to a, so once a is reduced
    // to the identity (up to column order) b holds the inverse.
    double(*b)[4] = inverse.m_xform;
    int column_of[4] = {0, 1, 2, 3}; // original column held by each column of a
    double smallest_pivot = ON_DBL_MAX;
    bool rc = true;
    for (int k = 0; k < 4 && rc; k++)
    {
        int pivot_row = k;
        int pivot_col = k;
        // Full pivoting: the largest magnitude anywhere in the remaining lower-right block.
        for (int i = k; i < 4; i++)
            for (int j = k; j < 4; j++)
                if (std::fabs(a[i][j]) > std::fabs(a[pivot_row][pivot_col]))
                {
                    pivot_row = i;
                    pivot_col = j;
                }
        smallest_pivot = std::fmin(smallest_pivot, std::fabs(a[pivot_row][pivot_col]));
        if (a[pivot_row][pivot_col] == 0.0)
        {
            rc = false;
            break;
        }
        // Row swaps go to both a and b; column swaps go to a only and are recorded in column_of.
        std::swap(a[k], a[pivot_row]);
        std::swap(b[k], b[pivot_row]);
        if (pivot_col != k)
        {
            for (int i = 0; i < 4; i++)
                std::swap(a[i][k], a[i][pivot_col]);
            std::swap(column_of[k], column_of[pivot_col]);
        }
        const double s = 1.0 / a[k][k];
        for (int j = 0; j < 4; j++)
        {
            a[k][j] *= s;
            b[k][j] *= s;
        }
        // The pivot column is cleared in every other row, above as well as below, so no back
        // substitution follows.
        for (int i = 0; i < 4; i++)
        {
            if (i == k || a[i][k] == 0.0)
                continue;
            const double f = a[i][k];
            for (int j = 0; j < 4; j++)
            {
                a[i][j] -= f * a[k][j];
                b[i][j] -= f * b[k][j];
            }
        }
    }
    // Written on failure too, when it is 0.
    if (pivot != nullptr)
        *pivot = smallest_pivot;
    // m_xform is overwritten only here, on success; all work so far used the copies a and b.
    if (!rc)
        return false;
    // Column swaps of the matrix are row swaps of its inverse.
    for (int k = 0; k < 4; k++)
        std::memcpy(m_xform[column_of[k]], b[k], sizeof(m_xform[0]));
    return true;
}

ON_Xform ON_Xform::Inverse(double* pivot) const
{
    ON_Xform inverse(*this);
    // Invert leaves the copy unchanged on failure, so it is zeroed explicitly.
    if (!inverse.Invert(pivot))
        inverse.Zero();
    return inverse;
}

void ON_Xform::Transpose()
{
    for (int i = 0; i < 4; i++)
        for (int j = i + 1; j < 4; j++)
            std::swap(m_xform[i][j], m_xform[j][i]);
}

ON_Xform ON_Xform::operator*(const ON_Xform& rhs) const
{
    ON_Xform product;
    const double(*a)[4] = m_xform;
    const double(*b)[4] = rhs.m_xform;
    // (A * B) p equals A (B p): rhs acts first when the product is applied to a point.
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            product.m_xform[i][j] =
                a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j] + a[i][3] * b[3][j];
    return product;
}

ON_3dPoint ON_Xform::operator*(const ON_3dPoint& p) const
{
    ON_3dPoint q(p);
    q.Transform(*this);
    return q;
}

ON_3dVector ON_Xform::operator*(const ON_3dVector& v) const
{
    // The fourth column is ignored, so a translation leaves a vector unchanged.
    const double(*m)[4] = m_xform;
    return ON_3dVector(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                       m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                       m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z);
}

ON_4dPoint ON_Xform::operator*(const ON_4dPoint& p) const
{
    ON_4dPoint q(p);
    q.Transform(*this);
    return q;
}

bool ON_TransformPointList(int dim, bool is_rat, int count, int stride, double* points,
                           const ON_Xform& xform)
{
    const int size = dim + (is_rat ? 1 : 0);
    // count 0 succeeds with any pointer and stride; otherwise each point needs at least size
    // doubles, e.g. stride 4 or more for a rational dim 3 point.
    if (dim < 1 || dim > 3 || count < 0 || (count > 0 && (points == nullptr || stride < size)))
        return false;
    for (int i = 0; i < count; i++, points += stride)
    {
        // h defaults to (0,0,0,1), so a 2d point is transformed with z = 0 and weight 1.
        double h[4] = {0.0, 0.0, 0.0, 1.0};
        for (int j = 0; j < dim; j++)
            h[j] = points[j];
        if (is_rat)
        {
            // The stored weight replaces the 1, and all dim + 1 values come back transformed,
            // weight included.
            h[3] = points[dim];
            ON_4dPoint q(h);
            q.Transform(xform);
            for (int j = 0; j < dim; j++)
                points[j] = q[j];
            points[dim] = q.w;
        }
        else
        {
            ON_3dPoint q(h);
            q.Transform(xform);
            // Only the first dim coordinates are written back; a z the transform gives a 2d point
            // is dropped.
            for (int j = 0; j < dim; j++)
                points[j] = q[j];
        }
    }
    return true;
}
