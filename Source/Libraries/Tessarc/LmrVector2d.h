#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Plane vectors: equality, angle, angle with the x axis; the overloads for 3-d vectors ignore
// z. Angle functions answer in degrees when the flag is nonzero, in radians otherwise.
class TESSARC_API LmrVector2d
{
    TESSARC_CLASS_MEMBERS(LmrVector2d)

    // Sets x and y to ON_UNSET_VALUE.
    static void Unset(ON_2dVector& vector);

    // 1 when x and y each differ by at most the tolerance.
    static int Equal(const ON_2dVector& a, const ON_2dVector& b, double tolerance);
    static int Equal(const ON_3dVector& a, const ON_3dVector& b, double tolerance);

    // The arccosine of the dot product over the product of the lengths, unclamped: not a number
    // for a zero vector, or when rounding pushes the quotient outside [-1, 1].
    static double Angle(ON_2dVector a, ON_2dVector b, int degrees);

    // The direction's angle from the x axis, counter-clockwise, in [0, 2 pi); 0 for a zero
    // vector.
    static double AngleWithXAxis(ON_2dVector vector, int degrees);
};
