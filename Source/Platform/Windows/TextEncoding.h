#pragma once

#include "WindowsExport.h"

#include <cstddef>
#include <string>

// Narrow text is UTF-8 wherever the layer meets it (files, terminal, narrow arguments), whatever
// the process locale. Invalid sequences and code points become U+FFFD; nothing is dropped.

WINDOWS_PLATFORM_API std::wstring WideFromUtf8(const char* text, std::size_t length);
WINDOWS_PLATFORM_API std::string Utf8FromWide(const wchar_t* text, std::size_t length);
