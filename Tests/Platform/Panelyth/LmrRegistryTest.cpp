/*
 * Tests the file-backed registry: each key is one file of name=value lines in a folder chosen by
 * an environment variable, or else under the user's configuration folder. The fixture points both
 * variables at a fresh temporary folder and restores them afterwards; helpers list, read, write
 * and delete files there. The tests cover defaults for absent values, exact round trips of ints
 * and doubles, case-insensitive names and keys, escaping, damaged and overlarge files, replacement
 * through a temporary file, key path normalisation and containment, and copying.
 */
#include "Panelyth.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const wchar_t key[] = L"Software\\Lumaret\\Corbelin";

std::set<std::string> Entries(const std::string& folder)
{
    // A missing or unreadable folder yields an empty set, which the tests use to check that
    // nothing was created.
    std::set<std::string> names;
    if (DIR* directory = opendir(folder.c_str()))
    {
        while (const dirent* entry = readdir(directory))
        {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
            {
                names.insert(name);
            }
        }
        closedir(directory);
    }
    return names;
}

std::string Content(const std::string& path)
{
    // A missing file reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void Store(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

void RemoveTree(const std::string& path)
{
    struct stat status
    {
    };
    // lstat does not follow links, so a symbolic link is unlinked rather than entered; a path that
    // does not exist is left alone.
    if (lstat(path.c_str(), &status) != 0)
    {
        return;
    }
    if (S_ISDIR(status.st_mode))
    {
        for (const std::string& name : Entries(path))
        {
            // Children first, since rmdir removes only an empty folder.
            RemoveTree(path + "/" + name);
        }
        rmdir(path.c_str());
    }
    else
    {
        unlink(path.c_str());
    }
}

// Points the registry at a fresh folder for each test, never at the user's.
class LmrRegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/PanelythRegistryXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_base = pattern;
        // This folder is not created here; Entries on it stays empty until a write makes it.
        m_folder = m_base + "/registry";
        SaveAndSet("PANELYTH_REGISTRY_DIR", m_folder.c_str());
        SaveAndSet("XDG_CONFIG_HOME", (m_base + "/config").c_str());
    }

    void TearDown() override
    {
        for (const auto& [name, value] : m_saved)
        {
            if (value.first)
            {
                setenv(name.c_str(), value.second.c_str(), 1);
            }
            else
            {
                unsetenv(name.c_str());
            }
        }
        RemoveTree(m_base);
    }

    void SaveAndSet(const char* name, const char* value)
    {
        // Only the first call for a name records the old value, so a later override within a test
        // still restores the value from before the test.
        if (m_saved.count(name) == 0)
        {
            const char* old = std::getenv(name);
            // The flag tells an unset variable from one set to an empty string.
            m_saved[name] = {old != nullptr, old != nullptr ? old : ""};
        }
        if (value != nullptr)
        {
            setenv(name, value, 1);
        }
        else
        {
            unsetenv(name);
        }
    }

    // The one key file in the folder.
    std::string KeyFile() const
    {
        const std::set<std::string> names = Entries(m_folder);
        // Empty when the folder holds no file or more than one, so reading it yields an empty
        // string and any content check fails.
        return names.size() == 1 ? m_folder + "/" + *names.begin() : std::string();
    }

    static LmrRegistry Opened(LPCTSTR path = key)
    {
        LmrRegistry registry;
        // The second argument lets SetKey create the key when absent; with 0 the key must already
        // exist.
        registry.SetKey(path, 1);
        return registry;
    }

    std::string m_base;
    std::string m_folder;
    std::map<std::string, std::pair<bool, std::string>> m_saved;
};

TEST_F(LmrRegistryTest, AbsentValuesReadAsTheirDefaults)
{
    LmrRegistry registry = Opened();
    EXPECT_EQ(registry.ReadInt(L"Units", 3), 3);
    EXPECT_EQ(registry.ReadBool(L"Progress", 1), 1);
    EXPECT_EQ(registry.ReadFloat(L"Thickness", 0.5), 0.5);
    EXPECT_TRUE(Entries(m_folder).empty()) << "reading creates nothing";
}

class LmrRegistryInts : public LmrRegistryTest, public testing::WithParamInterface<int>
{
};

