#pragma once

// Everything an add-in sees of the host.

#include "HostApp.h"
#include "HostAppEvents.h"
#include "HostBody.h"
#include "HostDocument.h"
#include "HostFrame.h"
#include "HostPart.h"
#include "HostSurface.h"
