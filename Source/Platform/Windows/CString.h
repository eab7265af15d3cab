#pragma once

#include "WindowsExport.h"
#include "WindowsTypes.h"

#include <cstdarg>
#include <iosfwd>
#include <string>
#include <type_traits>

// The MFC string of the Unicode build: wide characters, a value type. Positions and lengths are
// ints counted in characters. Narrow text given to it is read as UTF-8.
class WINDOWS_PLATFORM_API CString
{
public:
    CString() = default;
    // A null pointer gives the empty text.
    CString(LPCWSTR text);
    CString(LPCWSTR text, int length);
    CString(const char* text);

    CString& operator=(LPCWSTR text);
    CString& operator=(const char* text);

    int GetLength() const { return int(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    // Null-terminated, valid until the text changes.
    operator LPCTSTR() const { return m_text.c_str(); }
    LPCTSTR GetString() const { return m_text.c_str(); }
    // The character at a position; a position outside the text throws std::out_of_range.
    WCHAR GetAt(int position) const;
    WCHAR operator[](int position) const { return GetAt(position); }

    CString& operator+=(const CString& text);
    CString& operator+=(LPCWSTR text);
    CString& operator+=(WCHAR character);

    // <0, 0 or >0 as the text sorts before, equal to or after the other (character codes; case
    // folded by the C library for CompareNoCase). A null pointer compares as the empty text.
    int Compare(LPCWSTR text) const;
    int CompareNoCase(LPCWSTR text) const;

    // Substrings, clamped to the text as MFC clamps them: negative counts give nothing, counts
    // past the end stop at the end.
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    // The position of the first match at or after start, or -1.
    int Find(WCHAR character, int start = 0) const;
    int Find(LPCWSTR text, int start = 0) const;
    // The position of the last occurrence of the character, or -1.
    int ReverseFind(WCHAR character) const;

    CString& MakeUpper();
    CString& MakeLower();
    // Remove white space at both ends, the start, or the end.
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();

    // A writable buffer of at least minLength characters plus the terminator; ReleaseBuffer ends
    // the text at newLength characters, or at the first null character when it is -1.
    LPTSTR GetBuffer(int minLength = 0);
    void ReleaseBuffer(int newLength = -1);

    // printf formatting with MFC's rules for a wide format: %s, %ls and %c take wide arguments,
    // %S, %hs, %C and %hc narrow ones; %ld is 32 bits; %I64d and %lld 64 bits; %Id the pointer
    // width; %Lf a double, as on Windows. A CString argument passes as its text. The result is
    // never truncated. A null format throws std::invalid_argument.
    template <typename... Arguments> void Format(LPCWSTR format, const Arguments&... arguments)
    {
        FormatArguments(format, Passed(arguments)...);
    }
    template <typename... Arguments>
    void AppendFormat(LPCWSTR format, const Arguments&... arguments)
    {
        AppendFormatArguments(format, Passed(arguments)...);
    }
    void FormatV(LPCWSTR format, va_list arguments);

private:
    void FormatArguments(LPCWSTR format, ...);
    void AppendFormatArguments(LPCWSTR format, ...);

    // What goes through the variable arguments: values as they are, a CString as its pointer.
    template <typename Argument> static const Argument& Passed(const Argument& argument)
    {
        static_assert(std::is_trivially_copyable_v<Argument>,
                      "only numbers, pointers and CStrings can be formatted");
        return argument;
    }
    static LPCTSTR Passed(const CString& text) { return text.GetString(); }
    // On Windows a long double is a double, and %Lf reads one.
    static double Passed(long double value) { return double(value); }

    std::wstring m_text;
};

WINDOWS_PLATFORM_API CString operator+(const CString& left, const CString& right);
WINDOWS_PLATFORM_API CString operator+(const CString& left, LPCWSTR right);
WINDOWS_PLATFORM_API CString operator+(LPCWSTR left, const CString& right);
WINDOWS_PLATFORM_API CString operator+(const CString& left, WCHAR right);
WINDOWS_PLATFORM_API CString operator+(WCHAR left, const CString& right);

inline bool operator==(const CString& left, const CString& right)
{
    return left.Compare(right) == 0;
}
inline bool operator==(const CString& left, LPCWSTR right)
{
    return left.Compare(right) == 0;
}
inline bool operator==(LPCWSTR left, const CString& right)
{
    return right.Compare(left) == 0;
}
inline bool operator!=(const CString& left, const CString& right)
{
    return left.Compare(right) != 0;
}
inline bool operator!=(const CString& left, LPCWSTR right)
{
    return left.Compare(right) != 0;
}
inline bool operator!=(LPCWSTR left, const CString& right)
{
    return right.Compare(left) != 0;
}
inline bool operator<(const CString& left, const CString& right)
{
    return left.Compare(right) < 0;
}
inline bool operator>(const CString& left, const CString& right)
{
    return left.Compare(right) > 0;
}
inline bool operator<=(const CString& left, const CString& right)
{
    return left.Compare(right) <= 0;
}
inline bool operator>=(const CString& left, const CString& right)
{
    return left.Compare(right) >= 0;
}

// Writes the text as UTF-8 (diagnostics and test messages).
WINDOWS_PLATFORM_API std::ostream& operator<<(std::ostream& stream, const CString& text);
