/*
 * Checks the verb and that the file exists, then hands the path to the desktop and returns the
 * desktop's result as the HINSTANCE.
 */
#include "ShellExecute.h"
#include "CString.h"
#include "Desktop.h"
#include "TextEncoding.h"

#include <sys/stat.h>

namespace
{
HINSTANCE Result(INT_PTR code)
{
    return reinterpret_cast<HINSTANCE>(code);
}
} // namespace

HINSTANCE ShellExecuteW(HWND, LPCWSTR operation, LPCWSTR file, LPCWSTR, LPCWSTR directory, INT)
{
    if (operation != nullptr && CString(operation).CompareNoCase(L"open") != 0)
        return Result(SE_ERR_NOASSOC);
    CString path = file;
    if (path.IsEmpty())
        return Result(ERROR_FILE_NOT_FOUND);
    // An absolute path, or an empty directory, leaves the path unchanged. A relative path with no
    // directory is found from the current one by stat.
    if (path[0] != L'/' && directory != nullptr && directory[0] != L'\0')
        path = CString(directory) + L"/" + path;
    const std::string narrow = Utf8FromWide(path.GetString(), std::size_t(path.GetLength()));
    struct stat status
    {
    };
    // Any path stat can reach counts, directories included.
    if (stat(narrow.c_str(), &status) != 0)
        return Result(ERROR_FILE_NOT_FOUND);
    return Result(CurrentDesktop().OpenDocument(path));
}
