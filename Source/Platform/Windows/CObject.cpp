/*
 * Defines the out-of-line virtual destructor of the class tree's root.
 */
#include "CObject.h"

CObject::~CObject() = default;
