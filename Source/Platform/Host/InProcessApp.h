/*
 * Declares the application object, which exposes HostApp together with class info and a connection
 * point container. It keeps references to the frame and the event connection point, both made
 * through the runtime when the object is built.
 */
#pragma once

// The application object of the in-process host: documents, menus, File Open items, and the
// event source.

#include "HostApp.h"
#include "HostObject.h"

class InProcessConnectionPoint;
class InProcessFrame;

class InProcessApp final
    : public HostDispatchObject<HostApp, IProvideClassInfo2, IConnectionPointContainer>
{
public:
    explicit InProcessApp(HostRuntime& runtime);

    std::string Name() const override { return "HostApp"; }
    // Returns the connection point without adding a reference, so the host can call Fire on it
    // directly.
    InProcessConnectionPoint& Events() const { return m_events; }

    HRESULT GetActiveDocument(HostDocument** document) override;
    HRESULT GetFrame(HostFrame** frame) override;
    HRESULT NewPart(HostPart** part) override;
    HRESULT GetRevision(BSTR* revision) override;
    HRESULT AddFileOpenItem(LPCOLESTR callback, LPCOLESTR description,
                            VARIANT_BOOL* added) override;
    HRESULT RemoveFileOpenItem(LPCOLESTR callback, LPCOLESTR description,
                               VARIANT_BOOL* removed) override;
    HRESULT AddMenu(LONG documentType, LPCOLESTR menu, LONG position, LONG* result) override;
    HRESULT AddMenuItem(LONG documentType, LPCOLESTR item, LONG position, LPCOLESTR callback,
                        LONG* result) override;
    HRESULT RemoveMenu(LONG documentType, LPCOLESTR menu, LPCOLESTR item, LONG* result) override;

    HRESULT GetClassInfo(ITypeInfo** typeInfo) override;
    HRESULT GetGUID(DWORD kind, GUID* guid) override;

    HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

protected:
    void* FindInterface(REFIID iid) override;

private:
    // The getters AddRef these before handing them out.
    InProcessFrame& m_frame;
    InProcessConnectionPoint& m_events;
};
