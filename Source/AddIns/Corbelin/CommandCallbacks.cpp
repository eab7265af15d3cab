#include "CommandCallbacks.h"

#include "ImportAddin.h"
#include "ImportDriver.h"

namespace
{
// The host while the add-in lives and the host has not ended; null otherwise.
HostApp* LiveHost()
{
    return TheAddin != nullptr ? TheAddin->GetHost() : nullptr;
}
} // namespace

void Corbelin_Import()
{
    if (HostApp* host = LiveHost())
        HandleImportRequest(host, CString());
}

void Corbelin_Open(const wchar_t* path)
{
    if (HostApp* host = LiveHost())
        HandleImportRequest(host, CString(path));
}

void Corbelin_Help() {}

void Corbelin_About() {}

void MenuItemCB() {}

// One empty function under both names.
extern "C" void SaveAsCB() __attribute__((alias("MenuItemCB")));
