/*
 * Holds the drop mode and judges dropped paths against it. SetDropMode refuses a mode whose
 * extension filter or callback flag lacks its data, so AcceptsDrop can use both without checks.
 * AcceptsDrop tests kind, then extension, then callback.
 */
#include "LmrFileDropListCtrl.h"

LmrFileDropListCtrl::LmrFileDropListCtrl() : m_dropMode{DL_ACCEPT_FILES, CString(), nullptr} {}

BOOL LmrFileDropListCtrl::SetDropMode(const DROPLISTMODE& dropMode)
{
    if (((dropMode.iMask & DL_FILTER_EXTENSION) != 0 && dropMode.csFileExt.IsEmpty()) ||
        ((dropMode.iMask & DL_USE_CALLBACK) != 0 && dropMode.pfnCallback == nullptr))
    {
        return FALSE;
    }
    m_dropMode = dropMode;
    return TRUE;
}

BOOL LmrFileDropListCtrl::AcceptsDrop(const CString& path, BOOL isFolder) const
{
    const UINT mask = m_dropMode.iMask;
    if ((mask & (isFolder ? DL_ACCEPT_FOLDERS : DL_ACCEPT_FILES)) == 0)
    {
        return FALSE;
    }
    if (!isFolder && (mask & DL_FILTER_EXTENSION) != 0)
    {
        const CString& extension = m_dropMode.csFileExt;
        if (path.Right(extension.GetLength()).CompareNoCase(extension) != 0)
        {
            return FALSE;
        }
    }
    // The callback is asked last, and it is asked for folders as well as files.
    if ((mask & DL_USE_CALLBACK) != 0 && !m_dropMode.pfnCallback(path))
    {
        return FALSE;
    }
    return TRUE;
}
