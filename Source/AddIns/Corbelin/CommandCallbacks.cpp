#include "CommandCallbacks.h"
#include "HelpCommands.h"
#include "ImportAddin.h"
#include "ImportDriver.h"

namespace
{
// The host the add-in runs in; null before InitUserDLL3, after the add-in ended or after the
// host announced its end.
HostApp* CurrentHost()
{
    return TheAddin != nullptr ? TheAddin->GetHost() : nullptr;
}
} // namespace

void Corbelin_Import()
{
    if (HostApp* host = CurrentHost())
        HandleImportRequest(host, CString());
}

void Corbelin_Open(const wchar_t* path)
{
    if (HostApp* host = CurrentHost())
        HandleImportRequest(host, CString(path));
}

void Corbelin_Help()
{
    if (HostApp* host = CurrentHost())
        ShowHelp(host);
}

void Corbelin_About()
{
    if (HostApp* host = CurrentHost())
        ShowAbout(host);
}

void MenuItemCB() {}

// One empty function under both names.
extern "C" void SaveAsCB() __attribute__((alias("MenuItemCB")));
