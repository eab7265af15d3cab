#pragma once

#include "PanelythExport.h"

// A balloon tip. The object holds nothing of its own; copies are interchangeable.
class PANELYTH_CLASS LmrBalloon
{
public:
    LmrBalloon() = default;
    virtual ~LmrBalloon();
    LmrBalloon(const LmrBalloon&) {}
    LmrBalloon& operator=(const LmrBalloon&) { return *this; }
};
