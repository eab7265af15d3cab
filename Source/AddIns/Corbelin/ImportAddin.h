#pragma once

#include "HostInterfaces.h"
#include "afxwin.h"

class HostEventSink;

// The one add-in object: it owns the host pointer, puts the add-in's menus and file type into
// the host, and keeps the list of live event sinks.
class ImportAddin : public CObject
{
public:
    // Takes over the application reference without an AddRef.
    explicit ImportAddin(HostApp* application);
    ~ImportAddin() override;
    ImportAddin(const ImportAddin&) = delete;
    ImportAddin& operator=(const ImportAddin&) = delete;

    // Menus, the File Open item and one connected application event sink.
    bool Start();
    // Takes out the frame menus and the File Open item, deletes the sinks and releases the host;
    // does nothing once the host is gone.
    void Stop();

    // The no-document menu when no document is open, else the frame menus of the active
    // document's type, once per type.
    void AddMenus();
    void AddFrameMenus();
    void RemoveMenus();
    void RemoveMenu(LONG documentType);

    void AddSink(HostEventSink* sink);
    // Removes the first entry for the sink; false when it is not listed.
    bool RemoveSink(HostEventSink* sink);

    // Replaces the host pointer without AddRef or Release.
    void SetHost(HostApp* application) { m_host = application; }
    HostApp* GetHost() const { return m_host; }

private:
    HostApp* m_host;
    // Frame menus added, for document types 1, 2 and 3.
    bool m_frameMenusAdded[3];
    CObList m_sinks;
};

// The add-in object; null until InitUserDLL3 has run.
extern ImportAddin* TheAddin;
