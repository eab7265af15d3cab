/*
 * Checks module handles and file names: the null name stands for the running program, a library is
 * found by its base name, and a file name that does not fit its buffer is cut and still ends in a
 * terminator.
 */
#include "afxwin.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <unistd.h>

namespace
{
std::wstring ProgramPath()
{
    char path[PATH_MAX];
    // readlink does not add a terminator, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    return std::wstring(CString(std::string(path, std::size_t(length)).c_str()));
}

std::wstring FileName(HMODULE module)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    return std::wstring(path, length);
}

TEST(Modules, TheProgramIsTheNullName)
{
    const HMODULE program = GetModuleHandleW(nullptr);
    EXPECT_NE(program, nullptr);
    // Any address inside the program, here a function in this file, maps back to the program's own
    // handle.
    EXPECT_EQ(program, ModuleHolding(reinterpret_cast<const void*>(&ProgramPath)));
    EXPECT_EQ(FileName(nullptr), ProgramPath());
    EXPECT_EQ(FileName(program), ProgramPath());
}

TEST(Modules, ALibraryIsFoundByItsBaseNameWhateverItsExtensionAndCase)
{
    const HMODULE windows = GetModuleHandleW(L"Windows.dll");
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(windows, ModuleHolding(reinterpret_cast<const void*>(&GetModuleHandleW)));
    // The lookup ignores case, the extension and any directory part of the name.
    EXPECT_EQ(GetModuleHandleW(L"WINDOWS"), windows);
    EXPECT_EQ(GetModuleHandleW(L"C:\\System\\windows.DLL"), windows);
    const std::wstring path = FileName(windows);
    EXPECT_EQ(path.front(), L'/');
    // On disk the library is a shared object; "/libWindows.so" is 14 characters, hence the substr
    // offset.
    EXPECT_EQ(path.substr(path.size() - 14), L"/libWindows.so");
    EXPECT_EQ(GetModuleHandleW(L"NoSuchModule.dll"), nullptr);
    // A prefix of the base name does not match.
    EXPECT_EQ(GetModuleHandleW(L"Windo"), nullptr);
}

TEST(Modules, AFileNameThatDoesNotFitIsCut)
{
    const std::wstring path = ProgramPath();
    std::wstring buffer(path.size(), L'#');
    // With a buffer exactly as long as the path, the return equals the size: for a 20-character
    // path, 19 characters are copied and the last slot holds the terminator.
    EXPECT_EQ(GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size())),
              DWORD(buffer.size()));
    EXPECT_EQ(buffer.substr(0, path.size() - 1), path.substr(0, path.size() - 1));
    EXPECT_EQ(buffer.back(), L'\0');
    wchar_t untouched = L'#';
    // A size of zero writes nothing, not even a terminator.
    EXPECT_EQ(GetModuleFileNameW(nullptr, &untouched, 0), 0u);
    EXPECT_EQ(untouched, L'#');
    wchar_t name[8];
    EXPECT_EQ(GetModuleFileNameW(reinterpret_cast<HMODULE>(8), name, 8), 0u)
        << "a handle that names no module";
}
} // namespace
