#include "HostUtilities.h"

#include "afxwin.h"

int GetHostVersionIndex(HostApp* application)
{
    BSTR revision = nullptr;
    application->GetRevision(&revision);
    const CString text = revision;
    SysFreeString(revision);
    const int dot = text.Find(L'.');
    const int major = dot < 0 ? 0 : _wtoi(text.Left(dot));
    return major >= 8 && major <= 17 ? major - 7 : 0;
}
