#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Vectors in space: unset, equality, angles. Angle functions with a degrees flag answer in
// degrees when it is nonzero, in radians otherwise.
class TESSARC_API LmrVector
{
    TESSARC_CLASS_MEMBERS(LmrVector)

    // Sets every coordinate to ON_UNSET_VALUE.
    static void Unset(ON_3dVector& vector);

    // 1 when x, y and z each differ by at most the tolerance (a box, not a sphere).
    static int Equal(const ON_3dVector& a, const ON_3dVector& b, double tolerance);

    // The angle in radians between unitized copies; pi/2 when either vector is zero.
    static double Angle(const ON_3dVector& a, const ON_3dVector& b);
    // The angle from the lengths and the dot product; not a number when either vector is zero.
    static double Angle(const ON_3dVector& a, const ON_3dVector& b, int degrees);
    // The angle from a to b turning about the reference, in [0, 2 pi]: a full turn minus the
    // plain angle when a x b points away from the reference. Parallel, opposite or zero vectors
    // give pi, also when they point the same way.
    static double Angle(const ON_3dVector& a, const ON_3dVector& b, const ON_3dVector& reference,
                        int degrees);
};
