/*
 * Builds the text of error messages: the sentence that names a file, the system's text for an
 * errno value, and a quoted form of raw bytes.
 */
#include "PixText.h"

#include <cstdio>
#include <cstring>

namespace PixText
{
std::string FileSentence(const std::string& path, const std::string& what)
{
    return "The scan file " + path + " " + what + ".";
}

std::string SystemError(int error)
{
    return std::strerror(error);
}

std::string Quoted(const unsigned char* bytes, std::size_t count)
{
    std::string text = "\"";
    for (std::size_t i = 0; i < count; ++i)
    {
        // Printable ASCII other than the quote and backslash is kept as it is, so the bytes A, B
        // and a newline become "AB\x0A", and a quote byte becomes \x22.
        if (bytes[i] >= 0x20 && bytes[i] < 0x7F && bytes[i] != '"' && bytes[i] != '\\')
        {
            text += static_cast<char>(bytes[i]);
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", bytes[i]);
        text += escaped;
    }
    return text + "\"";
}
} // namespace PixText
