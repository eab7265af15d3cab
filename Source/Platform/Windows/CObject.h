#pragma once

#include "WindowsExport.h"

// The root of MFC's class tree: objects deleted through a base pointer, never copied by default.
class WINDOWS_PLATFORM_API CObject
{
public:
    virtual ~CObject();

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
