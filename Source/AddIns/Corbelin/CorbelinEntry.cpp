/*
 * Registers the library as a framework extension module when the process attaches, and destroys
 * the add-in when it detaches. InitUserDLL3 creates the single TheAddin and starts it.
 */
#include "CorbelinEntry.h"
#include "ImportAddin.h"

#include "DllMain.h"

#include <new>

namespace
{
AFX_EXTENSION_MODULE CorbelinModule = {FALSE, nullptr, nullptr};
} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH)
    {
        AfxInitExtensionModule(CorbelinModule, hInstance);
        // Puts the library in the resource chain; AfxTermExtensionModule deletes it.
        new CDynLinkLibrary(CorbelinModule);
    }
    else if (dwReason == DLL_PROCESS_DETACH)
    {
        // The add-in is stopped before it is deleted. Setting it to null afterwards makes
        // CurrentHost and later calls see no add-in.
        if (TheAddin != nullptr)
        {
            TheAddin->Stop();
            delete TheAddin;
            TheAddin = nullptr;
        }
        AfxTermExtensionModule(CorbelinModule);
    }
    return TRUE;
}

int InitUserDLL3(HostApp* application)
{
    // A second call finds TheAddin already set and returns 0 without starting anything.
    if (TheAddin != nullptr)
        return 0;
    // The nothrow form yields null instead of throwing, so an allocation failure becomes a return
    // of 0.
    TheAddin = new (std::nothrow) ImportAddin(application);
    if (TheAddin == nullptr)
        return 0;
    TheAddin->Start();
    return 1;
}
