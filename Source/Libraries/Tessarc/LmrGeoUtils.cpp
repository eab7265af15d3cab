/*
 * Shows values in message boxes and provides small numeric and string helpers for LmrGeoUtils.
 * Every function is stateless and stands alone. Each Show overload builds one wide string with
 * CString formatting before a single AfxMessageBox call.
 */
#include "LmrGeoUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cwchar>
#include <utility>

void LmrGeoUtils::Message(const wchar_t* format, ...)
{
    CString text;
    va_list arguments;
    va_start(arguments, format);
    text.FormatV(format, arguments);
    // FormatV has consumed the arguments by now; va_end must pair with va_start before the
    // function returns.
    va_end(arguments);
    AfxMessageBox(text, MB_OK, 0);
}

void LmrGeoUtils::Show(const ON_3dPoint& point)
{
    CString text;
    text.Format(L"Point : %f, %f, %f", point.x, point.y, point.z);
    AfxMessageBox(text, MB_OK, 0);
}

void LmrGeoUtils::Show(const ON_Polyline& polyline)
{
    CString text = L"Polyline : \n";
    // A tolerance of 0.0 asks for ends that coincide exactly.
    text += polyline.IsClosed(0.0) ? L"Closed\n" : L"Open\n";
    text.AppendFormat(L"Vertices : %d\n", polyline.Count());
    for (int i = 0; i < polyline.Count(); ++i)
    {
        const ON_3dPoint& vertex = polyline[i];
        text.AppendFormat(L"Vertex %d : %f, %f, %f\n", i, vertex.x, vertex.y, vertex.z);
    }
    AfxMessageBox(text, MB_OK, 0);
}

void LmrGeoUtils::Show(const ON_NurbsCurve& curve)
{
    CString text = L"Nurbs Curve : \n";
    text += curve.IsClosed() ? L"Closed\n" : L"Open\n";
    text += curve.IsRational() ? L"Rational\n" : L"Not rational\n";
    text += curve.IsPeriodic() ? L"Periodic\n" : L"Not Periodic\n";
    // The argument 2 asks about both ends at once.
    text += curve.IsClamped(2) ? L"Clamped\n" : L"Not clamped\n";
    text.AppendFormat(L"Knots : %d\n", curve.KnotCount());
    for (int i = 0; i < curve.KnotCount(); ++i)
    {
        text.AppendFormat(L"Knot %d : %f (Multiplicity : %d)\n", i, curve.Knot(i),
                          curve.KnotMultiplicity(i));
    }
    text.AppendFormat(L"Control vertices : %d\n", curve.CVCount());
    for (int i = 0; i < curve.CVCount(); ++i)
    {
        ON_4dPoint cv;
        // For a rational curve GetCV gives homogeneous coordinates (x·w, y·w, z·w, w), so dividing
        // by w prints the Euclidean point. For example, stored (2, 4, 6, 2) prints 1, 2, 3; a
        // non-rational curve divides by 1.
        curve.GetCV(i, cv);
        const double weight = curve.IsRational() ? cv.w : 1.0;
        text.AppendFormat(L"Control vertex %d : %f, %f, %f\n", i, cv.x / weight, cv.y / weight,
                          cv.z / weight);
    }
    AfxMessageBox(text, MB_OK, 0);
}

int LmrGeoUtils::Between(const double& value, const double& a, const double& b, int inclusive)
{
    // The bounds are ordered first, so a = 10, b = 0 tests the range 0..10.
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    if (inclusive == 1)
    {
        return low <= value && value <= high;
    }
    return low < value && value < high;
}

int LmrGeoUtils::Equal(double a, double b, double tolerance)
{
    // A negative tolerance or a NaN input makes this 0.
    return std::fabs(a - b) <= tolerance;
}

int LmrGeoUtils::EqualAngles(double a, double b, double tolerance)
{
    return Equal(a, b, tolerance);
}

double LmrGeoUtils::StringToDouble(const wchar_t* text)
{
    // Leading white space is skipped and the rest after the number is ignored: "12abc" gives 12.
    return text ? std::wcstod(text, nullptr) : 0.0;
}

void LmrGeoUtils::SubString(const wchar_t* source, unsigned int first, unsigned int last,
                            wchar_t* output)
{
    if (!output)
    {
        return;
    }
    std::size_t copied = 0;
    // A null source counts as empty, so only the terminator is written.
    const std::size_t length = source ? std::wcslen(source) : 0;
    if (first <= last && first < length)
    {
        // Counted in 64 bits: last - first + 1 overflows an unsigned int for the widest range.
        const std::uint64_t wanted = std::uint64_t{last} - first + 1;
        // Example: source "abcdef" (length 6), first 2, last 10: wanted 9, rest 4, so "cdef" is
        // copied.
        copied = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, length - first));
        std::wmemcpy(output, source + first, copied);
    }
    // The terminator is written in every case, so an empty range still leaves a valid empty
    // string.
    output[copied] = L'\0';
}

void LmrGeoUtils::Swap(double& a, double& b)
{
    std::swap(a, b);
}

void LmrGeoUtils::Swap(int& a, int& b)
{
    std::swap(a, b);
}

double LmrGeoUtils::Distance(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return ON_3dPoint(x1, y1, z1).DistanceTo(ON_3dPoint(x2, y2, z2));
}
