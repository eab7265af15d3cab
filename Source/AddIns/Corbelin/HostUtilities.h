#pragma once

#include "HostInterfaces.h"

// The host's version as an index into HostVersionNames: majors 8 to 17 of its revision give 1
// to 10, anything else (no revision, no leading number, no ".") gives 0.
int GetHostVersionIndex(HostApp* application);

// Sets the document's length unit for a unit code 0 (millimetres) to 4 (feet) and gives the
// metres in one such unit; any other code leaves the host's unit and gives 1.0. Always 1.
int SetDocumentUnits(HostDocument* document, int unitsIndex, double& metresPerUnit);
