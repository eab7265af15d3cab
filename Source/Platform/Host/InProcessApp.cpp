/*
 * Implements the host's application object. Each method opens a HostCall for its operation, clears
 * its out cell right after checking it for null, and refuses bad arguments. It then consults
 * call.Faulted() and acts on state kept by the HostRuntime: the active document, new documents,
 * per-document-type menu bars and the File Open item list. The result is reported through
 * call.Done. The frame and the event connection point are made once through the runtime in the
 * constructor, and each request hands them out with an AddRef.
 */
#include "InProcessApp.h"

#include "HostAppEvents.h"
#include "HostDocument.h"
#include "HostMenus.h"
#include "HostPart.h"
#include "HostTexts.h"
#include "InProcessConnectionPoint.h"
#include "InProcessDocument.h"
#include "InProcessFrame.h"

#include <algorithm>

namespace
{
bool IsDocumentType(LONG type)
{
    // Accepts the closed range HostDocNone..HostDocDrawing, so HostDocNone itself passes.
    return type >= HostDocNone && type <= HostDocDrawing;
}

// "EXT\ndescription" split into its two sides.
std::optional<RecordedFileOpenItem> FileOpenItem(LPCOLESTR callback, LPCOLESTR description)
{
    const auto target = ParseCallback(callback);
    const auto sides = SplitText(description, L'\n');
    // A callback carrying a hint is refused. For example, "mod@Open" with "STL\nStereolithography"
    // gives {"mod@Open", "STL", "Stereolithography"}, but "mod@Open, x" gives null.
    if (!target || !target->hint.empty() || !sides)
        return std::nullopt;
    return RecordedFileOpenItem{target->Target(), sides->first, sides->second};
}

bool SameItem(const RecordedFileOpenItem& first, const RecordedFileOpenItem& second)
{
    // All three fields are compared exactly, not with SameName, so items that differ only in case
    // are distinct.
    return first.callback == second.callback && first.extension == second.extension &&
           first.description == second.description;
}
} // namespace

// The connection point receives this object as its container, which it hands back from
// GetConnectionPointContainer.
InProcessApp::InProcessApp(HostRuntime& runtime)
    : HostDispatchObject(runtime), m_frame(runtime.Make<InProcessFrame>()),
      m_events(runtime.Make<InProcessConnectionPoint>(*this))
{
}

void* InProcessApp::FindInterface(REFIID iid)
{
    // IUnknown and IDispatch both resolve through the HostApp base, so every identity query yields
    // the same pointer.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_HostApp)
        return static_cast<HostApp*>(this);
    if (iid == IID_IProvideClassInfo || iid == IID_IProvideClassInfo2)
        return static_cast<IProvideClassInfo2*>(this);
    if (iid == IID_IConnectionPointContainer)
        return static_cast<IConnectionPointContainer*>(this);
    return nullptr;
}

