/*
 * Holds the builders' last error in one string local to this file. GetBuildError returns a copy of
 * it, and SetBuildError overwrites it.
 */
#include "BuildError.h"

namespace
{
CString BuildErrorText;
} // namespace

CString GetBuildError()
{
    return BuildErrorText;
}

void SetBuildError(const CString& text)
{
    BuildErrorText = text;
}
