#include "opennurbs_object.h"

const ON_ClassId ON_Object::m_ON_class_id{"ON_Object", nullptr};

// Defined here so that the vtable and type information live in the library.
ON_Object::~ON_Object() = default;
