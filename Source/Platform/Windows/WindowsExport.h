#pragma once

// Marks what the Windows layer exports; everything else in the library stays hidden.
#define WINDOWS_PLATFORM_API __attribute__((visibility("default")))
