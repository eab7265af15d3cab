#pragma once

#include "PanelythExport.h"
#include "afxwin.h"

// A list control that takes files and folders dropped on it, as its drop mode allows.
class PANELYTH_CLASS LmrFileDropListCtrl : public CWnd
{
public:
    // What the drop mode's mask lets through.
    enum DropMask : UINT
    {
        DL_ACCEPT_FILES = 0x01,
        DL_ACCEPT_FOLDERS = 0x02,
        DL_FILTER_EXTENSION = 0x04, // files only with the mode's extension
        DL_USE_CALLBACK = 0x08      // and only those the mode's callback accepts
    };
    // Decides whether a dropped path may be added.
    typedef BOOL (*DROPLISTCALLBACK)(const CString& path);

    struct DROPLISTMODE
    {
        UINT iMask;
        CString csFileExt; // with its dot, e.g. ".pix"; compared without regard to case
        DROPLISTCALLBACK pfnCallback;
    };

    // Accepts files of any kind, no folders.
    LmrFileDropListCtrl();

    DROPLISTMODE GetDropMode() const { return m_dropMode; }
    // Replaces the mode; FALSE (the mode unchanged) when it filters by extension without one or
    // asks for a callback without one.
    BOOL SetDropMode(const DROPLISTMODE& dropMode);

    // Whether the mode lets a dropped file or folder into the list.
    BOOL AcceptsDrop(const CString& path, BOOL isFolder) const;

private:
    DROPLISTMODE m_dropMode;
};
