/*
 * Lists the loaded modules with dl_iterate_phdr and names each one by the base address that dladdr
 * gives for its first loadable segment. The list is built again on every call, so it always
 * reflects what is loaded at that moment. GetModuleHandleW matches a module by a lower-cased stem
 * of its file name. GetModuleFileNameW resolves the module's real path and copies it, cut to the
 * caller's buffer.
 */
#include "ModuleFiles.h"
#include "CString.h"
#include "TextEncoding.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwctype>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace
{
struct LoadedModule
{
    HMODULE handle;
    std::string path;
};

std::string ProgramPath()
{
    // readlink does not null-terminate. A failure returns -1, and the path is then left empty.
    std::string path(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    path.resize(length > 0 ? std::size_t(length) : 0);
    return path;
}

// Every module in load order, the program first.
std::vector<LoadedModule> LoadedModules()
{
    std::vector<LoadedModule> modules;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data)
        {
            // Only the first PT_LOAD segment is looked at. The loop breaks there whether or not a
            // handle was found.
            for (int i = 0; i < info->dlpi_phnum; ++i)
            {
                if (info->dlpi_phdr[i].p_type == PT_LOAD)
                {
                    const void* start =
                        reinterpret_cast<const void*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
                    const HMODULE handle = ModuleHolding(start);
                    if (handle != nullptr)
                    {
                        auto& found = *static_cast<std::vector<LoadedModule>*>(data);
                        const char* name = info->dlpi_name != nullptr ? info->dlpi_name : "";
                        // The first module kept is taken to be the program; its path comes from
                        // /proc/self/exe rather than from the loader's name.
                        found.push_back({handle, found.empty() ? ProgramPath() : name});
                    }
                    break;
                }
            }
            // Returning 0 keeps dl_iterate_phdr going through every module.
            return 0;
        },
        &modules);
    return modules;
}

// The file name without folder and extension, and without the "lib" of a shared library.
std::wstring Stem(const std::wstring& path, bool sharedLibrary)
{
    // With no folder, npos + 1 wraps to 0 and the whole text is kept. For example,
    // "/usr/lib/libCorbelin.so.1" becomes "libCorbelin.so.1", then "libCorbelin", then "corbelin".
    std::wstring stem = path.substr(path.find_last_of(L"/\\") + 1);
    // The cut is at the first dot, so "a.b.dll" becomes "a".
    stem = stem.substr(0, stem.find(L'.'));
    // A stem of just "lib" keeps its name rather than becoming empty.
    if (sharedLibrary && stem.compare(0, 3, L"lib") == 0 && stem.size() > 3)
    {
        stem.erase(0, 3);
    }
    for (wchar_t& c : stem)
    {
        c = wchar_t(std::towlower(wint_t(c)));
    }
    return stem;
}

std::wstring Wide(const std::string& text)
{
    return WideFromUtf8(text.data(), text.size());
}

std::string RealPath(const std::string& path)
{
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr)
    {
        return path;
    }
    std::string result = real;
    std::free(real);
    return result;
}
} // namespace

HMODULE ModuleHolding(const void* address)
{
    Dl_info info{};
    return dladdr(address, &info) != 0 ? static_cast<HMODULE>(info.dli_fbase) : nullptr;
}

HMODULE GetModuleHandleW(LPCWSTR moduleName)
{
    const std::vector<LoadedModule> modules = LoadedModules();
    if (moduleName == nullptr)
    {
        return modules.empty() ? nullptr : modules.front().handle;
    }
    // The wanted name keeps any "lib" prefix; only the loaded files' stems lose theirs.
    const std::wstring wanted = Stem(moduleName, false);
    for (const LoadedModule& loaded : modules)
    {
        // Modules with no path, such as the program when readlink failed, never match a name.
        if (!loaded.path.empty() && Stem(Wide(loaded.path), true) == wanted)
        {
            return loaded.handle;
        }
    }
    return nullptr;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size)
{
    const std::vector<LoadedModule> modules = LoadedModules();
    // A null handle means the program, the first module in the list.
    if (module == nullptr && !modules.empty())
    {
        module = modules.front().handle;
    }
    const auto found =
        std::find_if(modules.begin(), modules.end(),
                     [module](const LoadedModule& loaded) { return loaded.handle == module; });
    // With a zero size nothing is written, not even the terminator.
    if (found == modules.end() || size == 0)
    {
        return 0;
    }
    // When realpath fails, the recorded path is used as it is.
    const std::string path = RealPath(found->path);
    const std::wstring wide = Wide(path);
    // For a size of 5, a 7-character path copies 4 characters, is terminated and returns 5. A
    // 4-character path copies 4 and returns 4.
    const DWORD length = wide.size() < size ? DWORD(wide.size()) : size - 1;
    wide.copy(fileName, length);
    fileName[length] = L'\0';
    return wide.size() < size ? length : size;
}
