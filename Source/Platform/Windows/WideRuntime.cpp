/*
 * Implements the run-time path splitter and integer reader on std::wstring. _wsplitpath takes off
 * a two-character drive, splits the rest at its last slash or backslash and the name at its last
 * dot, then copies each part cut to its buffer size.
 */
#include "WideRuntime.h"

#include <algorithm>
#include <climits>
#include <cwctype>
#include <string>

namespace
{
void CopyComponent(const std::wstring& component, LPWSTR out, int size)
{
    if (out == nullptr)
        return;
    // At most size-1 characters are copied and a terminator always follows; with _MAX_DRIVE at 3,
    // "C:" fits exactly.
    const std::size_t length = std::min(component.size(), std::size_t(size - 1));
    component.copy(out, length);
    out[length] = L'\0';
}
} // namespace

void _wsplitpath(LPCWSTR path, LPWSTR drive, LPWSTR dir, LPWSTR fname, LPWSTR ext)
{
    std::wstring rest = path != nullptr ? path : L"";
    std::wstring driveText;
    // Any character before ':' counts as a drive: "C:\a\b.txt" gives "C:", "\a\", "b" and ".txt".
    if (rest.size() >= 2 && rest[1] == L':')
    {
        driveText = rest.substr(0, 2);
        rest.erase(0, 2);
    }
    const std::size_t separator = rest.find_last_of(L"/\\");
    const std::wstring dirText =
        separator == std::wstring::npos ? L"" : rest.substr(0, separator + 1);
    const std::wstring name = separator == std::wstring::npos ? rest : rest.substr(separator + 1);
    // A name without a dot has an empty extension, while ".profile" gives an empty name and the
    // extension ".profile".
    const std::size_t dot = name.rfind(L'.');
    CopyComponent(driveText, drive, _MAX_DRIVE);
    CopyComponent(dirText, dir, _MAX_DIR);
    CopyComponent(dot == std::wstring::npos ? name : name.substr(0, dot), fname, _MAX_FNAME);
    CopyComponent(dot == std::wstring::npos ? L"" : name.substr(dot), ext, _MAX_EXT);
}

int _wtoi(LPCWSTR text)
{
    if (text == nullptr)
        return 0;
    while (std::iswspace(wint_t(*text)))
        ++text;
    const bool negative = *text == L'-';
    if (*text == L'-' || *text == L'+')
        ++text;
    long long value = 0;
    for (; *text >= L'0' && *text <= L'9'; ++text)
    {
        value = value * 10 + (*text - L'0');
        // The value is checked against 2147483648 after each digit, so the long long never
        // overflows, and "-2147483648" still reaches INT_MIN exactly.
        if (value > -static_cast<long long>(INT_MIN))
            return negative ? INT_MIN : INT_MAX;
    }
    if (negative)
        return int(-value);
    // A positive 2147483648 passes the check above and is clamped to INT_MAX here.
    return value > INT_MAX ? INT_MAX : int(value);
}
