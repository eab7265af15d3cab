#include "opennurbs_intersect.h"

#include <algorithm>

namespace
{
// Segments that share an end point get exact parameters, so that touching segments are
// recognised reliably.
bool SharedEndParameters(const ON_Line& lineA, const ON_Line& lineB, double& a, double& b)
{
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
            if (lineA[i] == lineB[j])
            {
                a = i;
                b = j;
                return true;
            }
    return false;
}
} // namespace

bool ON_Intersect(const ON_Line& lineA, const ON_Line& lineB, double* lineA_parameter,
                  double* lineB_parameter)
{
    // Normal equations of |lineA(a) - lineB(b)|^2 -> min:
    //   p a - r b = A.C,   -r a + q b = -(B.C)
    // solved by 2x2 elimination with pivoting. This exact sequence decides what counts as
    // parallel, so it must not be replaced by a closed-form solve.
    const ON_3dVector A = lineA.to - lineA.from;
    const ON_3dVector B = lineB.to - lineB.from;
    const ON_3dVector C = lineB.from - lineA.from;
    const double p = A * A;
    const double q = B * B;
    const double r = A * B;
    double y[2] = {A * C, -(B * C)};

    // The longer line's unknown goes into the first column.
    const bool swapped = p < q;
    double M[2][2];
    if (swapped)
    {
        M[0][0] = -r;
        M[0][1] = p;
        M[1][0] = q;
        M[1][1] = -r;
    }
    else
    {
        M[0][0] = p;
        M[0][1] = -r;
        M[1][0] = -r;
        M[1][1] = q;
    }
    const double zero_tol = std::fabs(M[1][1]) * ON_EPSILON;
    const double near_tol = std::fabs(M[1][1]) * ON_SQRT_EPSILON;

    if (std::fabs(M[1][0]) > std::fabs(M[0][0]))
    {
        std::swap(M[0][0], M[1][0]);
        std::swap(M[0][1], M[1][1]);
        std::swap(y[0], y[1]);
    }
    const double piv1 = std::fabs(M[0][0]);
    if (piv1 <= zero_tol)
        return false;
    const double s = 1.0 / M[0][0];
    const double m01 = M[0][1] * s;
    const double y0 = y[0] * s;
    const double f = -M[1][0];
    double m11 = M[1][1];
    double y1 = y[1];
    if (std::fabs(f) > zero_tol)
    {
        m11 = m11 + f * m01;
        y1 = y1 + f * y0;
    }
    const double piv2 = std::fabs(m11);
    const double pivot = std::min(piv1, piv2);
    if (piv2 <= zero_tol)
        return false;

    double a = 0.0;
    double b = 0.0;
    const bool shared_end = SharedEndParameters(lineA, lineB, a, b);
    if (!shared_end)
    {
        const double x1 = y1 * (1.0 / m11);
        const double x0 = y0 - m01 * x1;
        a = swapped ? x1 : x0;
        b = swapped ? x0 : x1;
    }
    if (lineA_parameter != nullptr)
        *lineA_parameter = a;
    if (lineB_parameter != nullptr)
        *lineB_parameter = b;
    if (shared_end || pivot > near_tol)
        return true;

    // Nearly parallel: accept the solution only if its points are about as close as the lines
    // get anywhere.
    const ON_3dPoint PA = lineA.PointAt(a);
    const ON_3dPoint PB = lineB.PointAt(b);
    const double d = PA.DistanceTo(PB);
    if (d > near_tol && d > ON_ZERO_TOLERANCE)
    {
        const double dA = PA.DistanceTo(lineB.ClosestPointTo(PA));
        const double dB = PB.DistanceTo(lineA.ClosestPointTo(PB));
        if (1.1 * dA < d || 1.1 * dB < d)
            return false;
    }
    return true;
}

bool ON_Intersect(const ON_Line& line, const ON_Plane& plane, double* line_parameter)
{
    const double a = plane.plane_equation.ValueAt(line.from);
    const double b = plane.plane_equation.ValueAt(line.to);
    const double d = a - b;
    double t = 0.5;
    bool rc = false;
    if (d == 0.0)
    {
        if (std::fabs(a) < std::fabs(b))
            t = 0.0;
        else if (std::fabs(b) < std::fabs(a))
            t = 1.0;
    }
    else
    {
        const double s = 1.0 / d;
        const double limit = ON_DBL_MAX * std::fabs(d);
        // A nearly parallel line far from the plane would overflow.
        if (!(std::fabs(s) > 1.0 && (std::fabs(a) >= limit || std::fabs(b) >= limit)))
        {
            t = a * s;
            rc = true;
        }
    }
    if (line_parameter != nullptr)
        *line_parameter = t;
    return rc;
}

bool ON_Intersect(const ON_Plane& R, const ON_Plane& S, const ON_Plane& T, ON_3dPoint& P)
{
    // Gauss-Jordan elimination with full pivoting on rows (x, y, z | -d).
    double M[3][4];
    const ON_PlaneEquation* equations[3] = {&R.plane_equation, &S.plane_equation,
                                            &T.plane_equation};
    for (int i = 0; i < 3; i++)
    {
        M[i][0] = equations[i]->x;
        M[i][1] = equations[i]->y;
        M[i][2] = equations[i]->z;
        M[i][3] = -equations[i]->d;
    }
    int unknown[3] = {0, 1, 2}; // which coordinate each column holds
    for (int k = 0; k < 3; k++)
    {
        int pivot_row = k;
        int pivot_col = k;
        double largest = 0.0;
        for (int i = k; i < 3; i++)
            for (int j = k; j < 3; j++)
                if (std::fabs(M[i][j]) > largest)
                {
                    largest = std::fabs(M[i][j]);
                    pivot_row = i;
                    pivot_col = j;
                }
        if (largest == 0.0)
            return false;
        if (pivot_row != k)
            for (int j = 0; j < 4; j++)
                std::swap(M[k][j], M[pivot_row][j]);
        if (pivot_col != k)
        {
            for (int i = 0; i < 3; i++)
                std::swap(M[i][k], M[i][pivot_col]);
            std::swap(unknown[k], unknown[pivot_col]);
        }
        const double s = 1.0 / M[k][k];
        for (int j = k; j < 4; j++)
            M[k][j] *= s;
        for (int i = 0; i < 3; i++)
        {
            if (i == k || M[i][k] == 0.0)
                continue;
            const double f = -M[i][k];
            for (int j = k; j < 4; j++)
                M[i][j] += f * M[k][j];
        }
    }
    double X[3];
    for (int k = 0; k < 3; k++)
        X[unknown[k]] = M[k][3];
    P.Set(X[0], X[1], X[2]);
    return true;
}
