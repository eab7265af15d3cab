#pragma once

// The COM subset: status codes, ids, IUnknown, IDispatch, automation texts and values,
// connection points and class information.

#include "Bstr.h"
#include "ClassInfo.h"
#include "ComResult.h"
#include "ConnectionPoint.h"
#include "Dispatch.h"
#include "Guid.h"
#include "Unknown.h"
#include "Variant.h"
