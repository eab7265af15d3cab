/*
 * Holds the add-in's tie to the host: Start puts in the menus and the File Open entry for scan
 * files and connects an application event sink, and Stop takes these out, deletes each listed sink
 * and releases the host. Sinks enter and leave the list through AddSink and RemoveSink, and
 * TheAddin points at the one object. No-document menu items carry their menu after "@", while
 * frame items are added under MenuTitle directly.
 */
#include "ImportAddin.h"
#include "HostEventSink.h"
#include "AppEventSink.h"

namespace
{
const wchar_t MenuTitle[] = L"&Corbelin";

struct MenuCommand
{
    const wchar_t* noDocumentItem; // "item@menu"
    const wchar_t* frameItem;
    const wchar_t* callbackAndHint;
};

const MenuCommand MenuCommands[] = {
    {L"Import...@&Corbelin", L"&Import...",
     L"Corbelin@Corbelin_Import, Import surfaces and meshes from a PIX file"},
    {L"&Help...@&Corbelin", L"&Help...",
     L"Corbelin@Corbelin_Help, Display the Corbelin for SolidWorks help file"},
    {L"&About...@&Corbelin", L"&About...",
     L"Corbelin@Corbelin_About, Display the Corbelin for SolidWorks about box"},
};

const wchar_t FileOpenCallback[] = L"Corbelin@Corbelin_Open";
const wchar_t FileOpenDescription[] = L"PIX\nScan PIX Files (*.pix) [Lumaret]";

// Positions of the add-in's menu in the no-document menu bar and in a document's frame.
const LONG NoDocumentMenuPosition = 3;
const LONG FrameMenuPosition = 5;
const LONG AppendItem = -1;
} // namespace

ImportAddin* TheAddin = nullptr;

ImportAddin::ImportAddin(HostApp* application)
    : m_host(application), m_frameMenusAdded{false, false, false}, m_sinks(10)
{
}

ImportAddin::~ImportAddin() = default;

bool ImportAddin::Start()
{
    AddMenus();
    VARIANT_BOOL added = VARIANT_FALSE;
    m_host->AddFileOpenItem(FileOpenCallback, FileOpenDescription, &added);
    // The sink is not kept in a member; Stop reaches it only through the sink list.
    HostEventSink* sink = new AppEventSink();
    sink->Connect(m_host);
    return true;
}

void ImportAddin::Stop()
{
    if (m_host == nullptr)
        return;
    RemoveMenus();
    VARIANT_BOOL removed = VARIANT_FALSE;
    m_host->RemoveFileOpenItem(FileOpenCallback, FileOpenDescription, &removed);
    // Each sink takes itself off the list as it is destroyed.
    const INT_PTR sinkCount = m_sinks.GetCount();
    // The count is taken once because each delete shortens the list: rereading it would stop
    // early, as with 4 sinks, where i = 2 meets a count of 2 and leaves two alive.
    for (INT_PTR i = 0; i < sinkCount; ++i)
        delete m_sinks.GetHead();
    // The host goes last, after the sinks it served are gone.
    m_host->Release();
    m_host = nullptr;
}

void ImportAddin::AddMenus()
{
    HostDocument* document = nullptr;
    m_host->GetActiveDocument(&document);
    // With no document there is nothing to release, so the early return is enough.
    if (document == nullptr)
    {
        LONG cell = 0;
        m_host->AddMenu(HostDocNone, MenuTitle, NoDocumentMenuPosition, &cell);
        for (const MenuCommand& command : MenuCommands)
            m_host->AddMenuItem(HostDocNone, command.noDocumentItem, AppendItem,
                                command.callbackAndHint, &cell);
        return;
    }
    LONG type = HostDocNone;
    document->GetType(&type);
    // Type t uses flag t - 1, so a second document of the same type adds no second menu.
    if (type >= HostDocPart && type <= HostDocDrawing && !m_frameMenusAdded[type - 1])
    {
        AddFrameMenus();
        m_frameMenusAdded[type - 1] = true;
    }
    document->Release();
}

void ImportAddin::AddFrameMenus()
{
    HostFrame* frame = nullptr;
    m_host->GetFrame(&frame);
    if (frame == nullptr)
        return;
    VARIANT_BOOL added = VARIANT_FALSE;
    frame->AddMenu(MenuTitle, FrameMenuPosition, &added);
    for (const MenuCommand& command : MenuCommands)
        frame->AddMenuItem(MenuTitle, command.frameItem, AppendItem, command.callbackAndHint,
                           &added);
    frame->Release();
}

void ImportAddin::RemoveMenus()
{
    for (LONG type = HostDocPart; type <= HostDocDrawing; ++type)
        if (m_frameMenusAdded[type - 1])
            RemoveMenu(type);
}

void ImportAddin::RemoveMenu(LONG documentType)
{
    LONG cell = 0;
    m_host->RemoveMenu(documentType, MenuTitle, nullptr, &cell);
}

void ImportAddin::AddSink(HostEventSink* sink)
{
    m_sinks.AddTail(sink);
}

bool ImportAddin::RemoveSink(HostEventSink* sink)
{
    // Find searches from the head, so only the first of duplicate entries goes.
    POSITION position = m_sinks.Find(sink);
    if (position == nullptr)
        return false;
    m_sinks.RemoveAt(position);
    return true;
}
