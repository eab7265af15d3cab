// The start-up code of a shared library with a DllMain: linked into that library, it calls
// DllMain with the library's module handle when the library is loaded and before it is
// unloaded. The detach call runs before the library's static objects are destroyed, as the
// system runs it before the C run-time's clean-up.

#include "DllMain.h"

#include <dlfcn.h>

namespace
{
// A module's handle is the address it is loaded at.
HINSTANCE ThisModule()
{
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&ThisModule), &info);
    return static_cast<HINSTANCE>(info.dli_fbase);
}

__attribute__((constructor)) void AttachProcess()
{
    DllMain(ThisModule(), DLL_PROCESS_ATTACH, nullptr);
}

__attribute__((destructor)) void DetachProcess()
{
    DllMain(ThisModule(), DLL_PROCESS_DETACH, nullptr);
}
} // namespace
