#pragma once

// The texts an add-in gives the host: callbacks ("module@export, hint"), menu items
// ("item@menu") and File Open descriptions ("EXT\ndescription").

#include "Com.h"

#include <optional>
#include <string>

struct CallbackText
{
    std::wstring module;
    std::wstring exportName;
    std::wstring hint;
    // "module@export", without the hint.
    std::wstring Target() const { return module + L"@" + exportName; }
};

// Null when the text is null or lacks a module or an export name.
std::optional<CallbackText> ParseCallback(LPCOLESTR text);

// The two non-empty sides of the first occurrence of the separator; null otherwise.
std::optional<std::pair<std::wstring, std::wstring>> SplitText(LPCOLESTR text, wchar_t separator);

// Whether two names are equal, ignoring case as the host's file system does.
bool SameName(const std::wstring& first, const std::wstring& second);

// UTF-8, for the journal and the JSON document.
std::string Narrow(const std::wstring& text);
