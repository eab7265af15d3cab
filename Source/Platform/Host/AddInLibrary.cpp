/*
 * Loads an add-in with dlopen, binding all its symbols at once and keeping them out of the global
 * namespace, derives its module name from the path, and looks up exports by name. Loader and
 * lookup failures surface as HostError.
 */
#include "AddInLibrary.h"
#include "HostError.h"

#include "TextEncoding.h"

#include <dlfcn.h>

namespace
{
std::wstring ModuleName(const std::string& path)
{
    const std::size_t folderEnd = path.find_last_of('/');
    std::string name = folderEnd == std::string::npos ? path : path.substr(folderEnd + 1);
    // The first dot ends the name, so "libfoo.so.1" gives "libfoo"; a name starting with a dot,
    // such as ".hidden", is kept whole.
    const std::size_t extension = name.find('.');
    if (extension != std::string::npos && extension > 0)
        name.erase(extension);
    return WideFromUtf8(name.data(), name.size());
}

std::string LoaderMessage()
{
    const char* message = dlerror();
    return message != nullptr ? message : "unknown error";
}
} // namespace

AddInLibrary::AddInLibrary(const std::string& path)
    : m_path(path), m_name(ModuleName(path)), m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (m_handle == nullptr)
        throw HostError("cannot load add-in " + path + ": " + LoaderMessage());
}

AddInLibrary::~AddInLibrary()
{
    dlclose(m_handle);
}

void* AddInLibrary::Symbol(const std::string& name) const
{
    dlerror();
    void* symbol = dlsym(m_handle, name.c_str());
    if (symbol == nullptr)
        throw HostError("add-in " + m_path + " exports no " + name);
    return symbol;
}
