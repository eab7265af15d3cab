#pragma once

// The state that every object of the in-process host shares: what the host holds, the journal of
// calls, the fault switches and the objects it has handed out.

#include "HostFault.h"
#include "HostOperation.h"
#include "HostRecords.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class HostObject;
class InProcessDocument;

class HostRuntime
{
public:
    HostRuntime();
    ~HostRuntime();
    HostRuntime(const HostRuntime&) = delete;
    HostRuntime& operator=(const HostRuntime&) = delete;

    void Journal(HostOperation operation, const HostObject& object, HRESULT status,
                 std::string note);
    std::size_t CallCount() const { return m_journal.size(); }
    // How many calls of the operation ("Interface::Member") reached the host.
    int CallCount(const std::string& operation) const;
    // The call, as its texts.
    RecordedCall Call(std::size_t index) const;
    // Every call as its texts, made for the calls journalled since the last look.
    const std::vector<RecordedCall>& Calls() const;

    // The next `skip` calls of the operation pass, then `count` calls (all when negative) meet
    // the fault. Throws std::invalid_argument for an operation that cannot fault.
    void InjectFault(HostOperation operation, HostFault fault, int skip, int count);
    void RefuseInterface(const IID& iid);
    void ClearFaults();
    // Counts one call of the operation and says which fault, if any, it meets.
    std::optional<HostFault> NextFault(HostOperation operation);
    bool Refuses(const IID& iid) const;

    // Takes ownership of a new object; it lives as long as the host.
    template <class Object, class... Arguments> Object& Make(Arguments&&... arguments)
    {
        auto object = std::make_unique<Object>(*this, std::forward<Arguments>(arguments)...);
        Object& made = *object;
        made.m_index = std::uint32_t(m_objects.size());
        m_objects.push_back(std::move(object));
        return made;
    }
    // One line per object whose references handed out and released do not balance.
    std::vector<std::string> UnreleasedReferences() const;

    // A new document of the type, made active.
    InProcessDocument& AddDocument(LONG type);
    InProcessDocument* ActiveDocument() const { return m_active; }
    void Activate(InProcessDocument* document) { m_active = document; }
    InProcessDocument& Document(int id) const;
    const std::deque<RecordedDocument>& Documents() const { return m_documents; }

    std::vector<RecordedMenu>& MenuBar(LONG documentType) { return m_menuBars[documentType]; }
    const std::map<LONG, std::vector<RecordedMenu>>& MenuBars() const { return m_menuBars; }
    std::vector<RecordedFileOpenItem>& FileOpenItems() { return m_fileOpenItems; }
    const std::vector<RecordedFileOpenItem>& FileOpenItems() const { return m_fileOpenItems; }

    std::wstring revision = L"17.0.0";

private:
    // A call as the journal keeps it: millions may reach the host in one import.
    struct JournalEntry
    {
        HostOperation operation;
        HRESULT status;
        // Into m_objects.
        std::uint32_t object;
        // Into m_notes plus 1; 0 for a call without a note.
        std::uint32_t note;
    };

    struct FaultPlan
    {
        HostOperation operation;
        HostFault fault;
        int skip;
        int count;
    };

    std::vector<JournalEntry> m_journal;
    std::vector<std::string> m_notes;
    mutable std::vector<RecordedCall> m_calls;
    std::vector<FaultPlan> m_faults;
    std::vector<IID> m_refusedInterfaces;
    std::vector<std::unique_ptr<HostObject>> m_objects;
    std::deque<RecordedDocument> m_documents;
    std::vector<InProcessDocument*> m_documentObjects;
    InProcessDocument* m_active = nullptr;
    std::map<LONG, std::vector<RecordedMenu>> m_menuBars;
    std::vector<RecordedFileOpenItem> m_fileOpenItems;
};
