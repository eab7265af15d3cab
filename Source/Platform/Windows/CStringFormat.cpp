// CString's printf family. Each conversion is read with the argument type that MFC's rules give
// it and rendered on its own: numbers by the C library's snprintf into a buffer of the exact
// size it asks for, texts and characters here (narrow ones decoded as UTF-8), so nothing depends
// on the process locale's character set and nothing is ever truncated.

#include "CString.h"
#include "TextEncoding.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <string>

namespace
{
enum class ArgumentSize
{
    Default,   // int, double, or the text width of the format (wide)
    Char,      // hh
    Short,     // h: also marks narrow texts and characters
    Long,      // l (32 bits, as on Windows), w: wide texts and characters
    LongLong,  // ll, I64
    Pointer,   // I, z, t
    IntMax,    // j
    LongDouble // L: a double all the same, as on Windows
};

struct Conversion
{
    std::string flags;
    int width = -1;
    int precision = -1;
    ArgumentSize size = ArgumentSize::Default;
    wchar_t type = 0;
};

bool IsFlag(wchar_t c)
{
    return c == L'-' || c == L'+' || c == L' ' || c == L'#' || c == L'0';
}

// Reads digits into a count; false when it would not fit an int.
bool ReadCount(const wchar_t*& cursor, int& count)
{
    long long value = 0;
    while (*cursor >= L'0' && *cursor <= L'9')
    {
        value = value * 10 + (*cursor++ - L'0');
        if (value > INT_MAX)
        {
            return false;
        }
    }
    count = int(value);
    return true;
}

ArgumentSize ReadSize(const wchar_t*& cursor)
{
    const auto startsWith = [&cursor](const wchar_t* prefix)
    {
        const std::size_t length = std::wcslen(prefix);
        if (std::wcsncmp(cursor, prefix, length) != 0)
        {
            return false;
        }
        cursor += length;
        return true;
    };
    if (startsWith(L"hh"))
        return ArgumentSize::Char;
    if (startsWith(L"h"))
        return ArgumentSize::Short;
    if (startsWith(L"ll") || startsWith(L"I64"))
        return ArgumentSize::LongLong;
    if (startsWith(L"l") || startsWith(L"w") || startsWith(L"I32"))
        return ArgumentSize::Long;
    if (startsWith(L"I") || startsWith(L"z") || startsWith(L"t"))
        return ArgumentSize::Pointer;
    if (startsWith(L"j"))
        return ArgumentSize::IntMax;
    if (startsWith(L"L"))
        return ArgumentSize::LongDouble;
    return ArgumentSize::Default;
}

// snprintf of one conversion, sized exactly.
template <typename Value>
void AppendNumber(std::wstring& out, const Conversion& conversion, const char* lengthModifier,
                  char type, Value value)
{
    std::string format = "%" + conversion.flags;
    if (conversion.width >= 0)
    {
        format += std::to_string(conversion.width);
    }
    if (conversion.precision >= 0)
    {
        format += "." + std::to_string(conversion.precision);
    }
    format += lengthModifier;
    format += type;

    char small[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int length = std::snprintf(small, sizeof small, format.c_str(), value);
    if (length < 0)
    {
        throw std::length_error("CString::Format: a conversion is too long");
    }
    if (std::size_t(length) < sizeof small)
    {
        out += WideFromUtf8(small, std::size_t(length));
        return;
    }
    std::string large(std::size_t(length) + 1, '\0');
    std::snprintf(large.data(), large.size(), format.c_str(), value);
#pragma GCC diagnostic pop
    out += WideFromUtf8(large.data(), std::size_t(length));
}

void AppendPadded(std::wstring& out, const Conversion& conversion, const std::wstring& text)
{
    const std::size_t width = conversion.width > 0 ? std::size_t(conversion.width) : 0;
    const std::size_t padding = width > text.size() ? width - text.size() : 0;
    const bool leftAligned = conversion.flags.find('-') != std::string::npos;
    if (!leftAligned)
    {
        out.append(padding, L' ');
    }
    out += text;
    if (leftAligned)
    {
        out.append(padding, L' ');
    }
}

// MFC's rule: without a size, the width of a text or character is the format's (wide); upper
// case S and C swap it.
bool IsNarrowText(const Conversion& conversion)
{
    if (conversion.size == ArgumentSize::Short)
    {
        return true;
    }
    if (conversion.size == ArgumentSize::Long)
    {
        return false;
    }
    return conversion.type == L'S' || conversion.type == L'C';
}

std::wstring ReadText(const Conversion& conversion, va_list* arguments)
{
    const std::size_t limit =
        conversion.precision >= 0 ? std::size_t(conversion.precision) : std::size_t(-1);
    if (IsNarrowText(conversion))
    {
        const char* text = va_arg(*arguments, const char*);
        if (text == nullptr)
        {
            text = "(null)";
        }
        return WideFromUtf8(text, strnlen(text, limit));
    }
    const wchar_t* text = va_arg(*arguments, const wchar_t*);
    if (text == nullptr)
    {
        text = L"(null)";
    }
    return std::wstring(text, wcsnlen(text, limit));
}

std::wstring ReadCharacter(const Conversion& conversion, va_list* arguments)
{
    if (IsNarrowText(conversion))
    {
        const char character = char(va_arg(*arguments, int));
        return WideFromUtf8(&character, 1);
    }
    return std::wstring(1, wchar_t(va_arg(*arguments, wint_t)));
}

void AppendSigned(std::wstring& out, const Conversion& conversion, char type, va_list* arguments)
{
    long long value = 0;
    switch (conversion.size)
    {
    case ArgumentSize::Char:
        value = static_cast<signed char>(va_arg(*arguments, int));
        break;
    case ArgumentSize::Short:
        value = short(va_arg(*arguments, int));
        break;
    case ArgumentSize::LongLong:
        value = va_arg(*arguments, long long);
        break;
    case ArgumentSize::Pointer:
        value = va_arg(*arguments, std::intptr_t);
        break;
    case ArgumentSize::IntMax:
        value = va_arg(*arguments, std::intmax_t);
        break;
    default:
        value = va_arg(*arguments, int);
        break;
    }
    AppendNumber(out, conversion, "ll", type, value);
}

void AppendUnsigned(std::wstring& out, const Conversion& conversion, char type, va_list* arguments)
{
    unsigned long long value = 0;
    switch (conversion.size)
    {
    case ArgumentSize::Char:
        value = static_cast<unsigned char>(va_arg(*arguments, unsigned int));
        break;
    case ArgumentSize::Short:
        value = static_cast<unsigned short>(va_arg(*arguments, unsigned int));
        break;
    case ArgumentSize::LongLong:
        value = va_arg(*arguments, unsigned long long);
        break;
    case ArgumentSize::Pointer:
        value = va_arg(*arguments, std::uintptr_t);
        break;
    case ArgumentSize::IntMax:
        value = va_arg(*arguments, std::uintmax_t);
        break;
    default:
        value = va_arg(*arguments, unsigned int);
        break;
    }
    AppendNumber(out, conversion, "ll", type, value);
}

// Renders one conversion; false when the type is not one that may be formatted.
bool AppendConversion(std::wstring& out, const Conversion& conversion, va_list* arguments)
{
    const char type = char(conversion.type);
    switch (conversion.type)
    {
    case L'd':
    case L'i':
        AppendSigned(out, conversion, type, arguments);
        return true;
    case L'u':
    case L'o':
    case L'x':
    case L'X':
        AppendUnsigned(out, conversion, type, arguments);
        return true;
    case L'f':
    case L'F':
    case L'e':
    case L'E':
    case L'g':
    case L'G':
    case L'a':
    case L'A':
        AppendNumber(out, conversion, "", type, va_arg(*arguments, double));
        return true;
    case L'p':
    {
        // Windows prints a pointer as all its hexadecimal digits, upper case.
        Conversion digits = conversion;
        digits.flags = "0";
        digits.width = int(2 * sizeof(void*));
        digits.precision = -1;
        const auto address = reinterpret_cast<std::uintptr_t>(va_arg(*arguments, void*));
        std::wstring text;
        AppendNumber(text, digits, "ll", 'X', static_cast<unsigned long long>(address));
        AppendPadded(out, conversion, text);
        return true;
    }
    case L's':
    case L'S':
        AppendPadded(out, conversion, ReadText(conversion, arguments));
        return true;
    case L'c':
    case L'C':
        AppendPadded(out, conversion, ReadCharacter(conversion, arguments));
        return true;
    default:
        // Includes %n, which writes through a pointer and is refused as Windows refuses it.
        return false;
    }
}

void AppendFormatted(std::wstring& out, LPCWSTR format, va_list* arguments)
{
    if (format == nullptr)
    {
        throw std::invalid_argument("CString::Format: null format");
    }
    const wchar_t* cursor = format;
    while (*cursor != L'\0')
    {
        if (*cursor != L'%')
        {
            out += *cursor++;
            continue;
        }
        const wchar_t* start = cursor++;
        if (*cursor == L'%')
        {
            out += L'%';
            ++cursor;
            continue;
        }
        Conversion conversion;
        bool valid = true;
        while (IsFlag(*cursor))
        {
            conversion.flags += char(*cursor++);
        }
        if (*cursor == L'*')
        {
            ++cursor;
            conversion.width = va_arg(*arguments, int);
            if (conversion.width < 0)
            {
                // A negative width from an argument means left alignment.
                conversion.flags += '-';
                conversion.width = conversion.width == INT_MIN ? INT_MAX : -conversion.width;
            }
        }
        else if (*cursor >= L'0' && *cursor <= L'9')
        {
            valid = ReadCount(cursor, conversion.width);
        }
        if (valid && *cursor == L'.')
        {
            ++cursor;
            conversion.precision = 0;
            if (*cursor == L'*')
            {
                ++cursor;
                const int precision = va_arg(*arguments, int);
                conversion.precision = precision < 0 ? -1 : precision;
            }
            else
            {
                valid = ReadCount(cursor, conversion.precision);
            }
        }
        if (valid)
        {
            conversion.size = ReadSize(cursor);
            conversion.type = *cursor;
            valid = conversion.type != L'\0' && AppendConversion(out, conversion, arguments);
        }
        if (!valid)
        {
            // A conversion that cannot be read is kept as written and takes no argument.
            if (*cursor != L'\0')
            {
                ++cursor;
            }
            out.append(start, cursor);
            continue;
        }
        ++cursor;
    }
}
} // namespace

void CString::FormatArguments(LPCWSTR format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    try
    {
        FormatV(format, arguments);
    }
    catch (...)
    {
        va_end(arguments);
        throw;
    }
    va_end(arguments);
}

void CString::FormatV(LPCWSTR format, va_list arguments)
{
    std::wstring formatted;
    va_list copy;
    va_copy(copy, arguments);
    try
    {
        AppendFormatted(formatted, format, &copy);
    }
    catch (...)
    {
        va_end(copy);
        throw;
    }
    va_end(copy);
    m_text.swap(formatted);
}

void CString::AppendFormatArguments(LPCWSTR format, ...)
{
    CString appended;
    va_list arguments;
    va_start(arguments, format);
    try
    {
        appended.FormatV(format, arguments);
    }
    catch (...)
    {
        va_end(arguments);
        throw;
    }
    va_end(arguments);
    m_text += appended.m_text;
}
