/*
 * Defines the virtual destructor out of line; there is nothing to release.
 */
#include "LmrBalloon.h"

LmrBalloon::~LmrBalloon() = default;