HRESULT InProcessApp::GetActiveDocument(HostDocument** document)
{
    HostCall call(*this, HostOperation::GetActiveDocument);
    if (document == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *document = nullptr;
    if (call.Faulted())
        return call.Fault();
    // With no active document the call still succeeds and *document stays null.
    if (InProcessDocument* active = Runtime().ActiveDocument())
    {
        active->AddRef();
        *document = active;
    }
    return call.Done(S_OK);
}

HRESULT InProcessApp::GetFrame(HostFrame** frame)
{
    HostCall call(*this, HostOperation::GetFrame);
    if (frame == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *frame = nullptr;
    if (call.Faulted())
        return call.Fault();
    // The caller receives one added reference to the frame made in the constructor.
    m_frame.AddRef();
    *frame = &m_frame;
    return call.Done(S_OK);
}

HRESULT InProcessApp::NewPart(HostPart** part)
{
    HostCall call(*this, HostOperation::NewPart);
    if (part == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *part = nullptr;
    if (call.Faulted())
        return call.Fault();
    // The new document is created as a part in the runtime and returned through HostPart. The
    // detail passed to Done is its name.
    InProcessDocument& document = Runtime().AddDocument(HostDocPart);
    document.AddRef();
    *part = &document;
    return call.Done(S_OK, document.Name());
}

HRESULT InProcessApp::GetRevision(BSTR* revision)
{
    HostCall call(*this, HostOperation::GetRevision);
    if (revision == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *revision = nullptr;
    if (call.Faulted())
        return call.Fault();
    *revision = SysAllocString(Runtime().revision.c_str());
    // A null BSTR from SysAllocString is reported as E_OUTOFMEMORY.
    return call.Done(*revision != nullptr ? S_OK : E_OUTOFMEMORY);
}

HRESULT InProcessApp::AddFileOpenItem(LPCOLESTR callback, LPCOLESTR description,
                                      VARIANT_BOOL* added)
{
    HostCall call(*this, HostOperation::AddFileOpenItem);
    if (added == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *added = VARIANT_FALSE;
    // Arguments are checked before call.Faulted(), so a malformed text is refused whatever Faulted
    // reports.
    const auto item = FileOpenItem(callback, description);
    if (!item)
        return call.Refuse(E_INVALIDARG, "not \"module@export\" and \"EXT\\ndescription\"");
    if (call.Faulted())
        return call.Fault();
    auto& items = Runtime().FileOpenItems();
    // Adding a duplicate succeeds but leaves *added false.
    if (std::any_of(items.begin(), items.end(),
                    [&](const RecordedFileOpenItem& old) { return SameItem(old, *item); }))
        return call.Done(S_OK, "already there");
    items.push_back(*item);
    *added = VARIANT_TRUE;
    return call.Done(S_OK);
}

HRESULT InProcessApp::RemoveFileOpenItem(LPCOLESTR callback, LPCOLESTR description,
                                         VARIANT_BOOL* removed)
{
    HostCall call(*this, HostOperation::RemoveFileOpenItem);
    if (removed == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *removed = VARIANT_FALSE;
    const auto item = FileOpenItem(callback, description);
    if (!item)
        return call.Refuse(E_INVALIDARG, "not \"module@export\" and \"EXT\\ndescription\"");
    if (call.Faulted())
        return call.Fault();
    auto& items = Runtime().FileOpenItems();
    auto found =
        std::find_if(items.begin(), items.end(),
                     [&](const RecordedFileOpenItem& old) { return SameItem(old, *item); });
    // Removing an item that is absent also succeeds, with *removed false.
    if (found == items.end())
        return call.Done(S_OK, "no such item");
    items.erase(found);
    *removed = VARIANT_TRUE;
    return call.Done(S_OK);
}

HRESULT InProcessApp::AddMenu(LONG documentType, LPCOLESTR menu, LONG position, LONG* result)
{
    HostCall call(*this, HostOperation::AppAddMenu);
    if (result == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *result = -1;
    if (!IsDocumentType(documentType))
        return call.Refuse(E_INVALIDARG, "no document type " + std::to_string(documentType));
    // Both a null menu text and an empty one are refused.
    if (menu == nullptr || *menu == 0)
        return call.Refuse(E_INVALIDARG, "no menu text");
    if (call.Faulted())
        return call.Fault();
    *result = ::AddMenu(Runtime().MenuBar(documentType), menu, position, "HostApp");
    return call.Done(S_OK);
}

HRESULT InProcessApp::AddMenuItem(LONG documentType, LPCOLESTR item, LONG position,
                                  LPCOLESTR callback, LONG* result)
{
    HostCall call(*this, HostOperation::AppAddMenuItem);
    if (result == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *result = -1;
    if (!IsDocumentType(documentType))
        return call.Refuse(E_INVALIDARG, "no document type " + std::to_string(documentType));
    // For example, "Export@File" names item "Export" in menu "File".
    const auto itemAndMenu = SplitText(item, L'@');
    if (!itemAndMenu)
        return call.Refuse(E_INVALIDARG, "item not \"item@menu\"");
    // Unlike a File Open item, a menu callback may carry a hint, which is kept separately from the
    // "module@export" target.
    const auto target = ParseCallback(callback);
    if (!target)
        return call.Refuse(E_INVALIDARG, "callback not \"module@export\"");
    if (call.Faulted())
        return call.Fault();
    RecordedMenu* menu = FindMenu(Runtime().MenuBar(documentType), itemAndMenu->second);
    // A missing menu is not an error: the call succeeds and *result stays -1.
    if (menu == nullptr)
        return call.Done(S_OK, "no menu " + Narrow(itemAndMenu->second));
    *result = ::AddMenuItem(*menu, {itemAndMenu->first, position, target->Target(), target->hint});
    return call.Done(S_OK);
}

HRESULT InProcessApp::RemoveMenu(LONG documentType, LPCOLESTR menu, LPCOLESTR item, LONG* result)
{
    HostCall call(*this, HostOperation::AppRemoveMenu);
    if (result == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *result = 0;
    if (!IsDocumentType(documentType))
        return call.Refuse(E_INVALIDARG, "no document type " + std::to_string(documentType));
    if (menu == nullptr || *menu == 0)
        return call.Refuse(E_INVALIDARG, "no menu text");
    if (call.Faulted())
        return call.Fault();
    auto& bar = Runtime().MenuBar(documentType);
    bool removed = false;
    // A null item removes the whole menu. Otherwise only that item is removed from the named menu,
    // and a missing menu leaves removed false.
    if (item == nullptr)
        removed = ::RemoveMenu(bar, menu);
    else if (RecordedMenu* found = FindMenu(bar, menu))
        removed = RemoveMenuItem(*found, item);
    *result = removed ? 1 : 0;
    return call.Done(S_OK, removed ? "" : "nothing to remove");
}

HRESULT InProcessApp::GetClassInfo(ITypeInfo** typeInfo)
{
    HostCall call(*this, HostOperation::GetClassInfo);
    // A null out cell is tolerated here, and the call returns E_NOTIMPL without consulting
    // call.Faulted().
    if (typeInfo != nullptr)
        *typeInfo = nullptr;
    return call.Done(E_NOTIMPL);
}

HRESULT InProcessApp::GetGUID(DWORD kind, GUID* guid)
{
    HostCall call(*this, HostOperation::GetGUID);
    if (guid == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *guid = GUID_NULL;
    // Only the default source dispatch IID is supported, and it names the HostAppEvents interface.
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID)
        return call.Refuse(E_INVALIDARG, "unknown kind " + std::to_string(kind));
    if (call.Faulted())
        return call.Fault();
    *guid = DIID_HostAppEvents;
    return call.Done(S_OK);
}

HRESULT InProcessApp::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    HostCall call(*this, HostOperation::EnumConnectionPoints);
    if (points != nullptr)
        *points = nullptr;
    return call.Done(E_NOTIMPL);
}

HRESULT InProcessApp::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    HostCall call(*this, HostOperation::FindConnectionPoint);
    if (point == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *point = nullptr;
    if (call.Faulted())
        return call.Fault();
    // Only HostAppEvents has a connection point. Any other IID gets CONNECT_E_NOCONNECTION with
    // *point left null.
    if (iid != DIID_HostAppEvents)
        return call.Done(CONNECT_E_NOCONNECTION);
    m_events.AddRef();
    *point = &m_events;
    return call.Done(S_OK);
}
