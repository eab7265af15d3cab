/*
 * Computes equality and angles for plane vectors. The 3-d Equal drops z and defers to the 2-d one,
 * and AngleWithXAxis maps atan2's result onto one counter-clockwise turn.
 */
#include "LmrVector2d.h"

#include "AngleUnits.h"

#include <cmath>

void LmrVector2d::Unset(ON_2dVector& vector)
{
    vector.x = vector.y = ON_UNSET_VALUE;
}

int LmrVector2d::Equal(const ON_2dVector& a, const ON_2dVector& b, double tolerance)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

int LmrVector2d::Equal(const ON_3dVector& a, const ON_3dVector& b, double tolerance)
{
    return Equal(ON_2dVector(a.x, a.y), ON_2dVector(b.x, b.y), tolerance);
}

double LmrVector2d::Angle(ON_2dVector a, ON_2dVector b, int degrees)
{
    return InAngleUnits(std::acos((a * b) / (a.Length() * b.Length())), degrees);
}

double LmrVector2d::AngleWithXAxis(ON_2dVector vector, int degrees)
{
    double angle = 0.0;
    // Vectors on the y axis get their angle directly; a zero vector keeps 0.
    if (vector.x == 0.0)
    {
        if (vector.y > 0.0)
        {
            angle = 0.5 * ON_PI;
        }
        else if (vector.y < 0.0)
        {
            angle = 1.5 * ON_PI;
        }
    }
    else
    {
        angle = std::atan2(vector.y, vector.x);
        // atan2 answers in (-pi, pi]; (1, -1) gives -pi/4, which becomes 7 pi/4.
        if (angle < 0.0)
        {
            angle += 2.0 * ON_PI;
        }
        // A tiny negative angle plus a full turn rounds to exactly a full turn.
        if (angle >= 2.0 * ON_PI)
        {
            angle = 0.0;
        }
    }
    return InAngleUnits(angle, degrees);
}
