/*
 * Builds a CLI11 parser whose options write straight into the ImportCommandLine, so each dialog
 * setting not given stays empty. The words for --as and --units are checked against fixed lists
 * and then mapped to the dialog's indices. --solidify with a thickness and --no-solidify exclude
 * each other. Parse errors and --help go through CLI11's exit handling, which prints the message
 * and gives the status returned.
 */
#include "ImportCommandLine.h"

#include <CLI/CLI.hpp>

#include <map>

namespace
{
// Records a --x / --no-x pair as true, false or not given.
void AddSwitch(CLI::App& app, const std::string& name, std::optional<bool>& setting,
               const std::string& description)
{
    // A name marked with ! counts negatively, so the sign of the total decides: "--progress
    // --no-progress" totals 0 and records false.
    app.add_flag_function(
        "--" + name + ",!--no-" + name, [&setting](std::int64_t count) { setting = count > 0; },
        description);
}
} // namespace

std::optional<int> ParseImportCommandLine(int argc, const char* const* argv,
                                          ImportCommandLine& commandLine)
{
    CLI::App app("Imports a .pix scan into new parts of an in-process CAD host through the "
                 "Corbelin add-in, as the host's File Open does.",
                 "corbelin-import");
    app.add_option("scan", commandLine.scan, "The .pix scan file")->required();

    // The values follow the dialog's import buttons, solid 0 and sketch 1; the IsMember check
    // rejects other words before the callback, so at() only sees these keys.
    const std::map<std::string, int> importAs = {{"solid", 0}, {"sketch", 1}};
    app.add_option_function<std::string>(
           "--as", [&](const std::string& value) { commandLine.importAs = importAs.at(value); },
           "Solid or 3D sketch in a part document")
        ->check(CLI::IsMember({"solid", "sketch"}))
        ->type_name("solid|sketch");
    // Indices run from millimetres 0 to feet 4, the same order as UnitNames in PartObj.
    const std::map<std::string, int> units = {{"mm", 0}, {"cm", 1}, {"m", 2}, {"in", 3}, {"ft", 4}};
    app.add_option_function<std::string>(
           "--units", [&](const std::string& value) { commandLine.units = units.at(value); },
           "The unit of the scan's coordinates and of the part")
        ->check(CLI::IsMember({"mm", "cm", "m", "in", "ft"}))
        ->type_name("mm|cm|m|in|ft");

    // One option sets two fields: giving a thickness also sets solidify to true.
    CLI::Option* solidify = app.add_option_function<double>(
                                   "--solidify",
                                   [&](double thickness)
                                   {
                                       commandLine.solidify = true;
                                       commandLine.thickness = thickness;
                                   },
                                   "Solidify a surface with this thickness")
                                ->type_name("THICKNESS");
    CLI::Option* noSolidify = app.add_flag_callback(
        "--no-solidify", [&] { commandLine.solidify = false; }, "Import a surface as it is");
    // When both are given, CLI11 reports a usage error instead of letting the later one win.
    solidify->excludes(noSolidify);

    AddSwitch(app, "flat-bottom", commandLine.flatBottom,
              "A solidified surface gets a flat bottom (or the surface moved down)");
    AddSwitch(app, "multibody", commandLine.multiBody,
              "Several meshes make one multibody part (or one part each)");
    AddSwitch(app, "progress", commandLine.progress, "Show progress bars on standard error");

    // The check returns an error message for an empty value and an empty string to accept any
    // other value.
    app.add_option("--revision", commandLine.revision, "The host's revision")
        ->type_name("X.Y.Z")
        ->check([](const std::string& value)
                { return value.empty() ? std::string("an empty revision") : std::string(); });
    app.add_option("--out", commandLine.outPrefix,
                   "Write PREFIX.json (the host's report) and PREFIX-partN.obj (each new part)")
        ->type_name("PREFIX");

    try
    {
        app.parse(argc, argv);
    }
    catch (const CLI::ParseError& error)
    {
        const int status = app.exit(error);
        // --help exits with 0; every other parse error becomes UsageStatus, which keeps 1 for a
        // failed import.
        return status == 0 ? 0 : UsageStatus;
    }
    // Empty means the arguments parsed and the program goes on.
    return std::nullopt;
}