TEST_P(LmrRegistryInts, RoundTrip)
{
    LmrRegistry registry = Opened();
    EXPECT_EQ(registry.WriteInt(L"Value", GetParam()), 1);
    // A second object reads the value, so it must come from the file and not from the first
    // object's memory.
    EXPECT_EQ(Opened().ReadInt(L"Value", 12345), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Values, LmrRegistryInts, testing::Values(0, 1, -1, 4, INT_MAX, INT_MIN));

class LmrRegistryFloats : public LmrRegistryTest, public testing::WithParamInterface<double>
{
};

TEST_P(LmrRegistryFloats, RoundTripExactly)
{
    LmrRegistry registry = Opened();
    EXPECT_EQ(registry.WriteFloat(L"Thickness", GetParam()), 1);
    const double read = Opened().ReadFloat(L"Thickness", 12345.0);
    // -0.0 equals 0.0 under ==, so the sign bit is compared on its own.
    EXPECT_EQ(std::signbit(read), std::signbit(GetParam()));
    EXPECT_EQ(read, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Values, LmrRegistryFloats,
                         testing::Values(0.0, -0.0, 0.1, 2.5, -1e-300, 1.7976931348623157e308,
                                         4.9e-324, HUGE_VAL));

TEST_F(LmrRegistryTest, BoolsAreStoredAsZeroOrOne)
{
    LmrRegistry registry = Opened();
    registry.WriteBool(L"Flat Bottom", 7);
    registry.WriteBool(L"Multi Body", 0);
    EXPECT_EQ(registry.ReadBool(L"Flat Bottom", 0), 1);
    // A nonzero bool is stored as 1, so the int read sees 1 and not 7.
    EXPECT_EQ(registry.ReadInt(L"Flat Bottom", 0), 1);
    EXPECT_EQ(registry.ReadBool(L"Multi Body", 1), 0);
    registry.WriteInt(L"Count", -5);
    // Any nonzero int reads as true, including -5.
    EXPECT_EQ(registry.ReadBool(L"Count", 0), 1);
}

TEST_F(LmrRegistryTest, KeepsEveryValueOfTheKeyAndReplacesOnlyTheOneWritten)
{
    LmrRegistry registry = Opened();
    registry.WriteInt(L"Import As", 1);
    registry.WriteInt(L"Units", 4);
    registry.WriteFloat(L"Thickness", 0.25);
    registry.WriteInt(L"Units", 2);
    EXPECT_EQ(registry.ReadInt(L"Import As", 0), 1);
    EXPECT_EQ(registry.ReadInt(L"Units", 3), 2);
    EXPECT_EQ(registry.ReadFloat(L"Thickness", 0.0), 0.25);
    // Lines stay in the order first written; rewriting Units changes its line in place instead of
    // appending one.
    EXPECT_EQ(Content(KeyFile()), "Import As=1\nUnits=2\nThickness=0.25\n");
}

TEST_F(LmrRegistryTest, NamesAndKeysIgnoreCase)
{
    Opened().WriteInt(L"Units", 4);
    // The key path differs only in case, and must reach the same file.
    LmrRegistry other = Opened(L"SOFTWARE\\lumaret\\CORBELIN");
    EXPECT_EQ(other.ReadInt(L"UNITS", 0), 4);
    other.WriteInt(L"units", 1);
    EXPECT_EQ(Opened().ReadInt(L"Units", 0), 1);
    EXPECT_EQ(Entries(m_folder).size(), 1u);
}

TEST_F(LmrRegistryTest, ValuesOfAnotherKindReadAsDefaults)
{
    LmrRegistry registry = Opened();
    registry.WriteFloat(L"Thickness", 0.25);
    // A float value does not read as an int, so the default 9 comes back; an int does read as a
    // float, 4 becoming 4.0.
    EXPECT_EQ(registry.ReadInt(L"Thickness", 9), 9);
    registry.WriteInt(L"Units", 4);
    EXPECT_EQ(registry.ReadFloat(L"Units", 0.0), 4.0);
}

TEST_F(LmrRegistryTest, NamesWithSeparatorsRoundTrip)
{
    LmrRegistry registry = Opened();
    // The name holds the line's separator, a backslash, a newline, a space and a non-ASCII letter;
    // it must read back intact and stay apart from the plain name "a".
    const wchar_t name[] = L"a=b\\c\nd \u00e9";
    registry.WriteInt(name, 5);
    registry.WriteInt(L"a", 6);
    EXPECT_EQ(registry.ReadInt(name, 0), 5);
    EXPECT_EQ(registry.ReadInt(L"a", 0), 6);
    EXPECT_EQ(registry.WriteInt(L"", 1), 0) << "a value needs a name";
}

TEST_F(LmrRegistryTest, NoOpenKeyReadsDefaultsAndWritesNothing)
{
    LmrRegistry registry;
    EXPECT_EQ(registry.PathIsValid(), 0);
    EXPECT_EQ(registry.ReadInt(L"Units", 3), 3);
    EXPECT_EQ(registry.WriteInt(L"Units", 4), 0);
    // SetKey with 0 fails while no file exists for the key, and the object stays invalid, so the
    // next write still does nothing.
    EXPECT_EQ(registry.SetKey(key, 0), 0) << "without create the key must exist";
    EXPECT_EQ(registry.PathIsValid(), 0);
    EXPECT_EQ(registry.WriteInt(L"Units", 4), 0);
    EXPECT_TRUE(Entries(m_folder).empty());

    Opened().WriteInt(L"Units", 4);
    // Once another object has created the key, the same call succeeds.
    EXPECT_EQ(registry.SetKey(key, 0), 1);
    EXPECT_EQ(registry.ReadInt(L"Units", 3), 4);
}

TEST_F(LmrRegistryTest, DamagedFilesReadAsAbsentValuesAndLoseNothing)
{
    Opened().WriteInt(L"Units", 4);
    const std::string file = KeyFile();
    const std::string binary("\x00\xff\xfe junk\n", 9);
    const std::string garbage =
        binary + "no separator\n" + "Import As=abc\n" + "bad\\escape=1\n" + "Units=2\n" + "=7\n";
    Store(file, garbage);

    LmrRegistry registry = Opened();
    EXPECT_EQ(registry.ReadInt(L"Import As", 0), 0);
    EXPECT_EQ(registry.ReadInt(L"Units", 3), 2) << "readable lines still count";
    // The "=7" line does not make an empty name readable; the default 8 comes back.
    EXPECT_EQ(registry.ReadInt(L"", 8), 8);
    EXPECT_EQ(registry.WriteInt(L"Import As", 1), 1);
    EXPECT_EQ(registry.ReadInt(L"Import As", 0), 1);
    // Writing Import As replaces its unreadable line in place; every other line, readable or not,
    // is written back byte for byte.
    EXPECT_EQ(Content(file), binary + "no separator\n" + "Import As=1\n" + "bad\\escape=1\n" +
                                 "Units=2\n" + "=7\n")
        << "unreadable lines are kept";
}

TEST_F(LmrRegistryTest, OverlargeFilesReadAsAbsentAndAreNeverOverwritten)
{
    Opened().WriteInt(L"Units", 4);
    const std::string file = KeyFile();
    // 2u << 20 is 2,097,152 bytes of 'x' after a readable line.
    const std::string huge = "Units=2\n" + std::string(2u << 20, 'x');
    Store(file, huge);
    LmrRegistry registry = Opened();
    EXPECT_EQ(registry.ReadInt(L"Units", 3), 3);
    // The write is refused with 0 and the oversized file keeps its size.
    EXPECT_EQ(registry.WriteInt(L"Units", 1), 0);
    EXPECT_EQ(Content(file).size(), huge.size());
}

TEST_F(LmrRegistryTest, WritesReplaceTheFileThroughATemporaryOne)
{
    LmrRegistry registry = Opened();
    registry.WriteInt(L"Units", 4);
    const std::string file = KeyFile();
    const std::string formerLink = m_base + "/former";
    // A hard link keeps the old file reachable under a second name; had the write changed the file
    // in place, the link would show the new value too.
    ASSERT_EQ(link(file.c_str(), formerLink.c_str()), 0);

    registry.WriteInt(L"Units", 1);
    EXPECT_EQ(Content(formerLink), "Units=4\n") << "the former file is replaced, not rewritten";
    EXPECT_EQ(Content(file), "Units=1\n");
    EXPECT_EQ(Entries(m_folder).size(), 1u) << "no temporary file is left";
}

TEST_F(LmrRegistryTest, AFileThatCannotBeReplacedKeepsItsContentsAndLeavesNoTemporary)
{
    LmrRegistry registry = Opened();
    registry.WriteInt(L"Units", 4);
    const std::string file = KeyFile();
    ASSERT_EQ(unlink(file.c_str()), 0);
    // With a folder in the file's place the write reports 0, the read gets the default, and the
    // single entry left is that folder.
    ASSERT_EQ(mkdir(file.c_str(), 0700), 0); // a folder where the key's file belongs
    EXPECT_EQ(registry.WriteInt(L"Units", 1), 0);
    EXPECT_EQ(registry.ReadInt(L"Units", 3), 3);
    EXPECT_EQ(Entries(m_folder).size(), 1u);
}

TEST_F(LmrRegistryTest, KeyPathsStayInsideTheFolder)
{
    // Paths with parent segments, forward slashes, an absolute path, a percent-encoded form and
    // dot names; each must still map to a file inside the registry folder.
    const wchar_t* const paths[] = {L"..\\..\\escape", L"../../escape/x", L"/etc/passwd",
                                    L"a\\..\\..\\b",   L"%2e%2e",         L".hidden\\..."};
    for (const wchar_t* path : paths)
    {
        LmrRegistry registry;
        ASSERT_EQ(registry.SetKey(path, 1), 1) << CString(path);
        EXPECT_EQ(registry.WriteInt(L"Value", 1), 1) << CString(path);
    }
    // Nothing but the registry folder may appear under the temporary base.
    EXPECT_EQ(Entries(m_base), (std::set<std::string>{"registry"}));
    const std::set<std::string> files = Entries(m_folder);
    // Six paths must give six files, so no two paths are merged.
    EXPECT_EQ(files.size(), std::size(paths)) << "different paths are different keys";
    for (const std::string& name : files)
    {
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_NE(name, "..");
        struct stat status
        {
        };
        ASSERT_EQ(stat((m_folder + "/" + name).c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode)) << name;
    }
}

TEST_F(LmrRegistryTest, KeyPathsAreNormalised)
{
    LmrRegistry registry;
    // Leading and trailing backslashes, doubled forward slashes and "." segments are dropped, and
    // forward slashes become backslashes.
    EXPECT_EQ(registry.SetKey(L"\\Software//Lumaret\\.\\Corbelin\\", 1), 1);
    EXPECT_EQ(registry.GetCurrentPath(), L"Software\\Lumaret\\Corbelin");
    EXPECT_EQ(registry.SetKey(L"\\..\\.\\", 1), 0) << "a path that names nothing";
    EXPECT_EQ(registry.PathIsValid(), 0);
    EXPECT_EQ(registry.GetCurrentPath(), L"");
}

TEST_F(LmrRegistryTest, LongKeyPathsStayDistinct)
{
    // A 600-character segment makes key paths well past the 200-character bound checked below, yet
    // the two keys must keep their own values.
    const CString stem(std::wstring(600, L'k').c_str());
    LmrRegistry first = Opened(stem + L"\\first");
    LmrRegistry second = Opened(stem + L"\\second");
    EXPECT_EQ(first.WriteInt(L"Value", 1), 1);
    EXPECT_EQ(second.WriteInt(L"Value", 2), 1);
    EXPECT_EQ(first.ReadInt(L"Value", 0), 1);
    EXPECT_EQ(second.ReadInt(L"Value", 0), 2);
    for (const std::string& name : Entries(m_folder))
    {
        EXPECT_LE(name.size(), 200u);
    }
}

TEST_F(LmrRegistryTest, WithoutTheOverrideUsesTheUsersConfigurationFolder)
{
    // Without the override the registry falls back to the configuration folder, which the fixture
    // pointed at the temporary base through XDG_CONFIG_HOME.
    SaveAndSet("PANELYTH_REGISTRY_DIR", nullptr);
    Opened().WriteInt(L"Units", 4);
    EXPECT_EQ(Entries(m_base + "/config/Lumaret").size(), 1u);
    EXPECT_EQ(Opened().ReadInt(L"Units", 3), 4);
}

TEST_F(LmrRegistryTest, CopiesKeepTheRootAndThePath)
{
    LmrRegistry registry = Opened();
    EXPECT_EQ(registry.GetRootKey(), HKEY_CURRENT_USER);
    const LmrRegistry copy(registry);
    EXPECT_EQ(copy.GetRootKey(), HKEY_CURRENT_USER);
    EXPECT_EQ(copy.GetCurrentPath(), registry.GetCurrentPath());
    EXPECT_EQ(copy.PathIsValid(), 1);
    LmrRegistry assigned;
    EXPECT_EQ(&(assigned = copy), &assigned);
    EXPECT_EQ(assigned.GetCurrentPath(), L"Software\\Lumaret\\Corbelin");
    // Assigning a default-constructed object drops the key, so the target becomes invalid.
    assigned = LmrRegistry();
    EXPECT_EQ(assigned.PathIsValid(), 0);
}
} // namespace
