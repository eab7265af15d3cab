#pragma once

// A counted reference that the host hands out, released when the holder goes out of scope, so
// that no path of its caller keeps one.
template <class Interface> class HostReference
{
public:
    HostReference() = default;
    ~HostReference()
    {
        if (m_pointer != nullptr)
            m_pointer->Release();
    }
    HostReference(const HostReference&) = delete;
    HostReference& operator=(const HostReference&) = delete;

    // The cell that a host operation writes the reference into.
    Interface** Out() { return &m_pointer; }
    Interface* Get() const { return m_pointer; }
    Interface* operator->() const { return m_pointer; }

private:
    Interface* m_pointer = nullptr;
};
