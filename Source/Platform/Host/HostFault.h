#pragma once

// What a fault switch makes an operation do.
enum class HostFault
{
    // Return E_FAIL, hand back nothing and change nothing.
    Fail,
    // Return S_OK but hand back nothing (a null object or text, a false flag, -1, type 0) and
    // change nothing.
    Empty,
};
