/*
 * Builds the caption that titles the add-in's message boxes and shows warnings under it.
 * BuildCaption must run before ShowWarning for the title to name the host; until then the title is
 * empty.
 */
#include "AddinCaption.h"
#include "HostUtilities.h"

#include <cwchar>

// The host's version index selects the entry, so the index must stay within the 11 entries.
const wchar_t* const HostVersionNames[11] = {
    L"SolidWorks ????", L"SolidWorks 2000", L"SolidWorks 2001", L"SolidWorks 2001 Plus",
    L"SolidWorks 2003", L"SolidWorks 2004", L"SolidWorks 2005", L"SolidWorks 2006",
    L"SolidWorks 2007", L"SolidWorks 2008", L"SolidWorks 2009"};

wchar_t AddinCaption[256] = L"";

void BuildCaption(HostApp* application)
{
    CString caption;
    // Fills in the add-in name, the host version name and a fixed add-in version of 1.0.
    caption.Format(L"%s %s version %d.%d", L"Corbelin for",
                   HostVersionNames[GetHostVersionIndex(application)], 1, 0);
    // At most 255 characters are copied. When wcsncpy truncates it writes no terminator, so the
    // next line always writes one.
    std::wcsncpy(AddinCaption, caption.GetString(), std::size(AddinCaption) - 1);
    AddinCaption[std::size(AddinCaption) - 1] = L'\0';
}

void ShowWarning(const CString& text)
{
    // Without a main window the box is shown with no owner.
    const CWnd* owner = AfxGetMainWnd();
    MessageBoxW(owner != nullptr ? owner->GetSafeHwnd() : nullptr, text, AddinCaption,
                MB_ICONWARNING);
}
