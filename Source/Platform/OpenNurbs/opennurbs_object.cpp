#include "opennurbs_object.h"

// Defined here so that the vtable and type information live in the library.
ON_Object::~ON_Object() = default;
