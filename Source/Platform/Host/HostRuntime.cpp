/*
 * Keeps the state every host object shares. Calls are journalled as compact entries, with any note
 * in a side list. Call and Calls turn entries back into texts on demand, asking the object for its
 * Name at that moment. Fault plans are counted per call in NextFault, and refused interface ids
 * are checked by Refuses. Documents are numbered from 1 in creation order, and the newest becomes
 * active.
 */
#include "HostRuntime.h"
#include "HostObject.h"
#include "InProcessDocument.h"

#include <algorithm>
#include <stdexcept>

HostRuntime::HostRuntime() = default;
HostRuntime::~HostRuntime() = default;

void HostRuntime::Journal(HostOperation operation, const HostObject& object, HRESULT status,
                          std::string note)
{
    // Note 0 means none; the first stored note gets 1, so the entry keeps its position plus one.
    std::uint32_t noteIndex = 0;
    if (!note.empty())
    {
        m_notes.push_back(std::move(note));
        noteIndex = std::uint32_t(m_notes.size());
    }
    m_journal.push_back({operation, status, object.Index(), noteIndex});
}

int HostRuntime::CallCount(const std::string& operation) const
{
    // Compares each entry's operation text with the given name, scanning the whole journal on
    // every query.
    return int(std::count_if(m_journal.begin(), m_journal.end(),
                             [&](const JournalEntry& entry)
                             { return operation == HostOperationName(entry.operation); }));
}

RecordedCall HostRuntime::Call(std::size_t index) const
{
    const JournalEntry& entry = m_journal[index];
    // The object name is asked for now, not when the call was journalled, so it describes the
    // object as it stands.
    return {HostOperationName(entry.operation), m_objects[entry.object]->Name(), entry.status,
            entry.note != 0 ? m_notes[entry.note - 1] : std::string()};
}

const std::vector<RecordedCall>& HostRuntime::Calls() const
{
    // Converts only entries journalled since the last look; texts already built are kept as they
    // were first made.
    for (std::size_t index = m_calls.size(); index < m_journal.size(); ++index)
        m_calls.push_back(Call(index));
    return m_calls;
}

void HostRuntime::InjectFault(HostOperation operation, HostFault fault, int skip, int count)
{
    if (!IsFaultable(operation))
        throw std::invalid_argument(std::string("no fault switch for ") +
                                    HostOperationName(operation));
    // count is not checked: a negative count applies to every later call.
    if (skip < 0)
        throw std::invalid_argument("the number of calls to let pass must not be negative");
    m_faults.push_back({operation, fault, skip, count});
}

void HostRuntime::RefuseInterface(const IID& iid)
{
    m_refusedInterfaces.push_back(iid);
}

void HostRuntime::ClearFaults()
{
    m_faults.clear();
    m_refusedInterfaces.clear();
}

// Every plan for the operation counts this call, even after an earlier plan matched, so
// overlapping plans advance together; the first plan in insertion order with skip used up and
// count not zero decides the fault. Example: skip 2, count 1: calls one and two pass, call three
// faults, and call four passes. A negative count is never reduced, so it faults every later call.
std::optional<HostFault> HostRuntime::NextFault(HostOperation operation)
{
    std::optional<HostFault> met;
    for (FaultPlan& plan : m_faults)
    {
        if (plan.operation != operation)
            continue;
        if (plan.skip > 0)
            --plan.skip;
        else if (plan.count != 0)
        {
            if (!met)
                met = plan.fault;
            if (plan.count > 0)
                --plan.count;
        }
    }
    return met;
}

bool HostRuntime::Refuses(const IID& iid) const
{
    return std::find(m_refusedInterfaces.begin(), m_refusedInterfaces.end(), iid) !=
           m_refusedInterfaces.end();
}

std::vector<std::string> HostRuntime::UnreleasedReferences() const
{
    std::vector<std::string> report;
    for (const auto& object : m_objects)
    {
        const LONG references = object->References();
        // Example: 2 gives "Name: 2 references not released"; -1 gives "Name: released 1 time more
        // than handed out".
        if (references > 0)
            report.push_back(object->Name() + ": " + std::to_string(references) +
                             (references == 1 ? " reference" : " references") + " not released");
        else if (references < 0)
            report.push_back(object->Name() + ": released " + std::to_string(-references) +
                             (references == -1 ? " time" : " times") + " more than handed out");
    }
    return report;
}

InProcessDocument& HostRuntime::AddDocument(LONG type)
{
    // Appending to a deque keeps earlier records where they are, so the record each document
    // object holds stays valid.
    RecordedDocument& record = m_documents.emplace_back();
    // Ids count from 1 in creation order, which Document(id) relies on to index id - 1.
    record.id = int(m_documents.size());
    record.type = type;
    InProcessDocument& document = Make<InProcessDocument>(record);
    m_documentObjects.push_back(&document);
    m_active = &document;
    return document;
}

InProcessDocument& HostRuntime::Document(int id) const
{
    // Ids outside 1 to the number of documents throw std::out_of_range.
    if (id < 1 || id > int(m_documentObjects.size()))
        throw std::out_of_range("no document " + std::to_string(id));
    return *m_documentObjects[std::size_t(id - 1)];
}
