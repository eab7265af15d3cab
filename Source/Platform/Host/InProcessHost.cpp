/*
 * Implements InProcessHost over a HostRuntime, which holds the documents, menus, File Open items,
 * call journal and fault switches, and over an InProcessApp made by that runtime. Add-ins are kept
 * as loaded libraries in load order. Loading, re-initialising, menu commands and File Open each
 * resolve an export by name on one of them and call it directly. Callback texts stored in menu and
 * File Open items are parsed only when they are run. Most query and fault methods forward to the
 * runtime unchanged.
 */
#include "InProcessHost.h"

#include "AddInLibrary.h"
#include "HostAppEvents.h"
#include "HostJson.h"
#include "HostRuntime.h"
#include "HostTexts.h"
#include "InProcessApp.h"
#include "InProcessConnectionPoint.h"
#include "InProcessDocument.h"

#include <algorithm>
#include <utility>

namespace
{
typedef int InitUserDLL3Function(HostApp* application);
typedef void MenuCallback();
typedef void FileOpenCallback(const wchar_t* path);

// The length is passed explicitly, so the whole wstring is copied into a newly allocated BSTR that
// the returned VARIANT holds.
VARIANT BstrArgument(const std::wstring& text)
{
    VARIANT argument;
    argument.vt = VT_BSTR;
    argument.bstrVal = SysAllocStringLen(text.data(), UINT(text.size()));
    return argument;
}
} // namespace

// m_runtime is declared before m_app, so the runtime exists when the app is made from it. m_app
// refers to an object that the runtime holds.
InProcessHost::InProcessHost()
    : m_runtime(std::make_unique<HostRuntime>()), m_app(m_runtime->Make<InProcessApp>())
{
}

// Popping from the back fixes the order, last loaded first; the vector's own destruction states no
// order for its elements.
InProcessHost::~InProcessHost()
{
    while (!m_addIns.empty())
        m_addIns.pop_back();
}

HostApp& InProcessHost::App() const
{
    return m_app;
}

void InProcessHost::SetRevision(const std::wstring& revision)
{
    m_runtime->revision = revision;
}

int InProcessHost::CallInitUserDLL3(const AddInLibrary& library)
{
    // Takes a reference for the add-in before the call. An answer of 0 means the add-in declined,
    // so that reference is released, while any nonzero answer leaves the add-in holding it.
    auto* initUserDLL3 = library.Export<InitUserDLL3Function>("InitUserDLL3");
    m_app.AddRef();
    const int answer = initUserDLL3(&m_app);
    if (answer == 0)
        m_app.Release();
    return answer;
}

int InProcessHost::LoadAddIn(const std::string& path)
{
    auto library = std::make_unique<AddInLibrary>(path);
    // A second library with the same name, compared by SameName, is refused before it is kept. The
    // newly made library is freed by its unique_ptr as the exception leaves.
    for (const auto& loaded : m_addIns)
        if (SameName(loaded->Name(), library->Name()))
            throw HostError("an add-in named " + Narrow(library->Name()) + " is loaded already");
    // The export is resolved before the library joins m_addIns, so a lookup that fails by throwing
    // leaves the list unchanged.
    library->Export<InitUserDLL3Function>("InitUserDLL3");
    // emplace_back returns the stored unique_ptr, and the library it points to stays at the same
    // address when the vector grows.
    AddInLibrary& added = *m_addIns.emplace_back(std::move(library));
    return CallInitUserDLL3(added);
}

int InProcessHost::InitAddIn(const std::wstring& module)
{
    return CallInitUserDLL3(FindAddIn(module));
}

void InProcessHost::UnloadAddIn(const std::wstring& module)
{
    // FindAddIn throws when no add-in matches, so find_if here always finds the library and erase
    // never gets end().
    const AddInLibrary& library = FindAddIn(module);
    m_addIns.erase(std::find_if(m_addIns.begin(), m_addIns.end(),
                                [&](const auto& loaded) { return loaded.get() == &library; }));
}

std::vector<std::wstring> InProcessHost::AddIns() const
{
    std::vector<std::wstring> names;
    for (const auto& library : m_addIns)
        names.push_back(library->Name());
    return names;
}

AddInLibrary& InProcessHost::FindAddIn(const std::wstring& module) const
{
    for (const auto& library : m_addIns)
        if (SameName(library->Name(), module))
            return *library;
    throw HostError("no add-in named " + Narrow(module) + " is loaded");
}

void InProcessHost::RunCallback(const std::wstring& callback)
{
    const auto target = ParseCallback(callback.c_str());
    if (!target)
        throw HostError("not a callback: " + Narrow(callback));
    // Only the module and export name of the parsed text are used, and the hint is ignored. A
    // module that is not loaded throws from FindAddIn.
    FindAddIn(target->module).Export<MenuCallback>(Narrow(target->exportName))();
}

