#pragma once

// The arguments of corbelin-import. Each dialog setting is present only when given; a setting
// not given keeps what the options dialog shows.

#include <optional>
#include <string>

struct ImportCommandLine
{
    std::string scan;
    std::optional<int> importAs; // 0 solid, 1 3D sketch
    std::optional<int> units;    // 0 millimetres .. 4 feet
    std::optional<bool> solidify;
    std::optional<double> thickness; // given with --solidify
    std::optional<bool> flatBottom;
    std::optional<bool> multiBody;
    std::optional<bool> progress;
    std::string revision;
    std::string outPrefix; // empty: nothing written

    // Whether any setting of the options dialog was given.
    bool SetsDialog() const
    {
        return importAs || units || solidify || flatBottom || multiBody || progress;
    }
};

// The exit status of a usage error, apart from an import that failed (1).
constexpr int UsageStatus = 2;

// Parses the arguments into the command line. On a usage error (or --help) prints to the
// streams what the user needs and returns the status to exit with; else returns nothing.
std::optional<int> ParseImportCommandLine(int argc, const char* const* argv,
                                          ImportCommandLine& commandLine);
