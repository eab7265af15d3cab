#pragma once

// The reference handed back for a sketch entity; the entity itself is the document's record.
// A sketch may have millions: the object keeps no more than its reference count and its number.

#include "HostObject.h"

class InProcessSketchEntity final : public HostComObject<IUnknown>
{
public:
    // The entity's number counts from 1 in its document.
    InProcessSketchEntity(HostRuntime& runtime, int documentId, std::size_t number)
        : HostComObject(runtime), m_documentId(documentId), m_number(std::uint32_t(number))
    {
    }
    std::string Name() const override
    {
        return "sketch entity #" + std::to_string(m_documentId) + "." + std::to_string(m_number);
    }

protected:
    void* FindInterface(REFIID iid) override
    {
        return iid == IID_IUnknown ? static_cast<IUnknown*>(this) : nullptr;
    }

private:
    int m_documentId;
    std::uint32_t m_number;
};
