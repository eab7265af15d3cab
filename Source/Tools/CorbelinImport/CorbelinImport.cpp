// corbelin-import: imports a ".pix" scan through the Corbelin add-in loaded into the in-process
// host, as a host's File Open does, with the options dialog answered from the command line.

#include "ImportCommandDesktop.h"
#include "ImportCommandLine.h"
#include "ImportReport.h"

#include "DesktopScope.h"
#include "InProcessHost.h"
#include "TextEncoding.h"

#include <unistd.h>

#include <cstdio>
#include <exception>

namespace
{
// Where the build puts the add-in, relative to this program's folder.
std::string AddInPath()
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string folder = length > 0 ? std::string(self, std::size_t(length)) : std::string();
    folder = folder.substr(0, folder.find_last_of('/') + 1);
    return folder + CORBELIN_LIBRARY_FROM_TOOL;
}
} // namespace

int main(int argc, char** argv)
{
    ImportCommandLine commandLine;
    if (const auto status = ParseImportCommandLine(argc, argv, commandLine))
        return *status;
    ImportCommandDesktop desktop(commandLine);
    DesktopScope scope(desktop);
    try
    {
        InProcessHost host;
        if (!commandLine.revision.empty())
            host.SetRevision(
                WideFromUtf8(commandLine.revision.data(), commandLine.revision.size()));
        if (host.LoadAddIn(AddInPath()) != 1)
        {
            std::fprintf(stderr, "corbelin-import: the add-in did not start\n");
            return 1;
        }
        host.OpenFile(WideFromUtf8(commandLine.scan.data(), commandLine.scan.size()));
        // The add-in ends as when the host quits, so that the report shows only the references
        // it failed to release.
        host.UnloadAddIn(L"Corbelin");
        if (!commandLine.outPrefix.empty())
            WriteImportReport(host, commandLine.outPrefix);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "corbelin-import: %s\n", error.what());
        return 1;
    }
    return desktop.Warned() || desktop.Cancelled() ? 1 : 0;
}
