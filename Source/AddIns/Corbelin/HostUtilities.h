#pragma once

#include "HostInterfaces.h"

// Sets the document's length unit for a unit code 0 (millimetres) to 4 (feet) and gives the
// metres in one such unit; any other code leaves the host's unit and gives 1.0. Always 1.
int SetDocumentUnits(HostDocument* document, int unitsIndex, double& metresPerUnit);
