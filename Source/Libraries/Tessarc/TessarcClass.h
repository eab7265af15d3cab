#pragma once

#include "TessarcExport.h"
#include "afxwin.h"

// What every Tessarc class shares: no instance data, exported special members that do nothing,
// and a last-error text that failing functions of the class replace and that only GetError
// reads. Members written after the macro are public.
#define TESSARC_CLASS_MEMBERS(ClassName)                                                           \
public:                                                                                            \
    ClassName();                                                                                   \
    ClassName(const ClassName&) = default;                                                         \
    ~ClassName();                                                                                  \
    ClassName& operator=(const ClassName&);                                                        \
                                                                                                   \
    /* A copy of the class's last-error text. */                                                   \
    static CString GetError();                                                                     \
    /* Replaces the class's last-error text. */                                                    \
    static void SetError(const CString& text);                                                     \
                                                                                                   \
private:                                                                                           \
    static CString ErrorText;                                                                      \
                                                                                                   \
public:
