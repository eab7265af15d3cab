#pragma once

#include "CorbelinExport.h"
#include "HostApp.h"

// Called by the host once it has loaded the library, with its application object (a reference
// the add-in takes over). 1: the add-in has started; 0: it had started already, or could not.
CORBELIN_EXPORT int InitUserDLL3(HostApp* application);