void InProcessHost::RunMenuItem(LONG documentType, const std::wstring& menu,
                                const std::wstring& item)
{
    // Takes the first menu whose title matches and, within it, the first item whose text matches,
    // both by exact comparison rather than SameName. The first full match returns.
    for (const RecordedMenu& shown : Menus(documentType))
        if (shown.title == menu)
            for (const RecordedMenuItem& entry : shown.items)
                if (entry.text == item)
                    // A copy: the callback may change the menus.
                    return RunCallback(std::wstring(entry.callback));
    throw HostError("no menu item " + Narrow(item) + " in " + Narrow(menu) + " for document type " +
                    std::to_string(documentType));
}

void InProcessHost::OpenFile(const std::wstring& path)
{
    // The extension is whatever follows the last dot, e.g. "part.3dm" gives "3dm". A path without
    // a dot gives an empty extension.
    const std::size_t dot = path.find_last_of(L'.');
    const std::wstring extension = dot == std::wstring::npos ? L"" : path.substr(dot + 1);
    // The first File Open item whose extension matches by SameName wins. Later items with the same
    // extension are never reached.
    for (const RecordedFileOpenItem& item : m_runtime->FileOpenItems())
        if (SameName(item.extension, extension))
        {
            const auto target = ParseCallback(item.callback.c_str());
            FindAddIn(target->module)
                .Export<FileOpenCallback>(Narrow(target->exportName))(path.c_str());
            return;
        }
    throw HostError("no File Open item for " + Narrow(path));
}

int InProcessHost::OpenDocument(LONG type)
{
    // Types outside the range HostDocPart to HostDocDrawing throw before any document is made.
    if (type < HostDocPart || type > HostDocDrawing)
        throw HostError("no document type " + std::to_string(type));
    return m_runtime->AddDocument(type).Record().id;
}

void InProcessHost::ActivateDocument(int id)
{
    // An id of 0 clears the active document, and any other id is looked up through Document.
    m_runtime->Activate(id == 0 ? nullptr : &m_runtime->Document(id));
}

int InProcessHost::ActiveDocument() const
{
    const InProcessDocument* active = m_runtime->ActiveDocument();
    return active != nullptr ? active->Record().id : 0;
}

HRESULT InProcessHost::FireFileOpen(const std::wstring& path)
{
    return m_app.Events().Fire(HostEventFileOpen, {BstrArgument(path)});
}

HRESULT InProcessHost::FireFileNew(int documentId)
{
    InProcessDocument& document = m_runtime->Document(documentId);
    VARIANT dispatch;
    dispatch.vt = VT_DISPATCH;
    // The document gets a reference of its own for the VARIANT handed to the sinks, so it is
    // counted like any other reference the host hands out.
    document.AddRef();
    dispatch.pdispVal = static_cast<HostDocument*>(&document);
    VARIANT type;
    type.vt = VT_I4;
    // The second event argument is the document's recorded type as a VT_I4.
    type.lVal = document.Record().type;
    return m_app.Events().Fire(HostEventFileNew, {dispatch, type});
}

HRESULT InProcessHost::FireDestroy()
{
    return m_app.Events().Fire(HostEventDestroy, {});
}

HRESULT InProcessHost::FireActiveDocChange()
{
    return m_app.Events().Fire(HostEventActiveDocChange, {});
}

std::vector<IDispatch*> InProcessHost::Sinks() const
{
    return m_app.Events().Sinks();
}

void InProcessHost::InjectFault(HostOperation operation, HostFault fault, int skip, int count)
{
    m_runtime->InjectFault(operation, fault, skip, count);
}

void InProcessHost::RefuseInterface(const IID& iid)
{
    m_runtime->RefuseInterface(iid);
}

void InProcessHost::ClearFaults()
{
    m_runtime->ClearFaults();
}

const std::vector<RecordedCall>& InProcessHost::Calls() const
{
    return m_runtime->Calls();
}

int InProcessHost::CallCount(const std::string& operation) const
{
    return m_runtime->CallCount(operation);
}

const std::deque<RecordedDocument>& InProcessHost::Documents() const
{
    return m_runtime->Documents();
}

const std::vector<RecordedMenu>& InProcessHost::Menus(LONG documentType) const
{
    // A static empty bar lets a reference be returned for a type without menus without adding an
    // entry to the runtime's map.
    static const std::vector<RecordedMenu> noMenus;
    const auto& bars = m_runtime->MenuBars();
    const auto bar = bars.find(documentType);
    return bar != bars.end() ? bar->second : noMenus;
}

const std::vector<RecordedFileOpenItem>& InProcessHost::FileOpenItems() const
{
    // std::as_const selects the runtime's const FileOpenItems. Through the unique_ptr, *m_runtime
    // is non-const even in a const method.
    return std::as_const(*m_runtime).FileOpenItems();
}

std::vector<std::string> InProcessHost::UnreleasedReferences() const
{
    return m_runtime->UnreleasedReferences();
}

nlohmann::json InProcessHost::ToJson() const
{
    std::vector<std::pair<std::wstring, std::string>> addIns;
    for (const auto& library : m_addIns)
        addIns.emplace_back(library->Name(), library->Path());
    // Add-ins are listed in load order with name and path, and the sink count is the one at the
    // moment of the call.
    return HostToJson(*m_runtime, ActiveDocument(), int(Sinks().size()), addIns);
}
