#pragma once

#include "CString.h"
#include "FileChooser.h"
#include "ModalDialog.h"
#include "WindowsExport.h"
#include "WindowsTypes.h"

class CWnd;

// Everything the system shows on screen passes through one desktop: the terminal by default, a
// recording or scripted desktop in tests and tools. Callers never know which one runs. A new kind
// of window (file dialog, modal dialog, wait cursor, opening a document) is a new member here.
class WINDOWS_PLATFORM_API Desktop
{
public:
    virtual ~Desktop();

    // A modal message box; returns the button chosen (IDOK, IDCANCEL, IDYES, ...).
    virtual int ShowMessageBox(const CString& caption, const CString& text, UINT type) = 0;

    // The about box of the maker's library, titled with the caption.
    virtual void ShowAbout(const CString& caption) = 0;

    // Progress windows. StartProgress opens one and returns its number, which the other calls
    // name; windows may nest and end in reverse order.
    virtual int StartProgress(const CString& title, const CString& text, double minimum,
                              double maximum) = 0;
    virtual void SetProgressRange(int window, double minimum, double maximum) = 0;
    virtual void SetProgressPosition(int window, double position) = 0;
    virtual void SetProgressStatus(int window, const CString& status) = 0;
    virtual void EndProgress(int window) = 0;

    // Shows a modal dialog and acts on it as its person would, until the dialog has ended or
    // the desktop has nothing more to do with it (the dialog then closes itself as cancelled).
    virtual void RunModalDialog(ModalDialog& dialog) = 0;
    // Asks for a file: true with the path chosen, false when the person cancelled.
    virtual bool ChooseFile(const FileChooserRequest& request, CString& path) = 0;
    // Opens an existing document with the system's handler for it: a value above 32 when it
    // opened, else a ShellExecuteW failure code (SE_ERR_NOASSOC when nothing can open it).
    virtual int OpenDocument(const CString& path) = 0;

    // The wait cursor goes on or off. A desktop without a pointer shows nothing.
    virtual void ShowWaitCursor(bool shown) { static_cast<void>(shown); }
    // The main window of the current thread, owner of its boxes; null when there is none.
    virtual CWnd* MainWindow() const { return nullptr; }

    // The answer of a box that nobody can answer: the button that goes on (OK, Yes, Ignore,
    // Continue), or Cancel for a box that offers only to retry, so that nothing retries forever.
    static int PositiveAnswer(UINT type);
};

// The desktop in use: the one set last, else the terminal.
WINDOWS_PLATFORM_API Desktop& CurrentDesktop();
// Makes a desktop current, or the terminal again when null. The caller keeps it alive meanwhile.
WINDOWS_PLATFORM_API void SetCurrentDesktop(Desktop* desktop);
