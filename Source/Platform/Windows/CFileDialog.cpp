/*
 * Lets the desktop's file chooser serve as the file dialog. The constructor parses the '|' filter
 * text into pairs of description and patterns. DoModal asks the chooser for a path, makes it
 * absolute against the working directory, and adds the default extension when the name has none.
 */
#include "CFileDialog.h"
#include "Desktop.h"
#include "TextEncoding.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace
{
std::vector<FileFilter> ParsedFilter(const CString& filter)
{
    std::vector<FileFilter> filters;
    int start = 0;
    while (start < filter.GetLength())
    {
        const int descriptionEnd = filter.Find(L'|', start);
        // An empty description or a missing '|' ends the parse. "Text (*.txt)|*.txt||" gives one
        // pair, then stops at the '|' where the next description would start.
        if (descriptionEnd <= start)
            break;
        const int patternsEnd = filter.Find(L'|', descriptionEnd + 1);
        const int end = patternsEnd < 0 ? filter.GetLength() : patternsEnd;
        filters.push_back({filter.Mid(start, descriptionEnd - start),
                           filter.Mid(descriptionEnd + 1, end - descriptionEnd - 1)});
        start = end + 1;
    }
    return filters;
}

CString CurrentDirectory()
{
    // getcwd(nullptr, 0) allocates the buffer, which is freed after conversion; a null result
    // gives an empty string.
    char* directory = getcwd(nullptr, 0);
    if (directory == nullptr)
        return CString();
    const CString wide(directory);
    std::free(directory);
    return wide;
}
} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName,
                         DWORD dwFlags, LPCTSTR lpszFilter, CWnd*)
    : m_request{bOpenFileDialog != FALSE, lpszFileName, lpszDefExt, dwFlags,
                ParsedFilter(lpszFilter)}
{
}

INT_PTR CFileDialog::DoModal()
{
    CString path;
    if (!CurrentDesktop().ChooseFile(m_request, path) || path.IsEmpty())
        return IDCANCEL;
    // Only a path that does not start with '/' is joined to the current directory.
    if (path[0] != L'/')
        path = CurrentDirectory() + L"/" + path;
    m_pathName = path;
    // "notes" with default extension txt becomes "notes.txt"; "notes.md", and a path ending in
    // '/', are left as they are.
    if (GetFileExt().IsEmpty() && !m_request.defaultExtension.IsEmpty() && !GetFileName().IsEmpty())
        m_pathName += L"." + m_request.defaultExtension;
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    // With no '/', ReverseFind gives -1 and the whole path is the name.
    return m_pathName.Mid(m_pathName.ReverseFind(L'/') + 1);
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}
