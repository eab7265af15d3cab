// pix-samples KIND SIDE FILE: writes one sample scan (see SampleScans.h and the README).
#include "LmrPointrel.h"
#include "SampleScans.h"
#include "TextEncoding.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    CLI::App app{"Writes a sample .pix scan."};
    std::string kind;
    int side = 0;
    std::string path;
    app.add_option("kind", kind,
                   "relief (kind 2, SIDE × SIDE heights), grid (kind 1, SIDE × SIDE points) or "
                   "meshes (kind 3, a box of 6·SIDE² quadrilaterals and a patch of 2·SIDE² "
                   "triangles)")
        ->required()
        ->check(CLI::IsMember({"relief", "grid", "meshes"}));
    app.add_option("side", side, "the size: points or cells along one side")
        ->required()
        ->check(CLI::Range(1, 4096));
    app.add_option("file", path, "the .pix file to write")->required();
    // On a parse error or --help, CLI11_PARSE returns from main with CLI11's exit status.
    CLI11_PARSE(app, argc, argv);

    const CString file(path.c_str());
    int written = 0;
    if (kind == "relief")
        written = LmrPointrel::WritePIXHeightField(file, SampleScans::Relief(side));
    else if (kind == "grid")
        written = LmrPointrel::WritePIXPointGrid(file, side, side, SampleScans::CylinderGrid(side));
    else
        written = LmrPointrel::WritePIXMeshes(file, SampleScans::BoxAndPatch(side));
    // Zero marks a failed write; the library's error text is converted from wide characters to
    // UTF-8 for standard error, and the program exits with 1.
    if (!written)
    {
        std::cerr << Utf8FromWide(LmrPointrel::GetError().GetString(),
                                  std::size_t(LmrPointrel::GetError().GetLength()))
                  << '\n';
        return 1;
    }
    return 0;
}
