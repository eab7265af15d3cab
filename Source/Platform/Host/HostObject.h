#pragma once

// The common part of every object the in-process host hands out: a name for the journal, and a
// count of the references handed out and not yet released. The host owns its objects; a count
// that reaches zero ends nothing, so that a reference released too often is reported instead of
// crashing.

#include "HostCall.h"
#include "HostRuntime.h"

#include <cstdint>
#include <string>

class HostObject
{
public:
    explicit HostObject(HostRuntime& runtime) : m_runtime(runtime) {}
    virtual ~HostObject() = default;
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    // The name the journal and the reports give the object, made from what it knows: a host may
    // hand out millions of objects, and a text each would outweigh them.
    virtual std::string Name() const = 0;
    // Its place among the host's objects, in the order they were made.
    std::uint32_t Index() const { return m_index; }
    // Handed out minus released; negative after too many releases.
    LONG References() const { return m_references; }
    HostRuntime& Runtime() const { return m_runtime; }

protected:
    ULONG CountAddRef();
    ULONG CountRelease();
    // Answers QueryInterface with the interface found (null when the object has none).
    HRESULT AnswerQuery(REFIID iid, void** object, void* found);

private:
    friend class HostRuntime;

    HostRuntime& m_runtime;
    LONG m_references = 0;
    std::uint32_t m_index = 0;
};

// IUnknown for an object that implements the interfaces: FindInterface gives the interface part
// for an id, or null.
template <class... Interfaces> class HostComObject : public Interfaces..., public HostObject
{
public:
    using HostObject::HostObject;

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        return AnswerQuery(iid, object, FindInterface(iid));
    }
    ULONG AddRef() override { return CountAddRef(); }
    ULONG Release() override { return CountRelease(); }

protected:
    virtual void* FindInterface(REFIID iid) = 0;
};

// IUnknown and IDispatch for an object whose interfaces are dispatch interfaces: the host has no
// type information and answers no member by name or number.
template <class... Interfaces> class HostDispatchObject : public HostComObject<Interfaces...>
{
public:
    using HostComObject<Interfaces...>::HostComObject;

    HRESULT GetTypeInfoCount(UINT* count) override
    {
        HostCall call(*this, HostOperation::GetTypeInfoCount);
        if (count == nullptr)
            return call.Refuse(E_POINTER, "no out cell");
        *count = 0;
        return call.Done(S_OK);
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo) override
    {
        HostCall call(*this, HostOperation::GetTypeInfo);
        if (typeInfo != nullptr)
            *typeInfo = nullptr;
        return call.Done(E_NOTIMPL);
    }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        HostCall call(*this, HostOperation::GetIDsOfNames);
        return call.Done(DISP_E_UNKNOWNNAME);
    }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        HostCall call(*this, HostOperation::Invoke);
        return call.Done(DISP_E_MEMBERNOTFOUND);
    }
};
