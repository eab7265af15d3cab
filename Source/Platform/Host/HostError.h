#pragma once

#include <stdexcept>

// A request the in-process host cannot carry out (a library that does not load, an export or a
// menu item that is not there); the host is left as it was.
class HostError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
