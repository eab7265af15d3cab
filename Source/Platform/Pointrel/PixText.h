#pragma once

#include <cstddef>
#include <string>

// Pieces of the sentences that Pointrel reports (UTF-8).
namespace PixText
{
// "The scan file PATH what." — every failure names the file this way.
std::string FileSentence(const std::string& path, const std::string& what);
// The system's description of an errno value.
std::string SystemError(int error);
// Bytes as a quoted text, each unprintable byte as \xHH.
std::string Quoted(const unsigned char* bytes, std::size_t count);
} // namespace PixText
