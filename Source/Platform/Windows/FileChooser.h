#pragma once

// What a file dialog asks of the desktop's file chooser.

#include "CString.h"
#include "WindowsTypes.h"

#include <vector>

// Flags of file dialogs.
constexpr DWORD OFN_READONLY = 0x1u;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x2u;
constexpr DWORD OFN_HIDEREADONLY = 0x4u;
constexpr DWORD OFN_PATHMUSTEXIST = 0x800u;
constexpr DWORD OFN_FILEMUSTEXIST = 0x1000u;

struct FileFilter
{
    CString description; // "Scan PIX Files (*.pix)"
    CString patterns;    // "*.pix", several separated by ';'
};

struct FileChooserRequest
{
    bool forOpening;
    CString fileName; // the name offered at first; may be empty
    CString defaultExtension;
    DWORD flags;
    std::vector<FileFilter> filters;
};
