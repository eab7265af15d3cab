#pragma once

// A host that runs in the calling process: it loads add-in libraries by path, hands them its
// application object through InitUserDLL3, calls their exported callbacks as their menu and
// File Open texts name them, fires its application events, and keeps everything it is sent.
//
// Every call on its objects goes into a journal. Bad data is refused with a failing status and
// not kept. Fault switches make chosen calls fail or succeed empty. References handed out are
// counted, so that an add-in that keeps or over-releases one shows in UnreleasedReferences.
// Requests the host cannot carry out throw HostError and change nothing.

#include "HostInterfaces.h"
#include "HostError.h"
#include "HostFault.h"
#include "HostOperation.h"
#include "HostRecords.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

class AddInLibrary;
class HostRuntime;
class InProcessApp;

class InProcessHost
{
public:
    InProcessHost();
    // Unloads the add-ins still loaded, last loaded first.
    ~InProcessHost();
    InProcessHost(const InProcessHost&) = delete;
    InProcessHost& operator=(const InProcessHost&) = delete;

    // The application object, without a reference for the caller.
    HostApp& App() const;
    // What GetRevision answers; "17.0.0" at first.
    void SetRevision(const std::wstring& revision);

    // Loads the library and calls its InitUserDLL3 with a counted reference to the application,
    // which the add-in keeps when it answers nonzero; on 0 the host takes the reference back.
    // Returns InitUserDLL3's answer.
    int LoadAddIn(const std::string& path);
    // Calls InitUserDLL3 of a loaded add-in again, in the same way.
    int InitAddIn(const std::wstring& module);
    // Unloads the add-in's library, which ends the add-in.
    void UnloadAddIn(const std::wstring& module);
    std::vector<std::wstring> AddIns() const;

    // Calls the export that a callback text names ("module@export", a hint after a comma is
    // ignored), as for a menu command.
    void RunCallback(const std::wstring& callback);
    // Runs the callback of an item of a menu in the menu bar of a document type.
    void RunMenuItem(LONG documentType, const std::wstring& menu, const std::wstring& item);
    // File Open: calls the callback of the File Open item for the path's extension with the path.
    void OpenFile(const std::wstring& path);

    // A document the user opens; it becomes the active document. Returns its id (from 1).
    int OpenDocument(LONG type);
    // Makes the document active; 0: no document active.
    void ActivateDocument(int id);
    // The active document's id, or 0.
    int ActiveDocument() const;

    // The application events, fired on every advised sink. Each returns S_OK or the first
    // failing status of a sink.
    HRESULT FireFileOpen(const std::wstring& path);
    HRESULT FireFileNew(int documentId);
    HRESULT FireDestroy();
    HRESULT FireActiveDocChange();
    // The sinks advised to the application's events, without references.
    std::vector<IDispatch*> Sinks() const;

    // After `skip` calls that pass, `count` calls of the operation (all when negative) meet the
    // fault. Throws std::invalid_argument for an operation that cannot fault.
    void InjectFault(HostOperation operation, HostFault fault, int skip = 0, int count = -1);
    // QueryInterface for the id fails on every host object.
    void RefuseInterface(const IID& iid);
    void ClearFaults();

    // Every call that reached the host, as texts, in order. The journal keeps calls leaner than
    // this; the list is brought up to date each time it is asked for.
    const std::vector<RecordedCall>& Calls() const;
    // How many calls of the operation ("Interface::Member") reached the host.
    int CallCount(const std::string& operation) const;
    const std::deque<RecordedDocument>& Documents() const;
    // The menu bar of a document type (empty for a type without menus).
    const std::vector<RecordedMenu>& Menus(LONG documentType) const;
    const std::vector<RecordedFileOpenItem>& FileOpenItems() const;
    std::vector<std::string> UnreleasedReferences() const;

    // Everything the host holds, as one JSON document.
    nlohmann::json ToJson() const;

private:
    AddInLibrary& FindAddIn(const std::wstring& module) const;
    int CallInitUserDLL3(const AddInLibrary& library);

    std::unique_ptr<HostRuntime> m_runtime;
    InProcessApp& m_app;
    std::vector<std::unique_ptr<AddInLibrary>> m_addIns;
};
