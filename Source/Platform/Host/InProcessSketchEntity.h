#pragma once

// The reference handed back for a sketch entity; the entity itself is the document's record.

#include "HostObject.h"

class InProcessSketchEntity final : public HostComObject<IUnknown>
{
public:
    using HostComObject::HostComObject;

protected:
    void* FindInterface(REFIID iid) override
    {
        return iid == IID_IUnknown ? static_cast<IUnknown*>(this) : nullptr;
    }
};
