#pragma once

#include "TessarcClass.h"
#include "opennurbs.h"

// Message boxes and small numeric utilities. Never fails and never writes its error text.
class TESSARC_API LmrGeoUtils
{
    TESSARC_CLASS_MEMBERS(LmrGeoUtils)

    // Formats the text as printf does (MFC rules: %s takes a wide string) and shows it in an OK
    // message box; returns when the box is closed.
    static void Message(const wchar_t* format, ...);

    // Shows one message box describing the object, numbers with six decimals.
    static void Show(const ON_3dPoint& point);
    static void Show(const ON_Polyline& polyline);
    static void Show(const ON_NurbsCurve& curve);

    // 1 when value lies between a and b, given in either order: bounds included when inclusive
    // is exactly 1, excluded for any other flag (equal bounds then contain nothing).
    static int Between(const double& value, const double& a, const double& b, int inclusive);

    // 1 when |a - b| <= tolerance. Angles are compared as plain numbers, with no wrap-around.
    static int Equal(double a, double b, double tolerance);
    static int EqualAngles(double a, double b, double tolerance);

    // The number the text starts with (wcstod), 0.0 when it starts with none or is null.
    static double StringToDouble(const wchar_t* text);

    // Copies the characters at positions first to last inclusive, stopping at the source's end,
    // into output and terminates it; empty when first > last or first is at or past the end.
    // The output must hold min(last - first + 1, rest of the source) + 1 characters.
    static void SubString(const wchar_t* source, unsigned int first, unsigned int last,
                          wchar_t* output);

    static void Swap(double& a, double& b);
    static void Swap(int& a, int& b);

    // The Euclidean distance between (x1, y1, z1) and (x2, y2, z2).
    static double Distance(double x1, double y1, double z1, double x2, double y2, double z2);
};
