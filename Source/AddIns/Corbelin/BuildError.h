#pragma once

// The builders' last-error text: empty at load, replaced by each failure and never cleared, so
// that after a success it still holds the last failure's sentence.

#include "CString.h"

// A copy of the text.
CString GetBuildError();
void SetBuildError(const CString& text);
