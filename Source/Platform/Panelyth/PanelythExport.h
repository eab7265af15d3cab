#pragma once

// Marks Panelyth's classes for export. Every library that includes their declarations emits and
// exports their inline members.
#define PANELYTH_CLASS __attribute__((visibility("default")))
