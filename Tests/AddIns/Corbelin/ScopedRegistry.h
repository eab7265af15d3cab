/*
 * Gives each test a throwaway registry folder. The constructor makes a unique folder under /tmp,
 * saves any existing PANELYTH_REGISTRY_DIR value and points the variable at the new folder. The
 * destructor puts the old value back, or unsets the variable if there was none, then deletes the
 * folder's entries whose names don't start with a dot, and then the folder itself. Copying is
 * deleted, so the cleanup runs once for each folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>

// Points the registry at a fresh folder for its lifetime, never at the user's, and removes the
// folder at the end.
class ScopedRegistry
{
public:
    ScopedRegistry()
    {
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern has to be a writable
        // array.
        char pattern[] = "/tmp/CorbelinRegistryXXXXXX";
        EXPECT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        const char* old = std::getenv("PANELYTH_REGISTRY_DIR");
        // The flag keeps "never set" apart from "set to an empty string", so the destructor knows
        // whether to restore or to unset.
        m_hadOld = old != nullptr;
        m_old = m_hadOld ? old : "";
        setenv("PANELYTH_REGISTRY_DIR", m_folder.c_str(), 1);
    }
    ~ScopedRegistry()
    {
        if (m_hadOld)
            setenv("PANELYTH_REGISTRY_DIR", m_old.c_str(), 1);
        else
            unsetenv("PANELYTH_REGISTRY_DIR");
        if (DIR* folder = opendir(m_folder.c_str()))
        {
            while (const dirent* entry = readdir(folder))
                if (entry->d_name[0] != '.')
                    unlink((m_folder + "/" + entry->d_name).c_str());
            closedir(folder);
        }
        rmdir(m_folder.c_str());
    }
    ScopedRegistry(const ScopedRegistry&) = delete;
    ScopedRegistry& operator=(const ScopedRegistry&) = delete;

    // Nothing was ever written.
    bool IsEmpty() const
    {
        DIR* folder = opendir(m_folder.c_str());
        bool empty = true;
        // readdir is only called once opendir has succeeded, so a missing folder counts as empty.
        while (const dirent* entry = folder != nullptr ? readdir(folder) : nullptr)
            empty = empty && (entry->d_name[0] == '.');
        if (folder != nullptr)
            closedir(folder);
        return empty;
    }

private:
    std::string m_folder;
    bool m_hadOld = false;
    std::string m_old;
};
