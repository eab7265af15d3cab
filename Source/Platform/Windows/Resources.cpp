/*
 * Keeps a registry of resource tables keyed by module handle, guarded by one mutex. A
 * ModuleResources object registers its table under the module whose memory holds it, and removes
 * that table when destroyed. FindResourceW scans that table in order. LoadResource and
 * LockResource hand back the entry's data pointer directly. AfxFindResourceHandle searches the
 * application's table first, then the extension library chain.
 */
#include "Resources.h"
#include "ExtensionModule.h"
#include "ModuleFiles.h"
#include "ModuleState.h"

#include <cwctype>
#include <map>
#include <mutex>

namespace
{
struct Table
{
    const ResourceEntry* entries;
    std::size_t count;
};

struct ResourceTables
{
    std::mutex mutex;
    std::map<HMODULE, Table> byModule;
};

ResourceTables& Tables()
{
    // Never destroyed: libraries may unregister while the process ends.
    static ResourceTables* tables = new ResourceTables();
    return *tables;
}

bool SameName(LPCWSTR left, LPCWSTR right)
{
    // Integer ids match only the same id, so MAKEINTRESOURCEW(5) matches RT_DIALOG. An id never
    // matches a text.
    if (IS_INTRESOURCE(left) || IS_INTRESOURCE(right))
    {
        return left == right;
    }
    for (; *left != L'\0' && *right != L'\0'; ++left, ++right)
    {
        if (std::towupper(wint_t(*left)) != std::towupper(wint_t(*right)))
        {
            return false;
        }
    }
    // True only when both texts end together, so "ab" does not match "abc".
    return *left == *right;
}

} // namespace

ModuleResources::ModuleResources(const ResourceEntry* entries, std::size_t count)
    : m_module(ModuleHolding(entries))
{
    ResourceTables& tables = Tables();
    std::lock_guard<std::mutex> lock(tables.mutex);
    // A second table for the same module replaces the first. Either object's destructor then
    // removes whatever is registered for that module.
    tables.byModule[m_module] = {entries, count};
}

ModuleResources::~ModuleResources()
{
    ResourceTables& tables = Tables();
    std::lock_guard<std::mutex> lock(tables.mutex);
    tables.byModule.erase(m_module);
}

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type)
{
    // A null module finds nothing.
    if (module == nullptr)
    {
        return nullptr;
    }
    ResourceTables& tables = Tables();
    std::lock_guard<std::mutex> lock(tables.mutex);
    const auto found = tables.byModule.find(module);
    if (found == tables.byModule.end())
    {
        return nullptr;
    }
    const Table& table = found->second;
    for (std::size_t i = 0; i < table.count; ++i)
    {
        const ResourceEntry& entry = table.entries[i];
        // When entries repeat a type and name, the first one wins.
        if (SameName(entry.type, type) && SameName(entry.name, name))
        {
            // The handle points into the registered table and is valid only while that table stays
            // registered.
            return reinterpret_cast<HRSRC>(const_cast<ResourceEntry*>(&entry));
        }
    }
    return nullptr;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource)
{
    return resource != nullptr
               ? const_cast<void*>(reinterpret_cast<const ResourceEntry*>(resource)->data)
               : nullptr;
}

LPVOID LockResource(HGLOBAL loaded)
{
    return loaded;
}

DWORD SizeofResource(HMODULE, HRSRC resource)
{
    return resource != nullptr ? reinterpret_cast<const ResourceEntry*>(resource)->size : 0;
}

HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type)
{
    if (FindResourceW(GetModuleHandleW(nullptr), name, type) != nullptr)
    {
        return GetModuleHandleW(nullptr);
    }
    // The libraries are tried in the order they joined the chain; the first that holds the
    // resource wins.
    for (const CDynLinkLibrary* library : AfxGetModuleState()->m_libraryList)
    {
        if (FindResourceW(library->m_hResource, name, type) != nullptr)
        {
            return library->m_hResource;
        }
    }
    return nullptr;
}
