/*
 * Reads the host's major version from its revision text and sets a document's length unit,
 * returning the metres per unit used to scale coordinates.
 */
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
    // A revision "12.0" gives major 12 and index 5; "7.5" gives 0.
    return major >= 8 && major <= 17 ? major - 7 : 0;
}

int SetDocumentUnits(HostDocument* document, int unitsIndex, double& metresPerUnit)
{
    metresPerUnit = 1.0;
    if (unitsIndex >= HostMillimeters && unitsIndex <= HostFeet)
    {
        document->SetLengthUnit(unitsIndex);
        metresPerUnit = HostMetresPerUnit[unitsIndex];
    }
    return 1;
}
