#pragma once

#include "CObject.h"
#include "MessageMap.h"
#include "WindowsExport.h"

// An object that receives commands and messages through its message map. Its own map is the
// root: no handlers and no base.
class WINDOWS_PLATFORM_API CCmdTarget : public CObject
{
protected:
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();
};
