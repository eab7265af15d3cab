#pragma once

// The maker's GUI library: progress window, registry, about box, and the classes declared beside
// them.

#include "PanelythExport.h"
#include "LmrProgress.h"
#include "LmrRegistry.h"
#include "LmrGUIUtils.h"
#include "LmrToolbar.h"
#include "LmrCheckMessageBox.h"
#include "LmrFileDropListCtrl.h"
#include "LmrButton.h"
#include "LmrMDIClient.h"
#include "LmrSplashScreen.h"
#include "LmrBalloon.h"
#include "LmrXML.h"
