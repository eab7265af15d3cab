#pragma once

#include "PointrelExport.h"

#include "opennurbs.h"

// A height field as a desktop scanner measures it: rows × columns heights over a regular x/y
// lattice. The point of row r and column c is (originX + c·pitchX, originY + r·pitchY, height).
struct POINTREL_CLASS LmrPixHeightField
{
    int rows = 0;
    int columns = 0;
    double originX = 0.0;
    double originY = 0.0;
    double pitchX = 1.0;
    double pitchY = 1.0;
    // rows × columns heights, row after row.
    ON_SimpleArray<float> heights;
};
