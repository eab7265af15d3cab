/*
 * Stores numbers as text in the RegistryFile of the open key. SetKey normalises and records the
 * path, and each read or write opens a RegistryFile for it. Reads fall back to the default on any
 * parse failure, and writes report the file's result.
 */
#include "LmrRegistry.h"
#include "RegistryFile.h"

#include <charconv>
#include <climits>
#include <optional>
#include <string>

namespace
{
// Only text that from_chars consumes whole counts: "12" parses, while "12x", " 12", "+12" and
// out-of-range numbers give no value.
template <typename Number> std::optional<Number> Parsed(const std::optional<std::string>& text)
{
    Number number{};
    if (!text || text->empty())
    {
        return std::nullopt;
    }
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    if (error != std::errc() || stop != end)
    {
        return std::nullopt;
    }
    return number;
}

std::string Text(double value)
{
    char buffer[64];
    // Without a format, to_chars gives the shortest text that reads back as the same double, so
    // ReadFloat returns exactly what WriteFloat stored.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
} // namespace

LmrRegistry::LmrRegistry() : m_hRootKey(HKEY_CURRENT_USER) {}

LmrRegistry::~LmrRegistry() = default;

int LmrRegistry::SetKey(CString keyPath, int create)
{
    // Cleared first so a failed call leaves no key open.
    m_csCurrentPath.Empty();
    const CString path = RegistryFile::NormalisedKeyPath(keyPath);
    if (path.IsEmpty() || (create == 0 && !RegistryFile(path).Exists()))
    {
        return 0;
    }
    m_csCurrentPath = path;
    return 1;
}

int LmrRegistry::ReadInt(CString name, int defaultValue)
{
    if (!PathIsValid())
    {
        return defaultValue;
    }
    return Parsed<int>(RegistryFile(m_csCurrentPath).Read(name)).value_or(defaultValue);
}

int LmrRegistry::ReadBool(CString name, int defaultValue)
{
    if (!PathIsValid())
    {
        return defaultValue;
    }
    const std::optional<int> value = Parsed<int>(RegistryFile(m_csCurrentPath).Read(name));
    // A stored 5 reads as 1; unparsable text gives the default.
    return value ? (*value != 0 ? 1 : 0) : defaultValue;
}

double LmrRegistry::ReadFloat(CString name, double defaultValue)
{
    if (!PathIsValid())
    {
        return defaultValue;
    }
    return Parsed<double>(RegistryFile(m_csCurrentPath).Read(name)).value_or(defaultValue);
}

int LmrRegistry::WriteInt(CString name, int value)
{
    return PathIsValid() && RegistryFile(m_csCurrentPath).Write(name, std::to_string(value)) ? 1
                                                                                             : 0;
}

int LmrRegistry::WriteBool(CString name, int value)
{
    return WriteInt(name, value != 0 ? 1 : 0);
}

int LmrRegistry::WriteFloat(CString name, double value)
{
    return PathIsValid() && RegistryFile(m_csCurrentPath).Write(name, Text(value)) ? 1 : 0;
}
