/*
 * Handles the Help and About commands. Each one first rebuilds the caption, so any box it shows is
 * titled for the current host.
 */
#include "HelpCommands.h"
#include "AddinCaption.h"

#include "LmrGUIUtils.h"

void ShowHelp(HostApp* application)
{
    BuildCaption(application);
    wchar_t libraryPath[MAX_PATH] = L"";
    // Finds the library by its file name to learn the folder it was loaded from.
    GetModuleFileNameW(GetModuleHandleW(L"Corbelin.dll"), libraryPath, MAX_PATH);
    wchar_t drive[_MAX_DRIVE];
    wchar_t directory[_MAX_DIR];
    // Only the drive and folder are kept, and the help file's name is added to them.
    _wsplitpath(libraryPath, drive, directory, nullptr, nullptr);
    CString helpPath;
    helpPath.Format(L"%s%sCorbelin.chm", drive, directory);
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", helpPath, L"", nullptr, SW_SHOW);
    // ShellExecuteW returns a value above 32 on success; any lower value means the file could not
    // be opened.
    if (reinterpret_cast<INT_PTR>(result) <= 32)
        ShowWarning(L"Error displaying Corbelin for SolidWorks help file.");
}

void ShowAbout(HostApp* application)
{
    BuildCaption(application);
    // The about box gets the caption that was just rebuilt.
    LmrGUIUtils::About(CString(AddinCaption), nullptr);
}
