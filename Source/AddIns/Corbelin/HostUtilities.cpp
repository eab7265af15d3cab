#include "HostUtilities.h"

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
