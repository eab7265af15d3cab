#pragma once

#include <stdexcept>
#include <string>

// A failure to read or write a ".pix" file; what() is the whole sentence for GetError (UTF-8).
class PixError : public std::runtime_error
{
public:
    explicit PixError(const std::string& sentence) : std::runtime_error(sentence) {}
};
