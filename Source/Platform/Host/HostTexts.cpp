/*
 * Parses the delimited texts that add-ins hand the host and offers two name helpers. SplitText
 * cuts a text at the first separator and rejects an empty side. ParseCallback builds on it for
 * "module@export, hint" by cutting the export side again at its first comma. SameName and Narrow
 * stand alone.
 */
#include "HostTexts.h"

#include "TextEncoding.h"

#include <algorithm>
#include <cwctype>

std::optional<std::pair<std::wstring, std::wstring>> SplitText(LPCOLESTR text, wchar_t separator)
{
    if (text == nullptr)
        return std::nullopt;
    const std::wstring whole(text);
    const std::size_t at = whole.find(separator);
    // at == 0 means an empty left side and at + 1 == size an empty right side. For example, "a@"
    // gives at = 1 and size 2, so null. Only the first separator counts: "a@b@c" gives ("a",
    // "b@c").
    if (at == std::wstring::npos || at == 0 || at + 1 == whole.size())
        return std::nullopt;
    return std::make_pair(whole.substr(0, at), whole.substr(at + 1));
}

std::optional<CallbackText> ParseCallback(LPCOLESTR text)
{
    const auto sides = SplitText(text, L'@');
    if (!sides)
        return std::nullopt;
    CallbackText callback{sides->first, sides->second, {}};
    // For "mod@Run, open file", the export is "Run" and the hint is "open file", with the leading
    // spaces skipped. A comma followed only by spaces leaves the hint empty. "mod@,x" leaves the
    // export empty and is refused below.
    const std::size_t comma = callback.exportName.find(L',');
    if (comma != std::wstring::npos)
    {
        const std::size_t hintStart = callback.exportName.find_first_not_of(L' ', comma + 1);
        if (hintStart != std::wstring::npos)
            callback.hint = callback.exportName.substr(hintStart);
        callback.exportName.erase(comma);
    }
    if (callback.exportName.empty())
        return std::nullopt;
    return callback;
}

bool SameName(const std::wstring& first, const std::wstring& second)
{
    // The four-iterator std::equal also requires equal lengths, and towlower follows the current C
    // locale.
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](wchar_t a, wchar_t b)
                      { return std::towlower(wint_t(a)) == std::towlower(wint_t(b)); });
}

std::string Narrow(const std::wstring& text)
{
    return Utf8FromWide(text.data(), text.size());
}
