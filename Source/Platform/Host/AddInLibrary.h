#pragma once

// An add-in library loaded by path with the system's dynamic loader; unloaded when destroyed.

#include <string>

class AddInLibrary
{
public:
    // Throws HostError with the loader's message when the library does not load.
    explicit AddInLibrary(const std::string& path);
    ~AddInLibrary();
    AddInLibrary(const AddInLibrary&) = delete;
    AddInLibrary& operator=(const AddInLibrary&) = delete;

    // The module name the add-in's callbacks use: the file name without folder and extension.
    const std::wstring& Name() const { return m_name; }
    const std::string& Path() const { return m_path; }

    // The exported function of that name; throws HostError when there is none.
    template <class Function> Function* Export(const std::string& name) const
    {
        return reinterpret_cast<Function*>(Symbol(name));
    }

private:
    void* Symbol(const std::string& name) const;

    std::string m_path;
    std::wstring m_name;
    void* m_handle;
};
