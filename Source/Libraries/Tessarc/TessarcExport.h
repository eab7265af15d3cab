#pragma once

// The twenty Lmr classes are the library's whole interface: they alone leave the shared
// library, everything else keeps the hidden default visibility.
#define TESSARC_API __attribute__((visibility("default")))
